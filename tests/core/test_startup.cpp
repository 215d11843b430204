// Start-up: stage size, start image, first and later start, colour swap,
// deactivate and activate.
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "CoreGame.h"
#include "Quibbo.h"
#include "SoundManagerQuibbo.h"
#include "Startbild.h"
#include "kit/LogCapture.h"
#include "platform/Filter.h"

using namespace core_test;

namespace {

// startQuibbo creates the stage itself and returns no handle to it, so the tests fetch it from the
// app. The cast gives null if the root is missing or of another type.
std::shared_ptr<GameStage> rootOf(kit::TestApp& t) { return std::dynamic_pointer_cast<GameStage>(t.app.root); }

}  // namespace

// The height is h * 640 / w, rounded up: 1080 x 1920 gives 1137.8 and so 1138, 750 x 1334 gives
// 1138.3 and so 1139. Cutting the quotient or rounding to nearest would miss the second case.
TEST(StartUp, StageIs640WideAndCeilOfTheRealQuotientHigh) {
    struct Case { int w, h, stageH; };
    for (Case c : {Case{1080, 1920, 1138}, Case{768, 1024, 854}, Case{640, 960, 960}, Case{750, 1334, 1139},
                   Case{800, 1280, 1024}}) {
        kit::TestApp t;
        // The screen size has to be set before startQuibbo, which derives the stage from it.
        t.app.fullScreenWidth = c.w;
        t.app.fullScreenHeight = c.h;
        seedRecord(t, gespeichert());
        startQuibbo(t.app);
        ASSERT_TRUE(t.app.stage) << c.w << "x" << c.h;
        EXPECT_EQ(t.app.stage->stageWidth, 640) << c.w << "x" << c.h;
        EXPECT_EQ(t.app.stage->stageHeight, c.stageH) << c.w << "x" << c.h;
        auto root = rootOf(t);
        ASSERT_TRUE(root);
        EXPECT_EQ(root->screenWidth, 640);
        EXPECT_EQ(root->screenHeight, c.stageH);
        // the white quad is one pixel taller than the stage
        ASSERT_TRUE(root->hintergrund);
        EXPECT_EQ(root->hintergrund->quadHeight, c.stageH + 1);
        EXPECT_EQ(root->getChildIndex(root->hintergrund.get()), 0);
        EXPECT_EQ(root->getChildIndex(root->kreisContainer.get()), 1);
        EXPECT_FALSE(root->kreisContainer->touchable);
        EXPECT_DOUBLE_EQ(root->kreisContainer->x, 320);
        // The origin of the world layer lies in the middle of the stage, also at half pixels for
        // odd heights such as 1139.
        EXPECT_DOUBLE_EQ(root->kreisContainer->y, c.stageH / 2.0);
    }
}

TEST(StartUp, StartImageByFullScreenHeightScaledToWidthAndCentred) {
    struct Case { int h; double imageSize; };
    // 1280 itself takes the normal image (768 px), 1281 the high one (1536 px)
    for (Case c : {Case{1280, 768}, Case{1281, 1536}}) {
        kit::TestApp t;
        t.app.fullScreenWidth = 720;
        t.app.fullScreenHeight = c.h;
        // Built directly instead of through startQuibbo, so that the start image and its holder
        // can be reached.
        auto q = std::make_shared<Quibbo>(t.app);
        // Checked before init, so the constructor alone must have left it off.
        EXPECT_FALSE(t.app.keepRunningInBackground);
        q->init();
        EXPECT_EQ(t.app.audioMode, "ambient");
        ASSERT_TRUE(q->startbild && q->startbild->startImage) << c.h;
        EXPECT_EQ(q->startbild->startImage->width, c.imageSize) << c.h;
        ASSERT_TRUE(q->startbildHolder);
        // scaled to the screen width, keeping the square image's aspect, centred vertically
        EXPECT_DOUBLE_EQ(q->startbildHolder->scaleX * c.imageSize, 720);
        EXPECT_DOUBLE_EQ(q->startbildHolder->scaleY * c.imageSize, 720);
        EXPECT_DOUBLE_EQ(q->startbildHolder->x, 0);
        // Half the screen height minus half of the 720 px image: at 1280 the image starts at 280.
        EXPECT_DOUBLE_EQ(q->startbildHolder->y, c.h / 2.0 - 360);
        // white bitmap below, start image above, both over the GPU display
        ASSERT_EQ(t.app.nativeOverlay->numChildren(), 2);
        EXPECT_EQ(t.app.nativeOverlay->getChildAt(0), q->weissesBild);
        EXPECT_EQ(Quibbo::startbildIdFor(c.h), c.h > 1280 ? "highPendra" : "normalPendra");
    }
}

