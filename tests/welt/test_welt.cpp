// World population: the play world's placement and draws, the zoom circles, the lesson circles.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "KreisObj.h"
#include "core/CoreGame.h"
#include "kit/LogCapture.h"

using namespace core_test;

namespace {

// A later start with the home screen standing, the frame update off so nothing
// moves; then the home circles are taken away as a section build would.
std::shared_ptr<GameStage> leereWelt(kit::TestApp& t, nlohmann::json extra = nlohmann::json::object()) {
    auto gs = startWorld(t, std::move(extra));
    gs->detachGameTick();
    // After this kreisArray holds just the cell, at index 0. The tests below rely on it and find
    // the circles they create from index 1 on.
    gs->removeStartseitenElements();
    return gs;
}

}  // namespace

TEST(PlayStage, PlacementKeepsTheCrossFreeOverSeveralSeeds) {
    // Placement is random, so the rules are tested on five repeatable sequences of 100 circles
    // each. The seed is part of the failure message, so a failing run can be repeated.
    for (uint64_t seed : {1u, 7u, 42u, 1234u, 99999u}) {
        kit::TestApp t;
        t.seedRandom(seed);
        auto gs = leereWelt(t);
        ASSERT_EQ(gs->kreisArray.size(), 1u);
        gs->createPlayStage();
        ASSERT_EQ(gs->kreisArray.size(), 101u) << seed;
        EXPECT_EQ(gs->aktiveKreis->x, 0);
        EXPECT_EQ(gs->aktiveKreis->y, 0);

        // Half the side of the cell's box: its rest scale 0.07 plus 0.05 for the rim, times the
        // radius 512 of a circle at scale 1.
        const double h = (0.07 + 0.05) * 512;  // 61.44
        const int zellenIndex = gs->kreisContainer->getChildIndex(gs->aktiveKreis.get());
        for (size_t i = 1; i < gs->kreisArray.size(); ++i) {
            const auto& o = gs->kreisArray[i];
            // The rim scale is the value drawn, 0.1 plus up to 0.35, and the body is 0.05 smaller.
            // A draw stays below 1, so 0.45 itself is not reached.
            const double s = o->kreisOutline->scaleX;
            SCOPED_TRACE("seed " + std::to_string(seed) + " circle " + std::to_string(i));
            EXPECT_GE(s, 0.1);
            EXPECT_LT(s, 0.45);
            EXPECT_DOUBLE_EQ(o->kreis->scaleX, s - 0.05);
            EXPECT_DOUBLE_EQ(o->kreis->currentSkalierung, s - 0.05);
            EXPECT_DOUBLE_EQ(o->currentSkalierung, s);  // the note value is the rim scale
            EXPECT_GE(noteNummer(o->currentSkalierung), 2);
            EXPECT_LE(noteNummer(o->currentSkalierung), 9);
            const double x = o->kreis->x, y = o->kreis->y;
            // Positions are whole numbers from -2048 to 2047, since a draw below 1 times 4096 is
            // cut to at most 4095 before 2048 is taken off.
            EXPECT_EQ(x, std::trunc(x));
            EXPECT_GE(x, -2048);
            EXPECT_LE(x, 2047);
            EXPECT_GE(y, -2048);
            EXPECT_LE(y, 2047);
            // clear of the cell's box on both axes, strictly
            EXPECT_GT(std::abs(x), 512 * s + h);
            // Both axes must be clear, not just one, which leaves a cross through the cell empty.
            // A rim of 0.2 needs more than 102.4 + 61.44 = 163.84 on x and on y.
            EXPECT_GT(std::abs(y), 512 * s + h);
            EXPECT_EQ(o->kreisOutline->x, x);
            // The target equals the place itself, so a new circle has nowhere to travel to.
            EXPECT_EQ(o->positionsZiel.x, x);
            EXPECT_EQ(o->positionsZiel.y, y);
            EXPECT_FALSE(o->positionsAnker.has_value());
            // The divisor is 60 plus a draw times 20, rounded up, which gives whole steps from 60
            // to 80. The free and the held speed both start from the same value.
            EXPECT_GE(o->animationsSpeed, 60);
            EXPECT_LE(o->animationsSpeed, 80);
            EXPECT_EQ(o->animationsSpeedFree, o->animationsSpeed);
            EXPECT_EQ(o->animationsSpeedSlave, o->animationsSpeed);
            EXPECT_EQ(o->navPointID, "");
            EXPECT_FALSE(o->slave || o->imun || o->aktiv || o->partOfGladiator);
            // bodies below the cell's body, rims below every body
            EXPECT_LT(gs->kreisContainer->getChildIndex(o->kreis.get()), zellenIndex);
        }
        EXPECT_EQ(gs->spielfeldGroesseWidth, 4096);
        EXPECT_EQ(gs->spielfeldGroesseHeight, 4096);
    }
}

