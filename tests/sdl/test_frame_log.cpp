// The frame-time log: a summary of the whole run at the end, with the present time
// where frames are presented.
#include <gtest/gtest.h>

#include <cstdlib>

#include "../../platform/sdl/FrameLog.h"
#include "kit/LogCapture.h"

using namespace platform;

TEST(FrameLog, TheWholeRunsFiguresComeFromEveryFrameDrawn) {
    FrameLog::Times t;
    for (int i = 1; i <= 100; ++i) t.add(i);        // 1 .. 100 ms
    for (int i = 0; i < 10; ++i) t.add(1000);       // ten slow ones, beyond the histogram's steps
    EXPECT_NEAR(t.runPercentile(0.5), 56, 0.1);     // the 56th of 110
    EXPECT_NEAR(t.runPercentile(0.25), 28, 0.1);
    EXPECT_DOUBLE_EQ(t.runPercentile(0.95), 1000) << "past the last step: the max";
    EXPECT_DOUBLE_EQ(t.runMax, 1000);
    t.window.clear();  // as after a window's line
    t.add(3);
    EXPECT_DOUBLE_EQ(t.windowPercentile(0.5), 3) << "the window holds only its own";
    EXPECT_NEAR(t.runPercentile(0.5), 55, 0.1) << "the run holds every one: the 56th of 111";
    FrameLog::Times none;
    EXPECT_EQ(none.runPercentile(0.5), 0);
}

TEST(FrameLog, TheEndSaysTheWholeRunAndThePresentTimeWhereFramesArePresented) {
    setenv("QUIBBO_FRAME_LOG", "1", 1);
    for (bool present : {true, false}) {
        kit::LogCapture log;
        {
            FrameLog frames;
            ASSERT_TRUE(frames.on());
            for (int i = 0; i < 3; ++i) {
                frames.drawBegins();
                frames.drawEnds();
                if (present) frames.presented();
            }
            frames.finish();
        }
        EXPECT_TRUE(log.contains("frame log: whole run", "3 frames drawn")) << log.all();
        EXPECT_EQ(log.contains("whole run", "present p50"), present) << log.all();
        EXPECT_TRUE(log.contains("frame log: end at")) << log.all();
    }
    unsetenv("QUIBBO_FRAME_LOG");
    kit::LogCapture quiet;
    FrameLog off;
    EXPECT_FALSE(off.on());
    off.finish();
    EXPECT_TRUE(quiet.lines.empty()) << quiet.all();
}
