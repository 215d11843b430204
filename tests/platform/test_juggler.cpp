/*
 * Drives delayed calls and tweens through time in steps of a sixtieth of a second and checks what
 * has run, or what value a property has, between the steps. Work is handed to a juggler, which
 * runs it from advance(); callbacks write into locals of the test, so these have to outlive the
 * last step. Tests of plain timing and cancelling own a bare juggler, while those about the
 * display tree or dispose() use the one inside kit::TestApp. Weak pointers show when the juggler
 * lets go of a target or a capture.
 */
#include <gtest/gtest.h>

#include "kit/Kit.h"
#include "platform/Image.h"
#include "platform/Juggler.h"
#include "platform/Sprite.h"

using namespace platform;

namespace {
// A sixtieth has no exact binary form, so a sum of steps can land a hair beside the round time.
// The tests still expect 30 steps to count as 0.5 s.
constexpr double kFrame = 1.0 / 60.0;
void frames(Juggler& j, int n) {
    for (int i = 0; i < n; ++i) j.advance(kFrame);
}
} // namespace

TEST(DelayedCall, DueCallsRunInSchedulingOrderAndZeroDelayWaitsForTheNextAdvance) {
    Juggler j;
    std::vector<std::string> seen;
    j.delayedCall(0.5, [&] { seen.push_back("a 0.5"); });
    j.delayedCall(0.1, [&] { seen.push_back("b 0.1"); });
    j.delayedCall(0.5, [&] { seen.push_back("c 0.5"); });
    j.delayedCall(0, [&] { seen.push_back("zero"); });
    EXPECT_TRUE(seen.empty());  // never at once
    j.advance(kFrame);
    EXPECT_EQ(seen, (std::vector<std::string>{"zero"}));
    // With the step above this makes six frames, 6 / 60 = 0.1 s.
    frames(j, 5);  // 0.1 s
    EXPECT_EQ(seen.back(), "b 0.1");
    seen.clear();
    j.advance(1.0);  // both 0.5 s calls fall due in one advance
    EXPECT_EQ(seen, (std::vector<std::string>{"a 0.5", "c 0.5"}));
}

TEST(DelayedCall, HalfASecondIsThirtyFrames) {
    Juggler j;
    int fired = 0;
    j.delayedCall(0.5, [&] { ++fired; });
    // 29 frames are about 0.483 s, so the call is not due yet; the next step brings it to 0.5 s.
    frames(j, 29);
    EXPECT_EQ(fired, 0);
    j.advance(kFrame);
    EXPECT_EQ(fired, 1);
}

TEST(DelayedCall, RepeatCountsAndEndlessCalls) {
    // A repeat of 0 means endless: 600 frames are 10 s, which holds 100 intervals of 0.1 s. The
    // exact count would come out lower if each run dropped the time left over from its interval.
    struct Case { int repeat; int frames; int expected; } cases[] = {{1, 60, 1}, {3, 60, 3}, {3, 600, 3}, {0, 600, 100}};
    for (auto c : cases) {
        Juggler j;
        int n = 0;
        auto h = j.delayedCall(0.1, [&] { ++n; }, c.repeat);
        frames(j, c.frames);
        EXPECT_EQ(n, c.expected) << "repeat " << c.repeat;
        EXPECT_EQ(h->isComplete(), c.repeat != 0);
    }
}

TEST(DelayedCall, CancelIsIdempotentAndSafeFromInsideCallbacks) {
    Juggler j;
    std::vector<int> seen;
    // Declared before the first call because that callback captures it by reference; it is filled
    // in before advance() can run the callback.
    DelayedCallPtr second;
    auto first = j.delayedCall(0.1, [&] {
        seen.push_back(1);
        second->cancel();  // due in the same advance, scheduled later: must not run
        second->cancel();
        j.delayedCall(0, [&] { seen.push_back(3); });  // added during the pass: next advance
    });
    second = j.delayedCall(0.1, [&] { seen.push_back(2); });
    // One step of 0.2 s makes both calls due in the same pass, which is what lets the first cancel
    // the second in time.
    j.advance(0.2);
    EXPECT_EQ(seen, (std::vector<int>{1}));
    j.advance(kFrame);
    EXPECT_EQ(seen, (std::vector<int>{1, 3}));
    // An endless call cancelling itself from its own callback.
    int ticks = 0;
    // The callback needs the handle that delayedCall() returns only afterwards, so it captures the
    // variable by reference and not its value, which is still null then.
    DelayedCallPtr self;
    self = j.delayedCall(0.1, [&] {
        if (++ticks == 2) self->cancel();
    }, 0);
    frames(j, 60);
    EXPECT_EQ(ticks, 2);
    first->cancel();  // after completion: harmless
    EXPECT_EQ(j.activeCount(), 0u);
}

