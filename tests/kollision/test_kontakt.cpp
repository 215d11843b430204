#include <cmath>
#include <numbers>

#include "Arena.h"
#include "kollision/KleineWelt.h"

namespace {

class Kontakt : public KleineWelt {};

// Cell 0.07 (rP 35) and a circle 0.1 (rc 51): R = 86, contact for 74 <= d <= 85.
struct Band {
    double d;
    bool kontakt;
};
inline void PrintTo(const Band& b, std::ostream* os) { *os << "distance " << b.d << (b.kontakt ? ", contact" : ", none"); }

class KontaktBand : public KleineWelt, public ::testing::WithParamInterface<Band> {};

TEST_P(KontaktBand, OnlyInsideTheStrictBand) {
    const auto obj = kreis(GetParam().d, 0, 0.1);
    gs->checkKollisionen();
    EXPECT_EQ(noten(), GetParam().kontakt ? 1 : 0);
    EXPECT_EQ(obj->rache, GetParam().kontakt);  // 0.1 is bigger than the cell: a push-back
}

INSTANTIATE_TEST_SUITE_P(Abstand, KontaktBand,
                         ::testing::Values(Band{73, false}, Band{74, true}, Band{85, true}, Band{86, false},
                                           Band{73.9, false} /* d is truncated */, Band{85.9, true}));

TEST_F(Kontakt, NoteFromTheRecordsNoteValue) {
    kreis(80, 0, 0.1, 0.18);
    gs->checkKollisionen();
    EXPECT_EQ(t.sound.played(), std::vector<std::string>{"note_3"});
}

TEST_F(Kontakt, EqualScalesCapture) {
    const auto obj = kreis(65, 0, 0.07);  // R = 35 + 35 = 70, band 61..69
    gs->checkKollisionen();
    EXPECT_TRUE(obj->slave);
    EXPECT_TRUE(obj->kreis->slave);
    EXPECT_EQ(gs->checkSlaves, 1);
}

TEST_F(Kontakt, CapturePullsTurnsAboutTheCellAndGrows) {
    zelleNach(10.7, -3.2);  // P is truncated: (10, -3)
    const auto obj = kreis(10 + 60, -3, 0.05, 0.1, 60);
    obj->animationsSpeedSlave = 20;
    gs->autoBounce = 3;
    gs->checkKollisionen();

    ASSERT_TRUE(obj->slave);
    EXPECT_FALSE(obj->partOfGladiator);
    EXPECT_EQ(obj->animationsSpeed, 20);
    EXPECT_EQ(gs->autoBounce, 150);
    // grows by the circle's displayed scale / 7, then bounces (dip 0.05 at once)
    EXPECT_NEAR(gs->aktiveKreis->currentSkalierung, 0.07 + 0.05 / 7, 1e-12);
    EXPECT_NEAR(gs->aktiveKreis->scaleX, 0.07 + 0.05 / 7 - 0.05, 1e-12);
    // pulled to 10 + 0.85 * 60 = 61, then pinned to the cell by pivots at P
    // in its own units (scale 0.05) and in its rim's (scale 0.1 after killAnimations)
    EXPECT_DOUBLE_EQ(obj->kreis->x, gs->aktiveKreis->x);
    EXPECT_DOUBLE_EQ(obj->kreisOutline->x, gs->aktiveKreis->x);
    EXPECT_NEAR(obj->kreis->pivotX, (10 - 61) / 0.05, 1e-9);
    EXPECT_NEAR(obj->kreis->pivotY, 0, 1e-9);
    EXPECT_NEAR(obj->kreisOutline->pivotX, 512 + (10 - 61) / 0.1, 1e-9);
    EXPECT_NEAR(obj->kreisOutline->pivotY, 512, 1e-9);
}

TEST_F(Kontakt, TwoContactsInOnePassUseTheFirstRadiusAndTheDippedScale) {
    zelleSkalierung(0.1);             // rP = 50
    const auto a = kreis(-80, 0, 0.07);  // rc 35: band 72.9..84
    const auto b = kreis(80, 0, 0.07);   // in the band only with the pass's first rP
    gs->checkKollisionen();
    // a was caught (and then let go again by b's push-back, which left it immune)
    EXPECT_TRUE(a->imun);
    EXPECT_FALSE(a->rache);
    // a's capture bounced the cell down to 0.11 - 0.05 = 0.06 < 0.07: b pushes it back
    EXPECT_FALSE(b->slave);
    EXPECT_TRUE(b->rache);
    EXPECT_EQ(noten(), 2);
}

TEST_F(Kontakt, HeldImmuneHiddenAndRetiredCirclesMakeNoContact) {
    const auto held = gehalten(0.05);
    held->kreis->x = 60;
    // R = 35 + 25 = 60: each of these lies in the band at d = 55
    const auto imun = kreis(-55, 0, 0.05);
    imun->imun = true;
    const auto hidden = kreis(0, 55, 0.05);
    hidden->kreis->visible = hidden->kreisOutline->visible = false;
    // a navigation circle whose hand-over ended: body and rim hidden, no label
    const auto retired = kreis(0, -55, 0.05);
    retired->kreis->kreis->visible = false;
    retired->kreisOutline->visible = false;
    gs->checkKollisionen();
    EXPECT_EQ(noten(), 0);
    EXPECT_FALSE(imun->slave);
    EXPECT_FALSE(hidden->slave);
    EXPECT_FALSE(retired->slave);
}

TEST_F(Kontakt, NoContactWhileGameOver) {
    gs->gameOver = true;
    const auto obj = kreis(55, 0, 0.05);
    gs->checkKollisionen();
    EXPECT_FALSE(obj->slave);
    EXPECT_EQ(noten(), 0);
}

// --- push-back ---

TEST_F(Kontakt, CaseAShrinksKeepsWhatLiesInsideAndReboundsTwice) {
    zelleSkalierung(0.2);
    zelleNach(100, 50);
    const auto innen = gehalten(0.05);   // int(715.6 * 0.05) = 35 <= int(0.075 * 506) = 37
    const auto aussen = gehalten(0.06);  // 42 > 37: sticks out of the shrunk cell
    // rP = 101, rc 153: band 217.7..254
    const auto gross = kreis(100 + 240, 50, 0.3);
    gs->checkKollisionen();

    EXPECT_NEAR(gs->aktiveKreis->currentSkalierung, 0.2 - 0.3 / 4, 1e-12);
    EXPECT_TRUE(innen->slave);
    EXPECT_FALSE(aussen->slave);
    EXPECT_TRUE(aussen->imun);
    EXPECT_EQ(gs->checkSlaves, 1);
    EXPECT_EQ(gs->zielX, 100 + 2 * (100 - 340));
    EXPECT_EQ(gs->zielY, 50);
    EXPECT_TRUE(gross->rache);
    EXPECT_EQ(gs->STATS->anzahl_kollisionen_aktuell, 1);
    EXPECT_EQ(gs->STATS->pingpong_counter, 1);
    // the group window is armed again with the count after the releases
    EXPECT_TRUE(gs->gruppenSammelDelay);
    EXPECT_TRUE(gs->startGruppenDelay);
    EXPECT_EQ(gs->lastSlaveCount, 1);
    // the last target's stage point is the rebound target's
    EXPECT_NEAR(gs->lastTouchEnd.x, (gs->zielX - gs->kreisContainer->pivotX) * gs->kreisContainer->scaleX + 320,
                1e-9);
}

TEST_F(Kontakt, CaseAReachingTheFloorReleasesEverything) {
    zelleSkalierung(0.1);
    const auto innen = gehalten(0.05, {0, 0});
    const auto gross = kreis(150, 0, 0.2);  // 0.1 - 0.2 / 4 < 0.07: floor
    (void)gross;
    gs->checkKollisionen();
    EXPECT_DOUBLE_EQ(gs->aktiveKreis->currentSkalierung, 0.07);
    EXPECT_FALSE(innen->slave);
    EXPECT_EQ(gs->checkSlaves, 0);
}

TEST_F(Kontakt, CaseBAtTheSmallestSizeReleasesAllAndReboundsByTheScaleRatio) {
    const auto h1 = gehalten(0.05);
    const auto h2 = gehalten(0.05);
    const auto h3 = gehalten(0.05);
    const auto gross = kreis(80, 0, 0.1);  // f = 0.1 / 0.07
    gs->checkKollisionen();
    EXPECT_DOUBLE_EQ(gs->aktiveKreis->currentSkalierung, 0.07);
    for (const auto& h : {h1, h2, h3}) {
        EXPECT_FALSE(h->slave);
        EXPECT_FALSE(h->kreis->slave);
        EXPECT_TRUE(h->imun);
        EXPECT_TRUE(h->kreis->visible);
        EXPECT_DOUBLE_EQ(h->kreis->pivotX, 0);
        // new target from the release spot, two draws of 0.5: x - 400 + 400, y - 400 + 400
        EXPECT_DOUBLE_EQ(h->positionsZiel.x, 0);
        EXPECT_DOUBLE_EQ(h->positionsZiel.y, 0);
    }
    EXPECT_EQ(gs->zielX, static_cast<int>(0 + 0.1 / 0.07 * (0 - 80)));
    EXPECT_EQ(gs->injectionDownCounter, 15);
}

TEST_F(Kontakt, ReleasedCirclesLoseTheirImmunityTogetherInTheFifteenthFrame) {
    gs->attachGameTick();
    const auto h1 = gehalten(0.05);
    const auto h2 = gehalten(0.05);
    const auto h3 = gehalten(0.05);
    kreis(80, 0, 0.1);
    t.stepFrames(1);  // the release frame counts as the first
    ASSERT_TRUE(h1->imun);
    EXPECT_EQ(gs->injectionDownCounter, 14);
    t.stepFrames(13);
    EXPECT_TRUE(h1->imun && h2->imun && h3->imun);
    t.stepFrames(1);
    EXPECT_FALSE(h1->imun || h2->imun || h3->imun);
}

TEST_F(Kontakt, ThirteenReleasesStopTheCountAtSixty) {
    for (int i = 0; i < 13; ++i) gehalten(0.05);
    kreis(80, 0, 0.1);
    gs->checkKollisionen();
    EXPECT_EQ(gs->injectionDownCounter, 60);
    EXPECT_EQ(gs->checkSlaves, 0);
}

TEST_F(Kontakt, TutorialReleaseTargetIsAboveTheSpot) {
    welt("tutorial", 640, 960);
    const auto h = gehalten(0.05);
    kreis(80, 0, 0.1);
    gs->checkKollisionen();
    EXPECT_DOUBLE_EQ(h->positionsZiel.x, std::trunc(0 - 200 + 0.5 * 400));
    EXPECT_DOUBLE_EQ(h->positionsZiel.y, -300);
}

TEST_F(Kontakt, HomePushBackCountsAndReboundsByTheScaleRatio) {
    welt("home", 640, 960);
    const auto mg = kreis(80, 0, 0.1);
    mg->navPointID = "moregames";
    gs->checkKollisionen();
    EXPECT_EQ(gs->STATS->anzahl_kollisionen_aktuell, 1);
    EXPECT_EQ(gs->zielX, static_cast<int>(0.1 / 0.07 * -80));
}

TEST_F(Kontakt, ArenaNavigationReboundsByOneAndMarksReleasedAsFormation) {
    welt("arena", 4096, 4096);
    gs->arena = std::make_shared<Arena>(gs);
    gs->arena->fight = false;
    const auto zoom = gehalten(0.05);
    kreis(80, 0, 0.1)->navPointID = "gladiator_3";
    gs->checkKollisionen();
    EXPECT_EQ(gs->zielX, -80);
    EXPECT_FALSE(zoom->slave);
    EXPECT_TRUE(zoom->partOfGladiator);
}

TEST_F(Kontakt, InAFightEveryPushBackIsCaseB) {
    welt("arena", 4096, 4096);
    gs->arena = std::make_shared<Arena>(gs);
    gs->arena->fight = true;
    zelleSkalierung(0.3);
    const auto h = gehalten(0.05);
    kreis(330, 0, 0.4);  // rP 151, rc 204: band 304.3..354
    gs->checkKollisionen();
    EXPECT_DOUBLE_EQ(gs->aktiveKreis->currentSkalierung, 0.07);
    EXPECT_FALSE(h->slave);
    EXPECT_TRUE(h->partOfGladiator);
}

// --- level end ---

struct LevelFall {
    double zelle;       // the cell's rest and displayed scale
    int schonGehalten;  // held before the capture
    bool kampf;
    bool ende;
};
inline void PrintTo(const LevelFall& f, std::ostream* os) {
    *os << "cell " << f.zelle << ", held " << f.schonGehalten << (f.kampf ? ", fight" : "") << (f.ende ? ", ends" : ", goes on");
}

class LevelEnde : public KleineWelt, public ::testing::WithParamInterface<LevelFall> {};

TEST_P(LevelEnde, RestAboveOneOrAHundredHeld) {
    const LevelFall f = GetParam();
    if (f.kampf) {
        welt("arena", 4096, 4096);
        gs->arena = std::make_shared<Arena>(gs);
        gs->arena->fight = true;
    }
    zelleSkalierung(f.zelle);
    gs->checkSlaves = f.schonGehalten;
    // a circle of 0.875 adds exactly 0.125 to the rest scale
    const double s = f.zelle >= 0.875 ? 0.875 : 0.05;
    const int rP = static_cast<int>(f.zelle * 505), rc = static_cast<int>(s * 512);
    kreis(rP + rc - 2, 0, s);
    gs->checkKollisionen();
    EXPECT_EQ(gs->gameOver, f.ende);
    if (!f.ende) {
        EXPECT_EQ(gs->checkSlaves, f.schonGehalten + 1);
    }
    if (f.ende) {
        EXPECT_DOUBLE_EQ(gs->aktiveKreis->currentSkalierung, 1.2);
        EXPECT_DOUBLE_EQ(gs->lastTouchEnd.x, 320);
        EXPECT_DOUBLE_EQ(gs->lastTouchEnd.y, 480);
        EXPECT_EQ(gs->zielX, 0);
        EXPECT_EQ(gs->zielY, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, LevelEnde,
                         ::testing::Values(LevelFall{0.875, 0, false, false},        // exactly 1.0
                                           LevelFall{0.875 + 1.0 / 64, 0, false, true},  // above 1
                                           LevelFall{0.07, 99, false, true},          // the 100th
                                           LevelFall{0.07, 98, false, false},
                                           LevelFall{0.875 + 1.0 / 64, 0, true, false}));  // never in a fight

TEST_F(Kontakt, LevelEndTurnsTheHeldCirclesHalfATurn) {
    zelleSkalierung(0.07);
    gs->checkSlaves = 98;
    const auto h = gehalten(0.05);
    h->rotationsZiel = 0.25;
    kreis(58, 0, 0.05);
    gs->checkKollisionen();
    ASSERT_TRUE(gs->gameOver);
    EXPECT_NEAR(std::abs(h->rotationsZiel - 0.25), std::numbers::pi, 1e-12);
}

// --- held circles inside the cell ---

TEST_F(Kontakt, CompleteAbsorbHidesWhatLiesInsideAndShowsWhatSticksOut) {
    zelleSkalierung(0.2);  // int(0.2 * 506) = 101
    const auto innen = gehalten(0.1);  // int(715.6 * 0.1) = 71
    const auto aussen = gehalten(0.15);  // 107
    gs->checkCompleteAbsorb(innen->kreis);
    gs->checkCompleteAbsorb(aussen->kreis);
    EXPECT_FALSE(innen->kreis->visible);
    EXPECT_FALSE(innen->kreisOutline->visible);
    EXPECT_TRUE(aussen->kreis->visible);

    // the pivot is added per axis before the length is taken
    EXPECT_FALSE(gs->checkRelease(innen->kreis));
    innen->kreis->setPivotTracker({-420, 0}, {92, 512});
    EXPECT_TRUE(gs->checkRelease(innen->kreis));  // sqrt(926^2 + 506^2) * 0.1 = 105

    gs->gameOver = true;
    gs->checkCompleteAbsorb(innen->kreis);
    EXPECT_FALSE(innen->kreis->visible);  // unchanged while the game is over
}

TEST_F(Kontakt, HeldCirclesFollowTheCell) {
    const auto h = gehalten(0.05, {-30, 0});
    zelleNach(200, 100);
    gs->checkKollisionen();
    EXPECT_DOUBLE_EQ(h->kreis->x, 200);
    EXPECT_DOUBLE_EQ(h->kreisOutline->y, 100);
}

}  // namespace