// The start image hangs on the runtime clock and not on the number of frames, so the test moves
// that clock by hand and steps one frame each time to let the timer look at it.
TEST(StartUp, StartImageGoesAfter1000msOfRuntimeClock) {
    kit::TestApp t;
    seedRecord(t, gespeichert());
    kit::ManualClock clock;
    // Must be replaced before the start, so that the timer takes its starting time from the manual
    // clock.
    t.app.clockSource = clock.source();
    startQuibbo(t.app);
    EXPECT_EQ(t.app.nativeOverlay->numChildren(), 2);
    clock.advance(999);
    t.stepFrames(1);
    // At 999 ms both bitmaps are still there. The last millisecond removes the white one and the
    // image together.
    EXPECT_EQ(t.app.nativeOverlay->numChildren(), 2);
    clock.advance(1);
    t.stepFrames(1);
    EXPECT_EQ(t.app.nativeOverlay->numChildren(), 0);
}

TEST(StartUp, MissingStartImageAndAssetsLeaveTheStartUpGoing) {
    const char* before = std::getenv("QUIBBO_ASSETS");
    // Copied because the pointer from getenv may no longer be valid after setenv.
    std::string saved = before ? before : "";
    auto leer = std::filesystem::temp_directory_path() / "quibbo-no-assets";
    std::filesystem::create_directories(leer);
    setenv("QUIBBO_ASSETS", leer.c_str(), 1);
    {
        // The inner block ends the app before the variable is restored, so the whole run sees the
        // empty folder.
        kit::LogCapture log;
        kit::TestApp t;
        seedRecord(t, gespeichert());
        startQuibbo(t.app);
        EXPECT_EQ(t.app.nativeOverlay->numChildren(), 1);  // only the white bitmap
        EXPECT_TRUE(log.contains("normalPendra")) << log.all();
        t.stepFrames(120);
        auto root = rootOf(t);
        ASSERT_TRUE(root);
        // Two seconds are enough for a later start to build its world, and the missing files must
        // not hold it up.
        EXPECT_TRUE(root->aktiveKreis);
        EXPECT_EQ(t.app.nativeOverlay->numChildren(), 0);
    }
    // A variable that was not set before is removed again, since an empty value would not be the
    // same as none for later tests.
    if (before) setenv("QUIBBO_ASSETS", saved.c_str(), 1);
    else unsetenv("QUIBBO_ASSETS");
}

// With nothing stored, the stage grants achievement 0 while it is being built and then holds the
// world back until the notice is closed. Nobody closes it here, so the world must still be missing
// at the end.
TEST(StartUp, FirstStartRecordsAchievementZeroAndWaitsForItsNotice) {
    kit::TestApp t;
    auto root = startRoot(t);
    // nothing was stored: the defaults are written during construction
    EXPECT_EQ(t.store.writes, 1);
    EXPECT_TRUE(root->STATS->erfolg_gekauft);
    EXPECT_EQ(root->STATS->erfolgsReihenfolge, std::vector<int>{0});
    EXPECT_TRUE(root->firstRun);
    // notice 0 comes 0.5 s after the root started
    t.stepFrames(28);
    EXPECT_TRUE(root->erfolgsStack.empty());
    t.stepFrames(3);
    EXPECT_EQ(root->erfolgsStack, std::vector<int>{0});
    // A later start would have its world after about one second, so three seconds show that this
    // one is really waiting.
    t.stepSeconds(3);
    // the world is built when notice 0 closes, not before
    EXPECT_FALSE(root->aktiveKreis);
    EXPECT_EQ(t.sound.count("play", "home_fx_short"), 0);
    EXPECT_TRUE(root->firstRun);
}