TEST(DelayedCall, CancelByOwnerLeavesOthers) {
    Juggler j;
    int a = 0, b = 0;
    int ownerA, ownerB;
    j.delayedCall(0.1, [&] { ++a; }, 1, &ownerA);
    j.delayedCall(0.1, [&] { ++b; }, 1, &ownerB);
    // A tween can carry an owner too, so removing by owner has to find both kinds of work.
    j.tween(Quad::create(1, 1), 1)->animate(Prop::X, 10).setOwner(&ownerA);
    j.removeByOwner(&ownerA);
    j.removeByOwner(nullptr);  // never cancels unowned work
    frames(j, 10);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(j.activeCount(), 0u);
}

TEST(DelayedCall, FiniteCallKeepsItsCaptureUntilItRuns) {
    Juggler j;
    std::weak_ptr<Sprite> weak;
    {
        auto s = Sprite::create();
        weak = s;
        // The capture is a shared pointer, and after this block it is the sprite's only owner.
        j.delayedCall(0.5, [s] { s->x = 1; });
    }
    EXPECT_FALSE(weak.expired());
    frames(j, 30);
    EXPECT_TRUE(weak.expired());  // ran, then released
}

TEST(Tween, StartValueAppliedAtOnceOrWhenTheDelayEnds) {
    Juggler j;
    auto q = Quad::create(10, 10);
    q->scaleX = 5;
    j.tween(q, 1)->fromTo(Prop::ScaleX, 0, 1);
    EXPECT_EQ(q->scaleX, 0);  // at once, before any advance

    auto d = Quad::create(10, 10);
    d->scaleX = 5;
    j.tween(d, 1)->fromTo(Prop::ScaleX, 0, 1).setDelay(0.5);  // delay given after fromTo
    // The order within the chain must not matter: once the delay is set, the start value has to
    // wait for its end.
    EXPECT_EQ(d->scaleX, 5);
    frames(j, 29);
    EXPECT_EQ(d->scaleX, 5);
    j.advance(kFrame);
    EXPECT_EQ(d->scaleX, 0);

    // animate() reads its start when the delay ends, not when it is made.
    auto r = Quad::create(10, 10);
    r->scaleX = 1;
    j.tween(r, 0.5)->setDelay(0.5).animate(Prop::ScaleX, 2);
    r->scaleX = 1.5;  // e.g. a swell that runs meanwhile
    frames(j, 30);
    // Halfway through the 0.5 s run: 1.5 + (2 - 1.5) * 0.5 = 1.75. A start value read when the
    // tween was made would give 1 + (2 - 1) * 0.5 = 1.5.
    frames(j, 15);
    EXPECT_NEAR(r->scaleX, 1.75, 1e-9);
}

TEST(Tween, EndValueIsFixedAndReachedExactly) {
    // The back and elastic curves leave the range between start and end on their way, and the
    // comparison below is exact, so the last step has to land on the given end value without
    // rounding error.
    struct Case { const char* ease; } cases[] = {{"linear"}, {"easeIn"}, {"easeOutBack"}, {"easeInBack"}, {"easeInOutBack"}, {"easeOutElastic"}};
    for (auto c : cases) {
        Juggler j;
        auto q = Quad::create(10, 10);
        bool done = false;
        j.tween(q, 1, c.ease)->animate(Prop::ScaleX, 0.3).setOnComplete([&] { done = true; });
        frames(j, 59);
        EXPECT_FALSE(done) << c.ease;
        j.advance(kFrame);
        EXPECT_TRUE(done) << c.ease;
        EXPECT_EQ(q->scaleX, 0.3) << c.ease;
        frames(j, 10);
        EXPECT_EQ(q->scaleX, 0.3);
    }
}

TEST(Tween, RepeatWithReverseAndCompletionOnce) {
    Juggler j;
    auto q = Quad::create(10, 10);
    int completions = 0;
    // Three runs of one second with every second one reversed: 0 to 100, back to 0, and to 100
    // again. Completion belongs to the whole series, not to a single run.
    j.tween(q, 1)->fromTo(Prop::X, 0, 100).setRepeat(3, true).setOnComplete([&] { ++completions; });
    frames(j, 30);
    EXPECT_NEAR(q->x, 50, 1e-6);
    frames(j, 30);
    EXPECT_NEAR(q->x, 100, 1e-6);
    frames(j, 15);
    EXPECT_NEAR(q->x, 75, 1e-6);  // second run goes back
    frames(j, 45);
    EXPECT_NEAR(q->x, 0, 1e-6);
    frames(j, 60);
    EXPECT_EQ(q->x, 100);  // third run forward again, ends exactly
    EXPECT_EQ(completions, 1);
    frames(j, 60);
    EXPECT_EQ(completions, 1);
}

