/*
 * Turns text into coverage masks with FreeType. A line of UTF-8 is decoded to code points, each is
 * rasterised at the face's current pixel size, and the bitmaps are placed along a pen on a common
 * baseline. The face must be opened and given a size before glyphs or metrics are requested, since
 * they come from state held inside the FreeType face.
 */
#include "TextRenderer.h"

#include FT_GLYPH_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

bool Face::open(const std::string& path, int index, const std::string& debianPackage) {
    if (!std::filesystem::exists(path)) {
        std::fprintf(stderr, "error: font %s is missing; install the Debian package %s\n", path.c_str(),
                     debianPackage.c_str());
        return false;
    }
    if (FT_Init_FreeType(&lib) != 0 || FT_New_Face(lib, path.c_str(), index, &face) != 0) {
        std::fprintf(stderr, "error: FreeType cannot open %s (face %d); reinstall the Debian package %s\n",
                     path.c_str(), index, debianPackage.c_str());
        return false;
    }
    return true;
}

Face::~Face() {
    // The face goes first because it belongs to the library. Either handle may still be null if
    // open failed or was not called.
    if (face) FT_Done_Face(face);
    if (lib) FT_Done_FreeType(lib);
}

void Face::setPixelSize(int px) {
    pixelSize = px;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px));
}

// Metrics are in 1/64 pixel; adding 63 before the shift rounds up, so 641 gives 11 and 640 gives
// 10.
int Face::ascender() const { return static_cast<int>((face->size->metrics.ascender + 63) >> 6); }
int Face::lineHeight() const { return static_cast<int>((face->size->metrics.height + 63) >> 6); }

std::string Face::familyName() const {
    std::string s = face->family_name ? face->family_name : "";
    if (face->style_name) s += std::string(" ") + face->style_name;
    return s;
}

GlyphBitmap Face::render(char32_t cp) const {
    GlyphBitmap g;
    FT_UInt idx = FT_Get_Char_Index(face, cp);
    // Index 0 means the face has no such glyph, so the result keeps present false and zero sizes.
    if (idx == 0) return g;
    if (FT_Load_Glyph(face, idx, FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL) != 0) return g;
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return g;
    const FT_Bitmap& bm = face->glyph->bitmap;
    g.present = true;
    g.width = static_cast<int>(bm.width);
    g.height = static_cast<int>(bm.rows);
    g.left = face->glyph->bitmap_left;
    g.top = face->glyph->bitmap_top;
    g.advance = static_cast<int>(std::lround(face->glyph->advance.x / 64.0));
    // The pixels are copied out because the next load reuses the face's glyph slot.
    g.coverage.resize(static_cast<size_t>(g.width) * g.height);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            g.coverage[static_cast<size_t>(y) * g.width + x] = bm.buffer[y * bm.pitch + x] / 255.0f;
    return g;
}

int Face::kerning(char32_t left, char32_t right) const {
    if (!FT_HAS_KERNING(face)) return 0;
    FT_Vector k{};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_DEFAULT, &k);
    return static_cast<int>(std::lround(k.x / 64.0));
}

std::u32string decodeUtf8(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp;
        int n;
        if (c < 0x80) cp = c, n = 1;
        else if ((c >> 5) == 6) cp = c & 0x1f, n = 2;
        else if ((c >> 4) == 14) cp = c & 0x0f, n = 3;
        else if ((c >> 3) == 30) cp = c & 0x07, n = 4;
        else { ++i; continue; }
        // A sequence cut off by the end of the string ends decoding, and what was decoded so far
        // is returned.
        if (i + n > s.size()) break;
        // Each following byte adds six bits: C3 A9 gives (3 << 6) | 0x29 = 0xE9.
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
        out.push_back(cp);
        i += n;
    }
    return out;
}

TextMask renderLine(const Face& face, const std::string& utf8, float letterSpacing) {
    std::u32string text = decodeUtf8(utf8);
    struct Placed { GlyphBitmap g; float x; };
    std::vector<Placed> placed;
    float pen = 0;
    int above = 0, below = 0, minX = 0, maxX = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        GlyphBitmap g = face.render(text[i]);
        if (i > 0) pen += face.kerning(text[i - 1], text[i]);
        above = std::max(above, g.top);
        below = std::max(below, g.height - g.top);
        minX = std::min(minX, static_cast<int>(pen) + g.left);
        maxX = std::max(maxX, static_cast<int>(pen) + g.left + g.width);
        placed.push_back({std::move(g), pen});
        pen += placed.back().g.advance + (i + 1 < text.size() ? letterSpacing : 0);
    }
    TextMask m;
    // The extra 2 leaves a pixel on each side, which also absorbs the difference between the
    // truncated pen used for the bounds and the rounded pen used for placing: 2.6 counts as 2
    // above but is drawn at 3.
    m.width = maxX - minX + 2;
    m.height = above + below + 2;
    m.baseline = above + 1;
    m.coverage.assign(static_cast<size_t>(m.width) * m.height, 0.0f);
    for (auto& p : placed) {
        int ox = static_cast<int>(std::lround(p.x)) + p.g.left - minX + 1;
        int oy = m.baseline - p.g.top;
        for (int y = 0; y < p.g.height; ++y)
            for (int x = 0; x < p.g.width; ++x) {
                float& d = m.coverage[static_cast<size_t>(oy + y) * m.width + ox + x];
                // Where glyphs overlap their coverage adds up, capped at 1.
                d = std::min(1.0f, d + p.g.coverage[static_cast<size_t>(y) * p.g.width + x]);
            }
    }
    return m;
}
