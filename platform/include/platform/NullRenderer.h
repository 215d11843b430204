#pragma once
#include "platform/RenderContext.h"

namespace platform {

// A renderer without raster, for tests and runs that never draw: it builds the
// draw list like every backend (so `context` shows what would be drawn) and a
// capture is an image of the stage's size in the stage's colour (inverted when
// the root carries the inverting filter).
class NullRenderer : public Renderer {
public:
    void drawFrame(const Stage& stage, const Sprite* nativeOverlay, double overlayScale) override;
    std::shared_ptr<ImageData> capture(const Stage& stage, const Sprite* nativeOverlay, double overlayScale) override;
    int framesDrawn = 0;
    int captures = 0;
};

} // namespace platform