// Pins the order in which random numbers are used. An extra, missing or swapped draw would shift
// each value after it and so change the whole world a seed produces.
TEST(PlayStage, DrawsSizeThenPositionUntilAcceptedThenDivisor) {
    kit::TestApp t;
    auto gs = leereWelt(t);
    // circle 1: s = 0.1 + 0.2 * 0.35 = 0.17; (0, 0) lies on the cell, redrawn; (-2048, 1024) accepted; divisor 70.
    // circles 2..100 take the fallback 0.9: s = 0.415 at (1638, 1638), divisor 78.
    auto& r = t.scriptRandom({0.2, 0.5, 0.5, 0.0, 0.75, 0.5}, 0.9);
    gs->createPlayStage();
    ASSERT_EQ(gs->kreisArray.size(), 101u);
    const auto& erster = gs->kreisArray[1];
    EXPECT_DOUBLE_EQ(erster->kreisOutline->scaleX, 0.1 + 0.2 * 0.35);
    // The draws 0.0 and 0.75 become -2048 + 0 and -2048 + 3072. The pair before them, 0.5 and 0.5,
    // gave (0, 0) and was refused.
    EXPECT_EQ(erster->kreis->x, -2048);
    EXPECT_EQ(erster->kreis->y, 1024);
    EXPECT_EQ(erster->animationsSpeed, 70);
    const auto& zweiter = gs->kreisArray[2];
    EXPECT_DOUBLE_EQ(zweiter->kreisOutline->scaleX, 0.1 + 0.9 * 0.35);
    // 0.9 * 4096 is 3686.4, cut to 3686, which gives 1638. The rim of 0.415 needs more than 273.92
    // on each axis, so the first try is accepted.
    EXPECT_EQ(zweiter->kreis->x, -2048 + static_cast<int>(0.9 * 4096));
    EXPECT_EQ(zweiter->animationsSpeed, 60 + static_cast<int>(std::ceil(0.9 * 20)));
    // Circle 1 uses six draws: size, two positions of two draws each, divisor. The other 99 use
    // four each, 402 in total. The size is not drawn again when a position is refused.
    EXPECT_EQ(r.draws, 6 + 99 * 4);
}

TEST(PlayStage, RestartsTheRunAndResetsItsCounters) {
    kit::TestApp t;
    auto gs = leereWelt(t);
    // The counters and flags get values that a fresh run does not have, so the checks below can
    // tell a real reset from values that were at their start anyway.
    gs->checkSlaves = 4;
    gs->spielDaempfer = 3;
    gs->skalierungsBremse = 3;
    auto& st = *gs->STATS;
    st.waberKreise = st.waberKreiseMax = 5;
    st.linksOben = st.linksUnten = st.rechtsOben = st.rechtsUnten = true;
    st.anzahl_kollisionen_aktuell = 8;
    st.rache_counter = 2;
    st.spielzeit_aktuell = 33;
    // Body and rim are moved together, because the placement measures against the rim while the
    // check at the end reads the body.
    gs->aktiveKreis->x = gs->aktiveOutline->x = 12;
    gs->createPlayStage();
    EXPECT_EQ(gs->checkSlaves, 0);
    EXPECT_DOUBLE_EQ(gs->spielDaempfer, 1.25);
    EXPECT_DOUBLE_EQ(gs->skalierungsBremse, 1);
    // One sum stands for four counters. They count upwards from 0, so the sum is 0 just when each
    // of them is.
    EXPECT_EQ(st.waberKreise + st.waberKreiseMax + st.anzahl_kollisionen_aktuell + st.rache_counter, 0);
    EXPECT_FALSE(st.linksOben || st.linksUnten || st.rechtsOben || st.rechtsUnten);
    EXPECT_EQ(gs->aktiveKreis->x, 12);  // the world is built around the cell where it stands
}

// At scale 5 the cell's box reaches (5 + 0.05) * 512 = 2585.6 from the centre, past the world's
// edge at 2048, so each position is refused.
TEST(PlayStage, PlacementLoopHasABound) {
    kit::TestApp t;
    auto gs = leereWelt(t);
    // a cell grown over the whole world leaves no place anywhere
    gs->aktiveKreis->currentSkalierung = 5;
    kit::LogCapture log;
    // Every draw is 0.5, so each try lands on (0, 0) again. The loop can end through its bound
    // alone.
    t.scriptRandom({}, 0.5);
    gs->createPlayStage();
    // A circle without a free place is still created, so the world has its full 101 entries, and
    // the log gets one line for each of the 100.
    EXPECT_EQ(gs->kreisArray.size(), 101u);
    EXPECT_EQ(log.count("no free place"), 100) << log.all();
}

