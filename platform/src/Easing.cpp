/*
 * Maps a tween's time, 0 to 1, to its progress, and finds the curve for a transition name. The
 * back and elastic curves leave the 0 to 1 range on the way, so callers must cope with values
 * outside it.
 */
#include <cmath>
#include <mutex>
#include <numbers>
#include <set>

#include "platform/Juggler.h"
#include "platform/Log.h"

namespace platform {

namespace Easing {

namespace {
// Sets how far the back curves overshoot: easeInBack dips to about -0.1 near t = 0.42.
constexpr double kBack = 1.70158;
}

double linear(double t) { return t; }

double easeIn(double t) { return t * t * t; }

// Every curve returns exactly 0 at 0 and exactly 1 at 1 (the formulas alone are off by rounding).
double easeInBack(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return t * t * ((kBack + 1) * t - kBack);
}

// easeInBack turned around, 1 - easeInBack(1 - t): at 0.5 it gives about 1.088 where the other
// gives -0.088.
double easeOutBack(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    double u = t - 1;
    return u * u * ((kBack + 1) * u + kBack) + 1;
}

double easeInOutBack(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // Each half is a full curve at half height, and they meet at 0.5.
    if (t < 0.5) return 0.5 * easeInBack(t * 2);
    return 0.5 * easeOutBack(t * 2 - 1) + 0.5;
}

double easeOutElastic(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr double p = 0.3, s = p / 4;
    // The swing shrinks as 2^(-10t) around 1; at t = 0.15 the sine is 1, giving about 1.35.
    return std::pow(2.0, -10.0 * t) * std::sin((t - s) * (2 * std::numbers::pi) / p) + 1;
}

} // namespace Easing

EasingFn easingByName(const std::string& name) {
    if (name == "linear" || name.empty()) return Easing::linear;
    if (name == "easeIn") return Easing::easeIn;
    if (name == "easeOutBack") return Easing::easeOutBack;
    if (name == "easeInBack") return Easing::easeInBack;
    if (name == "easeInOutBack") return Easing::easeInOutBack;
    if (name == "easeOutElastic") return Easing::easeOutElastic;
    static std::set<std::string> logged;
    // insert reports true only for a new name, so each unknown name is logged once.
    if (logged.insert(name).second) logWarning("Tween: unknown transition \"" + name + "\"; using linear");
    return Easing::linear;
}

} // namespace platform
