/*
 * Counts elapsed time toward a delay and runs a callback when it is reached, until the repeat
 * count is used up, or without end when that count is 0. advance returns false once the call is
 * finished or cancelled.
 */
#include <algorithm>

#include "platform/Juggler.h"

namespace platform {

namespace {
constexpr double kEps = 1e-9;
}

DelayedCall::DelayedCall(double seconds, std::function<void()> fn, int count)
    : delay(std::max(0.0, seconds)), repeatCount(std::max(0, count)), fn_(std::move(fn)) {}

bool DelayedCall::advance(double dt) {
    if (cancelled_ || done_) return false;
    elapsed_ += dt;
    while (elapsed_ >= delay - kEps) {
        // Keeps the overshoot, so one long step catches up: an endless call with delay 0.1 and dt
        // 0.35 fires three times and carries 0.05 over.
        elapsed_ = std::max(0.0, elapsed_ - delay);
        ++fired_;
        bool last = repeatCount != 0 && fired_ >= repeatCount;
        if (last) done_ = true;
        if (fn_) fn_();
        if (cancelled_ || last) return false;
        if (delay <= kEps) break;  // a repeating 0 s call fires once per advance
    }
    return true;
}

} // namespace platform