// Two steps of half a second each, checked from both sides: the sound is missing after 28 frames
// and there after 31, the world is missing after 57 and there after 61.
TEST(StartUp, LaterStartPlaysHomeFxAtHalfASecondAndBuildsTheWorldHalfASecondLater) {
    kit::TestApp t;
    seedRecord(t, gespeichert());
    auto root = startRoot(t);
    EXPECT_FALSE(root->firstRun);
    t.stepFrames(28);
    EXPECT_EQ(t.sound.count("play", "home_fx_short"), 0);
    t.stepFrames(3);
    ASSERT_EQ(t.sound.count("play", "home_fx_short"), 1);
    EXPECT_DOUBLE_EQ(t.sound.getVolume("home_fx_short"), 0.7);
    EXPECT_FALSE(root->aktiveKreis);
    t.stepFrames(26);
    EXPECT_FALSE(root->aktiveKreis);
    t.stepFrames(4);
    ASSERT_TRUE(root->aktiveKreis);
    // the cell: entry 0, scale 0.07 in a world layer of scale 0.8, the only subscription
    ASSERT_FALSE(root->kreisArray.empty());
    EXPECT_TRUE(root->kreisArray[0]->aktiv);
    EXPECT_EQ(root->kreisArray[0]->kreis, root->aktiveKreis);
    EXPECT_EQ(root->kreisArray[0]->kreisOutline, root->aktiveOutline);
    EXPECT_TRUE(root->aktiveKreis->quibboInstance);
    EXPECT_DOUBLE_EQ(root->aktiveKreis->currentSkalierung, 0.07);
    EXPECT_NEAR(root->kreisContainer->scaleX, 0.8, 0.02);  // set to 0.8, then eased by the frames since
    // The rim must lie below its circle in the layer, or it would cover the body instead of
    // framing it.
    EXPECT_LT(root->kreisContainer->getChildIndex(root->aktiveOutline.get()),
              root->kreisContainer->getChildIndex(root->aktiveKreis.get()));
    EXPECT_TRUE(root->gameTickAttached());
    EXPECT_FALSE(root->gameOver);
    const auto kreise = root->kreisArray.size();
    root->jetztGehtsLos();  // a second call builds nothing
    EXPECT_EQ(root->kreisArray.size(), kreise);
}

// Restoring the dark scheme also moves the sound theme on by one, from the drawn index 2 to 3. The
// names count from 1, so index 3 is "thema_4".
TEST(StartUp, StoredDarkSchemeInvertsFromTheStartWithTheNextThemeAndOneSave) {
    kit::TestApp t;
    t.scriptRandom({0.5});  // first draw: theme index floor(0.5 * 5) = 2
    seedRecord(t, gespeichert({{"erfolg_darkside", true}, {"lastColorMode", "dark"}, {"erfolgsReihenfolge", {0, 2}}}));
    auto root = startRoot(t);
    ASSERT_TRUE(root->filter);
    EXPECT_TRUE(root->filter->isInvert());
    EXPECT_EQ(root->soundThema, 3u);
    EXPECT_EQ(root->SOUND->currentTheme, "thema_4");
    EXPECT_EQ(root->STATS->lastColorMode, "dark");
    // The restored scheme must cost a single write, and achievement 2 must not be entered a second
    // time.
    EXPECT_EQ(t.store.writes, 1);
    EXPECT_EQ(root->STATS->erfolgsReihenfolge, (std::vector<int>{0, 2}));
    // 70 frames lie beyond the half second after which a notice could come and the full second the
    // world needs.
    t.stepFrames(70);
    EXPECT_TRUE(root->erfolgsStack.empty());  // achievement 2 is held: no notice
    EXPECT_TRUE(root->aktiveKreis);
}

