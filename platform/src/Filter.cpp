/*
 * Recognises and builds the colour-inverting filter; the test compares all twenty matrix values
 * exactly, so a nearly inverting matrix fails it.
 */
#include "platform/Filter.h"

namespace platform {

namespace {
constexpr std::array<double, 20> kInvert{-1, 0, 0, 0, 1, 0, -1, 0, 0, 1, 0, 0, -1, 0, 1, 0, 0, 0, 1, 0};
}

bool ColorMatrixFilter::isInvert() const { return matrix == kInvert; }

std::shared_ptr<ColorMatrixFilter> ColorMatrixFilter::inverting() {
    auto f = std::make_shared<ColorMatrixFilter>();
    f->matrix = kInvert;
    return f;
}

} // namespace platform
