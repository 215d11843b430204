/*
 * Decodes UTF-8 one code point at a time and gets the UTF-16 length by repeating that decode to
 * the end. Every return path of the decoder advances pos by at least one byte, which is what ends
 * the counting loop.
 */
#include "Utf16.h"

char32_t nextCodePoint(std::string_view utf8, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    // pos must be below utf8.size() on entry, as the loop in utf16Length ensures.
    const unsigned char lead = byte(pos);
    std::size_t extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        ++pos;
        return U'\uFFFD';
    }
    if (pos + extra >= utf8.size()) {  // truncated sequence
        ++pos;
        return U'\uFFFD';
    }
    for (std::size_t i = 1; i <= extra; ++i) {
        const unsigned char cont = byte(pos + i);
        if ((cont & 0xC0) != 0x80) {
            ++pos;
            return U'\uFFFD';
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (cont & 0x3F);
    }
    // Indexed by extra, this rejects overlong forms: C0 80 decodes to 0, below the 0x80 that two
    // bytes require.
    static constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    if (cp < smallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return U'\uFFFD';
    }
    pos += extra + 1;
    return cp;
}

std::size_t utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        units += nextCodePoint(utf8, pos) >= 0x10000 ? 2 : 1;
    }
    return units;
}
