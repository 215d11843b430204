/*
 * Draws the stage into frame_ on the CPU, and capture hands out a copy that later draws leave
 * alone.
 */
#include "SoftwareRenderer.h"

#include <algorithm>

#include "platform/SdlBackends.h"
#include "platform/Stage.h"

namespace platform {

std::unique_ptr<Renderer> makeSoftwareRenderer() { return std::make_unique<SoftwareRenderer>(); }

void SoftwareRenderer::drawFrame(const Stage& stage, const Sprite* nativeOverlay, double overlayScale) {
    const int w = stage.stageWidth, h = stage.stageHeight;
    if (w <= 0 || h <= 0) return;
    // The buffer is reallocated only when the stage's size changes; a 640 x 960 stage takes 640 *
    // 960 * 4 = 2,457,600 bytes. The identity matrix below then maps one stage unit to one pixel.
    if (w != width_ || h != height_) {
        width_ = w;
        height_ = h;
        frame_.assign(static_cast<size_t>(w) * h * 4, 0);
    }
    context.build(stage, nativeOverlay, overlayScale, Matrix{}, Rectangle{0, 0, double(w), double(h)});
    rasterizeContext(context, PixelTarget{frame_.data(), w * 4, w, h}, RasterArea{0, 0, w, h});
}

std::shared_ptr<ImageData> SoftwareRenderer::capture(const Stage& stage, const Sprite* nativeOverlay, double overlayScale) {
    drawFrame(stage, nativeOverlay, overlayScale);
    if (frame_.empty()) return nullptr;
    auto img = std::make_shared<ImageData>();
    img->width = width_;
    img->height = height_;
    img->rgba = frame_;
    return img;
}

} // namespace platform
