// PNG files through SDL2_image: ImageData::loadPng, decodePng and savePng.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/App.h"
#include "platform/ImagePreloader.h"
#include "platform/Log.h"
#include "platform/SdlBackends.h"
#include "platform/Texture.h"

namespace platform {

std::shared_ptr<ImageData> ImageData::loadPng(const std::string& path) {
    if (App::hasCurrent())
        if (auto img = App::current().takePreloaded(path)) return img;
    std::string error;
    auto img = decodePng(path, error);
    if (!img) logError(path + ": " + error);
    return img;
}

void preparePngDecoding() { IMG_Init(IMG_INIT_PNG); }

// SDL keeps per-thread data (its error text) that it frees only for its own threads.
void endPngDecodingThread() { SDL_TLSCleanup(); }

namespace {

// Straight alpha to premultiplied, n texels of R, G, B, A in place.
void premultiply(unsigned char* p, int n) {
    for (int i = 0; i < n; ++i, p += 4) {
        const unsigned a = p[3];
        if (a == 255) continue;
        for (int c = 0; c < 3; ++c) p[c] = static_cast<unsigned char>((p[c] * a + 127) / 255);
    }
}

// Whether every texel (premultiplied) is white ink: (a, a, a, a).
bool whiteInk(const unsigned char* px, int w, int h, int pitch) {
    for (int row = 0; row < h; ++row) {
        const unsigned char* p = px + static_cast<size_t>(row) * pitch;
        for (int x = 0; x < w; ++x, p += 4)
            if (p[0] != p[3] || p[1] != p[3] || p[2] != p[3]) return false;
    }
    return true;
}

// Premultiplied to straight alpha (what a PNG file holds), R, G, B, A bytes.
std::vector<unsigned char> straightened(const ImageData& image) {
    std::vector<unsigned char> px = image.expandedRgba();
    for (size_t i = 0; i + 3 < px.size(); i += 4) {
        const unsigned a = px[i + 3];
        if (a == 255) continue;
        for (int c = 0; c < 3; ++c)
            px[i + c] = a == 0 ? 0 : static_cast<unsigned char>(std::min(255u, (px[i + c] * 255 + a / 2) / a));
    }
    return px;
}

// An 8-bit grey file without transparency: SDL_image hands it over as palette
// indices into a grey ramp.
bool opaqueGrey(SDL_Surface* s) {
    const SDL_Palette* p = s->format->palette;
    if (s->format->format != SDL_PIXELFORMAT_INDEX8 || !p || p->ncolors != 256 || SDL_HasColorKey(s)) return false;
    for (int i = 0; i < 256; ++i) {
        const SDL_Color& c = p->colors[i];
        if (c.r != i || c.g != i || c.b != i || c.a != 255) return false;
    }
    return true;
}

// A grey picture (the start images): scaled down while it is one byte a pixel,
// then widened to opaque RGBA.
std::shared_ptr<ImageData> fromGrey(SDL_Surface* s, int maxWidth) {
    SDL_LockSurface(s);
    const auto* src = static_cast<const unsigned char*>(s->pixels);
    std::shared_ptr<ImageData> plane;
    if (maxWidth > 0 && s->w > maxWidth) {
        const int h = std::max(1, static_cast<int>(std::lround(s->h * double(maxWidth) / s->w)));
        plane = scaledDownPixels(src, s->w, s->h, static_cast<size_t>(s->pitch), maxWidth, h, 1);
    }
    const unsigned char* grey = plane ? plane->rgba.data() : src;
    const size_t pitch = plane ? static_cast<size_t>(plane->width) : static_cast<size_t>(s->pitch);
    auto img = std::make_shared<ImageData>();
    img->width = plane ? plane->width : s->w;
    img->height = plane ? plane->height : s->h;
    img->rgba.resize(img->bytes());
    unsigned char* out = img->rgba.data();
    for (int row = 0; row < img->height; ++row) {
        const unsigned char* in = grey + static_cast<size_t>(row) * pitch;
        for (int x = 0; x < img->width; ++x, out += 4) out[0] = out[1] = out[2] = in[x], out[3] = 255;
    }
    SDL_UnlockSurface(s);
    return img;
}

} // namespace

std::shared_ptr<ImageData> decodePng(const std::string& path, std::string& error, int maxWidth) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = IMG_GetError();
        return nullptr;
    }
    if (opaqueGrey(loaded)) {
        auto img = fromGrey(loaded, maxWidth);
        img->sourcePath = path;
        SDL_FreeSurface(loaded);
        return img;
    }
    // An RGBA file decodes to bytes R, G, B, A already: only other formats are converted.
    SDL_Surface* rgba = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    if (!rgba) {
        error = SDL_GetError();
        return nullptr;
    }
    std::shared_ptr<ImageData> img;
    SDL_LockSurface(rgba);
    auto* src = static_cast<unsigned char*>(rgba->pixels);
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    // The files hold straight alpha; everything after the decoder works premultiplied.
    for (int row = 0; row < rgba->h; ++row) premultiply(src + static_cast<size_t>(row) * rgba->pitch, rgba->w);
    if (maxWidth > 0 && rgba->w > maxWidth) {
        // straight from the decoded surface: the full-size pixels are never copied
        const int h = std::max(1, static_cast<int>(std::lround(rgba->h * double(maxWidth) / rgba->w)));
        img = scaledDownPixels(src, rgba->w, rgba->h, static_cast<size_t>(rgba->pitch), maxWidth, h);
    } else {
        img = std::make_shared<ImageData>();
        img->width = rgba->w;
        img->height = rgba->h;
        if (whiteInk(src, rgba->w, rgba->h, rgba->pitch)) {
            // A glyph page is kept as its alpha alone: a quarter of the memory.
            img->channels = 1;
            img->rgba.resize(static_cast<size_t>(rgba->w) * rgba->h);
            for (int row = 0; row < rgba->h; ++row) {
                const unsigned char* in = src + static_cast<size_t>(row) * rgba->pitch;
                unsigned char* out = img->rgba.data() + static_cast<size_t>(row) * rgba->w;
                for (int x = 0; x < rgba->w; ++x) out[x] = in[4 * x + 3];
            }
        } else if (static_cast<size_t>(rgba->pitch) == rowBytes) {
            img->rgba.assign(src, src + rowBytes * rgba->h);  // one pass over the new memory
        } else {
            img->rgba.resize(rowBytes * rgba->h);
            for (int row = 0; row < rgba->h; ++row)
                std::memcpy(img->rgba.data() + row * rowBytes, src + static_cast<size_t>(row) * rgba->pitch, rowBytes);
        }
    }
    img->sourcePath = path;
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return img;
}

bool savePng(const ImageData& image, const std::string& path) {
    if (!image.whole()) {
        logError(path + ": no image to write");
        return false;
    }
    std::vector<unsigned char> px = straightened(image);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), image.width,
                                                        image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        logError(path + ": " + SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) logError(path + ": " + IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

} // namespace platform
