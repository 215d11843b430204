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

std::shared_ptr<ImageData> decodePng(const std::string& path, std::string& error, int maxWidth) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = IMG_GetError();
        return nullptr;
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
    const auto* src = static_cast<const unsigned char*>(rgba->pixels);
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    if (maxWidth > 0 && rgba->w > maxWidth) {
        // straight from the decoded surface: the full-size pixels are never copied
        const int h = std::max(1, static_cast<int>(std::lround(rgba->h * double(maxWidth) / rgba->w)));
        img = scaledDownPixels(src, rgba->w, rgba->h, static_cast<size_t>(rgba->pitch), maxWidth, h);
    } else {
        img = std::make_shared<ImageData>();
        img->width = rgba->w;
        img->height = rgba->h;
        if (static_cast<size_t>(rgba->pitch) == rowBytes) {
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
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4) {
        logError(path + ": no image to write");
        return false;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(image.rgba.data()), image.width,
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
