// Images decoded ahead on a worker thread and taken by the loaders on the main thread.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "kit/Fixtures.h"
#include "kit/LogCapture.h"
#include "kit/TestApp.h"
#include "platform/ImagePreloader.h"
#include "platform/Texture.h"

using namespace platform;

TEST(ImagePreloader, LoadersTakeEachDecodedImageOnceAndFallBackToDecodingThemselves) {
    kit::TempDir dir;
    ASSERT_TRUE(kit::writePng(dir.file("a.png"), 4, 2, 0xFF0000FF));
    ASSERT_TRUE(kit::writePng(dir.file("b.png"), 8, 8, 0x00FF0080));
    // last, one that no loader asks for, big enough that its levels take the worker a while
    ASSERT_TRUE(kit::writePng(dir.file("late.png"), 1024, 1024, 0x0000FFFF));
    kit::TestApp t;
    t.app.startUp.loadInSteps = true;
    t.app.startUp.preloadLevels = true;
    t.app.preloadImages({dir.file("a.png"), dir.file("sub/../b.png"), dir.file("missing.png"), dir.file("late.png")});
    ASSERT_TRUE(t.app.preloader());
    t.app.preloadImages({dir.file("other.png")});  // only the first list counts

    auto b = ImageData::loadPng(dir.file("b.png"));  // another spelling of the same file
    ASSERT_TRUE(b);
    EXPECT_EQ(b->width, 8);
    EXPECT_EQ(b->rgba[1], 0x80);  // green at half alpha, premultiplied
    EXPECT_EQ(b->rgba[3], 0x80);
    auto a = t.app.preloader()->take(dir.file("a.png"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->width, 4);
    EXPECT_EQ(a->rgba[0], 0xFF);
    EXPECT_FALSE(t.app.preloader()->take(dir.file("a.png"))) << "taken once";
    EXPECT_FALSE(t.app.preloader()->take(dir.file("c.png"))) << "never preloaded";

    // A file the worker could not decode is loaded (and its fault logged) by the loader.
    kit::LogCapture log;
    EXPECT_FALSE(ImageData::loadPng(dir.file("missing.png")));
    EXPECT_TRUE(log.contains("missing.png")) << log.all();
    // Waiting for the worker returns once the last file is decoded, with its levels,
    // as the game's first step after the start image needs them.
    t.app.preloader()->wait();
    EXPECT_TRUE(t.app.preloader()->done()) << "wait() returned before the worker was through";
    auto late = t.app.preloader()->take(dir.file("late.png"));
    ASSERT_TRUE(late);
    EXPECT_EQ(late->width, 1024);
    EXPECT_GT(late->levelCount(), 1);
}

TEST(ImagePreloader, TheImagesShownAtOnceComeAtTheWindowsWidthInTheirShape) {
    kit::TempDir dir;
    ASSERT_TRUE(kit::writePng(dir.file("start.png"), 300, 200, 0x336699FF));
    ASSERT_TRUE(kit::writePng(dir.file("narrow.png"), 100, 50, 0x336699FF));
    ASSERT_TRUE(kit::writePng(dir.file("atlas.png"), 300, 200, 0x336699FF));
    kit::TestApp t;
    t.app.startUp.loadInSteps = true;
    t.app.startUp.outputWidth = 120;
    t.app.preloadImages({dir.file("start.png"), dir.file("narrow.png"), dir.file("atlas.png")}, 2);
    auto start = ImageData::loadPng(dir.file("start.png"));
    auto narrow = ImageData::loadPng(dir.file("narrow.png"));
    auto atlas = ImageData::loadPng(dir.file("atlas.png"));
    ASSERT_TRUE(start && narrow && atlas);
    EXPECT_EQ(start->width, 120);
    EXPECT_EQ(start->height, 80);
    EXPECT_EQ(start->rgba[0], 0x33);
    EXPECT_EQ(start->rgba[2], 0x99);
    EXPECT_EQ(narrow->width, 100) << "narrower than the window: as it is";
    EXPECT_EQ(atlas->width, 300) << "not shown at once: as it is";
}

TEST(ImagePreloader, TheRestWaitsForTheFirstFrameUnlessSomeoneNeedsIt) {
    kit::TempDir dir;
    for (const char* name : {"start.png", "font.png", "atlas.png"}) ASSERT_TRUE(kit::writePng(dir.file(name), 4, 4, 0xFFFFFFFF));
    const std::vector<std::string> files{dir.file("start.png"), dir.file("font.png"), dir.file("atlas.png")};
    {
        ImagePreloader held(files, false, 1, 0, true);
        EXPECT_TRUE(held.take(dir.file("start.png"))) << "the start image is not held";
        std::this_thread::sleep_for(std::chrono::milliseconds(100));  // time enough for three 4 x 4 files
        EXPECT_FALSE(held.done()) << "the rest waits";
        held.release();
        held.wait();
        EXPECT_TRUE(held.done());
        EXPECT_TRUE(held.take(dir.file("atlas.png")));
    }
    {
        // a loader that needs a held file gets it; so does one waiting for them all
        ImagePreloader held(files, false, 1, 0, true);
        EXPECT_TRUE(held.take(dir.file("font.png")));
    }
    {
        ImagePreloader held(files, false, 1, 0, true);
        held.wait();
        EXPECT_TRUE(held.done());
    }
    ImagePreloader neverReleased(files, false, 1, 0, true);  // its end doesn't wait for a release
}
