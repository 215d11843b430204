/*
 * Turns a BMFont XML file and its page image into glyph and kerning tables, and keeps fonts by
 * name. Damage to the header or page makes load return null, while a bad glyph or kerning is
 * dropped with a warning and the rest is kept. Only the first page is read, so glyphs that name
 * another page are dropped. A loaded font can be looked up only after registerFont.
 */
#include "platform/BitmapFont.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <pugixml.hpp>

#include "platform/Log.h"

namespace platform {

namespace {
// Made on first use, so fonts can be registered during static initialisation too.
std::map<std::string, std::shared_ptr<BitmapFont>>& registry() {
    static std::map<std::string, std::shared_ptr<BitmapFont>> fonts;
    return fonts;
}

// Writes out only on success, so an optional attribute keeps the default its caller set. The whole
// text must be a number: "12px" fails at the p, and "inf" or "nan" fails the finite check.
bool num(const pugi::xml_node& n, const char* name, double& out) {
    auto a = n.attribute(name);
    if (!a) return false;
    std::string v = a.value();
    char* end = nullptr;
    double d = std::strtod(v.c_str(), &end);
    if (v.empty() || *end != '\0' || !std::isfinite(d)) return false;
    out = d;
    return true;
}

// Sizes, offsets and advances beyond this many pixels are damage, not a font.
constexpr double kMaxMetric = 65536;

// A whole number that names a character (checked before any cast to int).
bool isCodePoint(double d) { return d >= 0 && d <= 0x10FFFF && d == std::floor(d); }

// Keeps a damaged attribute from flooding the log.
std::string shortened(const std::string& s) { return s.size() > 24 ? s.substr(0, 24) + "..." : s; }
} // namespace

std::shared_ptr<BitmapFont> BitmapFont::load(const std::string& xmlPath) {
    const std::string where = "BitmapFont: " + xmlPath + ": ";
    pugi::xml_document doc;
    pugi::xml_parse_result res = doc.load_file(xmlPath.c_str());
    if (!res) {
        if (res.status == pugi::status_file_not_found || res.status == pugi::status_io_error)
            logError(where + "cannot read the file");
        else
            logError(where + "malformed XML (" + res.description() + " at offset " + std::to_string(res.offset) + ")");
        return nullptr;
    }
    // pugixml gives a null node for a missing child, and a null node's children are null too, so
    // these lookups can be chained and checked together below.
    pugi::xml_node fontNode = doc.child("font");
    pugi::xml_node info = fontNode.child("info");
    pugi::xml_node common = fontNode.child("common");
    pugi::xml_node page = fontNode.child("pages").child("page");
    if (!fontNode || !info || !common || !page) {
        logError(where + "not a BMFont description (needs <font> with <info>, <common> and <pages><page>)");
        return nullptr;
    }
    auto font = std::make_shared<BitmapFont>();
    font->face = info.attribute("face").value();
    double size = 0, lineHeight = 0, base = 0;
    if (!num(info, "size", size) || size == 0 || std::fabs(size) > kMaxMetric || !num(common, "lineHeight", lineHeight) ||
        lineHeight <= 0 || lineHeight > kMaxMetric) {
        logError(where + "<info size> or <common lineHeight> is missing, zero, beyond 65536 or not a number");
        return nullptr;
    }
    // A missing or non-numeric base passes silently and stays 0; only an oversized one is warned
    // about.
    if (num(common, "base", base) && std::fabs(base) > kMaxMetric) {
        logWarning(where + "<common base> is beyond 65536; taken as 0");
        base = 0;
    }
    font->size = std::fabs(size);  // BMFont writes a negative size for "match character height"
    font->lineHeight = lineHeight;
    font->base = base;
    std::string file = page.attribute("file").value();
    double pageId = 0;
    // Without an id the page is 0, which matches the default for glyphs that name no page.
    num(page, "id", pageId);
    if (file.empty()) {
        logError(where + "<page> has no file");
        return nullptr;
    }
    // The page is named relative to the XML file: "fonts/a.fnt" with file "a.png" loads
    // "fonts/a.png".
    auto folder = std::filesystem::path(xmlPath).parent_path();
    std::string pagePath = folder.empty() ? file : (folder / file).string();
    // Loaded before the glyphs, because their regions are checked against its size.
    font->page = ImageData::loadPng(pagePath);
    if (!font->page) {
        logError(where + "its page " + file + " did not load");
        return nullptr;
    }
    const double pw = font->page->width, ph = font->page->height;
    int dropped = 0;
    for (pugi::xml_node c : fontNode.child("chars").children("char")) {
        double id = 0, x = 0, y = 0, w = 0, h = 0, xo = 0, yo = 0, adv = 0, pg = 0;
        // These six are required; the offsets and page below may be absent and then stay 0.
        bool ok = num(c, "id", id) && num(c, "x", x) && num(c, "y", y) && num(c, "width", w) && num(c, "height", h) &&
                  num(c, "xadvance", adv);
        num(c, "xoffset", xo);
        num(c, "yoffset", yo);
        num(c, "page", pg);
        const bool codePoint = ok && isCodePoint(id);
        const bool metrics = std::fabs(xo) <= kMaxMetric && std::fabs(yo) <= kMaxMetric && std::fabs(adv) <= kMaxMetric;
        // Touching the page's edge is allowed: on a page 256 wide, x 240 with width 16 fits and
        // width 17 does not. Zero-sized glyphs pass, so a space can carry just an advance.
        bool inside = codePoint && metrics && x >= 0 && y >= 0 && w >= 0 && h >= 0 && x + w <= pw && y + h <= ph &&
                      pg == pageId;
        if (!inside) {
            // Only the first five are logged one by one; the total follows after the loop.
            if (++dropped <= 5)
                logWarning(where + "glyph " + shortened(c.attribute("id").value()) +
                    (!ok          ? " has a missing or non-numeric attribute"
                     : !codePoint ? " has an id that is not a character code (a whole number 0 to 0x10FFFF)"
                     : !metrics   ? " has an offset or advance beyond 65536 pixels"
                                  : " lies outside its page") +
                    "; dropped");
            continue;
        }
        Glyph g;
        g.id = static_cast<int>(id);
        g.region = {x, y, w, h};
        g.xOffset = xo;
        g.yOffset = yo;
        g.xAdvance = adv;
        // If an id appears twice, the later glyph replaces the earlier.
        font->glyphs[g.id] = g;
    }
    if (dropped > 5) logWarning(where + std::to_string(dropped) + " glyphs dropped in all");
    int badKernings = 0;
    for (pugi::xml_node k : fontNode.child("kernings").children("kerning")) {
        double first = 0, second = 0, amount = 0;
        if (num(k, "first", first) && num(k, "second", second) && num(k, "amount", amount) && isCodePoint(first) &&
            isCodePoint(second)) {
            // The key is ordered: the pair 65, 86 is separate from 86, 65. Neither character needs
            // to have a glyph.
            font->kernings[{static_cast<int>(first), static_cast<int>(second)}] = amount;
        } else if (++badKernings <= 5) {
            logWarning(where + "kerning " + shortened(k.attribute("first").value()) + ", " +
                shortened(k.attribute("second").value()) +
                " needs character codes (whole numbers 0 to 0x10FFFF) and a numeric amount; skipped");
        }
    }
    if (badKernings > 5) logWarning(where + std::to_string(badKernings) + " kernings skipped in all");
    // An empty font is logged but still returned, so a non-null result does not promise glyphs.
    if (font->glyphs.empty()) logError(where + "has no usable glyphs");
    return font;
}

// Replaces any font already under the name; passing null removes the name.
void BitmapFont::registerFont(const std::string& name, std::shared_ptr<BitmapFont> font) {
    if (font)
        registry()[name] = std::move(font);
    else
        registry().erase(name);
}

std::shared_ptr<BitmapFont> BitmapFont::get(const std::string& name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second;
}

// Fonts still held through a shared_ptr elsewhere live on.
void BitmapFont::clearRegistry() { registry().clear(); }

} // namespace platform
