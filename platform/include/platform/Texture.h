#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace platform {

// Pixels of one loaded image, with premultiplied alpha (each colour channel already
// multiplied by the alpha, so that filtering and blending mix colours by how much of
// them there is: no dark fringe where a texel meets a transparent one). Kept so a
// lost device can reload textures and the CPU paths (capture, software filter) can read them.
struct ImageData {
    ImageData() = default;
    // A copy is a new image (its own uid, no levels yet).
    ImageData(const ImageData& o)
        : width(o.width), height(o.height), channels(o.channels), rgba(o.rgba), sourcePath(o.sourcePath) {}
    ImageData& operator=(const ImageData& o) {
        width = o.width; height = o.height; channels = o.channels; rgba = o.rgba; sourcePath = o.sourcePath;
        uid = newUid(); levels_.clear(); levelCount_ = -1;
        return *this;
    }
    int width = 0;
    int height = 0;
    // Bytes per texel in rgba: 4 (R, G, B, A) or 1, for an image that is white ink
    // on transparency (a glyph page, kept so by the PNG loader): the byte is the
    // alpha, the colour white, so the texel is (a, a, a, a). Renderers that upload
    // expand such an image.
    int channels = 4;
    std::vector<unsigned char> rgba;  // width * height * channels
    std::string sourcePath;           // file it came from ("" for generated)
    bool whole() const { return width > 0 && height > 0 && rgba.size() >= bytes(); }
    size_t bytes() const { return static_cast<size_t>(width) * height * channels; }
    // The texels as R, G, B, A (premultiplied): rgba itself, or a 1-channel image expanded.
    std::vector<unsigned char> expandedRgba() const;
    // Loads a PNG; on failure logs "<path>: <reason>" and returns nullptr.
    static std::shared_ptr<ImageData> loadPng(const std::string& path);
    // An image of w x h filled with one colour (0xRRGGBBAA, straight alpha).
    static std::shared_ptr<ImageData> filled(int w, int h, unsigned rgba);

    // Unique per ImageData object (backends key their texture caches by it).
    uint64_t uid = newUid();
    static uint64_t newUid();

    // Levels of detail: level(0) is this image; level(k) is it halved k times
    // (2x2 box filter, each side floor(previous / 2), at least 1, as many channels),
    // made on first use and kept. Levels go down while the longer side stays >= 16 px.
    // Only one thread at a time may ask for levels not made yet (the renderers draw
    // on the main thread; a loader makes them before it hands the image over).
    // Changing width, height or rgba after a level was made requires clearLevels().
    int levelCount() const;
    const ImageData& level(int k) const;   // k clamped to [0, levelCount() - 1]
    void clearLevels() const {
        levels_.clear();
        levelCount_ = -1;
    }
    // This image scaled down to w x h (each at most the image's side, at least 1):
    // every pixel the average of the area it covers. A 4-channel image only.
    std::shared_ptr<ImageData> scaledDown(int w, int h) const;
    // The level nearest above an on-screen scale given squared (output pixels per
    // image pixel, squared; no square root or logarithm on the hot path): the largest
    // k with 4^-k >= screenScale2, at most levelCount - 1.
    static int chooseLevelSquared(double screenScale2, int levelCount);

private:
    mutable std::vector<std::shared_ptr<ImageData>> levels_;  // levels 1..n-1
    mutable int levelCount_ = -1;                            // cached levelCount()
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
    friend class RenderContext;
    int id_ = 0;
    // What the render walk last saw of image and region, checked once per frame:
    // version is renewed whenever they change (0: nothing to draw), and images that
    // draw this texture reuse their quads while it stays the same.
    struct RenderState {
        uint64_t frame = 0;  // the frame that checked it last
        uint64_t version = 0;
        uint64_t imageUid = 0;
        int imageWidth = 0, imageHeight = 0;
        int levels = 1;
        Rectangle region;
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    };
    mutable RenderState render_;
};

using TexturePtr = std::shared_ptr<Texture>;

// An image of width x height pixels (RGBA8, premultiplied, rows `pitch` bytes apart)
// scaled down to w x h, as ImageData::scaledDown does. With channels 1 the pixels
// are one byte each (any single channel), and so are the result's.
std::shared_ptr<ImageData> scaledDownPixels(const unsigned char* px, int width, int height, size_t pitch, int w,
                                            int h, int channels = 4);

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
    mutable std::set<std::string> missingLogged_;
};

using TextureAtlasPtr = std::shared_ptr<TextureAtlas>;

// Directory of the game's assets (QUIBBO_ASSETS env, else the build-time folder).
std::string assetPath(const std::string& relative);

} // namespace platform
