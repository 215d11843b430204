#include "WindowRenderer.h"

#include <algorithm>
#include <cmath>

#include "SoftwareRenderer.h"
#include "platform/Log.h"
#include "platform/Stage.h"

namespace platform {

WindowRenderer::WindowRenderer(SDL_Window* window) : window_(window) {
    sdl_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!sdl_) {
        log(std::string("no accelerated renderer (") + SDL_GetError() + "), using any renderer");
        sdl_ = SDL_CreateRenderer(window, -1, 0);
    }
    if (!sdl_) {
        log(std::string("no renderer for the window: ") + SDL_GetError());
        return;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdl_, &info) == 0) {
        log(std::string("renderer: ") + info.name);
        if (info.flags & SDL_RENDERER_SOFTWARE) splitAbove_ = 256;  // the same rasteriser as headless
    }
}

WindowRenderer::~WindowRenderer() {
    if (target_) SDL_DestroyTexture(target_);
    target_ = nullptr;
    destroyRenderer();
}

void WindowRenderer::reloadTextures() {
    if (target_) SDL_DestroyTexture(target_);
    target_ = nullptr;
    SdlRenderer::reloadTextures();
}

WindowRenderer::Placement WindowRenderer::placementInWindow(int stageWidth, int stageHeight) const {
    Placement p;
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (stageWidth <= 0 || stageHeight <= 0) return p;
    p.scale = std::min(double(ww) / stageWidth, double(wh) / stageHeight);
    p.offsetX = (ww - stageWidth * p.scale) / 2;
    p.offsetY = (wh - stageHeight * p.scale) / 2;
    return p;
}

void WindowRenderer::drawFrame(const Stage& stage, const Sprite* nativeOverlay, double overlayScale) {
    draw(stage, nativeOverlay, overlayScale);
    present();
}

void WindowRenderer::present() {
    if (sdl_) SDL_RenderPresent(sdl_);
}

void WindowRenderer::draw(const Stage& stage, const Sprite* nativeOverlay, double overlayScale) {
    if (!sdl_) return;
    int ow = 1, oh = 1;
    SDL_GetRendererOutputSize(sdl_, &ow, &oh);
    double scale = std::min(double(ow) / stage.stageWidth, double(oh) / stage.stageHeight);
    double ox = std::floor((ow - stage.stageWidth * scale) / 2);
    double oy = std::floor((oh - stage.stageHeight * scale) / 2);
    SDL_Rect area{int(ox), int(oy), int(std::lround(stage.stageWidth * scale)), int(std::lround(stage.stageHeight * scale))};
    Matrix view{scale, 0, 0, scale, ox, oy};
    context.build(stage, nativeOverlay, overlayScale, view, Rectangle{ox, oy, double(area.w), double(area.h)});

    SDL_SetRenderTarget(sdl_, nullptr);
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
    SDL_RenderSetClipRect(sdl_, &area);
    drawContext(area);
    SDL_RenderSetClipRect(sdl_, nullptr);
}

std::shared_ptr<ImageData> WindowRenderer::capture(const Stage& stage, const Sprite* nativeOverlay, double overlayScale) {
    if (!sdl_) return nullptr;
    int w = stage.stageWidth, h = stage.stageHeight;
    if (w <= 0 || h <= 0) return nullptr;
    if (!fallback_ && SDL_RenderTargetSupported(sdl_)) {
        int tw = 0, th = 0;
        if (target_ && (SDL_QueryTexture(target_, nullptr, nullptr, &tw, &th) != 0 || tw != w || th != h)) {
            SDL_DestroyTexture(target_);
            target_ = nullptr;
        }
        if (!target_) target_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
        if (target_ && SDL_SetRenderTarget(sdl_, target_) == 0) {
            context.build(stage, nativeOverlay, overlayScale, Matrix{}, Rectangle{0, 0, double(w), double(h)});
            SDL_Rect area{0, 0, w, h};
            SDL_RenderSetClipRect(sdl_, nullptr);
            SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
            SDL_RenderClear(sdl_);
            drawContext(area);
            auto img = std::make_shared<ImageData>();
            img->width = w;
            img->height = h;
            img->rgba.resize(static_cast<size_t>(w) * h * 4);
            int rc = SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, img->rgba.data(), w * 4);
            SDL_SetRenderTarget(sdl_, nullptr);
            if (rc == 0) return img;
            log(std::string("capture: ") + SDL_GetError());
        }
    }
    if (!fallback_) fallback_ = std::make_unique<SoftwareRenderer>();
    return fallback_->capture(stage, nativeOverlay, overlayScale);
}

} // namespace platform
