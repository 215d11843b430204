#pragma once
#include <memory>
#include <vector>

#include "CpuRaster.h"
#include "platform/RenderContext.h"

namespace platform {

// The CPU renderer on an in-memory RGBA frame of the stage's size: headless runs,
// screenshots, tests, and the window where no GPU does the work. It draws straight
// from the images' levels of detail, on the calling thread, and needs no video device.
class SoftwareRenderer : public Renderer {
public:
    void drawFrame(const Stage& stage, const Sprite* nativeOverlay, double overlayScale) override;
    std::shared_ptr<ImageData> capture(const Stage& stage, const Sprite* nativeOverlay, double overlayScale) override;
    // The frame last drawn (RGBA8, width x height, rows of width * 4 bytes).
    const std::vector<unsigned char>& pixels() const { return frame_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    std::vector<unsigned char> frame_;
    int width_ = 0, height_ = 0;
};

} // namespace platform
