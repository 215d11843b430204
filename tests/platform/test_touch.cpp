/*
 * Checks which object a point hits and how touch events travel from it. The tests build small
 * trees of named boxes, then either ask a Stage directly with hitTest or drive a kit::TestApp with
 * down, move, up, tap and press. Listeners write what they receive into locals, and the
 * expectations read those after the input call returns. The tree must be in place before the first
 * down, because that call fixes the target for the rest of the touch.
 */
#include <gtest/gtest.h>

#include "kit/Kit.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"

using namespace platform;

namespace {
// The name is what the expectations compare, and x and y place the top left corner in the parent's
// coordinates.
QuadPtr box(const char* n, double x, double y, double w = 100, double h = 100) {
    auto q = Quad::create(w, h);
    q->name = n;
    q->x = x;
    q->y = y;
    return q;
}
} // namespace

// Bottom covers 0 to 100 and top 40 to 140 on both axes, so the probe point (50, 50) lies in both
// until a case changes something.
TEST(HitTest, TopmostVisibleTouchableObjectWithArea) {
    struct Case {
        const char* what;
        std::function<void(Sprite&, Quad& bottom, Quad& top)> setup;
        const char* expected;
    } cases[] = {
        {"topmost wins", [](Sprite&, Quad&, Quad&) {}, "top"},
        {"invisible skipped", [](Sprite&, Quad&, Quad& top) { top.visible = false; }, "bottom"},
        {"untouchable skipped", [](Sprite&, Quad&, Quad& top) { top.touchable = false; }, "bottom"},
        {"zero scale has no area", [](Sprite&, Quad&, Quad& top) { top.scaleX = 0; }, "bottom"},
        {"zero scale y too", [](Sprite&, Quad&, Quad& top) { top.scaleY = 0; }, "bottom"},
        {"untouchable container hides its children", [](Sprite& g, Quad&, Quad&) { g.touchable = false; }, "stage"},
        {"moved away", [](Sprite&, Quad&, Quad& top) { top.x = 300; }, "bottom"},
        {"rotated box: rectangle test in local space", [](Sprite&, Quad&, Quad& top) { top.rotation = 3.14159265358979 / 4; top.x = 200; top.y = 0; }, "bottom"},
    };
    // Each case gets a fresh tree, since setup alters the objects for good.
    for (const auto& c : cases) {
        auto stage = std::make_shared<Stage>(640, 960);
        stage->name = "stage";
        auto group = Sprite::create();
        stage->addChild(group);
        auto bottom = box("bottom", 0, 0);
        auto top = box("top", 40, 40);
        group->addChild(bottom);
        group->addChild(top);
        c.setup(*group, *bottom, *top);
        // The result is not null even when both boxes are ruled out: the stage itself is then the
        // hit, as in the untouchable container case.
        auto hit = stage->hitTest({50, 50});
        ASSERT_TRUE(hit) << c.what;
        EXPECT_EQ(hit->name, c.expected) << c.what;
    }
    // Edges belong to the box; outside nothing but the stage.
    auto stage = std::make_shared<Stage>(640, 960);
    stage->name = "stage";
    stage->addChild(box("b", 10, 10));
    // The box spans 10 to 110, and the far edge at exactly 110 still counts; 110.5 is past it and
    // falls through to the stage.
    EXPECT_EQ(stage->hitTest({110, 110})->name, "b");
    EXPECT_EQ(stage->hitTest({110.5, 50})->name, "stage");
}

TEST(Touch, TargetFixedAtBeganBubblesToTheRootWithCurrentTarget) {
    kit::TestApp t;
    auto root = Sprite::create();
    root->name = "root";
    t.start(root);
    auto panel = Sprite::create();
    panel->name = "panel";
    auto button = box("button", 100, 100);
    panel->addChild(button);
    root->addChild(panel);
    auto cover = box("cover", 0, 0, 640, 50);
    root->addChild(cover);
    std::vector<std::string> seen;
    auto listen = [&](DisplayObjectPtr o) {
        // The capture holds a raw pointer. A shared pointer here would let the object own itself
        // through its own listener and never be freed.
        o->addTouchListener([&seen, o = o.get()](TouchEvent& e) {
            const char* ph = e.phase == TouchPhase::Began ? "B" : e.phase == TouchPhase::Moved ? "M" : "E";
            seen.push_back(std::string(ph) + ":" + e.currentTarget->name + "<" + e.target->name);
            EXPECT_EQ(e.currentTarget, o);
        });
    };
    listen(button);
    listen(panel);
    listen(root);
    t.down(150, 150);
    t.move(10, 10);  // over the cover now: still the button's touch
    // This point is also over the cover and outside the button's square of 100 to 200, yet Ended
    // follows the same path as Began: button, panel, root.
    t.up(600, 20);
    EXPECT_EQ(seen, (std::vector<std::string>{"B:button<button", "B:panel<button", "B:root<button",
                                              "M:button<button", "M:panel<button", "M:root<button",
                                              "E:button<button", "E:panel<button", "E:root<button"}));
    // The root sees a touch on empty stage too (target: the stage).
    seen.clear();
    t.tap(600, 900);
    EXPECT_TRUE(seen.empty());  // nothing hit: the stage is the target, and the root is not its ancestor
    int stageTouches = 0;
    t.app.stage->addTouchListener([&](TouchEvent& e) {
        ++stageTouches;
        EXPECT_EQ(e.target.get(), t.app.stage.get());
    });
    t.tap(600, 900);
    // One tap delivers Began and Ended, hence two calls. The earlier tap at this point came before
    // the listener was added and is not counted.
    EXPECT_EQ(stageTouches, 2);
}

