#pragma once
#include "SdlRenderer.h"

namespace platform {

// SDL's software renderer on an in-memory RGBA surface of the stage's size: headless
// runs, screenshots and tests. It has no custom blend modes, so the inverting
// filter flips the surface's pixels on the CPU.
class SoftwareRenderer : public SdlRenderer {
public:
    SoftwareRenderer() { splitAbove_ = 256; }
    ~SoftwareRenderer() override;
    void drawFrame(const Stage& stage, const Sprite* nativeOverlay, double overlayScale) override;
    std::shared_ptr<ImageData> capture(const Stage& stage, const Sprite* nativeOverlay, double overlayScale) override;

protected:
    void invertArea(const SDL_Rect& area) override;

private:
    bool ensureSurface(int w, int h);
    SDL_Surface* surface_ = nullptr;
};

} // namespace platform
