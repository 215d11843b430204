#pragma once
#include "SdlRenderer.h"

namespace platform {

class SoftwareRenderer;

// The accelerated renderer of the play window. The logical stage is scaled to fit
// the window (letterboxed, centred). Captures go through a render target of the
// stage's size, or a software renderer where targets are unsupported.
class WindowRenderer : public SdlRenderer {
public:
    explicit WindowRenderer(SDL_Window* window);
    ~WindowRenderer() override;
    bool ok() const { return sdl_ != nullptr; }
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
    SDL_Texture* target_ = nullptr;
    std::unique_ptr<SoftwareRenderer> fallback_;
};

} // namespace platform
