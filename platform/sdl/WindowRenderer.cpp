/*
 * Shows the stage in the window, scaled to fit and centred, by one of two paths fixed in the
 * constructor. With software_ set, cpu_ draws at stage size and the result is scaled into the
 * window's surface; otherwise the batches go to the SDL renderer sdl_. draw prepares a frame and
 * present shows it, in that order. capture produces an image of the stage's own size, and falls
 * back to cpu_ when the render target cannot deliver one.
 */
#include "WindowRenderer.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "RendererChoice.h"
#include "SoftwareRenderer.h"
#include "platform/Log.h"
#include "platform/Stage.h"

namespace platform {

namespace {

// The GL_RENDERER string of the context SDL's GL renderer just made current; "" for
// another kind of renderer.
std::string glRendererOf(const SDL_RendererInfo& info) {
    // Comparing six characters also accepts SDL's OpenGL ES drivers, such as "opengles2".
    if (std::strncmp(info.name, "opengl", 6) != 0) return "";
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    // The function is looked up at run time, so nothing here has to link against a GL library.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* s = getString ? getString(GL_RENDERER) : nullptr;
    return s ? reinterpret_cast<const char*>(s) : "";
}

} // namespace

WindowRenderer::WindowRenderer(SDL_Window* window) : window_(window) {
    // Where the CPU renderer draws, the frames go to the window's surface. SDL would
    // back that surface with a texture of a GL renderer of its own when it can make
    // one (on X11, mesa's software GL): each frame then costs an upload and a GL draw
    // on top of the copy. The window system's own buffer (X11's shared memory image)
    // takes the pixels as they are. (The environment can still choose.)
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const std::string driver = hint ? hint : "";
    RendererChoice choice;
    // When the choice is already clear, no SDL renderer is created at all.
    if (cpuWithoutTrying(driver, hasGpuDevice(), choice)) {
        log("renderer: " + choice.why);
        software_ = true;
        return;
    }
    sdl_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!sdl_) {
        logWarning(std::string("no accelerated renderer (") + SDL_GetError() + "), trying any renderer");
        sdl_ = SDL_CreateRenderer(window, -1, 0);
    }
    bool accelerated = false;
    std::string name, gl;
    SDL_RendererInfo info;
    if (sdl_ && SDL_GetRendererInfo(sdl_, &info) == 0) {
        name = info.name;
        accelerated = (info.flags & SDL_RENDERER_ACCELERATED) && !(info.flags & SDL_RENDERER_SOFTWARE);
        gl = glRendererOf(info);
    }
    // The decision needs the renderer to exist, since its flags and GL string are known only after
    // creation. A null sdl_ is passed on as well, so a failed creation can still end on the CPU.
    choice = chooseRenderer(driver, sdl_ != nullptr, accelerated, name, gl);
    log("renderer: " + choice.why);
    if (choice.onCpu) {
        software_ = true;
        // SDL does not allow a window's surface to be used alongside a renderer on the same
        // window, so the renderer has to go before drawOnCpu runs.
        destroyRenderer();
    }
}

WindowRenderer::~WindowRenderer() {
    // The texture belongs to sdl_, and destroying a renderer frees its textures, so this one must
    // go first.
    if (target_) SDL_DestroyTexture(target_);
    target_ = nullptr;
    destroyRenderer();
}

void WindowRenderer::reloadTextures() {
    // The capture target is dropped along with the other textures; the next capture creates a new
    // one.
    if (target_) SDL_DestroyTexture(target_);
    target_ = nullptr;
    SdlRenderer::reloadTextures();
}

// A 640 x 960 stage in a 1280 x 960 window gets scale min(2, 1) = 1, offsetX 320 and offsetY 0. A
// stage without a size gets scale 1 and no offset, so callers can divide by the scale.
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
    if (software_) SDL_UpdateWindowSurface(window_);
    else if (sdl_) SDL_RenderPresent(sdl_);
}

void WindowRenderer::draw(const Stage& stage, const Sprite* nativeOverlay, double overlayScale) {
    if (software_) {
        drawOnCpu(stage, nativeOverlay, overlayScale);
        return;
    }
    if (!sdl_) return;
    int ow = 1, oh = 1;
    // The output size is in pixels, which can differ from the window coordinates of
    // placementInWindow on high-density displays.
    SDL_GetRendererOutputSize(sdl_, &ow, &oh);
    double scale = std::min(double(ow) / stage.stageWidth, double(oh) / stage.stageHeight);
    double ox = std::floor((ow - stage.stageWidth * scale) / 2);
    double oy = std::floor((oh - stage.stageHeight * scale) / 2);
    SDL_Rect area{int(ox), int(oy), int(std::lround(stage.stageWidth * scale)), int(std::lround(stage.stageHeight * scale))};
    SDL_SetRenderTarget(sdl_, nullptr);
    Matrix view{scale, 0, 0, scale, ox, oy};
    context.build(stage, nativeOverlay, overlayScale, view, Rectangle{ox, oy, double(area.w), double(area.h)});
    SDL_RenderSetClipRect(sdl_, &area);
    // bars narrower than a pixel (the window has the screen's shape, the stage nearly)
    // take the stage colour
    const bool bars = ow - stage.stageWidth * scale >= 1 || oh - stage.stageHeight * scale >= 1;
    drawContext(area, bars);
    SDL_RenderSetClipRect(sdl_, nullptr);
}