TEST(CheckQuibboStartPosition, StrictOnBothAxes) {
    kit::TestApp t;
    auto gs = leereWelt(t);
    // cell at the origin, rest 0.07: h = 61.44; rim 0.1: k = 51.2, so |x| and |y| must exceed 112.64
    struct Case { int x, y; double s; bool frei; };
    // The larger rim of 0.44 needs more than 225.28 + 61.44 = 286.72, so 286 is refused and 287
    // accepted. (0, 1000) and (1000, 0) are far from the cell but lie on the cross, and one free
    // axis is not enough.
    for (Case c : {Case{113, 113, 0.1, true}, Case{112, 500, 0.1, false}, Case{500, -112, 0.1, false},
                   Case{-113, -113, 0.1, true}, Case{0, 1000, 0.1, false}, Case{1000, 0, 0.1, false},
                   Case{286, 286, 0.44, false}, Case{287, -287, 0.44, true}}) {
        EXPECT_EQ(gs->checkQuibboStartPosition(c.x, c.y, c.s), c.frei) << c.x << "," << c.y << " s " << c.s;
    }
    // the test is made against the cell's rim where it stands
    gs->aktiveOutline->x = 1000;
    // With the rim at x = 1000, the point (0, 500) is 1000 away on x and free, while (1000, 500)
    // is 0 away and refused. The body stays at 0, so testing against it would turn both answers
    // round.
    EXPECT_TRUE(gs->checkQuibboStartPosition(0, 500, 0.1));
    EXPECT_FALSE(gs->checkQuibboStartPosition(1000, 500, 0.1));
}