TEST(Tween, CancelByTargetNeverCompletesAndKeepsDelayedCalls) {
    Juggler j;
    auto q = Quad::create(10, 10);
    bool completed = false, called = false;
    j.tween(q, 1)->animate(Prop::X, 10).setOnComplete([&] { completed = true; });
    j.tween(q, 1)->animate(Prop::Y, 10);
    j.delayedCall(0.5, [&] { called = true; });
    EXPECT_TRUE(j.containsTweens(q.get()));
    frames(j, 10);
    j.removeTweens(q.get());
    EXPECT_FALSE(j.containsTweens(q.get()));
    // The ten frames before have moved x already; cancelling leaves it where it is, neither reset
    // to the start nor moved to the end.
    double x = q->x;
    frames(j, 60);
    EXPECT_EQ(q->x, x);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(called);
}

TEST(Tween, FiniteTweenKeepsARemovedTargetUntilItCompletes) {
    kit::TestApp t;
    auto root = Sprite::create();
    t.start(root);
    std::weak_ptr<DisplayObject> weak;
    bool completed = false;
    {
        auto q = Quad::create(10, 10);
        weak = q;
        root->addChild(q);
        t.app.juggler.tween(q, 0.5)->animate(Prop::Alpha, 0).setOnComplete([&] { completed = true; });
        // Without its parent, and with the local pointer gone after this block, the quad lives on
        // through the tween alone.
        q->removeFromParent();
    }
    EXPECT_FALSE(weak.expired());
    t.stepSeconds(0.5);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(weak.expired());
}

TEST(Tween, EndlessTweenHoldsItsTargetWeaklyAndEndsWhenItIsGone) {
    kit::TestApp t;
    auto root = Sprite::create();
    t.start(root);
    std::weak_ptr<DisplayObject> weak;
    {
        auto q = Quad::create(10, 10);
        weak = q;
        root->addChild(q);
        t.app.juggler.tween(q, 1, "easeInOutBack")->fromTo(Prop::ScaleX, 1, 0.05).setRepeat(0, true);
        // Two and a half runs in, the tween is in the middle of a run, so it is not finished by
        // itself.
        t.stepSeconds(2.5);
        EXPECT_GT(t.app.juggler.activeCount(), 0u);
        q->removeFromParent();
    }
    // Gone before another step is made, so the juggler held no owning pointer; the tween itself is
    // dropped in the next step.
    EXPECT_TRUE(weak.expired());
    t.stepFrames(1);
    EXPECT_EQ(t.app.juggler.activeCount(), 0u);
}

TEST(Tween, DisposeCancelsTheTweensOfTheObject) {
    kit::TestApp t;
    auto q = Quad::create(10, 10);
    bool completed = false;
    t.app.juggler.tween(q, 1)->animate(Prop::X, 10).setOnComplete([&] { completed = true; });
    // The quad was never added to a stage, so cancelling cannot depend on a parent.
    q->dispose();
    t.start();
    t.stepSeconds(2);
    EXPECT_FALSE(completed);
    EXPECT_EQ(q->x, 0);
}

TEST(Tween, CallbacksMayScheduleAndCancelDuringThePass) {
    Juggler j;
    auto q = Quad::create(10, 10);
    int chained = 0;
    std::function<void()> again = [&] {
        // Each completion starts the next tween from inside the pass: the first call aims at 10,
        // the second at 20, the third starts nothing. That leaves x at 20 with three completions.
        if (++chained < 3) j.tween(q, 0.1)->animate(Prop::X, chained * 10.0).setOnComplete(again);
    };
    j.tween(q, 0.1)->animate(Prop::X, 0).setOnComplete(again);
    TweenPtr victim = j.tween(q, 1);
    victim->animate(Prop::Y, 100);
    // The cancel comes after about three frames, when y is near 100 * 0.05 = 5, hence the bound of
    // 10 below.
    j.delayedCall(0.05, [&] { victim->cancel(); });
    frames(j, 60);
    EXPECT_EQ(chained, 3);
    EXPECT_EQ(q->x, 20);
    EXPECT_LT(q->y, 10);
    EXPECT_EQ(j.activeCount(), 0u);
}

TEST(Tween, CustomValuesAndOnUpdate) {
    Juggler j;
    double v = -1;
    int updates = 0;
    // The start value is written while the chain is still being built, before the update callback
    // is attached, so the count below is one for each of the 30 steps.
    j.tweenValue(0.5, "easeIn")->custom(0, 8, [&](double x) { v = x; }).setOnUpdate([&] { ++updates; });
    EXPECT_EQ(v, 0);
    frames(j, 15);
    EXPECT_NEAR(v, 1, 1e-9);  // 8 * 0.5^3
    frames(j, 15);
    EXPECT_EQ(v, 8);
    EXPECT_EQ(updates, 30);
}