void WindowRenderer::drawOnCpu(const Stage& stage, const Sprite* nativeOverlay, double overlayScale) {
    if (!cpu_) cpu_ = std::make_unique<SoftwareRenderer>();
    cpu_->drawFrame(stage, nativeOverlay, overlayScale);
    // Fetched anew for each frame, because resizing the window invalidates the earlier surface.
    SDL_Surface* out = SDL_GetWindowSurface(window_);
    if (!out || cpu_->width() <= 0 || cpu_->height() <= 0) return;
    const int w = cpu_->width(), h = cpu_->height();
    const double scale = std::min(double(out->w) / w, double(out->h) / h);
    // The minimum keeps rounding from making the area larger than the surface.
    SDL_Rect area{0, 0, std::min(out->w, int(std::lround(w * scale))), std::min(out->h, int(std::lround(h * scale)))};
    area.x = (out->w - area.w) / 2;
    area.y = (out->h - area.h) / 2;
    const Uint32 format = out->format->format;
    // As bytes in little-endian memory the first pair is blue, green, red and the second red,
    // green, blue, so the scaler only has to know whether to swap red and blue.
    const bool bgra = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
    if (!bgra && format != SDL_PIXELFORMAT_ABGR8888 && format != SDL_PIXELFORMAT_BGR888) {
        // Any other surface format: SDL converts and scales.
        SDL_FillRect(out, nullptr, SDL_MapRGB(out->format, 0, 0, 0));
        // The surface wraps the pixels without copying them. SDL asks for a non-const pointer, but
        // the blit only reads, and freeing the surface leaves the pixels to cpu_.
        SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(cpu_->pixels().data()), w, h,
                                                                32, w * 4, SDL_PIXELFORMAT_RGBA32);
        if (frame) {
            SDL_BlitScaled(frame, nullptr, out, &area);
            SDL_FreeSurface(frame);
        }
        return;
    }
    // The bars beside the stage black, then the stage scaled into the rest.
    const Uint32 black = SDL_MapRGB(out->format, 0, 0, 0);
    // Top, bottom, left, right. On an 800 x 600 surface a 640 x 960 stage covers 400 x 600 at x
    // 200, so the side bars are 200 wide and the other two have no height and are skipped.
    const SDL_Rect bars[4] = {{0, 0, out->w, area.y},
                              {0, area.y + area.h, out->w, out->h - area.y - area.h},
                              {0, area.y, area.x, area.h},
                              {area.x + area.w, area.y, out->w - area.x - area.w, area.h}};
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_FillRect(out, &bar, black);
    if (SDL_MUSTLOCK(out)) SDL_LockSurface(out);
    // Rows are stepped by the surface's pitch, which may be more than width * 4.
    const PixelTarget target{static_cast<unsigned char*>(out->pixels), out->pitch, out->w, out->h};
    scaler_.prepare(w, h, RasterArea{area.x, area.y, area.w, area.h});
    scaler_.scale(cpu_->pixels().data(), target, bgra);
    if (SDL_MUSTLOCK(out)) SDL_UnlockSurface(out);
}

std::shared_ptr<ImageData> WindowRenderer::capture(const Stage& stage, const Sprite* nativeOverlay, double overlayScale) {
    if (!sdl_ && !software_) return nullptr;
    int w = stage.stageWidth, h = stage.stageHeight;
    if (w <= 0 || h <= 0) return nullptr;
    if (!software_ && SDL_RenderTargetSupported(sdl_)) {
        int tw = 0, th = 0;
        // The target is kept between captures and replaced only when the stage's size has changed.
        if (target_ && (SDL_QueryTexture(target_, nullptr, nullptr, &tw, &th) != 0 || tw != w || th != h)) {
            SDL_DestroyTexture(target_);
            target_ = nullptr;
        }
        if (!target_) target_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
        if (target_ && SDL_SetRenderTarget(sdl_, target_) == 0) {
            context.build(stage, nativeOverlay, overlayScale, Matrix{}, Rectangle{0, 0, double(w), double(h)});
            SDL_Rect area{0, 0, w, h};
            SDL_RenderSetClipRect(sdl_, nullptr);
            drawContext(area, false);
            auto img = std::make_shared<ImageData>();
            img->width = w;
            img->height = h;
            img->rgba.resize(static_cast<size_t>(w) * h * 4);
            int rc = SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, img->rgba.data(), w * 4);
            // The window becomes the target again only after the pixels are read, and before
            // either way out, so that later drawing does not land in the texture.
            SDL_SetRenderTarget(sdl_, nullptr);
            if (rc == 0) return img;
            logError(std::string("capture: ") + SDL_GetError());
        }
    }
    // Reached on the CPU path, without render target support, or when a step above failed. The
    // stage is then drawn afresh by cpu_.
    if (!cpu_) cpu_ = std::make_unique<SoftwareRenderer>();
    return cpu_->capture(stage, nativeOverlay, overlayScale);
}

} // namespace platform
