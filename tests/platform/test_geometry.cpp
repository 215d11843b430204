/*
 * Checks the display objects' rotation, bounds and coordinate conversion against values worked out
 * by hand. Bounds are the axis-aligned box around the transformed corners, taken in the space of
 * whichever object is asked for. The tests build up from a single quad to nested, scaled and
 * pivoted groups.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "kit/Kit.h"
#include "platform/Image.h"
#include "platform/Sprite.h"

using namespace platform;
constexpr double pi = std::numbers::pi;

// Assigning a rotation removes whole turns: 100 rad loses 16 turns (32 pi) and becomes about
// -0.53. Both pi and -pi are kept as given, while 3 pi lands on -pi. Sine and cosine prove that
// the direction is unchanged.
TEST(Rotation, WrapsIntoMinusPiPiKeepingDirection) {
    struct Case { double in, out; } cases[] = {
        {0, 0}, {pi, pi}, {-pi, -pi}, {pi + 0.5, -pi + 0.5}, {-pi - 0.5, pi - 0.5},
        {2 * pi, 0}, {7 * pi / 2, -pi / 2}, {-7 * pi / 2, pi / 2}, {100.0, 100.0 - 32 * pi}, {3 * pi, -pi},
    };
    for (auto c : cases) {
        Sprite s;
        s.rotation = c.in;
        EXPECT_NEAR(s.rotation, c.out, 1e-9) << "in " << c.in;
        EXPECT_GE(s.rotation, -pi);
        EXPECT_LE(s.rotation, pi);
        EXPECT_NEAR(std::cos(s.rotation), std::cos(c.in), 1e-9);
        EXPECT_NEAR(std::sin(s.rotation), std::sin(c.in), 1e-9);
    }
    Sprite s;
    s.rotation = 3;
    // The compound form has to wrap as well: 3 + 1 = 4 is past pi and becomes about -2.28.
    s.rotation += 1;  // 4 rad -> 4 - 2 pi
    EXPECT_NEAR(s.rotation, 4 - 2 * pi, 1e-12);
}

TEST(Bounds, RotatedBoxIsTheAxisAlignedBoxOfItsCorners) {
    struct Case { double rot, sx, sy; double w, h; } cases[] = {
        {0, 1, 1, 100, 50},
        {pi / 2, 1, 1, 50, 100},
        {pi / 4, 1, 1, 150 / std::sqrt(2.0), 150 / std::sqrt(2.0)},
        {pi, 2, 1, 200, 50},
        {-pi / 6, 1, 0.5, 100 * std::cos(pi / 6) + 25 * std::sin(pi / 6), 100 * std::sin(pi / 6) + 25 * std::cos(pi / 6)},
    };
    for (auto c : cases) {
        auto parent = Sprite::create();
        auto q = Quad::create(100, 50);
        parent->addChild(q);
        q->rotation = c.rot;
        q->scaleX = c.sx;
        q->scaleY = c.sy;
        EXPECT_NEAR(q->width(), c.w, 1e-9) << c.rot;
        EXPECT_NEAR(q->height(), c.h, 1e-9) << c.rot;
        // The parent has no transform of its own, so its width is that of the rotated child.
        EXPECT_NEAR(parent->width(), c.w, 1e-9);
    }
}

TEST(Bounds, IncludeHiddenChildrenAndFollowPivotAndNesting) {
    auto root = Sprite::create();
    auto group = Sprite::create();
    root->addChild(group);
    auto a = Quad::create(10, 10);
    auto b = Quad::create(10, 10);
    b->x = 90;
    b->visible = false;  // hidden parts still count
    group->addChild(a);
    group->addChild(b);
    EXPECT_DOUBLE_EQ(group->width(), 100);
    group->x = 5;
    group->pivotX = 50;
    group->scaleX = 2;
    Rectangle r = group->bounds();
    // The pivot is scaled before it is subtracted: 5 - 50 * 2 = -95, and the width is 100 * 2 =
    // 200.
    EXPECT_DOUBLE_EQ(r.x, 5 - 100);
    EXPECT_DOUBLE_EQ(r.width, 200);
    // Bounds in another object's space and in its own.
    Rectangle inA = b->getBounds(a.get());
    EXPECT_DOUBLE_EQ(inA.x, 90);
    // In its own space the group's scale does not count, so the width is 100 again.
    Rectangle local = group->getBounds(group.get());
    EXPECT_DOUBLE_EQ(local.width, 100);
    // An empty sprite has no size at its position.
    auto empty = Sprite::create();
    empty->x = 7;
    root->addChild(empty);
    EXPECT_EQ(empty->bounds().width, 0);
    EXPECT_EQ(empty->bounds().x, 7);
}

TEST(Bounds, AlignPivotCenterAndLocalGlobalRoundTrip) {
    kit::TestApp t;
    auto stage = t.start();
    auto outer = Sprite::create();
    outer->x = 100;
    outer->y = 50;
    outer->rotation = pi / 2;
    outer->setScale(2);
    auto q = Quad::create(40, 20);
    q->alignPivotCenter();
    EXPECT_DOUBLE_EQ(q->pivotX, 20);
    EXPECT_DOUBLE_EQ(q->pivotY, 10);
    outer->addChild(q);
    std::static_pointer_cast<Sprite>(t.app.root)->addChild(outer);
    // Less the pivot the point is (20, 10), scaled (40, 20), turned by a quarter (-20, 40), and
    // moved by (100, 50) it is (80, 90).
    Point g = q->localToGlobal({40, 20});
    EXPECT_NEAR(g.x, 80, 1e-9);
    EXPECT_NEAR(g.y, 90, 1e-9);
    Point back = q->globalToLocal(g);
    EXPECT_NEAR(back.x, 40, 1e-9);
    EXPECT_NEAR(back.y, 20, 1e-9);
    // Rotated by a quarter turn, the 80 x 40 box stands 40 wide and 80 high.
    Rectangle r = q->getBounds(nullptr);
    EXPECT_NEAR(r.width, 40, 1e-9);
    EXPECT_NEAR(r.height, 80, 1e-9);
    EXPECT_NEAR(r.x, 80, 1e-9);
    EXPECT_NEAR(r.y, 10, 1e-9);
}
