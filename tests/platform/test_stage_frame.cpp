/*
 * Registers frame handlers on a stage and records the order in which dispatchFrame() runs them.
 * Handlers are identified by an address and sorted by an order key, with ties in subscription
 * order. The second test changes the list from inside a running handler and then dispatches again
 * to see what took effect when.
 */
#include <gtest/gtest.h>

#include "kit/Kit.h"
#include "platform/Stage.h"

using namespace platform;

TEST(FrameEvent, SubscribingTwiceKeepsOneAndOrderFollowsTheOrderKey) {
    Stage s(640, 960);
    std::vector<std::string> ran;
    // Only the addresses serve as keys; the values are never read.
    int screen, tick, late, other;
    s.addFrameHandler(&screen, FrameOrder::Screens, [&] { ran.push_back("screen"); });
    s.addFrameHandler(&late, FrameOrder::Late, [&] { ran.push_back("late"); });
    s.addFrameHandler(&tick, FrameOrder::GameTick, [&] { ran.push_back("tick"); });
    // The refused call also leaves the first callback in place, so "tick again" does not show up
    // below.
    EXPECT_FALSE(s.addFrameHandler(&tick, FrameOrder::GameTick, [&] { ran.push_back("tick again"); }));
    s.addFrameHandler(&other, FrameOrder::Screens, [&] { ran.push_back("screen 2"); });  // same order: subscription order
    s.dispatchFrame();
    EXPECT_EQ(ran, (std::vector<std::string>{"tick", "screen", "screen 2", "late"}));
    // Detach and reattach (a freeze): it runs again, still before the screens.
    s.removeFrameHandler(&tick);
    EXPECT_FALSE(s.hasFrameHandler(&tick));
    EXPECT_TRUE(s.addFrameHandler(&tick, FrameOrder::GameTick, [&] { ran.push_back("tick"); }));
    ran.clear();
    s.dispatchFrame();
    EXPECT_EQ(ran.front(), "tick");
}

TEST(FrameEvent, MutationDuringThePass) {
    Stage s(640, 960);
    std::vector<std::string> ran;
    int a, b, c, d;
    s.addFrameHandler(&a, 0, [&] {
        ran.push_back("a");
        s.removeFrameHandler(&b);                                      // later in this pass: does not run
        s.addFrameHandler(&d, -5, [&] { ran.push_back("d"); });        // waits for the next pass
        s.removeFrameHandler(&a);                                      // itself: stays valid until it returns
        ran.push_back("a still running");
    });
    s.addFrameHandler(&b, 1, [&] { ran.push_back("b"); });
    s.addFrameHandler(&c, 2, [&] { ran.push_back("c"); });
    s.dispatchFrame();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "a still running", "c"}));
    // In the second pass a and b are gone, and d with key -5 comes before c with key 2.
    ran.clear();
    s.dispatchFrame();
    EXPECT_EQ(ran, (std::vector<std::string>{"d", "c"}));
}
