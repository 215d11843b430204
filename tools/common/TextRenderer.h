#pragma once
// FreeType faces for lettering and for the bitmap fonts.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>
#include <vector>

struct GlyphBitmap {
    bool present = false;  // the face has this code point
    int width = 0, height = 0;
    int left = 0, top = 0;  // bitmap offset from the pen on the baseline
    int advance = 0;        // whole pixels
    std::vector<float> coverage;
};

struct Face {
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    int pixelSize = 0;

    // Opens a face; on failure prints a message naming the Debian package and returns false.
    bool open(const std::string& path, int index, const std::string& debianPackage);
    ~Face();
    void setPixelSize(int px);
    int ascender() const;   // px above the baseline
    int lineHeight() const; // px
    std::string familyName() const;
    GlyphBitmap render(char32_t cp) const;
    int kerning(char32_t left, char32_t right) const;  // px, 0 where the face has none
};

struct TextMask {
    int width = 0, height = 0;
    int baseline = 0;
    std::vector<float> coverage;
};

// Lays out one line of UTF-8 text with extra letter spacing (px) into a mask.
TextMask renderLine(const Face& face, const std::string& utf8, float letterSpacing = 0);
std::u32string decodeUtf8(const std::string& s);
