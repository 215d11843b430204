/*
 * Moves display object properties, or values fed to a setter, from a start to an end over time.
 * Each channel holds one such pair; advance spends the elapsed time on the delay and the runs, and
 * apply writes the eased values. Channels added before the first advance start at once when there
 * is no delay, otherwise when the delay ends. A tween with a finite run count keeps its target
 * alive, an endless one does not. A false result from advance means the tween has ended.
 */
#include <algorithm>

#include "platform/Juggler.h"

namespace platform {

namespace {
// Durations are sums of 1/60 s steps: compare with a little slack so 30 steps make 0.5 s.
constexpr double kEps = 1e-9;
} // namespace

// The raw pointer in targetKey_ records that a target was given, so advance can tell a target that
// died from a tween made without one.
Tween::Tween(std::shared_ptr<DisplayObject> target, double seconds, const std::string& transitionName)
    : totalTime(std::max(0.0, seconds)), transition(transitionName), strong_(target), weak_(target),
      targetKey_(target.get()), ease_(easingByName(transitionName)) {}

std::shared_ptr<DisplayObject> Tween::lockTarget() const { return strong_ ? strong_ : weak_.lock(); }

std::shared_ptr<DisplayObject> Tween::target() const { return lockTarget(); }

void Tween::startChannel(Channel& ch) {
    ch.started = true;
    if (ch.isCustom) {
        if (ch.setter) ch.setter(ch.start);
        return;
    }
    auto t = lockTarget();
    if (!t) return;
    // The old value must be read before the start is written, because setDelay restores it.
    ch.before = t->getProp(ch.prop);
    if (ch.fixedStart) {
        t->setProp(ch.prop, ch.start);
    } else {
        ch.start = ch.before;
    }
}

Tween& Tween::animate(Prop p, double end) {
    channels_.push_back(Channel{p, 0, end, false, false, nullptr});
    // Starting now fixes the start value at creation, so a property change before the first
    // advance does not alter it.
    if (!advanced_ && delay <= 0) startChannel(channels_.back());
    return *this;
}

Tween& Tween::fromTo(Prop p, double start, double end) {
    channels_.push_back(Channel{p, start, end, true, false, nullptr});
    if (!advanced_ && delay <= 0) startChannel(channels_.back());
    return *this;
}

Tween& Tween::custom(double start, double end, std::function<void(double)> setter) {
    // Prop::X merely fills the slot; with isCustom set, the property is neither read nor written.
    channels_.push_back(Channel{Prop::X, start, end, true, true, std::move(setter)});
    if (!advanced_ && delay <= 0) startChannel(channels_.back());
    return *this;
}

Tween& Tween::setDelay(double seconds) {
    delay = std::max(0.0, seconds);
    delayLeft_ = delay;
    if (!advanced_ && delay > 0) {
        // It was built as a tween without delay: undo the start applied at creation;
        // starts are read (or applied) when the delay ends.
        auto t = lockTarget();
        for (auto& ch : channels_) {
            if (!ch.started) continue;
            // A custom setter's first call cannot be undone; it is called again with the start
            // value once the delay ends.
            if (!ch.isCustom && t) t->setProp(ch.prop, ch.before);
            ch.started = false;
        }
    }
    return *this;
}

// A count of 0 or less means endless. Returning to a finite count takes hold of the target again
// if it still exists.
Tween& Tween::setRepeat(int count, bool rev) {
    repeatCount = std::max(0, count);
    reverse = rev;
    if (repeatCount == 0) {
        strong_.reset();  // endless: never keeps its target alive
    } else if (!strong_) {
        strong_ = weak_.lock();
    }
    return *this;
}

Tween& Tween::setOnComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return *this;
}

Tween& Tween::setOnUpdate(std::function<void()> fn) {
    onUpdate_ = std::move(fn);
    return *this;
}

Tween& Tween::setOwner(Owner o) {
    owner = o;
    return *this;
}

void Tween::cancel() {
    cancelled_ = true;
    strong_.reset();
}

// Dropping the callbacks and setters also frees whatever they captured, which breaks a cycle if
// one of them holds this tween.
void Tween::release() {
    strong_.reset();
    onComplete_ = nullptr;
    onUpdate_ = nullptr;
    for (auto& ch : channels_) ch.setter = nullptr;
}

void Tween::begin() {
    for (auto& ch : channels_)
        if (!ch.started) startChannel(ch);
    started_ = true;
}

void Tween::apply(double ratio) {
    // With reverse set, every second run goes backwards: ratio 0.25 is then eased as 0.75.
    bool reversed = reverse && (runsDone_ % 2 == 1);
    double p = ease_(reversed ? 1.0 - ratio : ratio);
    auto t = lockTarget();
    for (auto& ch : channels_) {
        // The two ends are assigned directly so that a finished run lands on them without rounding
        // residue.
        double v = p == 1 ? ch.end : p == 0 ? ch.start : ch.start + (ch.end - ch.start) * p;
        if (ch.isCustom) {
            if (ch.setter) ch.setter(v);
        } else if (t) {
            t->setProp(ch.prop, v);
        }
    }
}

bool Tween::advance(double dt) {
    if (done_ || cancelled_) return false;
    advanced_ = true;
    // Holds the target for the whole call, since a callback may cancel the tween and release
    // strong_.
    auto keep = lockTarget();
    if (targetKey_ && !keep) {  // an endless tween whose target is gone
        done_ = true;
        return false;
    }
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > kEps) return true;
        // Time beyond the delay goes to the animation: with 0.01 left and a step of 0.03, 0.02
        // remains.
        dt = std::max(0.0, -delayLeft_);
        delayLeft_ = 0;
    }
    if (!started_) begin();
    // A setter called by begin may have cancelled the tween.
    if (cancelled_) return false;
    elapsed_ += dt;
    // One long step can finish several runs. An endless tween of 0.5 s given 1.2 s ends two runs,
    // keeps 0.2 and goes on at ratio 0.4.
    while (totalTime <= 0 || elapsed_ >= totalTime - kEps) {
        apply(1.0);
        // Counted after apply, which uses the number of finished runs to pick the direction.
        ++runsDone_;
        if (repeatCount > 0 && runsDone_ >= repeatCount) {
            // Set before the callbacks, so an advance made from inside one returns at once.
            done_ = true;
            if (onUpdate_) onUpdate_();
            if (onComplete_ && !cancelled_) onComplete_();
            return false;
        }
        if (totalTime <= 0) {  // endless and instant: one run per advance
            // Returning here is essential, as the loop condition stays true for a zero duration.
            elapsed_ = 0;
            if (onUpdate_) onUpdate_();
            return !cancelled_;
        }
        elapsed_ = std::max(0.0, elapsed_ - totalTime);
    }
    apply(elapsed_ / totalTime);
    if (onUpdate_) onUpdate_();
    return !cancelled_;
}

} // namespace platform
