/*
 * Checks the app's frame loop, its two kinds of timers, its activation events and the capture of
 * the stage. The test app is stepped by hand, and each step advances the runtime by 1000 / 60 ms,
 * so delays turn into exact frame counts. Calls on the juggler follow stepped frames and stop with
 * the framework, while setTimeout follows the runtime clock and goes on. The capture test reads
 * the renderer's counters, which describe the latest capture.
 */
#include <gtest/gtest.h>

#include "kit/Kit.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"

using namespace platform;

TEST(App, FrameOrderTimersThenClockThenFrameEventThenSound) {
    kit::TestApp t;
    auto root = Sprite::create();
    t.start(root);
    std::vector<std::string> order;
    t.app.setTimeout(0, [&] { order.push_back("timer"); });
    t.app.juggler.delayedCall(0, [&] { order.push_back("clock"); });
    t.app.stage->addFrameHandler(&order, FrameOrder::GameTick, [&] { order.push_back("frame"); });
    t.sound.registerSound("s", "s.mp3");
    t.sound.fade("s", 0, 0, [&] { order.push_back("fade done"); });
    // Even a delay of zero does not run inside the registering call; it waits for the next frame.
    EXPECT_TRUE(order.empty());
    t.stepFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"timer", "clock", "frame", "fade done"}));
    EXPECT_EQ(t.app.frameCount(), 1);
    EXPECT_NEAR(t.app.runtimeMs(), 1000.0 / 60, 1e-9);
}

// The tween moves 60 units in one second, so x equals the number of frames run. The call due at 1
// s must come on the 60th running frame, 30 before the stop and 30 after it.
TEST(App, StopAndStartWithoutCatchUp) {
    kit::TestApp t;
    auto q = Quad::create(10, 10);
    t.start(q);
    int frames = 0, calls = 0;
    t.app.stage->addFrameHandler(&frames, 0, [&] { ++frames; });
    t.app.juggler.delayedCall(1.0, [&] { ++calls; });
    t.app.juggler.tween(q, 1.0)->animate(Prop::X, 60);
    t.stepFrames(30);
    t.app.stopFramework();
    t.stepFrames(600);  // ten seconds away
    EXPECT_EQ(frames, 30);
    EXPECT_NEAR(q->x, 30, 1e-9);
    EXPECT_EQ(calls, 0);
    t.app.startFrameworkAgain();
    t.stepFrames(1);
    EXPECT_NEAR(q->x, 31, 1e-9);  // one frame on, nothing caught up
    t.stepFrames(28);
    EXPECT_EQ(calls, 0);
    t.stepFrames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(frames, 60);
}

// A frame is 16.67 ms, so 29 frames are 483 ms and the 30th reaches 500 ms. Timer b then cancels
// a, which is not yet due, and the second clear of the same id must do no harm.
TEST(App, RuntimeTimersRunWhileStoppedAndCanBeCleared) {
    kit::TestApp t;
    t.start();
    t.app.stopFramework();
    std::vector<int> fired;
    int a = t.app.setTimeout(1000, [&] { fired.push_back(1); });
    int b = t.app.setTimeout(500, [&] {
        fired.push_back(2);
        t.app.clearTimeout(a);
        t.app.clearTimeout(a);
    });
    (void)b;
    int c = t.app.setTimeout(500, [&] { fired.push_back(3); });
    t.app.clearTimeout(c);
    t.stepFrames(29);
    EXPECT_TRUE(fired.empty());
    t.stepFrames(1);  // 500 ms
    EXPECT_EQ(fired, (std::vector<int>{2}));
    // This runs to 1500 ms, past the 1000 ms at which a would have fired.
    t.stepFrames(60);
    EXPECT_EQ(fired, (std::vector<int>{2}));
    // A manual clock drives the timers instead of the frames.
    kit::ManualClock clock;
    t.app.clockSource = clock.source();
    bool late = false;
    // Set after the clock was swapped, so its due time counts from the manual clock. The 100
    // frames below would otherwise be more than 1.6 s.
    t.app.setTimeout(1000, [&] { late = true; });
    t.stepFrames(100);
    EXPECT_FALSE(late);
    clock.advance(1000);
    t.stepFrames(1);
    EXPECT_TRUE(late);
}

// The app begins active, so the first deactivate is a change and the repeat is not.
TEST(App, ActivateAndDeactivateFireOnChangeOnly) {
    kit::TestApp t;
    int d = 0, a = 0;
    t.app.addDeactivateListener([&] { ++d; });
    t.app.addActivateListener([&] { ++a; });
    t.deactivate();
    t.deactivate();
    t.activate();
    t.activate();
    EXPECT_EQ(d, 1);
    EXPECT_EQ(a, 1);
}

TEST(App, CaptureRendersTheTreeAsItIsAtTheCall) {
    kit::TestApp t;
    auto root = Sprite::create();
    t.start(root, 640, 1138);
    EXPECT_EQ(t.app.stage->root(), t.app.stage.get());
    auto tex = Texture::solid(32, 32, 0xFFFFFFFF);
    root->addChild(Image::create(tex));
    auto img = t.app.captureStage();
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, 640);
    EXPECT_EQ(img->height, 1138);
    EXPECT_EQ(t.renderer.context.quadsDrawn, 1);
    // Change the tree: the next capture shows the change.
    auto off = Image::create(tex);
    off->x = 2000;  // off the stage: culled
    root->addChild(off);
    root->addChild(Image::create(tex));
    root->filter = ColorMatrixFilter::inverting();
    img = t.app.captureStage();
    // The counters start anew at each capture: two images on the stage are drawn and the third is
    // culled, where a running total would give three.
    EXPECT_EQ(t.renderer.context.quadsDrawn, 2);
    EXPECT_EQ(t.renderer.context.quadsCulled, 1);
    EXPECT_TRUE(t.renderer.context.invert);
    EXPECT_EQ(img->rgba[0], 0);  // white stage, inverted
    // The native overlay is drawn after the stage, scaled from device pixels, never inverted.
    t.app.fullScreenWidth = 1280;
    t.app.nativeOverlay = Sprite::create();
    auto cover = Quad::create(1280, 2276);
    t.app.nativeOverlay->addChild(cover);
    t.app.captureStage();
    const auto& ctx = t.renderer.context;
    // The cover must be the single batch behind overlayFirst.
    ASSERT_EQ(ctx.batchCount, ctx.overlayFirst + 1);
    // The scale is 640 / 1280 = 0.5, so the right edge at 1280 device pixels lands on 640.
    EXPECT_FLOAT_EQ(ctx.batches[ctx.overlayFirst].vertices[3].x, 640);
}

TEST(App, NoCaptureBeforeTheFrameworkStarts) {
    kit::TestApp t;
    EXPECT_EQ(t.app.captureStage(), nullptr);
}
