// Start-up in steps (as the runner starts the game): the start image is up before
// the root exists, and the game that follows is the one a start in one go builds.
#include <gtest/gtest.h>

#include "CoreGame.h"
#include "Quibbo.h"
#include "platform/SdlBackends.h"

using namespace core_test;

namespace {

// What a run left to compare (one App exists at a time).
struct Seen {
    std::shared_ptr<platform::ImageData> first, home;
    nlohmann::json state;
    long frames = 0;
};

void start(kit::TestApp& t, bool inSteps) {
    t.app.renderer = platform::makeSoftwareRenderer();
    t.app.startUp.loadInSteps = inSteps;
    t.app.startUp.preloadAfterFirstFrame = inSteps;  // as in a window
    seedRecord(t, gespeichert());
    if (inSteps) preloadQuibbo(t.app);
    startQuibbo(t.app);
}

void finish(kit::TestApp& t, int frames, Seen& seen) {
    t.stepFrames(frames);
    seen.home = t.app.captureStage();
    seen.state = t.app.stateSnapshot();
    seen.state.erase("frame");
    seen.frames = t.app.frameCount();
}

bool samePixels(const std::shared_ptr<platform::ImageData>& a, const std::shared_ptr<platform::ImageData>& b) {
    return a && b && a->width == b->width && a->height == b->height && a->rgba == b->rgba;
}

}  // namespace

TEST(StartUpInSteps, StartImageFirstThenTheSameHomeScreenAsAStartInOneGo) {
    Seen once, steps;
    int late = 0;
    {
        kit::TestApp t;
        start(t, true);
        // The stage is there, the root not yet: the white screen with the start image shows.
        ASSERT_TRUE(t.app.stage);
        EXPECT_FALSE(t.app.root);
        EXPECT_EQ(t.app.nativeOverlay->numChildren(), 2);
        steps.first = t.app.captureStage();
        t.app.firstFrameShown();
        // Frames go on while the files decode; the root comes before the start image goes.
        int advances = 0;
        while (!t.app.root) {
            ASSERT_EQ(t.app.nativeOverlay->numChildren(), 2) << "start image removed before the root existed";
            t.stepFrames(1);
            ++advances;
            ASSERT_LE(advances, 61);
        }
        // The root was made at the start of the last of those frames: from then on the
        // two runs are the same frame for frame.
        late = advances - 1;
        finish(t, 200 - 1, steps);
    }
    {
        kit::TestApp t;
        start(t, false);
        once.first = t.app.captureStage();
        finish(t, 200, once);
    }
    EXPECT_TRUE(samePixels(once.first, steps.first)) << "the first frame is the start image in both";
    EXPECT_EQ(once.state["spielModus"], "home");
    EXPECT_EQ(once.state, steps.state);
    EXPECT_EQ(steps.frames, once.frames + late);
    EXPECT_TRUE(samePixels(once.home, steps.home));
}

TEST(StartUpInSteps, FinishingAtOnceMakesTheRootBeforeTheFirstUpdate) {
    // What the headless runner does: the same game, frame for frame.
    Seen once, steps;
    {
        kit::TestApp t;
        start(t, true);
        t.app.finishPreloading();
        ASSERT_TRUE(t.app.root);
        EXPECT_FALSE(t.app.preloader());
        finish(t, 150, steps);
    }
    {
        kit::TestApp t;
        start(t, false);
        finish(t, 150, once);
    }
    EXPECT_EQ(once.state, steps.state);
    EXPECT_EQ(once.frames, steps.frames);
    EXPECT_TRUE(samePixels(once.home, steps.home));
}

TEST(StartUpInSteps, AStartImageScaledToTheWindowShowsWhereAndAsTheFullOneDoes) {
    std::shared_ptr<platform::ImageData> full, scaled;
    platform::Rectangle fullBounds, scaledBounds;
    int scaledWidth = 0;
    for (int outputWidth : {0, 700}) {
        kit::TestApp t;
        t.app.startUp.outputWidth = outputWidth;
        start(t, true);
        ASSERT_EQ(t.app.nativeOverlay->numChildren(), 2);
        auto holder = t.app.nativeOverlay->getChildAt(1);
        (outputWidth ? scaled : full) = t.app.captureStage();
        (outputWidth ? scaledBounds : fullBounds) = holder->getBounds(t.app.nativeOverlay.get());
        if (outputWidth) scaledWidth = static_cast<platform::Sprite&>(*holder).getChildAt(0)->width();
        t.app.finishPreloading();
    }
    EXPECT_LT(scaledWidth, 1536) << "the image drawn is the smaller copy";
    EXPECT_NEAR(scaledBounds.x, fullBounds.x, 0.01);
    EXPECT_NEAR(scaledBounds.y, fullBounds.y, 0.01);
    EXPECT_NEAR(scaledBounds.width, fullBounds.width, 0.01);
    EXPECT_NEAR(scaledBounds.height, fullBounds.height, 0.01);
    ASSERT_TRUE(full && scaled);
    ASSERT_EQ(full->rgba.size(), scaled->rgba.size());
    double diff = 0;
    for (size_t i = 0; i < full->rgba.size(); ++i) diff += std::abs(int(full->rgba[i]) - int(scaled->rgba[i]));
    EXPECT_LT(diff / full->rgba.size(), 2.0) << "mean difference per channel";
}
