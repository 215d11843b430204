// The variants of gladiators 14 to 25: half-step, bounded walk, staggered pulsation.
#include <gtest/gtest.h>

#include <set>

#include "GladiatorenKit.h"
#include "Kreis.h"
#include "StatistikObject.h"
#include "gladiators/GladiatorFactory.h"
#include "kit/LogCapture.h"

using namespace gladiatoren_test;

// Each row puts the gladiator near a bound, scripts the two random draws of its walk and checks
// where the centre ends. In the first row 0.875 gives -200 + 350 = 150, so x would be 1550 and is
// held at 1448; y would be -1600 and is held at -1448.
TEST(GladiatorVarianten, BoundedWalkStopsExactlyAtTheBoundOnEverySide) {
    struct Fall { int n, moveSpeed; int x, y; double rx, ry; int erwartetX, erwartetY; };
    // 18 and 20: -200 + floor(r * 400), bound 1448; 23 and 25: -300 + floor(r * 600), bound 1498
    std::vector<Fall> faelle{
        {18, 5, 1400, -1400, 0.875, 0.0, 1448, -1448},  // +150 and -200
        {18, 5, -1400, 1400, 0.0, 0.9999, -1448, 1448},
        {20, 7, 1400, -1400, 0.875, 0.0, 1448, -1448},
        {20, 7, 1300, 1300, 0.5, 0.5, 1300, 1300},      // a step of 0 on both axes
    };
    // Both gladiators run the same three rows. The last is the narrow one: its draws give steps of
    // +1 and -1, so 1497 and -1497 land on 1498 and -1498 without being cut back.
    for (int n : {23, 25})
        for (const Fall& f : {Fall{n, 5, 1400, -1400, 0.9999, 0.0, 1498, -1498},   // +299 and -300
                              Fall{n, 5, -1400, 1400, 0.0, 0.9999, -1498, 1498},
                              Fall{n, 5, 1497, -1497, 0.5 + 1.0 / 600, 0.5 - 1.0 / 600, 1498, -1498}})
            faelle.push_back(f);
    // Four rows by hand plus three for each of 23 and 25. A row lost from either list would
    // otherwise pass unnoticed.
    ASSERT_EQ(faelle.size(), 10u);
    for (const Fall& f : faelle) {
        SCOPED_TRACE("gladiator " + std::to_string(f.n) + " from " + std::to_string(f.x));
        ASSERT_TRUE(gladiatorKeyframes(f.n));
        kit::TestApp t;
        std::shared_ptr<GameStage> gs;
        auto g = ruhigerKampf(t, gs, f.n);  // call 1
        // The walk comes on call number moveSpeed. With moveSpeed 5 this loop makes calls 2, 3 and
        // 4, which leaves the fifth for the call under test.
        for (int c = 2; c < f.moveSpeed; ++c) g->triggerAction();
        g->posX = f.x;
        g->posY = f.y;
        // Scripted after the earlier calls, so that the two values go to the walk and to x before
        // y.
        auto& r = t.scriptRandom({f.rx, f.ry});
        g->triggerAction();  // the walk
        EXPECT_EQ(r.draws, 2) << "x drawn, then y";
        EXPECT_EQ(g->posX, f.erwartetX);
        EXPECT_EQ(g->posY, f.erwartetY);
        // The circles must aim around the bounded centre, not around the point the step would have
        // reached without the bound.
        erwarteZiele(*gs, *g, *gladiatorKeyframes(f.n), g->frameNummer, g->posX, g->posY);
    }
}