TEST(Touch, TargetRemovedDuringTheTouchStillReachesItsFormerAncestors) {
    kit::TestApp t;
    auto root = Sprite::create();
    t.start(root);
    auto button = box("button", 0, 0);
    root->addChild(button);
    int rootEnded = 0;
    button->addTouchListener([&](TouchEvent& e) {
        if (e.phase == TouchPhase::Began) button->removeFromParent(true);  // a screen closing itself
    });
    root->addTouchListener([&](TouchEvent& e) {
        if (e.phase == TouchPhase::Ended) ++rootEnded;
    });
    t.tap(50, 50);
    // By the time of the release the button has no parent, so the path to the root cannot be
    // looked up from the button at that point.
    EXPECT_EQ(rootEnded, 1);
}

TEST(Touch, ATouchStillOpenAtTheEndKeepsNothingAlive) {
    std::weak_ptr<Stage> stage;
    std::weak_ptr<DisplayObject> button;
    {
        kit::TestApp t;
        auto root = Sprite::create();
        stage = t.start(root);
        auto b = box("button", 0, 0);
        root->addChild(b);
        button = b;
        t.down(50, 50);  // never released
        t.down(700, 700);  // a second start on the empty stage itself
    }
    // The inner scope has destroyed the app and the local pointers, so a reference left in an open
    // touch would show here as a pointer that has not expired.
    EXPECT_TRUE(stage.expired());
    EXPECT_TRUE(button.expired());
}

TEST(Touch, StopEndsBubblingAndListenersCanBeRemoved) {
    kit::TestApp t;
    auto root = Sprite::create();
    t.start(root);
    auto b = box("b", 0, 0);
    root->addChild(b);
    int rootSeen = 0, bSeen = 0;
    int id = b->addTouchListener([&](TouchEvent& e) {
        ++bSeen;
        e.stopped = true;
    });
    root->addTouchListener([&](TouchEvent&) { ++rootSeen; });
    t.tap(10, 10);
    // The button sees both phases: stopping Began holds it back from the ancestors but does not
    // cancel the later Ended for the button.
    EXPECT_EQ(bSeen, 2);
    EXPECT_EQ(rootSeen, 0);
    b->removeTouchListener(id);
    t.tap(10, 10);
    // With the stopping listener gone, both phases of the second tap bubble up to the root.
    EXPECT_EQ(rootSeen, 2);
    EXPECT_FALSE(b->hasTouchListeners());
}

TEST(Touch, PressHoldsForTheGivenRuntimeAndStampsTimes) {
    kit::TestApp t;
    auto root = Sprite::create();
    t.start(root);
    double began = -1, ended = -1;
    root->addTouchListener([&](TouchEvent& e) {
        if (e.phase == TouchPhase::Began) began = e.timestampMs;
        if (e.phase == TouchPhase::Ended) ended = e.timestampMs;
    });
    root->addChild(Quad::create(640, 960));  // the root's full-stage backdrop takes the touch
    t.stepFrames(6);
    // Six frames bring the clock to 100 ms, a sixtieth of a second each, so a press held for 500
    // ms ends at 600.
    t.press(10, 10, 500);
    EXPECT_DOUBLE_EQ(began, 100);
    EXPECT_DOUBLE_EQ(ended, 600);
    TouchEvent e;
    e.globalX = 30;
    e.globalY = 40;
    // With no target space given, the location is the global one, unconverted.
    EXPECT_EQ(e.getLocation(nullptr).x, 30);
}
