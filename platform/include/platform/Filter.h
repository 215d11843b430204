#pragma once
#include <array>
#include <memory>

namespace platform {

// A 4x5 colour matrix (RGBA rows, last column offsets in 0..1). Only the
// inverting matrix is drawn by the renderers (a GPU blend pass; on the software
// renderer the frame is inverted on the CPU); others are stored but ignored.
struct ColorMatrixFilter {
    std::array<double, 20> matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
    bool isInvert() const;
    // every colour channel c becomes 1 - c, alpha unchanged
    static std::shared_ptr<ColorMatrixFilter> inverting();
};

} // namespace platform
