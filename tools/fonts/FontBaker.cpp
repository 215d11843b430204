/*
 * Renders the job's code points, packs the bitmaps into one page, writes the page as a PNG and its
 * metrics as XML, and can draw a preview from the same data. Glyphs and placements are parallel
 * lists: index i means the same glyph in the packing, the blit and the char entries. The baseline
 * and line height are settled before the XML is written, and the preview reuses them along with
 * the collected kerning pairs. A missing glyph only raises the returned count, while a page that
 * does not fit or a failed PNG or XML write ends the bake with -1.
 */
#include "FontBaker.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "Canvas.h"
#include "Packer.h"
#include "PngWriter.h"

namespace {
// The face pointer is borrowed from the job; it is kept so that the kerning step can tell the
// primary face's glyphs from those of a fallback.
struct BakedGlyph {
    char32_t cp;
    const Face* face;
    GlyphBitmap bitmap;
};

constexpr int kGap = 3;  // px between glyphs, so scaled-down levels do not bleed
}  // namespace

int bakeFont(const FontJob& job, const std::string& dir) {
    // Jobs may share a face at different sizes (main.cpp uses DejaVu at 100 and 88 px), so the
    // size is set again before this job renders or reads metrics.
    for (const Face* f : job.faces) const_cast<Face*>(f)->setPixelSize(job.pixelSize);
    // Needs at least one face. The first one gives the line metrics and the kerning, even where a
    // fallback draws the glyph.
    const Face& primary = *job.faces.front();
    std::vector<BakedGlyph> glyphs;
    int missing = 0;
    // The code points are a sorted set, so glyphs and char entries come out in ascending order
    // without duplicates.
    for (char32_t cp : job.codePoints) {
        bool done = false;
        for (const Face* f : job.faces) {
            GlyphBitmap g = f->render(cp);
            if (!g.present) continue;
            glyphs.push_back({cp, f, std::move(g)});
            done = true;
            break;
        }
        if (!done) {
            std::fprintf(stderr, "warning: %s: no face has U+%04X\n", job.baseName.c_str(), static_cast<unsigned>(cp));
            ++missing;
        }
    }

    // the smallest power-of-two page (width >= height) that holds every glyph
    std::vector<PackItem> places;
    for (auto& g : glyphs) places.push_back({g.bitmap.width, g.bitmap.height});
    int pageW = 0, pageH = 0;
    long bestArea = -1;
    for (int w = 128; w <= 4096; w *= 2) {
        // Packing writes positions into its list, so each width is tried on a copy. The width is
        // also passed as the height limit, which keeps pages from being taller than wide.
        std::vector<PackItem> trial = places;
        int h = packShelves(trial, w, w, kGap);
        if (h < 0) continue;
        // Rounds the used height up to a power of two, for example 300 to 512.
        int ph = 1;
        while (ph < h) ph *= 2;
        long area = static_cast<long>(w) * ph;
        // The strict comparison lets the narrower page win a tie: 512 x 512 is kept over 1024 x
        // 256.
        if (bestArea < 0 || area < bestArea) bestArea = area, pageW = w, pageH = ph;
    }
    if (bestArea < 0) {
        std::fprintf(stderr, "error: %s: the glyphs do not fit one 4096 px page at %d px\n", job.baseName.c_str(),
                     job.pixelSize);
        return -1;
    }
    // The trial positions are gone, so the chosen page is packed once more, into the list that the
    // blit and the XML read.
    packShelves(places, pageW, pageH, kGap);

    // Colour stays white even where alpha is 0, so texture filtering at a glyph's edge does not
    // mix in a dark fringe.
    std::vector<unsigned char> rgba(static_cast<size_t>(pageW) * pageH * 4, 255);
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 0;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const GlyphBitmap& b = glyphs[i].bitmap;
        // Only the alpha byte is written. Coverage is scaled and rounded, so 0.5 becomes 128.
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x)
                rgba[(static_cast<size_t>(places[i].y + y) * pageW + places[i].x + x) * 4 + 3] =
                    static_cast<unsigned char>(b.coverage[static_cast<size_t>(y) * b.width + x] * 255 + 0.5f);
    }
    // Kept without the directory, because the XML names the page file by this string.
    const std::string png = job.baseName + ".png";
    if (!writeRgbaPng(dir + "/" + png, pageW, pageH, rgba)) return -1;

    int base = primary.ascender();
    int lineHeight = primary.lineHeight();
    // Half of the height difference comes off the baseline. At 88 px and 1.25 em the wanted height
    // is 110; a face height of 128 would move the baseline up by 9 px.
    if (job.lineHeightEm > 0) {
        const int wanted = static_cast<int>(job.pixelSize * job.lineHeightEm + 0.5);
        base -= (lineHeight - wanted) / 2;
        lineHeight = wanted;
    }
    // Uses the line height as just adjusted: 110 px with a share of 0.45 lowers the baseline by 50
    // px and leaves the line height alone.
    base += static_cast<int>(lineHeight * job.dropLines + 0.5);
    std::ofstream out(dir + "/" + job.baseName + ".fnt");
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<font>\n";
    out << "  <info face=\"MoonFlowerBold\" size=\"" << static_cast<int>(job.pixelSize * job.unitsPerPixel + 0.5)
        << "\" bold=\"1\" italic=\"0\" charset=\"\" unicode=\"1\" stretchH=\"100\" smooth=\"1\" aa=\"1\" "
           "padding=\"0,0,0,0\" spacing=\""
        << kGap << "," << kGap << "\" outline=\"0\"/>\n";
    out << "  <common lineHeight=\"" << lineHeight << "\" base=\"" << base << "\" scaleW=\"" << pageW
        << "\" scaleH=\"" << pageH << "\" pages=\"1\" packed=\"0\" alphaChnl=\"0\" redChnl=\"4\" greenChnl=\"4\" "
           "blueChnl=\"4\"/>\n";
    out << "  <pages>\n    <page id=\"0\" file=\"" << png << "\"/>\n  </pages>\n";
    out << "  <chars count=\"" << glyphs.size() << "\">\n";
    // The bitmap's top is measured upwards from the baseline, yoffset downwards from the top of
    // the line: base 90 and top 70 give 20.
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const GlyphBitmap& b = glyphs[i].bitmap;
        out << "    <char id=\"" << static_cast<unsigned>(glyphs[i].cp) << "\" x=\"" << places[i].x << "\" y=\""
            << places[i].y << "\" width=\"" << b.width << "\" height=\"" << b.height << "\" xoffset=\"" << b.left
            << "\" yoffset=\"" << base - b.top << "\" xadvance=\"" << b.advance << "\" page=\"0\" chnl=\"15\"/>\n";
    }
    out << "  </chars>\n";
    // Collected before writing because the count precedes the entries. Both orders of a pair are
    // looked up, so the work grows with the square of the glyph count.
    std::vector<std::tuple<char32_t, char32_t, int>> kerns;
    if (job.kerning)
        for (auto& a : glyphs)
            for (auto& b : glyphs)
                if (a.face == &primary && b.face == &primary)
                    if (int k = primary.kerning(a.cp, b.cp); k != 0) kerns.emplace_back(a.cp, b.cp, k);
    out << "  <kernings count=\"" << kerns.size() << "\">\n";
    for (auto& [a, b, k] : kerns)
        out << "    <kerning first=\"" << static_cast<unsigned>(a) << "\" second=\"" << static_cast<unsigned>(b)
            << "\" amount=\"" << k << "\"/>\n";
    out << "  </kernings>\n</font>\n";
    // Stream errors stick, so this one test also covers a failed open.
    if (!out) return -1;
    if (!job.previewPath.empty()) {
        // lay the preview out exactly as a bitmap-font text field would: pen
        // advance, kerning, x/y offsets from the top of the line
        std::u32string text = decodeUtf8(job.previewText);
        Canvas sheet(2000, lineHeight * 4, {1, 1, 1, 1});
        int penX = 10, penY = 10;
        char32_t prev = 0;
        for (char32_t cp : text) {
            if (cp == U'\n') {
                // Forgetting the previous glyph keeps kerning from reaching across the line break.
                penX = 10, penY += lineHeight, prev = 0;
                continue;
            }
            auto it = std::find_if(glyphs.begin(), glyphs.end(), [&](const BakedGlyph& g) { return g.cp == cp; });
            // A character without a baked glyph takes no space and leaves prev as it was.
            if (it == glyphs.end()) continue;
            // Kerning has to move the pen before the glyph is drawn, since it shifts this glyph
            // and not the next.
            for (auto& [a, b, k] : kerns)
                if (a == prev && b == cp) penX += k;
            const GlyphBitmap& b = it->bitmap;
            sheet.fillMask(b.coverage, b.width, b.height, penX + b.left, penY + base - b.top, {0, 0, 0, 1});
            penX += b.advance;
            prev = cp;
        }
        sheet.writePng(job.previewPath);
    }
    std::printf("%s: %zu glyphs at %d px, page %dx%d, %zu kerning pairs\n", job.baseName.c_str(), glyphs.size(),
                job.pixelSize, pageW, pageH, kerns.size());
    return missing;
}
