#include "PngWriter.h"

#include <png.h>

#include <cstdio>

namespace {
// Every pixel opaque with red, green and blue alike.
bool opaqueGrey(const std::vector<unsigned char>& rgba) {
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        if (rgba[i + 3] != 255 || rgba[i] != rgba[i + 1] || rgba[i] != rgba[i + 2]) return false;
    return true;
}
} // namespace

bool writeRgbaPng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        std::fprintf(stderr, "PNG encoding failed for %s\n", path.c_str());
        return false;
    }
    png_init_io(png, f);
    png_set_compression_level(png, 9);
    // An opaque grey picture (the start images) is written as grey: a quarter of the
    // bytes for the game to inflate at start, the same pixels.
    const bool grey = opaqueGrey(rgba);
    png_set_IHDR(png, info, width, height, 8, grey ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<unsigned char> row(grey ? static_cast<size_t>(width) : 0);
    for (int y = 0; y < height; ++y) {
        const unsigned char* rgbaRow = &rgba[static_cast<size_t>(y) * width * 4];
        if (!grey) {
            png_write_row(png, const_cast<png_bytep>(rgbaRow));
            continue;
        }
        for (int x = 0; x < width; ++x) row[static_cast<size_t>(x)] = rgbaRow[x * 4];
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return true;
}