// A clock-driven step brings a second one half a second later. Pausing the clock holds back the
// former but not a half-step already under way.
TEST(GladiatorVarianten, HalfStepRunsOnThroughAPausedClockAndUsesTheWalkedCentre) {
    kit::TestApp t;
    std::shared_ptr<GameStage> gs;
    auto g = ruhigerKampf(t, gs, 18);
    t.stepSeconds(1.2);  // keyframes 1 (0 s), 2 (0.5 s), 3 (1 s)
    EXPECT_EQ(g->frameNummer, 3);
    gs->pauseZeitmessung();
    t.stepSeconds(0.4);
    EXPECT_EQ(g->frameNummer, 4) << "the half-step at 1.5 s fires with the clock paused";
    t.stepSeconds(2);
    EXPECT_EQ(g->frameNummer, 4) << "nothing more until the clock resumes";
    // with the clock still paused, calls by hand: each with its half-step
    while (g->moveSpeedCounter != 4) {
        // The loop stops at counter 4, so the next call by hand is the one that walks. Waiting 0.5
        // s after each call lets its half-step fire before the next call is made.
        g->triggerAction();
        t.stepSeconds(0.5);
    }
    const int x = g->posX, y = g->posY;
    // A draw of 0.0 gives the largest step to the left and up, -200 + 0, which makes the moved
    // centre easy to tell from the old one.
    t.scriptRandom({0.0, 0.0});
    g->triggerAction();  // keyframe step, then the walk: -200 on both axes
    ASSERT_EQ(g->posX, x - 200);
    const int frame = g->frameNummer;
    t.stepSeconds(0.5);
    // The keyframe number wraps after 24, so a half-step from frame 23 leads to frame 0.
    ASSERT_EQ(g->frameNummer, (frame + 1) % 24);
    erwarteZiele(*gs, *g, *gladiatorKeyframes(18), g->frameNummer, x - 200, y - 200);
    gs->resumeZeitmessung();
    const int vorher = g->frameNummer;
    t.stepSeconds(1);
    EXPECT_NE(g->frameNummer, vorher) << "the clock steps it again";
}

TEST(GladiatorVarianten, NothingOfALeftGladiatorReachesTheNextWorld) {
    // 18 left 0.7 s after its lay-out: half-step pending, the starts of circles 2 and 3 not fired
    kit::TestApp t;
    std::shared_ptr<GameStage> gs;
    auto g = ruhigerKampf(t, gs, 18);
    t.stepSeconds(0.7);
    std::vector<KreisPtr> alte;
    // The formation starts at index 1 of kreisArray, so alte[0] is the circle at index 1. Holding
    // the pointers keeps the four circles readable after they have left the world.
    for (size_t i = 0; i < 4; ++i) alte.push_back(gs->kreisArray[1 + i]->kreis);
    ASSERT_TRUE(alte[0]->waber);
    ASSERT_TRUE(alte[1]->waber);
    const int frame = g->frameNummer;
    gs->backToArena();
    // Targets and counter are noted after the change of world, so that whatever the change itself
    // does is not taken for a late effect of the old gladiator.
    std::vector<platform::Point> ziele;
    for (const auto& o : gs->kreisArray) ziele.push_back(o->positionsZiel);
    const int waber = gs->STATS->waberKreise;
    t.stepSeconds(2);
    EXPECT_EQ(g->frameNummer, frame);
    EXPECT_FALSE(alte[2]->waber);
    EXPECT_FALSE(alte[3]->waber);
    EXPECT_EQ(gs->STATS->waberKreise, waber) << "no start counted for a circle that left the world";
    ASSERT_EQ(gs->kreisArray.size(), ziele.size());
    for (size_t i = 0; i < ziele.size(); ++i) EXPECT_EQ(gs->kreisArray[i]->positionsZiel.x, ziele[i].x);

    // a replay with a half-step pending: the rebuilt formation takes that step, then follows the clock;
    // 18's replay drops the old starts and schedules four new ones
    kit::TestApp t2;
    std::shared_ptr<GameStage> gs2;
    auto g2 = ruhigerKampf(t2, gs2, 18);
    t2.stepSeconds(0.2);
    gs2->removeAllKreise();
    gs2->arena->replayGladiator();
    ASSERT_EQ(g2->frameNummer, 0);
    // 0.2 s before the replay and 0.3 s after it make up the 0.5 s of the half-step scheduled by
    // the first call.
    t2.stepSeconds(0.3);
    EXPECT_EQ(g2->frameNummer, 1) << "the pending half-step steps the new circles";
    erwarteZiele(*gs2, *g2, *gladiatorKeyframes(18), 1, g2->posX, g2->posY);
    // The starts are counted from the replay: after 0.3 s the first new circle has begun and the
    // second has not, after 0.6 s the second has and the third has not.
    EXPECT_TRUE(gs2->kreisArray[1]->kreis->waber);
    EXPECT_FALSE(gs2->kreisArray[2]->kreis->waber);
    t2.stepSeconds(0.3);  // 0.6 s after the replay
    EXPECT_TRUE(gs2->kreisArray[2]->kreis->waber) << "new starts from the replay";
    EXPECT_FALSE(gs2->kreisArray[3]->kreis->waber);
}

