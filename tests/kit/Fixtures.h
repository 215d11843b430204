#pragma once
#include <memory>
#include <string>

#include "platform/BitmapFont.h"

namespace kit {

// A fresh folder under the system temp dir, removed with everything in it.
struct TempDir {
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string path;
    std::string file(const std::string& name) const { return path + "/" + name; }
    std::string write(const std::string& name, const std::string& text) const;  // returns the file's path
    std::string read(const std::string& name) const;                            // "" if missing
};

// Writes a w x h PNG of one colour (0xRRGGBBAA); false on failure.
bool writePng(const std::string& path, int w, int h, unsigned rgba = 0xFFFFFFFF);

// An in-memory bitmap font: every character of ' '..'~' plus `extra` (UTF-8)
// has a glyph of advance `advance` (8 x 10 px on a 256 x 256 white page);
// <info size> is `size`, line height `lineHeight`. Not registered.
std::shared_ptr<platform::BitmapFont> makeMonoFont(double size = 10, double advance = 10, double lineHeight = 12,
                                                   const std::string& extra = "");

} // namespace kit