// A dark scheme is accepted only together with achievement 2. Otherwise the start falls back to
// light, corrects the stored mode and mentions it in the log. No swap takes place, so the theme
// stays at the drawn index 2, "thema_3".
TEST(StartUp, StoredDarkWithoutAchievementTwoStartsLightBeforeAnyNotice) {
    kit::LogCapture log;
    kit::TestApp t;
    t.scriptRandom({0.5});
    seedRecord(t, gespeichert({{"lastColorMode", "dark"}}));
    auto root = startRoot(t);
    EXPECT_FALSE(root->filter);
    EXPECT_EQ(root->STATS->lastColorMode, "light");
    EXPECT_FALSE(root->STATS->erfolg_darkside);
    EXPECT_EQ(root->STATS->erfolgsReihenfolge, std::vector<int>{0});  // 2 is not granted
    EXPECT_EQ(root->SOUND->currentTheme, "thema_3");
    EXPECT_TRUE(log.contains("dark")) << log.all();
}

TEST(ColourSwap, FiveSwapsCycleTheThemeAndToggleTheScheme) {
    kit::TestApp t;
    // floor(0.9 * 5) is 4, the last theme, so the very first swap has to wrap round to 0.
    t.scriptRandom({0.9});  // theme index 4
    auto root = startWorld(t);
    ASSERT_EQ(root->soundThema, 4u);
    struct Step { unsigned thema; bool dunkel; };
    // Five themes and two schemes run out of step: after five swaps the theme is back at 4, but
    // the scheme is dark and not light as at the start.
    const Step erwartet[] = {{0, true}, {1, false}, {2, true}, {3, false}, {4, true}};
    for (int i = 0; i < 5; ++i) {
        const int writes = t.store.writes;
        root->swapColors();
        EXPECT_EQ(root->soundThema, erwartet[i].thema) << "swap " << i + 1;
        EXPECT_EQ(root->SOUND->currentTheme, GameStage::soundIds[erwartet[i].thema]) << "swap " << i + 1;
        EXPECT_EQ(root->filter != nullptr, erwartet[i].dunkel) << "swap " << i + 1;
        EXPECT_EQ(root->STATS->lastColorMode, erwartet[i].dunkel ? "dark" : "light") << "swap " << i + 1;
        // the first swap ever grants 2 and leaves the save to its notice; later swaps save
        if (i == 0) {
            EXPECT_LE(t.store.writes - writes, 1);
            EXPECT_TRUE(root->STATS->erfolg_darkside);
        } else {
            EXPECT_EQ(t.store.writes - writes, 1) << "swap " << i + 1;
        }
    }
    EXPECT_TRUE(root->STATS->erfolg_darkside);
    // Swaps 1, 3 and 5 all lead into the dark, yet the achievement may stand in the order only
    // once.
    EXPECT_EQ(std::count(root->STATS->erfolgsReihenfolge.begin(), root->STATS->erfolgsReihenfolge.end(), 2), 1);
    EXPECT_TRUE(root->filter->isInvert());
}