TEST(ZoomKreise, PointsByPlaceAndWhetherThePauseMenuWasFound) {
    // pausemenu tells whether the record already holds erfolg_pausemenu. In the gallery it moves
    // the third circle alone, in the arena it decides whether all three stand 130 higher.
    struct Case {
        const char* name;
        bool arena;
        bool pausemenu;
        platform::Point punkte[3];
    };
    // cell at (33.7, -10.2) for every case; arena points follow it and are truncated
    const std::vector<Case> cases{
        {"gallery, menu never opened", false, false, {{-96, -168}, {150, -225}, {20, -150}}},
        {"gallery, menu found", false, true, {{-96, -168}, {150, -225}, {-40, 200}}},
        {"arena, menu found", true, true, {{-62, -178}, {183, -235}, {53, -160}}},
        {"arena, menu never opened", true, false, {{-62, -308}, {183, -365}, {53, -290}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::TestApp t;
        // Arena example: -96 + 33.7 = -62.3 becomes -62, and -168 - 10.2 = -178.2 becomes -178.
        // Truncation goes towards zero, so rounding down would give -63 and -179 instead.
        auto gs = leereWelt(t, {{"erfolg_pausemenu", c.pausemenu}});
        gs->aktiveKreis->x = 33.7;
        gs->aktiveKreis->y = -10.2;
        gs->erzeugeDreiKreiseFuerNavigation(c.arena);
        ASSERT_EQ(gs->kreisArray.size(), 4u);
        for (int i = 0; i < 3; ++i) {
            const auto& o = gs->kreisArray[1 + i];
            EXPECT_EQ(o->kreis->x, c.punkte[i].x) << i;
            EXPECT_EQ(o->kreis->y, c.punkte[i].y) << i;
            EXPECT_EQ(o->positionsZiel.x, c.punkte[i].x);
            EXPECT_EQ(o->navPointID, c.arena ? "zoomer" : "");
            EXPECT_TRUE(o->kreis->zoomer);
            // The three bodies have the same size but sound the notes 1, 2 and 3. The note comes
            // from the entry's own currentSkalierung, which is kept apart from the one of its
            // body.
            EXPECT_EQ(noteNummer(o->currentSkalierung), 1 + i);
            EXPECT_DOUBLE_EQ(o->kreis->currentSkalierung, 0.05);
            // zoom bodies go on top of the world layer
            EXPECT_GT(gs->kreisContainer->getChildIndex(o->kreis.get()),
                      gs->kreisContainer->getChildIndex(gs->aktiveKreis.get()));
        }
    }
}

TEST(ZoomKreise, PopInOneAfterAnother) {
    kit::TestApp t;
    auto gs = leereWelt(t);
    gs->erzeugeDreiKreiseFuerNavigation(false);
    auto rim = [&](int i) { return gs->kreisArray[1 + i]->kreisOutline->scaleX; };
    auto body = [&](int i) { return gs->kreisArray[1 + i]->kreis->scaleX; };
    // Bodies and rims start at scale 0. Neither scale goes below 0 here, so the sum being 0 means
    // both are.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(body(i) + rim(i), 0) << i;
    t.stepFrames(1);  // the first intro starts at the next advance
    EXPECT_EQ(body(1) + body(2), 0);
    // At about 0.2 s the second circle has begun and the third has not; at about 0.4 s the third
    // has begun too. This shows the stagger without fixing its exact delay.
    t.stepSeconds(0.2);
    EXPECT_GT(body(1), 0);
    EXPECT_EQ(body(2), 0);
    t.stepSeconds(0.2);
    EXPECT_GT(body(2), 0);
    t.stepSeconds(1);
    for (int i = 0; i < 3; ++i) {
        // After the pop-in the body rests at 0.05 and the rim at 0.1, the same gap of 0.05 that
        // the circles of the play world have.
        EXPECT_NEAR(body(i), 0.05, 1e-9) << i;
        EXPECT_NEAR(rim(i), 0.1, 1e-9) << i;
    }
}

TEST(ZoomKreise, NoneInNextGladiatorMode) {
    kit::TestApp t;
    auto gs = leereWelt(t);
    gs->nextGladiatorModus = true;
    // The circles are asked for directly and then through createArenaNavigation, so the mode has
    // to hold on both ways.
    gs->erzeugeDreiKreiseFuerNavigation(true);
    gs->createArenaNavigation();
    const auto zoomer = [&] {
        return std::count_if(gs->kreisArray.begin(), gs->kreisArray.end(),
                             [](const KreisObjPtr& o) { return o->navPointID == "zoomer"; });
    };
    EXPECT_EQ(zoomer(), 0);
    // the way back to the arena clears the mode first and so gets its three
    gs->backToArena();
    EXPECT_EQ(zoomer(), 3);
}

TEST(TutorialKreise, LessonCirclesStandAwayFromTheCell) {
    // The circles go to the side the cell is not on. A cell at 0 counts as being on the right, so
    // they stand on the left, and -0.5 is already enough to move them to the right.
    struct Case { double zelleX; double spalteX; double grosserX; };
    for (Case c : {Case{0, -150, -200}, Case{40, -150, -200}, Case{-0.5, 150, 200}}) {
        SCOPED_TRACE(c.zelleX);
        kit::TestApp t;
        auto gs = leereWelt(t);  // the home world: the stage's size around the origin
        gs->aktiveKreis->x = c.zelleX;
        gs->createTutorialKreise("lektion3");
        ASSERT_EQ(gs->kreisArray.size(), 4u);
        for (int i = 0; i < 3; ++i) {
            const auto& o = gs->kreisArray[1 + i];
            EXPECT_EQ(o->kreis->x, c.spalteX);
            // The column runs downwards from the middle: y is 0, 130 and 260.
            EXPECT_EQ(o->kreis->y, 130 * i);
            EXPECT_DOUBLE_EQ(o->kreis->currentSkalierung, 0.05);
            EXPECT_EQ(noteNummer(o->currentSkalierung), 1 + i);
            EXPECT_EQ(o->navPointID, "");
        }
        gs->createTutorialKreise("lektion4");
        // Lesson 4 adds its big circle to those of lesson 3 and takes none away, so it is found at
        // index 4, behind the cell and the three small ones.
        ASSERT_EQ(gs->kreisArray.size(), 5u);
        const auto& g = gs->kreisArray[4];
        EXPECT_EQ(g->kreis->x, c.grosserX);
        EXPECT_EQ(g->kreis->y, 100);
        EXPECT_DOUBLE_EQ(g->kreis->currentSkalierung, 0.17);
        EXPECT_EQ(noteNummer(g->currentSkalierung), 3);
        EXPECT_EQ(g->navPointID, "grosser");
        // "bounce" at once: 0.05 under rest, springing back
        EXPECT_NEAR(g->kreis->scaleX, 0.12, 1e-9);
        // The rim rests at 0.17 + 0.05 = 0.22 and starts 0.05 below that. Body and rim are pressed
        // in by the same amount, and after a second the rim is back at rest.
        EXPECT_NEAR(g->kreisOutline->scaleX, 0.17, 1e-9);
        t.stepSeconds(1);
        EXPECT_NEAR(g->kreisOutline->scaleX, 0.22, 1e-9);

        // A name that fits no lesson adds nothing and leaves the existing circles as they are.
        gs->createTutorialKreise("lektion9");
        EXPECT_EQ(gs->kreisArray.size(), 5u);
    }
}
