#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace platform {

// Pixels of one loaded image (RGBA8, premultiplied is not assumed). Kept so a
// lost device can reload textures and the CPU paths (capture, software filter) can read them.
struct ImageData {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;  // width * height * 4
    std::string sourcePath;           // file it came from ("" for generated)
    // Loads a PNG; on failure logs "<path>: <reason>" and returns nullptr.
    static std::shared_ptr<ImageData> loadPng(const std::string& path);
};

// A region of an image. Game code sees the full size (width/height); the
// renderer picks a pre-scaled level near the on-screen size.
class Texture {
public:
    std::shared_ptr<ImageData> image;   // shared with the atlas
    Rectangle region;                  // pixels within image
    double width() const { return region.width; }
    double height() const { return region.height; }
    int id() const { return id_; }     // interned id of the underlying image (batching)

    static std::shared_ptr<Texture> fromImage(std::shared_ptr<ImageData> img);
    static std::shared_ptr<Texture> fromRegion(std::shared_ptr<ImageData> img, Rectangle r);
    // Loads a whole PNG as one texture; nullptr (logged) on failure.
    static std::shared_ptr<Texture> fromFile(const std::string& path);
    // Solid-colour texture (for the white bitmap of start-up etc.)
    static std::shared_ptr<Texture> solid(int w, int h, unsigned rgba);

private:
    int id_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

// Texture atlas from an image and a TextureAtlas XML
// (<TextureAtlas imagePath><SubTexture name x y width height/>...).
class TextureAtlas {
public:
    // Loads xmlPath; the image is imagePath in the XML, relative to the XML's folder.
    // A missing or malformed file logs a line naming the file and what is wrong and
    // returns an atlas without textures (getTexture then returns nullptr, logged once per name).
    static std::shared_ptr<TextureAtlas> load(const std::string& xmlPath);
    TexturePtr getTexture(const std::string& name) const;
    std::shared_ptr<ImageData> image;
    std::map<std::string, Rectangle> regions;
    std::string sourcePath;
    bool ok() const { return image != nullptr; }

private:
    mutable std::map<std::string, TexturePtr> cache_;
};

using TextureAtlasPtr = std::shared_ptr<TextureAtlas>;

// Directory of the game's assets (QUIBBO_ASSETS env, else the build-time folder).
std::string assetPath(const std::string& relative);

} // namespace platform
