#include "SoftwareRenderer.h"

#include <algorithm>

#include "platform/SdlBackends.h"
#include "platform/Stage.h"

namespace platform {

std::unique_ptr<Renderer> makeSoftwareRenderer() { return std::make_unique<SoftwareRenderer>(); }

SoftwareRenderer::SoftwareRenderer(int threads) : workers_(std::make_unique<PixelWorkers>(threads)) {}

void SoftwareRenderer::drawFrame(const Stage& stage, const Sprite* nativeOverlay, double overlayScale) {
    const int w = stage.stageWidth, h = stage.stageHeight;
    if (w <= 0 || h <= 0) return;
    if (w != width_ || h != height_) {
        width_ = w;
        height_ = h;
        frame_.assign(static_cast<size_t>(w) * h * 4, 0);
    }
    context.build(stage, nativeOverlay, overlayScale, Matrix{}, Rectangle{0, 0, double(w), double(h)});
    const PixelTarget target{frame_.data(), w * 4, w, h};
    if (workers_->threads() == 1) {
        rasterizeContext(context, target, RasterArea{0, 0, w, h});
        return;
    }
    // Levels of detail are made when first asked for: here, before the bands read them.
    for (int i = 0; i < context.batchCount; ++i)
        if (context.batches[i].image) context.batches[i].image->level(context.batches[i].level);
    // Bands of rows, a few for each thread so that a band crowded with quads doesn't
    // keep the others waiting.
    const int bands = std::min(h, workers_->threads() * 4);
    workers_->run(bands, [&](int band) {
        const int y0 = static_cast<int>(static_cast<long>(h) * band / bands);
        const int y1 = static_cast<int>(static_cast<long>(h) * (band + 1) / bands);
        rasterizeContext(context, target, RasterArea{0, y0, w, y1 - y0});
    });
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
