/*
 * Builds the quads of a frame without drawing them, leaving the batches in context; capture
 * returns an image filled with the clear colour alone.
 */
#include "platform/NullRenderer.h"

#include "platform/Stage.h"

namespace platform {

Renderer::~Renderer() = default;

namespace {
void buildAtStageSize(RenderContext& ctx, const Stage& stage, const Sprite* overlay, double overlayScale) {
    // The identity view makes one stage unit one pixel.
    ctx.build(stage, overlay, overlayScale, Matrix{},
              Rectangle{0, 0, static_cast<double>(stage.stageWidth), static_cast<double>(stage.stageHeight)});
}
} // namespace

void NullRenderer::drawFrame(const Stage& stage, const Sprite* nativeOverlay, double overlayScale) {
    buildAtStageSize(context, stage, nativeOverlay, overlayScale);
    ++framesDrawn;
}

std::shared_ptr<ImageData> NullRenderer::capture(const Stage& stage, const Sprite* nativeOverlay, double overlayScale) {
    buildAtStageSize(context, stage, nativeOverlay, overlayScale);
    ++captures;
    unsigned c = context.clearColor & 0xFFFFFF;
    // The mask clears the top byte that ~ sets: 0xFFFFFF becomes 0.
    if (context.invert) c = ~c & 0xFFFFFF;
    // Colour moves up to make room for full alpha: 0x112233 becomes 0x112233FF.
    return ImageData::filled(stage.stageWidth, stage.stageHeight, (c << 8) | 0xFF);
}

} // namespace platform
