/*
 * Steps a small world by hand and compares positions, scales, angles and counters with numbers
 * worked out beforehand. Tests of a whole frame call gameTick; tests of a tap call
 * moveKreisToPosition, which sets the target that later frames glide to; tests of one circle call
 * checkBehavior or checkBehaviorGladiator alone, so that no other part of the frame interferes.
 * They share gs, the world under test, and zufall, whose values supply the random draws in order.
 * A test that picks a mode through welt does so before it sets the zoom or places circles for that
 * mode.
 */
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "kollision/KleineWelt.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Adds nothing to the fixture; it gives the tests without parameters a suite name of their own.
class FrameTick : public KleineWelt {};

// --- the cell's glide ---

struct Schritt {
    double zoom;
    double ziel;
    // The cell's x after one frame from 0: ziel * zoom / 30, so 300 at zoom 0.5 gives 5.
    double erster;
};
// GoogleTest finds this overload by the argument's type and uses it to name the failing case;
// without it the struct would be shown as raw bytes.
inline void PrintTo(const Schritt& s, std::ostream* os) { *os << "zoom " << s.zoom << ", target " << s.ziel; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second Test base
// beside the one KleineWelt already has.
class ZellSchritt : public KleineWelt, public ::testing::WithParamInterface<Schritt> {};

TEST_P(ZellSchritt, ThirtiethOfTheGapScaledByTheZoom) {
    gs->kreisContainer->setScale(GetParam().zoom);
    gs->zielX = static_cast<int>(GetParam().ziel);
    gs->gameTick();
    EXPECT_NEAR(gs->aktiveKreis->x, GetParam().erster, 1e-9);
    EXPECT_DOUBLE_EQ(gs->aktiveOutline->x, gs->aktiveKreis->x);
    // The statistics count whole pixels: the step of 0.9 moves the cell but is cut to 0 here.
    EXPECT_EQ(gs->STATS->weg_aktuell, static_cast<int>(GetParam().erster));
    EXPECT_EQ(gs->STATS->weg_gesamt, static_cast<int>(GetParam().erster));
}

INSTANTIATE_TEST_SUITE_P(Zoom, ZellSchritt,
                         ::testing::Values(Schritt{1, 300, 10}, Schritt{0.5, 300, 5},
                                           Schritt{1, 27, 0.9} /* adds 0 to the distance */));

// The gap is measured anew on each frame: after the first 10 px, 290 are left, so the second step
// is 9.67 and not 10 again.
TEST_F(FrameTick, SecondStepIsAThirtiethOfWhatIsLeft) {
    gs->zielX = 300;
    gs->gameTick();
    gs->gameTick();
    EXPECT_NEAR(gs->aktiveKreis->x - 10, 290.0 / 30, 1e-9);
}

// The step is about 2147483647 * 100 / 30, or 7.2e9. Casting that to int is undefined in C++, so
// both distance counters have to stop at int's maximum while the cell's own position, a double,
// takes the whole step.
TEST_F(FrameTick, AGlideBeyondIntsRangeCountsTheLargestDistanceAndScrollsTheWholeWay) {
    // A target at the far end of int's range seen at a zoom of 100: the step is
    // billions of pixels, more than an int holds.
    gs->kreisContainer->setScale(100);
    gs->zielX = std::numeric_limits<int>::max();
    const double pivot = gs->kreisContainer->pivotX;
    gs->gameTick();
    EXPECT_GT(gs->aktiveKreis->x, 1e9);
    EXPECT_EQ(gs->STATS->weg_aktuell, std::numeric_limits<int>::max());
    EXPECT_EQ(gs->STATS->weg_gesamt, std::numeric_limits<int>::max());
    // the view sets off after the cell, to the right
    EXPECT_GT(gs->kreisContainer->pivotX, pivot + 1e6);
}

// --- zoom ---

struct Zoom {
    // The expected targets agree with 0.07 / rest * daempfer * bremse, never below 0.5: 0.07 / 0.2
    // * 1.25 = 0.4375 becomes 0.5, while 0.07 / 0.035 * 1.25 = 2.5 stays as it is.
    double rest, daempfer, bremse, start, ziel;
};
inline void PrintTo(const Zoom& z, std::ostream* os) {
    *os << "rest " << z.rest << ", factors " << z.daempfer << "/" << z.bremse << ", from " << z.start;
}

class ZoomZiel : public KleineWelt, public ::testing::WithParamInterface<Zoom> {};

TEST_P(ZoomZiel, EasesByAFortiethTowardsTheTarget) {
    const Zoom z = GetParam();
    zelleSkalierung(z.rest);
    gs->spielDaempfer = z.daempfer;
    gs->skalierungsBremse = z.bremse;
    gs->kreisContainer->setScale(z.start);
    gs->gameTick();
    EXPECT_NEAR(gs->zielSkalierung, z.ziel, 1e-12);
    // One frame closes a fortieth of the gap: from 1 towards 2.5 the scale becomes 1 + 1.5 / 40 =
    // 1.0375.
    EXPECT_NEAR(gs->kreisContainer->scaleX, z.start + (z.ziel - z.start) / 40, 1e-12);
    EXPECT_DOUBLE_EQ(gs->kreisContainer->scaleY, gs->kreisContainer->scaleX);
}

INSTANTIATE_TEST_SUITE_P(Faelle, ZoomZiel,
                         ::testing::Values(Zoom{0.07, 1, 1, 1, 1}, Zoom{0.07, 1.25, 1, 1, 1.25},
                                           Zoom{0.2, 1.25, 1, 1, 0.5} /* floor */, Zoom{0.07, 1, 1, 0.8, 1} /* adds 0.005 */,
                                           Zoom{0.035, 1, 1.25, 1, 2.5} /* no ceiling */));

// --- idle bounce and immunity ---

TEST_F(FrameTick, IdleBounceAtFiftyThenEveryHundredFifty) {
    gs->autoBounce = 50;
    std::vector<int> bounces;
    for (int frame = 1; frame <= 400; ++frame) {
        gs->gameTick();
        // The counter reads 150 only after the frame that refilled it; one frame later it is
        // lower, so each bounce is recorded once.
        if (gs->autoBounce == 150) bounces.push_back(frame);
    }
    EXPECT_EQ(bounces, (std::vector<int>{50, 200, 350}));
}

TEST_F(FrameTick, IdleBounceKeepsTheTargetAndTurnsHeldCirclesHalfATurnMore) {
    gs->zielX = 40;
    gs->lastTouchEnd = {320 + 200, 480};  // straight right of the cell: a = atan2(0, -200) = pi
    const auto h = gehalten(0.05);
    // One frame before the idle bounce, so the next tick sets it off.
    gs->autoBounce = 1;
    gs->gameTick();
    // The last touch lies 200 px to the right, yet an idle bounce must not send the cell there.
    EXPECT_EQ(gs->zielX, 40);
    // a - pi = 0, then minus pi (draw 0.5 turns the other way)
    EXPECT_NEAR(h->rotationsZiel, -kPi, 1e-12);
}

// The counter falls by one a frame and immunity ends on the frame that reaches 0. Both circles
// stand outside the 640 px view, so the end must not depend on being seen. Later frames leave the
// counter at 0 and do not go below it.
TEST_F(FrameTick, ImmunityEndsForEveryRecordAtOnce) {
    const auto a = kreis(1000, 0, 0.1);
    const auto b = kreis(-1000, 0, 0.1);
    a->imun = b->imun = true;
    gs->injectionDownCounter = 2;
    gs->gameTick();
    EXPECT_TRUE(a->imun && b->imun);
    gs->gameTick();
    EXPECT_FALSE(a->imun || b->imun);
    EXPECT_EQ(gs->injectionDownCounter, 0);
    gs->gameTick();
    EXPECT_EQ(gs->injectionDownCounter, 0);
}

// --- scroll ---

TEST_F(FrameTick, ScrollHoldsTheWorldsEdgeOnTheStagesEdge) {
    // The view cannot centre on a cell this close to the edge. It settles at pivot 2048 - 320 =
    // 1728, where the world's edge falls on stage x 640 and the cell on 1900 - 1728 + 320 = 492.
    zelleNach(1900, 0);
    gs->kreisContainer->pivotX = 1900;  // the view centred on the cell
    for (int i = 0; i < 2000; ++i) gs->gameTick();
    const double zelleX = (1900 - gs->kreisContainer->pivotX) + 320;
    const double randX = (2048 - gs->kreisContainer->pivotX) + 320;
    EXPECT_NEAR(zelleX, 492, 1.0);
    EXPECT_NEAR(randX, 640, 1.0);
    EXPECT_DOUBLE_EQ(gs->kreisContainer->pivotY, 0);
}

TEST_F(FrameTick, ScrollMovesTheViewAFortiethTowardsTheCell) {
    zelleNach(400, -100);  // stage point (720, 380): k = (-400, 100)
    gs->gameTick();
    EXPECT_DOUBLE_EQ(gs->kreisContainer->pivotX, 400.0 / 40);
    EXPECT_DOUBLE_EQ(gs->kreisContainer->pivotY, -100.0 / 40);
}

// Away from the centre by 200 px both ways, the cell would draw the view after it in play; in
// these two modes the pivot has to stay at 0.
TEST_F(FrameTick, NoScrollAtHomeOrInTheTutorial) {
    for (const char* modus : {"home", "tutorial"}) {
        welt(modus, 640, 960);
        zelleNach(200, 200);
        gs->gameTick();
        EXPECT_DOUBLE_EQ(gs->kreisContainer->pivotX, 0) << modus;
        EXPECT_DOUBLE_EQ(gs->kreisContainer->pivotY, 0) << modus;
    }
}

// An ordinary frame would move the cell by 10 px and refill the idle counter to 150; while the
// flag is set both must stay untouched.
TEST_F(FrameTick, NothingButThePointerStepWhileTheGalleryShares) {
    gs->erfolgsGalerieTeiltGerade = true;
    gs->zielX = 300;
    gs->autoBounce = 1;
    gs->gameTick();
    EXPECT_DOUBLE_EQ(gs->aktiveKreis->x, 0);
    EXPECT_EQ(gs->autoBounce, 1);
}

// --- targets ---

struct Klemme {
    const char* modus;
    int w, h;
    double zoom;
    bool pauseMenu;
    double tippX;  // stage x (y at the stage centre)
    // The tap in world units, (tippX - 320) / zoom, held 20 px inside the edge, or 320 px inside
    // it while the menu is up. At zoom 0.1 a tap at 640 means 3200, held to 2048 - 20 = 2028. In
    // the 640 px home world the menu leaves 320 - 320 = 0.
    int zielX;
};
inline void PrintTo(const Klemme& k, std::ostream* os) {
    *os << k.modus << " " << k.w << "x" << k.h << ", zoom " << k.zoom << (k.pauseMenu ? ", menu" : "") << ", tap x " << k.tippX;
}

class ZielKlemme : public KleineWelt, public ::testing::WithParamInterface<Klemme> {};

TEST_P(ZielKlemme, TargetsBeyondTheWorldAreClamped) {
    const Klemme k = GetParam();
    welt(k.modus, k.w, k.h);
    gs->kreisContainer->setScale(k.zoom);
    gs->pauseMenuDa = k.pauseMenu;
    gs->moveKreisToPosition({k.tippX, 480});
    EXPECT_EQ(gs->zielX, k.zielX);
    EXPECT_EQ(gs->zielY, 0);
    // A tap also restarts the idle countdown, so no idle bounce follows right after it.
    EXPECT_EQ(gs->autoBounce, 150);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ZielKlemme,
    ::testing::Values(Klemme{"spielen", 4096, 4096, 0.1, false, 640, 2028},   // world x 3200
                      Klemme{"spielen", 4096, 4096, 0.1, true, 640, 1728},    // 2048 - 320
                      Klemme{"spielen", 4096, 4096, 1, true, 200, -120},      // within the menu's range
                      Klemme{"home", 640, 960, 0.8, false, 0, -300},          // world x -400
                      Klemme{"home", 640, 960, 0.8, true, 0, 0},              // the home menu range is [0, 0]
                      Klemme{"spielen", 4096, 4096, 1, false, 310.5, -9}));   // truncated towards zero

// The third argument moves cell and rim in the call itself, with no frame in between. The home
// world's clamp would hold an ordinary tap to 300. Only the idle countdown restarts as it does for
// other taps.
TEST_F(FrameTick, AtOnceJumpsWithoutClampBounceOrTurn) {
    welt("home", 640, 960);
    gs->kreisContainer->setScale(0.1);
    const auto h = gehalten(0.05);
    h->rotationsZiel = 0.5;
    gs->autoBounce = 7;
    gs->moveKreisToPosition({640, 480}, false, true);  // world x 3200, far beyond the edge
    EXPECT_DOUBLE_EQ(gs->aktiveKreis->x, 3200);
    EXPECT_DOUBLE_EQ(gs->aktiveOutline->x, 3200);
    EXPECT_EQ(gs->zielX, 3200);
    EXPECT_DOUBLE_EQ(gs->aktiveKreis->scaleX, 0.07);  // no bounce
    EXPECT_DOUBLE_EQ(h->rotationsZiel, 0.5);
    EXPECT_EQ(gs->autoBounce, 150);
}

// The turn target is the heading less pi: -pi/2 - pi here. A hidden held circle keeps its old
// target. No frame is stepped, so the smaller scales show that the bounce starts within the call.
TEST_F(FrameTick, TapTurnsVisibleHeldCirclesToTheHeadingAndBouncesEveryone) {
    const auto sichtbar = gehalten(0.05);
    const auto versteckt = gehalten(0.05);
    versteckt->kreis->visible = false;
    versteckt->rotationsZiel = 0.5;
    gs->moveKreisToPosition({320, 480 + 100});  // below the cell: a = atan2(-100, 0) = -pi/2
    EXPECT_NEAR(sichtbar->rotationsZiel, -kPi / 2 - kPi, 1e-12);
    EXPECT_DOUBLE_EQ(versteckt->rotationsZiel, 0.5);
    EXPECT_NEAR(gs->aktiveKreis->scaleX, 0.07 - 0.05, 1e-12);  // "bounce" dips at once
    EXPECT_NEAR(sichtbar->kreis->scaleX, 0.05 - 0.02, 1e-12);  // "bounce_slave"
}

// The heading is still taken over, 0 - pi, but both scales keep their resting values.
TEST_F(FrameTick, WhileGameOverTurnTargetsChangeButNothingBounces) {
    gs->gameOver = true;
    const auto h = gehalten(0.05);
    gs->moveKreisToPosition({320 - 100, 480});  // a = atan2(0, 100) = 0
    EXPECT_NEAR(h->rotationsZiel, -kPi, 1e-12);
    EXPECT_DOUBLE_EQ(h->kreis->scaleX, 0.05);
    EXPECT_DOUBLE_EQ(gs->aktiveKreis->scaleX, 0.07);
}

// --- each circle's own motion ---

TEST_F(FrameTick, GlideIsARealQuotientAndLeavesGapsBelowOneUnit) {
    // The last argument is the divisor of the glide. The gap is cut to whole units before the
    // division, the quotient is not; an integer division would leave the circle standing for any
    // gap below 60.
    const auto a = kreis(0, 200, 0.1, 0.1, 60);
    a->positionsZiel = {30.9, 200.5};
    gs->checkBehavior(a);
    EXPECT_DOUBLE_EQ(a->kreis->x, 30.0 / 60);   // trunc(30.9) / 60, not 30 / 60 = 0
    EXPECT_DOUBLE_EQ(a->kreis->y, 200);         // gap 0.5: never closed
    EXPECT_DOUBLE_EQ(a->kreisOutline->x, a->kreis->x);
}

// A floating-point division by 0 would give infinity and throw the circle out of the world. The
// glide, the gladiator's glide and the turn of a held circle each need to rule this out.
TEST_F(FrameTick, ADivisorOfZeroLeavesTheCircleStill) {
    const auto frei = kreis(0, 200, 0.1, 0.1, 0);
    frei->positionsZiel = {100, 100};
    const auto gehaltener = gehalten(0.05);
    gehaltener->animationsSpeed = 0;
    gehaltener->rotationsZiel = 1;
    gs->checkBehavior(frei);
    gs->checkBehaviorGladiator(frei);
    gs->checkBehavior(gehaltener);
    EXPECT_DOUBLE_EQ(frei->kreis->x, 0);
    EXPECT_DOUBLE_EQ(frei->kreis->y, 200);
    EXPECT_DOUBLE_EQ(gehaltener->kreis->rotation, 0);
}

TEST_F(FrameTick, HeldCircleTurnsByItsDivisorAndKeepsCirclingWhenTheTargetIsBelowMinusPi) {
    const auto h = gehalten(0.05);
    h->animationsSpeed = 10;
    h->rotationsZiel = 1;
    gs->checkBehavior(h);
    EXPECT_NEAR(h->kreis->rotation, 0.1, 1e-12);
    EXPECT_NEAR(h->kreisOutline->rotation, 0.1, 1e-12);

    h->kreis->rotation = 0;
    // The shown angle stays within -pi to pi, so the gap to -4 is always at least 0.858 and the
    // circle turns on by 0.086 or more each frame.
    h->rotationsZiel = -4;  // below -pi: the shown angle wraps and never gets there
    double weg = 0;
    double vorher = h->kreis->rotation;
    for (int i = 0; i < 200; ++i) {
        gs->checkBehavior(h);
        double d = h->kreis->rotation - vorher;
        // When the angle wraps from -pi to pi, the difference jumps up by a whole turn. Taking 2
        // pi off restores the small negative step; otherwise every turn would cancel itself in the
        // sum.
        if (d > kPi) d -= 2 * kPi;
        weg += d;
        vorher = h->kreis->rotation;
    }
    EXPECT_LT(weg, -4 * kPi);  // more than two whole turns, one way
}

// The circle is immune, hidden and far outside the view, and still moves by (4900 - 5000) / 10 =
// -10. This path does not switch its visibility back on either.
TEST_F(FrameTick, GladiatorGlideIgnoresImmunityAndTheView) {
    const auto g = kreis(5000, 0, 0.1, 0.1, 10);
    g->partOfGladiator = true;
    g->imun = true;
    g->kreis->visible = false;
    g->positionsZiel = {4900, 0};
    gs->checkBehaviorGladiator(g);
    EXPECT_DOUBLE_EQ(g->kreis->x, 4990);
    EXPECT_FALSE(g->kreis->visible);
}

struct Wandern {
    const char* modus;
    double x;
    bool anker;
    // A draw of 0.5 lands in the middle of the range around the start or the anchor, so the
    // offsets cancel and only truncation or the edge margin shows: 17.3 becomes 17.
    double zielX;  // with every draw 0.5 after the first
};
inline void PrintTo(const Wandern& w, std::ostream* os) { *os << w.modus << ", x " << w.x << (w.anker ? ", anchored" : ""); }

class WanderZiel : public KleineWelt, public ::testing::WithParamInterface<Wandern> {};

TEST_P(WanderZiel, NewTargetByRangeAndMargin) {
    const Wandern w = GetParam();
    if (std::string(w.modus) == "home") welt("home", 640, 960);
    else if (std::string(w.modus) == "arena") welt("arena", 4096, 4096);
    // Circles out of view are hidden and stand still. At zoom 0.1 the stage spans 6400 units, so
    // even x 2048 is in view.
    gs->kreisContainer->setScale(0.1);  // the whole world in view
    const auto k = kreis(w.x, 0, 0.05);
    if (w.anker) k->positionsAnker = platform::Point{w.x + 10, 30};
    zufall->values = {0.001};  // ceil(0.2) = 1: a new target
    gs->checkBehavior(k);
    EXPECT_DOUBLE_EQ(k->positionsZiel.x, w.zielX);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, WanderZiel,
    ::testing::Values(Wandern{"spielen", 7.3, false, 7},         // 7.3 - 50 + 50, truncated
                      Wandern{"spielen", 2048, false, 1998},     // at the edge: 2048 - 0 - 50
                      Wandern{"spielen", 7.3, true, 17},          // anchor 17.3 - 50 + 50
                      Wandern{"home", 220, false, 195},           // at 320 - 100: 220 - 25
                      Wandern{"home", -250, false, -195},         // -320 + 100 + 25
                      Wandern{"arena", 100, false, 100}));        // 100 - 12.5 + 12.5

// The draws are used in a fixed order: new target, pulsation, second event. Each list therefore
// has to fill the places before the draw it is about with 0.5, which sets nothing off.
TEST_F(FrameTick, PulsationByChanceOnlyInPlay) {
    const auto k = kreis(100, 0, 0.2);
    k->positionsZiel = {300, 0};
    // no new target, pulsate (ceil(0.12490 * 4000) = 500), no second event
    zufall->values = {0.5, 0.1249, 0.5};
    gs->checkBehavior(k);
    EXPECT_TRUE(k->kreis->waber);
    // Its old target was 300; starting to pulsate replaces it with the circle's own place.
    EXPECT_DOUBLE_EQ(k->positionsZiel.x, 100);  // stops where it is
    EXPECT_EQ(gs->STATS->waberKreise, 1);

    // the second draw: a pulsating circle returns from its pulsation
    zufall->values = {0.5, 0.5, 0.17490};  // ceil(699.6) = 700
    gs->checkBehavior(k);
    EXPECT_FALSE(k->kreis->waber);
    EXPECT_TRUE(k->kreis->waberOffAnimation);

    // The same draws that started a pulsation in play must start none at home.
    welt("home", 640, 960);
    const auto h = kreis(0, 100, 0.2);
    zufall->values = {0.5, 0.1249, 0.5};
    gs->checkBehavior(h);
    EXPECT_FALSE(h->kreis->waber);
}

TEST_F(FrameTick, CirclesOutsideTheViewAreHiddenAndStandStill) {
    const auto k = kreis(600, 0, 0.1);  // rim 0.15: half width 76, view -320..320
    k->positionsZiel = {0, 0};
    gs->checkBehavior(k);
    EXPECT_FALSE(k->kreis->visible);
    EXPECT_FALSE(k->kreisOutline->visible);
    // Taken after the call that hid the circle: the rule holds for the frames from then on.
    const double x = k->kreis->x;
    gs->checkBehavior(k);
    EXPECT_DOUBLE_EQ(k->kreis->x, x);  // hidden: no glide

    // The view now runs from -20 to 620 and the circle's left rim is near 524. The call that shows
    // it again does not move it yet, so x is unchanged below.
    gs->kreisContainer->pivotX = 300;  // the view reaches it
    gs->checkBehavior(k);
    EXPECT_TRUE(k->kreis->visible);
    EXPECT_TRUE(k->kreisOutline->visible);
    EXPECT_DOUBLE_EQ(k->kreis->x, x);
}

// At 5000 a free circle would be hidden; a held one is exempt from the check.
TEST_F(FrameTick, HeldCirclesAreNeverHiddenByTheView) {
    const auto h = gehalten(0.05);
    h->kreis->x = h->kreisOutline->x = 5000;
    gs->checkBehavior(h);
    EXPECT_TRUE(h->kreis->visible);
}

// Coming back into view normally shows a circle again. Here the inner body was hidden beforehand,
// and that has to keep the circle and its rim hidden even with the view centred on it. The first
// call is needed to bring it into the hidden state from which it could return.
TEST_F(FrameTick, ARetiredNavigationCircleDoesNotComeBackIntoView) {
    const auto nav = kreis(600, 0, 0.1);
    nav->kreis->kreis->visible = false;  // body and rim hidden at the end of its hand-over
    nav->kreisOutline->visible = false;
    gs->checkBehavior(nav);  // out of view: hidden
    EXPECT_FALSE(nav->kreis->visible);
    gs->kreisContainer->pivotX = 600;
    gs->checkBehavior(nav);
    EXPECT_FALSE(nav->kreis->visible);
    EXPECT_FALSE(nav->kreisOutline->visible);
}

}  // namespace