// Going to the background stops the framework, mutes the sound and saves once. Coming back
// restores the player's own choice, so a sound muted by hand stays muted. Before a stage exists
// there is nothing to save or mute, and only the framework stops and starts.
TEST(LifeCycle, DeactivateAndActivate) {
    struct Case {
        const char* name;
        bool rootExists;
        bool muted;     // sound_on stored
        int saves;      // writes caused by the deactivation
        bool mutedAfterActivate;
    };
    for (Case c : {Case{"before the root", false, false, 0, false}, Case{"home, sound on", true, false, 1, false},
                   Case{"home, player muted", true, true, 1, true}}) {
        kit::TestApp t;
        // The flag works against its name: a stored true starts the app muted.
        seedRecord(t, gespeichert({{"sound_on", c.muted}}));
        auto q = std::make_shared<Quibbo>(t.app);
        std::shared_ptr<GameStage> root;
        if (c.rootExists) {
            q->init();
            t.stepFrames(70);
            root = rootOf(t);
            ASSERT_TRUE(root && root->aktiveKreis) << c.name;
            EXPECT_EQ(t.sound.isMuted(), c.muted) << c.name;
            // Taken after the world is built, so the writes of the start-up itself are not charged
            // to the deactivation.
            const int writes = t.store.writes;
            t.deactivate();
            EXPECT_EQ(t.store.writes - writes, c.saves) << c.name;
            EXPECT_TRUE(t.sound.isMuted()) << c.name;
        } else {
            // Without init there is no stage yet, so pause and resume are called on the object
            // directly.
            q->pauseGame();
            EXPECT_EQ(t.store.writes, 0) << c.name;
            EXPECT_EQ(t.sound.count("mute"), 0) << c.name;
        }
        EXPECT_FALSE(t.app.frameworkRunning()) << c.name;
        // the animation clock stands still meanwhile
        const double elapsed = t.app.juggler.elapsed();
        // Stepping frames while stopped must not advance the animation clock, or running tweens
        // would jump on return.
        t.stepFrames(10);
        EXPECT_EQ(t.app.juggler.elapsed(), elapsed) << c.name;
        if (c.rootExists) t.activate();
        else q->resumeGame();
        EXPECT_TRUE(t.app.frameworkRunning()) << c.name;
        if (c.rootExists) {
            EXPECT_EQ(t.sound.isMuted(), c.mutedAfterActivate) << c.name;
        }
    }
}

// The steps of the start-up run on the animation clock and therefore wait in the background,
// whereas the start image goes by the runtime clock and disappears all the same.
TEST(LifeCycle, StartUpStepsWaitWhileTheAppIsInTheBackground) {
    kit::TestApp t;
    seedRecord(t, gespeichert());
    startQuibbo(t.app);
    t.deactivate();
    // Two seconds would be enough for both the sound and the world if the clock were running.
    t.stepFrames(120);
    auto root = rootOf(t);
    EXPECT_EQ(t.sound.count("play", "home_fx_short"), 0);
    EXPECT_FALSE(root->aktiveKreis);
    EXPECT_EQ(t.app.nativeOverlay->numChildren(), 0);  // the runtime timer ran regardless
    t.activate();
    // The half second counts from here, since none of the frames before the activation were
    // credited to it.
    t.stepFrames(31);
    EXPECT_EQ(t.sound.count("play", "home_fx_short"), 1);
}

TEST(StateSnapshot, HasTheDocumentedKeys) {
    kit::TestApp t;
    seedRecord(t, gespeichert());
    startQuibbo(t.app);
    ASSERT_TRUE(t.app.stateSnapshot);
    // Taken before the first frame, when there is no cell yet. Its values must come out as null,
    // not fail on the missing circle.
    auto before = t.app.stateSnapshot();
    EXPECT_TRUE(before["spielModus"].is_null());
    EXPECT_TRUE(before["cellX"].is_null());
    t.stepFrames(70);
    auto j = t.app.stateSnapshot();
    for (const char* key : {"frame", "spielModus", "gameOver", "checkSlaves", "cellRestScale", "cellX", "cellY",
                            "circles", "zoom", "colorMode", "screens", "erfolgsStack", "notice", "gladiator"})
        EXPECT_TRUE(j.contains(key)) << key;
    // The frame number counts the steps made since the start, here exactly the 70 above.
    EXPECT_EQ(j["frame"], 70);
    EXPECT_DOUBLE_EQ(j["cellRestScale"].get<double>(), 0.07);
    EXPECT_GE(j["circles"].size(), 1u);
    EXPECT_TRUE(j["notice"].is_null());
    EXPECT_TRUE(j["gladiator"].is_null());
}
