#pragma once
#include "CpuRaster.h"
#include "SdlRenderer.h"

namespace platform {

class SoftwareRenderer;

// The renderer of the play window. The logical stage is scaled to fit the window
// (letterboxed, centred). On an accelerated renderer the batches go to the GPU at
// the window's size, and captures through a render target of the stage's size.
// Where no GPU does the work (chooseRenderer: no accelerated renderer, or GL on a
// software rasteriser) the frame is drawn on the CPU at the stage's size and
// scaled once into the window's surface; captures are that frame.
class WindowRenderer : public SdlRenderer {
public:
    explicit WindowRenderer(SDL_Window* window);
    ~WindowRenderer() override;
    bool ok() const { return sdl_ != nullptr || software_; }
    bool onCpu() const { return software_; }
    // draw, then present.
    void drawFrame(const Stage& stage, const Sprite* nativeOverlay, double overlayScale) override;
    // Draws the frame into the window's back buffer; present() shows it.
    void draw(const Stage& stage, const Sprite* nativeOverlay, double overlayScale);
    void present();
    std::shared_ptr<ImageData> capture(const Stage& stage, const Sprite* nativeOverlay, double overlayScale) override;
    void reloadTextures() override;

    // Where the stage lies in the window, in window coordinates (mouse events):
    // stage point = (window point - offset) / scale.
    struct Placement { double scale = 1, offsetX = 0, offsetY = 0; };
    Placement placementInWindow(int stageWidth, int stageHeight) const;

private:
    SDL_Window* window_;
    void drawOnCpu(const Stage& stage, const Sprite* nativeOverlay, double overlayScale);
    SDL_Texture* target_ = nullptr;
    bool software_ = false;  // no GPU: cpu_ draws the frames, scaled into the window's surface
    std::unique_ptr<SoftwareRenderer> cpu_;
    FrameScaler scaler_;
};

} // namespace platform
