// The fight's off-screen pointer: edges, visibility and the easing along the edges.
#include <gtest/gtest.h>

#include "ArenaKit.h"
#include "screens/ErfolgsMeldung.h"

using namespace arena_test;

namespace {

struct TrackerWelt {
    kit::TestApp t;
    std::shared_ptr<GameStage> gs;
    std::shared_ptr<GladiatorTargetTracker> tracker;
    TrackerWelt() {
        gs = core_test::startWorld(t, ruhig());
        gs->detachGameTick();
        gs->createGladiatorTracker();
        tracker = gs->gladiatorTracker;
    }
};

}  // namespace

TEST(Tracker, MadeOnTopWithTheSideMarkerHiddenOnTheRight) {
    TrackerWelt w;
    ASSERT_TRUE(w.tracker);
    EXPECT_EQ(w.gs->getChildIndex(w.tracker.get()), w.gs->numChildren() - 1);
    ASSERT_TRUE(w.tracker->vertikalTracker && w.tracker->horizontalTracker);
    EXPECT_EQ(w.tracker->getChildIndex(w.tracker->vertikalTracker.get()), 0);
    EXPECT_EQ(w.tracker->vertikalTracker->x, 640);
    EXPECT_FALSE(w.tracker->vertikalTracker->visible);
    EXPECT_EQ(w.tracker->horizontalTracker->x, 0);
    EXPECT_EQ(w.tracker->horizontalTracker->y, 0);
    EXPECT_FALSE(w.tracker->horizontalTracker->visible) << "no marker before the first step";
    w.tracker->killAll();
    EXPECT_FALSE(w.tracker->vertikalTracker);
    EXPECT_EQ(w.tracker->numChildren(), 0);
}

TEST(Tracker, EdgesAndVisibilityByCase) {
    // G: centre on the stage; g: centre in the world; c: the cell; r, z: radius and zoom
    struct Case {
        const char* name;
        platform::Point G, g, c;
        int r;
        double z;
        double seiteX;
        bool seiteSichtbar;
        double obenUntenY;
        bool obenUntenSichtbar;
    };
    const Case faelle[] = {
        {"inside the view", {320, 480}, {100, 100}, {0, 0}, 160, 1, 640, false, 960, false},
        {"left, partly off", {-50, 480}, {-400, 10}, {0, 0}, 160, 1, 0, false, 960, false},
        {"beyond the top-left corner", {-300, -300}, {-900, -900}, {0, 0}, 160, 1, 0, true, 0, true},
        {"level with the cell", {-500, 1600}, {0, 0}, {0, 0}, 100, 1, 0, true, 960, true},
        {"right, low zoom", {900, 480}, {700, 0}, {0, 0}, 400, 0.5, 640, true, 960, false},
        {"right, high zoom", {900, 480}, {700, 0}, {0, 0}, 400, 1, 640, false, 960, false},
    };
    for (const Case& c : faelle) {
        SCOPED_TRACE(c.name);
        TrackerWelt w;
        w.gs->kreisContainer->setScale(c.z);
        w.tracker->trackGladiator(c.G, c.g, c.c, 0, c.r);
        EXPECT_EQ(w.tracker->vertikalTracker->x, c.seiteX);
        EXPECT_EQ(w.tracker->vertikalTracker->visible, c.seiteSichtbar);
        EXPECT_EQ(w.tracker->horizontalTracker->y, c.obenUntenY);
        EXPECT_EQ(w.tracker->horizontalTracker->visible, c.obenUntenSichtbar);
    }
}

TEST(Tracker, MarkersEaseAlongTheirEdgesOnlyNearTheStage) {
    TrackerWelt w;
    auto& seite = *w.tracker->vertikalTracker;
    auto& obenUnten = *w.tracker->horizontalTracker;
    // 150 px beyond the right edge, within the height: x waits, y eases
    w.tracker->trackGladiator({640 + 150, 400}, {500, 0}, {0, 0}, 0, 100);
    EXPECT_EQ(obenUnten.x, 0);
    EXPECT_DOUBLE_EQ(seite.y, 10);  // trunc(400 - 0) / 40
    w.tracker->trackGladiator({640 + 150, 400}, {500, 0}, {0, 0}, 0, 100);
    EXPECT_DOUBLE_EQ(seite.y, 10 + 390.0 / 40);
    // within the stage: the top/bottom marker follows by a fortieth, keeping fractions
    w.tracker->trackGladiator({101, -150}, {500, 0}, {0, 0}, 0, 100);
    EXPECT_DOUBLE_EQ(obenUnten.x, 101.0 / 40);
    EXPECT_DOUBLE_EQ(seite.y, 10 + 390.0 / 40) << "150 px above the top edge: y waits";
}

TEST(Tracker, FollowsTheFormationEveryFrameOfAFightOnly) {
    kit::TestApp t;
    auto gs = arenaWelt(t);
    auto g = kampf(*gs, 1);
    auto tracker = gs->gladiatorTracker;
    ASSERT_TRUE(tracker);
    g->posX = -3000;  // far left of the cell, beyond the view
    t.stepFrames(2);
    EXPECT_EQ(tracker->vertikalTracker->x, 0);
    EXPECT_TRUE(tracker->vertikalTracker->visible);
    gs->gameOver = true;  // nothing is tracked now
    g->posX = 3000;
    t.stepFrames(2);
    EXPECT_EQ(tracker->vertikalTracker->x, 0);
    EXPECT_TRUE(tracker->vertikalTracker->visible);
    gs->gameOver = false;
    t.stepFrames(1);
    EXPECT_EQ(tracker->vertikalTracker->x, 640);
}

TEST(Tracker, AReplayShowsNoStrayMarkerUnderTheClosingVictoryOrTheNoticeAfterIt) {
    kit::TestApp t;
    auto gs = arenaWelt(t, {{"gladiatoren_done", 8}});  // 66 follows the victory's close
    kampf(*gs, 1);
    t.stepSeconds(1);
    gs->arena->checkEnde(13);
    ASSERT_TRUE(gs->erfolgsMeldung);
    ASSERT_TRUE(t.stepUntil([&] { return gs->erfolgsMeldung->armed(); }, 200));
    const platform::Point p = gs->erfolgsMeldung->replaybutton->localToGlobal({0, 0});
    t.tap(p.x, p.y);
    // from the press on, through the close and notice 66 over a frozen world:
    // the formation stands in the view, so no marker shows in any frame
    auto markerZu = [&] {
        const auto& tr = gs->gladiatorTracker;
        return tr && !tr->vertikalTracker->visible && !tr->horizontalTracker->visible;
    };
    EXPECT_TRUE(markerZu());
    int frames66 = 0;
    for (int i = 0; i < 240 && frames66 < 60; ++i) {
        t.stepFrames(1);
        ASSERT_TRUE(markerZu()) << "frame " << i;
        if (gs->erfolgsMeldung && gs->erfolgsMeldung->erfolgsIndex == 66) ++frames66;
    }
    EXPECT_EQ(frames66, 60);
}
