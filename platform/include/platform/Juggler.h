#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/DisplayObject.h"

namespace platform {

// Easing curves by name: "linear", "easeIn", "easeOutBack", "easeInBack",
// "easeInOutBack", "easeOutElastic". Unknown names are linear (logged once).
using EasingFn = double (*)(double);
EasingFn easingByName(const std::string& name);
namespace Easing {
double linear(double t);
double easeIn(double t);
double easeOutBack(double t);
double easeInBack(double t);
double easeInOutBack(double t);
double easeOutElastic(double t);
}

// Owner of scheduled work: cancel everything an owner scheduled in one call
// (a screen's or gladiator's group). Use the object's address.
using Owner = const void*;

class Tween;
class DelayedCall;
using TweenPtr = std::shared_ptr<Tween>;
using DelayedCallPtr = std::shared_ptr<DelayedCall>;

// A tween of one or more properties of a display object, or of custom values.
// Rules:
//  - animate(prop, end): the start value is the current value at the moment the
//    tween starts (at once if delay is 0, else when the delay ends); the end value is fixed.
//  - fromTo(prop, start, end): start applied at once when there is no delay, when the delay ends otherwise.
//  - repeatCount: 1 = once (default), N runs, 0 = endless; reverse flips every second run.
//  - A finite tween keeps its target alive until it completes or is cancelled;
//    an endless one holds it weakly and ends when the target is gone.
//  - onComplete runs once after the last run; cancelling never fires it.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    Tween& animate(Prop p, double end);
    Tween& fromTo(Prop p, double start, double end);
    Tween& scaleTo(double s) { return animate(Prop::ScaleX, s).animate(Prop::ScaleY, s); }
    Tween& moveTo(double x, double y) { return animate(Prop::X, x).animate(Prop::Y, y); }
    // A custom value: setter gets the eased value each step.
    Tween& custom(double start, double end, std::function<void(double)> setter);
    Tween& setDelay(double seconds);
    Tween& setRepeat(int count, bool reverse = false);
    Tween& setOnComplete(std::function<void()> fn);
    Tween& setOnUpdate(std::function<void()> fn);
    Tween& setOwner(Owner o);

    double totalTime = 0;
    double delay = 0;
    int repeatCount = 1;
    bool reverse = false;
    Owner owner = nullptr;
    std::string transition;
    bool isComplete() const { return done_; }
    bool isCancelled() const { return cancelled_; }
    void cancel();
    std::shared_ptr<DisplayObject> target() const;

    // internal
    Tween(std::shared_ptr<DisplayObject> target, double seconds, const std::string& transition);
    bool advance(double dt);  // returns false when finished
    bool holdsWeakly() const { return repeatCount == 0; }
    const DisplayObject* targetKey() const { return targetKey_; }

private:
    struct Channel {
        Prop prop;
        double start;
        double end;
        bool fixedStart;     // fromTo / custom: start given; animate: read when the tween starts
        bool isCustom;
        std::function<void(double)> setter;
        bool started = false;        // start read or applied (at creation when there is no delay)
        double before = 0;           // the value before the start was applied (undo when a delay is set later)
    };
    friend class Juggler;
    void begin();
    void startChannel(Channel& ch);
    void apply(double ratio);
    void release();  // drops the target and the closures (after the pass that ended it)
    std::shared_ptr<DisplayObject> lockTarget() const;
    std::shared_ptr<DisplayObject> strong_;
    std::weak_ptr<DisplayObject> weak_;
    const DisplayObject* targetKey_ = nullptr;
    EasingFn ease_ = nullptr;
    std::vector<Channel> channels_;
    std::function<void()> onComplete_, onUpdate_;
    double elapsed_ = 0;
    double delayLeft_ = 0;
    int runsDone_ = 0;
    bool started_ = false;
    bool advanced_ = false;
    bool done_ = false;
    bool cancelled_ = false;
};

// A call after a delay, optionally repeated (repeatCount 0 = without end).
// A finite call keeps alive what its closure captured; an endless one should
// capture weak pointers. cancel() is idempotent.
class DelayedCall {
public:
    DelayedCall(double seconds, std::function<void()> fn, int repeatCount);
    void cancel() { cancelled_ = true; }
    bool isCancelled() const { return cancelled_; }
    bool isComplete() const { return done_; }
    double delay;
    int repeatCount;
    Owner owner = nullptr;
    bool advance(double dt);   // internal
    void release() { fn_ = nullptr; }  // internal: frees the closure once the call ended
private:
    std::function<void()> fn_;
    double elapsed_ = 0;
    int fired_ = 0;
    bool cancelled_ = false;
    bool done_ = false;
};

// The animation clock. Advances by 1/60 s per frame, before the per-frame event.
// Safe against mutation from inside callbacks: cancelled entries are swept after
// the pass; entries added during a pass first run at the next advance. A delay of
// 0 fires at the next advance, never at once. Calls due in one advance run in
// the order they were scheduled.
class Juggler {
public:
    TweenPtr tween(std::shared_ptr<DisplayObject> target, double seconds, const std::string& transition = "linear");
    // A tween of custom values only (no display target).
    TweenPtr tweenValue(double seconds, const std::string& transition = "linear");
    DelayedCallPtr delayedCall(double seconds, std::function<void()> fn, int repeatCount = 1, Owner owner = nullptr);
    void removeTweens(const DisplayObject* target);     // cancel every tween of the target
    void removeByOwner(Owner owner);                    // tweens and calls of an owner
    bool containsTweens(const DisplayObject* target) const;
    void advance(double seconds);
    void purge();
    double elapsed() const { return elapsed_; }        // seconds advanced so far
    size_t activeCount() const;

    struct Entry { TweenPtr tween; DelayedCallPtr call; long seq; };

private:
    void sweep();
    std::vector<Entry> entries_;
    std::vector<Entry> pending_;
    long seq_ = 0;
    bool inAdvance_ = false;
    double elapsed_ = 0;
};

} // namespace platform