TEST(GladiatorVarianten, KillWritesItsOwnNumberAndNothingOfItStepsAfterwards) {
    // killed 0.2 s into the fight, with the half-step of the first call pending;
    // and at 0.7 s, when the half-step has fired but 18's staggered starts of
    // circles 2 and 3 have not
    const std::set<int> mitHalbschritt{15, 18, 19, 24, 25};
    for (double wann : {0.2, 0.7})
        for (int n = 14; n <= 25; ++n) {
            SCOPED_TRACE("gladiator " + std::to_string(n) + " killed at " + std::to_string(wann) + " s");
            kit::TestApp t;
            std::shared_ptr<GameStage> gs;
            auto g = ruhigerKampf(t, gs, n);
            ASSERT_TRUE(g);
            t.stepSeconds(wann);
            // The reference can outlive its call, so a set pointer alone does not mean pending;
            // the call must also be neither complete nor cancelled.
            const bool offen = g->delayedCallRef && !g->delayedCallRef->isComplete() && !g->delayedCallRef->isCancelled();
            EXPECT_EQ(offen, mitHalbschritt.count(n) == 1 && wann < 0.5) << "a half-step pending";
            const int frame = g->frameNummer, x = g->posX, y = g->posY;
            // Capture begins right before the kill, so the count of one covers the kill's own
            // output and nothing from the set-up.
            kit::LogCapture log;
            gs->arena->killGladiator();
            EXPECT_EQ(log.count("Kill Gladiator"), 1) << log.all();
            EXPECT_TRUE(log.contains("Kill Gladiator " + std::to_string(n))) << log.all();
            EXPECT_FALSE(gs->arena->gladiator);
            if (offen) {
                EXPECT_TRUE(g->delayedCallRef->isCancelled()) << "the pending half-step is cancelled";
            }
            // Taken after the kill and compared 3 s later, long enough for clock ticks, a
            // half-step and the staggered starts to show up if one were still running.
            std::vector<platform::Point> ziele;
            std::vector<bool> waber;
            for (const auto& o : gs->kreisArray) ziele.push_back(o->positionsZiel), waber.push_back(o->kreis->waber);
            t.stepSeconds(3);
            EXPECT_EQ(g->frameNummer, frame);
            EXPECT_EQ(g->posX, x);
            EXPECT_EQ(g->posY, y);
            ASSERT_EQ(gs->kreisArray.size(), ziele.size()) << "the circles stay until the world is cleared";
            for (size_t i = 0; i < ziele.size(); ++i) {
                EXPECT_EQ(gs->kreisArray[i]->positionsZiel.x, ziele[i].x) << "circle " << i;
                EXPECT_EQ(gs->kreisArray[i]->positionsZiel.y, ziele[i].y) << "circle " << i;
                EXPECT_EQ(gs->kreisArray[i]->kreis->waber, waber[i]) << "circle " << i;
            }
        }
}
