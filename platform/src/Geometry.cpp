/*
 * Wraps an angle in radians into -pi to pi, giving 0 for NaN or infinity.
 */
#include "platform/Geometry.h"

#include <numbers>

namespace platform {

double wrapAngle(double radians) {
    constexpr double pi = std::numbers::pi;
    if (!std::isfinite(radians)) return 0;
    if (radians >= -pi && radians <= pi) return radians;
    double r = std::fmod(radians + pi, 2 * pi);
    // fmod keeps the sign of its input: -3*pi/2 leaves -pi/2 here and needs a turn added.
    if (r < 0) r += 2 * pi;
    return r - pi;
}

} // namespace platform
