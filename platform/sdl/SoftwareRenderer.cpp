#include "SoftwareRenderer.h"

#include <cstring>

#include "platform/Log.h"
#include "platform/SdlBackends.h"
#include "platform/Stage.h"

namespace platform {

std::unique_ptr<Renderer> makeSoftwareRenderer() { return std::make_unique<SoftwareRenderer>(); }

SoftwareRenderer::~SoftwareRenderer() {
    destroyRenderer();
    if (surface_) SDL_FreeSurface(surface_);
}

bool SoftwareRenderer::ensureSurface(int w, int h) {
    if (w <= 0 || h <= 0) return false;
    if (surface_ && surface_->w == w && surface_->h == h && sdl_) return true;
    // Textures belong to the renderer: a new surface means a new renderer and new textures.
    destroyRenderer();
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) {
        log(std::string("software renderer: no surface: ") + SDL_GetError());
        return false;
    }
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) {
        log(std::string("software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
        return false;
    }
    return true;
}

void SoftwareRenderer::drawFrame(const Stage& stage, const Sprite* nativeOverlay, double overlayScale) {
    if (!ensureSurface(stage.stageWidth, stage.stageHeight)) return;
    Rectangle clip{0, 0, double(stage.stageWidth), double(stage.stageHeight)};
    context.build(stage, nativeOverlay, overlayScale, Matrix{}, clip);
    SDL_Rect area{0, 0, stage.stageWidth, stage.stageHeight};
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
    drawContext(area);
    SDL_RenderFlush(sdl_);
}

std::shared_ptr<ImageData> SoftwareRenderer::capture(const Stage& stage, const Sprite* nativeOverlay, double overlayScale) {
    drawFrame(stage, nativeOverlay, overlayScale);
    if (!surface_) return nullptr;
    auto img = std::make_shared<ImageData>();
    img->width = surface_->w;
    img->height = surface_->h;
    img->rgba.resize(static_cast<size_t>(img->width) * img->height * 4);
    SDL_LockSurface(surface_);
    for (int row = 0; row < img->height; ++row)
        std::memcpy(img->rgba.data() + static_cast<size_t>(row) * img->width * 4,
                    static_cast<const unsigned char*>(surface_->pixels) + static_cast<size_t>(row) * surface_->pitch,
                    static_cast<size_t>(img->width) * 4);
    SDL_UnlockSurface(surface_);
    return img;
}

void SoftwareRenderer::invertArea(const SDL_Rect& area) {
    // Everything queued so far must be on the surface before its pixels flip.
    SDL_RenderFlush(sdl_);
    SDL_Rect r;
    SDL_Rect whole{0, 0, surface_->w, surface_->h};
    if (!SDL_IntersectRect(&area, &whole, &r)) return;
    SDL_LockSurface(surface_);
    for (int y = r.y; y < r.y + r.h; ++y) {
        auto* p = static_cast<unsigned char*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch + r.x * 4;
        for (int x = 0; x < r.w; ++x, p += 4) {
            p[0] = 255 - p[0];
            p[1] = 255 - p[1];
            p[2] = 255 - p[2];
        }
    }
    SDL_UnlockSurface(surface_);
}

} // namespace platform
