/*
 * Tweens a quad's scale over one second of stepped frames; test_readme.cpp compares this text with
 * the README's, so change both together.
 */
#include <gtest/gtest.h>
#include "kit/Kit.h"
#include "platform/Image.h"

TEST(Example, PopIn) {
    kit::TestApp t;
    auto img = platform::Quad::create(10, 10);
    t.start(img);
    t.app.juggler.tween(img, 1.0, "easeOutElastic")->fromTo(platform::Prop::ScaleX, 0, 1);
    EXPECT_EQ(img->scaleX, 0);      // start applied at once
    t.stepSeconds(1);
    EXPECT_EQ(img->scaleX, 1);      // end value exact
}
