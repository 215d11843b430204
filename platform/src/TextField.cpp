#include "platform/TextField.h"

#include <algorithm>
#include <set>

#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/RenderContext.h"

namespace platform {

namespace {

std::vector<char32_t> decodeUtf8(const std::string& s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // n is the number of continuation bytes the lead byte announces, 0 for ASCII and -1 for a
        // byte that cannot start a character.
        int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (n == 0) {
            out.push_back(c);
            ++i;
            continue;
        }
        if (n < 0 || i + n >= s.size()) {
            ++i;  // stray or truncated byte: skipped
            continue;
        }
        // The mask keeps the lead byte's payload: for C3 A9, n is 1 and the mask is 0x1F, leaving
        // 3, and the loop yields 3 * 64 + 0x29 = 0xE9.
        char32_t cp = c & (0x7F >> (n + 1));
        bool ok = true;
        for (int k = 1; k <= n && ok; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            ok = (cc >> 6) == 2;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            // Only the lead byte is dropped, so the byte that broke the sequence is read again as
            // a possible start.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += n + 1;
    }
    return out;
}

bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Closing marks that must not begin a line; they stay with the character before.
bool noLineStart(char32_t c) {
    static const std::u32string marks = U"、。，．：；！？）」』】〕〉》〙〗ー々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ…・,.!?;:)»%";
    return marks.find(c) != std::u32string::npos;
}

bool isBreakSpace(char32_t c) { return c == U' ' || c == 0x3000 || c == U'\t'; }

constexpr char32_t kNoBreakSpace = 0xA0;
constexpr char32_t kNarrowNoBreakSpace = 0x202F;
constexpr char32_t kSoftHyphen = 0xAD;  // a break inside a word, shown as "-" only there

bool isNoBreakSpace(char32_t c) { return c == kNoBreakSpace || c == kNarrowNoBreakSpace; }
bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
// What may stand between two digits of one number: "10 000", "10.000", "2,000".
bool isDigitSeparator(char32_t c) { return c == U' ' || isNoBreakSpace(c) || c == U',' || c == U'.'; }

struct Metrics {
    const BitmapFont& font;
    double advance(char32_t c) const {
        if (c == kSoftHyphen) return 0;
        if (auto it = font.glyphs.find(static_cast<int>(c)); it != font.glyphs.end()) return it->second.xAdvance;
        if (c == 0x3000) return font.size;
        if (c == U' ' || c == kNoBreakSpace || c == U'\t' || c == kNarrowNoBreakSpace) {
            double w = font.size / 4;
            if (auto sp = font.glyphs.find(32); sp != font.glyphs.end()) w = sp->second.xAdvance;
            return c == kNarrowNoBreakSpace ? w / 2 : w;
        }
        return 0;
    }
    double kerning(char32_t a, char32_t b) const {
        if (font.kernings.empty()) return 0;
        auto it = font.kernings.find({static_cast<int>(a), static_cast<int>(b)});
        return it == font.kernings.end() ? 0 : it->second;
    }
    double width(const std::u32string& s) const {
        size_t end = s.size();
        while (end > 0 && isBreakSpace(s[end - 1])) --end;  // trailing blanks take no room
        double w = 0;
        for (size_t i = 0; i < end; ++i) w += advance(s[i]) + (i > 0 ? kerning(s[i - 1], s[i]) : 0);
        if (end > 0 && s[end - 1] == kSoftHyphen) w += advance(U'-');  // the line ends at it
        return w;
    }
};

// Splits one paragraph into units that wrap as a whole: runs of blanks, words, and
// single CJK characters (with any closing mark after them). A closing mark keeps
// what it closes even across blanks ("Réussi !" is one unit), a no-break space
// glues its neighbours into one unit, and a number stays whole across the blank,
// no-break space, comma or full stop between its digits ("10 000", "2,000").
std::vector<std::u32string> units(const std::vector<char32_t>& p) {
    std::vector<std::u32string> out;
    std::u32string cur;
    auto flush = [&] {
        if (!cur.empty()) out.push_back(std::move(cur));
        cur.clear();
    };
    for (std::size_t i = 0; i < p.size(); ++i) {
        const char32_t c = p[i];
        const bool glued = !cur.empty() && isNoBreakSpace(cur.back());
        // a separator between two digits: the digit after it continues the number
        const bool inNumber = isDigit(c) && i >= 2 && isDigitSeparator(p[i - 1]) && isDigit(p[i - 2]);
        if (inNumber && cur.size() == 1 && cur[0] == U' ' && !out.empty() && !out.back().empty() &&
            isDigit(out.back().back())) {
            cur = out.back() + cur + c;  // "10" " " "000" are one number
            out.pop_back();
        } else if (inNumber && !cur.empty() && cur.back() == p[i - 1]) {
            cur += c;  // "2," and "000" (or "10.", "000") stay together
        } else if (isBreakSpace(c)) {
            if (!cur.empty() && !isBreakSpace(cur.back())) flush();
            cur += c;
        } else if (isNoBreakSpace(c)) {
            if (!cur.empty() && isBreakSpace(cur.back())) flush();
            cur += c;
        } else if (noLineStart(c)) {
            if (!cur.empty() && isBreakSpace(cur.back()) && !out.empty() && !isBreakSpace(out.back()[0])) {
                cur = out.back() + cur;  // the blanks and the mark join the word before
                out.pop_back();
            }
            cur += c;  // stays with what it closes
        } else if (glued) {
            cur += c;
        } else if (isCjk(c)) {
            flush();
            cur += c;
        } else {
            if (!cur.empty() && (isBreakSpace(cur.back()) || isCjk(cur.back()) || noLineStart(cur.back()) ||
                                 cur.back() == kSoftHyphen))
                flush();
            cur += c;
        }
    }
    flush();
    return out;
}

struct WrappedLine {
    std::u32string text;
    bool splitWord = false;  // the line ends inside a unit too wide for any line
    bool wrapped = false;    // begun by wrapping
};

// Greedy wrap of one paragraph at maxW.
std::vector<WrappedLine> wrapParagraph(const std::vector<std::u32string>& parts, double maxW, const Metrics& m) {
    std::vector<WrappedLine> lines;
    std::u32string line;
    for (const auto& u : parts) {
        bool blank = isBreakSpace(u[0]);
        std::u32string candidate = line + u;
        if (blank || m.width(candidate) <= maxW + 1e-9) {
            line = std::move(candidate);
            continue;
        }
        if (!line.empty()) {
            lines.push_back({line});
            line.clear();
        }
        if (m.width(u) <= maxW + 1e-9) {
            line = u;
            continue;
        }
        // A unit wider than the whole line is broken between characters, best
        // at a no-break space (which then vanishes), never before a closing mark.
        for (char32_t c : u) {
            std::u32string next = line + c;
            if (!line.empty() && m.width(next) > maxW + 1e-9) {
                std::u32string carried;
                if (noLineStart(c) && line.size() > 1) {
                    carried = line.back();  // the mark takes the character it closes along
                    line.pop_back();
                }
                while (!line.empty() && isNoBreakSpace(line.back())) line.pop_back();
                lines.push_back({line, true});
                next = isNoBreakSpace(c) ? carried : carried + c;
            }
            line = std::move(next);
        }
    }
    lines.push_back({line});
    for (std::size_t i = 1; i < lines.size(); ++i) lines[i].wrapped = true;
    return lines;
}

// A paragraph that breaks between CJK characters is wrapped to balanced lines:
// the narrowest width that keeps the greedy line count, so that the last line
// never holds a lone character or two.
std::vector<WrappedLine> wrapBalanced(const std::vector<char32_t>& para, double maxW, const Metrics& m) {
    const std::vector<std::u32string> parts = units(para);
    std::vector<WrappedLine> lines = wrapParagraph(parts, maxW, m);
    const bool cjk = std::any_of(para.begin(), para.end(), isCjk);
    if (!cjk || lines.size() < 2) return lines;
    auto broken = [](const std::vector<WrappedLine>& ls) {
        return std::any_of(ls.begin(), ls.end(), [](const WrappedLine& l) { return l.splitWord; });
    };
    // If the greedy wrap had to split a unit anyway, splits are accepted in the trials; otherwise
    // a narrower width that introduces one is rejected.
    const bool wasBroken = broken(lines);
    // hi is always a width that passed, starting with maxW. Seven CJK characters of 10 units in 60
    // wrap greedily as 6 and 1; the search closes in on 40 from above, which gives 4 and 3.
    double lo = 0, hi = maxW;
    for (int i = 0; i < 24 && hi - lo > 0.5; ++i) {
        const double mid = (lo + hi) / 2;
        auto trial = wrapParagraph(parts, mid, m);
        if (trial.size() <= lines.size() && (wasBroken || !broken(trial))) hi = mid;
        else lo = mid;
    }
    return wrapParagraph(parts, hi, m);
}

std::vector<WrappedLine> wrap(const std::vector<char32_t>& text, double maxW, const Metrics& m) {
    std::vector<WrappedLine> lines;
    std::vector<char32_t> para;
    auto wrapPara = [&] {
        for (auto& l : wrapBalanced(para, maxW, m)) lines.push_back(std::move(l));
        para.clear();
    };
    for (char32_t c : text) {
        // A trailing newline adds an empty last line, and dropping the carriage return makes CRLF
        // one break.
        if (c == U'\n') {
            wrapPara();
        } else if (c != U'\r') {
            para.push_back(c);
        }
    }
    wrapPara();
    return lines;
}

// Shared by all fields, so each missing font name is logged once.
std::set<std::string>& loggedFonts() {
    static std::set<std::string> names;
    return names;
}

} // namespace

TextField::TextField(double w, double h, std::string t, std::string font, double size, unsigned c)
    : boxWidth(w), boxHeight(h), text(std::move(t)), fontName(std::move(font)), fontSize(size), color(c) {}

const std::vector<TextField::PlacedGlyph>& TextField::layout() const {
    auto font = BitmapFont::get(fontName);
    std::string key = text;
    key += '\x01' + fontName + '\x01' + std::to_string(fontSize) + ',' + std::to_string(boxWidth) + ',' +
           std::to_string(boxHeight) + ',' + std::to_string(static_cast<int>(hAlign)) + ',' +
           std::to_string(static_cast<int>(vAlign)) + ',' + std::to_string(reinterpret_cast<uintptr_t>(font.get()));
    if (key == layoutKey_ && font == layoutFont_) return layout_;
    layoutKey_ = std::move(key);
    layoutFont_ = font;
    layout_.clear();
    lines_.clear();
    textW_ = textH_ = 0;
    if (!font) {
        if (loggedFonts().insert(fontName).second)
            logError("TextField: font \"" + fontName + "\" is not registered; the text is not drawn");
        return layout_;
    }
    if (text.empty()) return layout_;
    const double scale = font->size > 0 ? fontSize / font->size : 1;
    Metrics m{*font};
    const double maxW = scale > 0 ? boxWidth / scale : 0;
    std::vector<WrappedLine> lines = wrap(decodeUtf8(text), maxW, m);
    textH_ = lines.size() * font->lineHeight * scale;
    double top = 0;
    if (vAlign == VAlign::Center) top = (boxHeight - textH_) / 2;
    if (vAlign == VAlign::Bottom) top = boxHeight - textH_;
    for (size_t li = 0; li < lines.size(); ++li) {
        const std::u32string& line = lines[li].text;
        double lw = m.width(line) * scale;
        textW_ = std::max(textW_, lw);
        lines_.push_back({line, lw, lines[li].splitWord, lines[li].wrapped});
        double left = 0;
        if (hAlign == HAlign::Center) left = (boxWidth - lw) / 2;
        if (hAlign == HAlign::Right) left = boxWidth - lw;
        double pen = 0;
        double lineY = top + li * font->lineHeight * scale;
        for (size_t i = 0; i < line.size(); ++i) {
            char32_t c = line[i];
            if (c == kSoftHyphen) {
                if (i + 1 < line.size()) continue;
                c = U'-';
            }
            if (i > 0) pen += m.kerning(line[i - 1], c);
            auto it = font->glyphs.find(static_cast<int>(c));
            if (it != font->glyphs.end() && !isBreakSpace(c) && !isNoBreakSpace(c) && it->second.region.width > 0 &&
                it->second.region.height > 0) {
                const Glyph& g = it->second;
                layout_.push_back({&g, left + (pen + g.xOffset) * scale, lineY + g.yOffset * scale, scale});
            }
            pen += m.advance(c);
        }
    }
    return layout_;
}

const std::vector<TextField::Line>& TextField::lines() const {
    layout();
    return lines_;
}

double TextField::textHeight() const {
    layout();
    return textH_;
}

double TextField::textWidth() const {
    layout();
    return textW_;
}

// Bounds are the box, whatever room the text takes; textWidth() and textHeight() give the text's
// own size.
Rectangle TextField::boundsIn(const Matrix& toTarget) const { return boundsOfBox(toTarget, boxWidth, boxHeight); }

void TextField::render(RenderContext& ctx, const Matrix& global, double alpha) const {
    const auto& glyphs = layout();
    if (glyphs.empty() || !layoutFont_ || !layoutFont_->page) return;
    for (const auto& pg : glyphs) {
        Matrix m = global;
        // The glyph's corner goes through the full matrix, then only the a to d terms are scaled,
        // so the quad grows from that corner and not from the field's origin.
        Point o = global.transform(pg.x, pg.y);
        m.tx = o.x;
        m.ty = o.y;
        m.a *= pg.scale;
        m.b *= pg.scale;
        m.c *= pg.scale;
        m.d *= pg.scale;
        ctx.addQuad(layoutFont_->page, pg.glyph->region, pg.glyph->region.width, pg.glyph->region.height, m, color,
                    alpha, true);
    }
}

} // namespace platform
