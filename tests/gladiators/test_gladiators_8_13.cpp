// Gladiators 8 to 13: their rows of constants, the shown sizes against the rest
// sizes, the clock timing, the shapes and repeats of their tables, the
// pulsation requests of 9 and 13 (13's ring by ring) and the victory sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Kreis.h"
#include "StatistikObject.h"
#include "arena/ArenaKit.h"
#include "kit/LogCapture.h"

using namespace arena_test;

namespace {

const KeyframeTabelle& tabelle(int n) { return *gladiatorKeyframes(n); }

// A fight as the arena starts it; without the frame update unless asked.
struct Kampf {
    kit::TestApp t;
    std::shared_ptr<GameStage> gs;
    std::shared_ptr<Gladiator> g;
    explicit Kampf(int n, bool mitTick = false) {
        gs = arenaWelt(t, {{"gladiatoren_done", 13}});
        if (!mitTick) gs->detachGameTick();
        g = kampf(*gs, n);
    }
    KreisObjPtr kreis(size_t i) const { return gs->kreisArray[1 + i]; }
};

// Seconds (to the half second) at which frameNummer and the centre changed,
// watched frame by frame on the running play clock; the creating call's step counts at 0.
struct Verlauf {
    std::vector<double> keyframes{0}, walks;
    std::vector<int> frames;  // frameNummer after each keyframe step
};

Verlauf beobachte(Kampf& k, double dauer) {
    Verlauf v;
    auto& g = *k.g;
    v.frames.push_back(g.frameNummer);
    int frame = g.frameNummer, x = g.posX, y = g.posY;
    for (int f = 1; f <= static_cast<int>(std::lround(dauer * 60)); ++f) {
        k.t.stepFrames(1);
        const double s = std::round(f / 30.0) / 2.0;
        if (g.frameNummer != frame) v.keyframes.push_back(s), v.frames.push_back(g.frameNummer);
        if (g.posX != x || g.posY != y) v.walks.push_back(s);
        frame = g.frameNummer, x = g.posX, y = g.posY;
    }
    return v;
}

std::vector<double> skalen(const Keyframe& kf) {
    std::vector<double> s;
    for (const auto& e : kf) s.push_back(e[2]);
    std::sort(s.begin(), s.end());
    return s;
}

std::vector<double> liste(std::initializer_list<std::pair<int, double>> teile) {
    std::vector<double> r;
    for (const auto& [n, s] : teile) r.insert(r.end(), static_cast<size_t>(n), s);
    std::sort(r.begin(), r.end());
    return r;
}

double peilung(double x, double y) { return std::atan2(y, x) * 180 / M_PI; }
double winkelDiff(double a, double b) { return std::fmod(a - b + 540.0, 360.0) - 180.0; }

// Steps frames until pred holds, at most `frames`.
template <class P>
bool warte(kit::TestApp& t, P pred, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (pred()) return true;
        t.stepFrames(1);
    }
    return pred();
}

}  // namespace

// ---------------------------------------------------------------- the rows

TEST(Gladiatoren8bis13, FightStartLaysOutTheRow) {
    struct Zeile {
        int n, kreise, keyframes, start, x, y;
        double daempfer, bremse;
        int radius;
        int freiMin, freiMax, gehaltenMin, gehaltenMax;  // gehaltenMin 0: the free value
        std::vector<double> startSkalen;
    };
    const std::vector<Zeile> zeilen{
        {8, 32, 10, 0, 0, 0, 0.85, 1, 830, 11, 30, 41, 60,
         liste({{3, 0.06}, {2, 0.08}, {1, 0.09}, {2, 0.12}, {1, 0.13}, {1, 0.14}, {1, 0.16}, {1, 0.18}, {1, 0.2},
                {1, 0.22}, {1, 0.24}, {1, 0.26}, {1, 0.28}, {15, 0.3}})},
        {9, 24, 18, 0, 400, -400, 1.25, 1.25, 550, 41, 60, 0, 0, liste({{20, 0.09}, {3, 0.18}, {1, 0.4}})},
        {10, 30, 16, 5, 450, -450, 0.85, 1, 560, 40, 40, 41, 60,
         liste({{3, 0.05}, {3, 0.06}, {20, 0.09}, {1, 0.25}, {1, 0.26}, {1, 0.3}, {1, 0.4}})},
        {11, 31, 20, 14, 450, 450, 0.75, 1, 580, 41, 60, 0, 0, liste({{8, 0.05}, {19, 0.09}, {2, 0.35}, {2, 0.4}})},
        {12, 37, 12, 1, 450, -450, 1.25, 1.25, 430, 30, 30, 41, 60,
         liste({{12, 0.05}, {4, 0.1}, {16, 0.15}, {4, 0.2}, {1, 0.4}})},
        {13, 32, 1, 0, 0, 0, 0.75, 1, 1130, 41, 60, 0, 0, liste({{32, 0.3}})},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.n);
        Kampf k(z.n);
        auto& g = *k.g;
        const auto& tab = tabelle(z.n);
        ASSERT_EQ(tab.size(), static_cast<size_t>(z.keyframes));
        for (const auto& kf : tab) ASSERT_EQ(kf.size(), static_cast<size_t>(z.kreise));
        const Keyframe& start = tab[static_cast<size_t>(z.start)];
        EXPECT_EQ(skalen(start), z.startSkalen);
        ASSERT_EQ(k.gs->kreisArray.size(), 1u + z.kreise);
        EXPECT_EQ(g.nummer, z.n);
        EXPECT_EQ(g.posX, z.x);
        EXPECT_EQ(g.posY, z.y);
        EXPECT_EQ(g.radius, z.radius);
        EXPECT_DOUBLE_EQ(k.gs->spielDaempfer, z.daempfer);
        EXPECT_DOUBLE_EQ(k.gs->skalierungsBremse, z.bremse);
        for (size_t i = 0; i < static_cast<size_t>(z.kreise); ++i) {
            SCOPED_TRACE(i);
            const auto& o = k.kreis(i);
            EXPECT_EQ(o->kreis->x, z.x + start[i][0]) << "laid out at the start keyframe";
            EXPECT_EQ(o->kreis->y, z.y + start[i][1]);
            EXPECT_DOUBLE_EQ(o->kreis->currentSkalierung, start[i][2]) << "rest scale: the table's";
            EXPECT_TRUE(o->partOfGladiator);
            EXPECT_EQ(o->animationsSpeedFree, o->animationsSpeed);
            // gladiator 8: only the outer ring draws its free divisor
            const int freiMax = z.n == 8 && i >= 15 ? 30 : z.freiMax;
            const int freiMin = z.n == 8 && i >= 15 ? 30 : z.freiMin;
            EXPECT_GE(o->animationsSpeed, freiMin);
            EXPECT_LE(o->animationsSpeed, freiMax);
            if (z.gehaltenMin == 0) {
                EXPECT_EQ(o->animationsSpeedSlave, o->animationsSpeed);
            } else {
                EXPECT_GE(o->animationsSpeedSlave, z.gehaltenMin);
                EXPECT_LE(o->animationsSpeedSlave, z.gehaltenMax);
            }
        }
    }
}

// Shown body and rim against the rest scale, at the lay-out (before any frame).
TEST(Gladiatoren8bis13, ShownScalesOfEightAndNine) {
    struct Fall {
        int n;
        size_t von, bis;
        double versatz;  // shown = s + versatz, rim = shown + 0.05
    };
    for (const Fall& f : {Fall{8, 0, 31, -0.01}, Fall{9, 0, 3, 0}, Fall{9, 4, 23, 0.02}, Fall{10, 0, 29, 0},
                          Fall{11, 0, 30, 0}, Fall{12, 0, 36, 0}, Fall{13, 0, 31, 0}}) {
        SCOPED_TRACE(f.n);
        Kampf k(f.n);
        const Keyframe& kf = tabelle(f.n)[f.n == 10 ? 5 : f.n == 11 ? 14 : f.n == 12 ? 1 : 0];
        for (size_t i = f.von; i <= f.bis; ++i) {
            SCOPED_TRACE(i);
            const auto& o = k.kreis(i);
            const double s = kf[i][2];
            EXPECT_DOUBLE_EQ(o->kreis->scaleX, s + f.versatz);
            EXPECT_DOUBLE_EQ(o->kreisOutline->scaleX, s + f.versatz + 0.05);
            EXPECT_DOUBLE_EQ(o->kreis->currentSkalierung, s);
        }
    }
    Kampf acht(8);
    EXPECT_TRUE(acht.kreis(24)->kreis->scaleX <= 0.07) << "a 0.08 circle shows no more than the starting cell";
}

// ---------------------------------------------------------------- the clock

TEST(Gladiatoren8bis13, StepsComeAtTheirSeconds) {
    struct Zeile {
        int n;
        double dauer;
        std::vector<double> keyframes, walks;
        std::vector<int> frames;  // frameNummer after each step (prefix)
    };
    const std::vector<Zeile> zeilen{
        {8, 12, {0, 2, 4, 6, 8, 10, 12}, {}, {1, 2, 3, 4, 5, 6, 7}},
        {9, 18, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, {2, 5, 8, 11, 14, 17},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 0, 1}},
        {10, 11, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {1, 3, 5, 7, 9, 11}, {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0, 1}},
        {11, 12, {0, 2, 4, 6, 8, 10, 12}, {3, 7, 11}, {15, 16, 17, 18, 19, 0, 1}},
        {12, 24, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}, {11, 23},
         {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 1, 2}},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.n);
        Kampf k(z.n);
        const Verlauf v = beobachte(k, z.dauer + 0.25);
        EXPECT_EQ(v.keyframes, z.keyframes);
        EXPECT_EQ(v.walks, z.walks);
        ASSERT_GE(v.frames.size(), z.frames.size());
        EXPECT_EQ(std::vector<int>(v.frames.begin(), v.frames.begin() + static_cast<long>(z.frames.size())), z.frames);
    }
    // 13: one keyframe, so frameNummer never changes; its steps show as the trace
    Kampf k(13);
    kit::LogCapture log;
    std::vector<double> schritte;
    int gesehen = 0;
    for (int f = 1; f <= 8 * 60 + 15; ++f) {
        k.t.stepFrames(1);
        const int n = log.count("start waber");
        if (n != gesehen) schritte.push_back(std::round(f / 30.0) / 2.0), gesehen = n;
    }
    EXPECT_EQ(schritte, (std::vector<double>{1, 4, 7}));
    EXPECT_EQ(gesehen, 3 * 32) << "every free circle asked at every step";
    EXPECT_EQ(k.g->posX, 0);
    EXPECT_EQ(k.g->posY, 0);
}

TEST(Gladiatoren8bis13, WalkStepsOfNineToTwelveStayInTheirBound) {
    for (int n : {9, 10, 11, 12}) {
        SCOPED_TRACE(n);
        Kampf k(n);
        k.g->posX = 1400;
        k.g->posY = -1400;
        k.t.scriptRandom({0.9999, 0.0});  // x +199, y -200
        while (k.g->moveSpeedCounter != 0 || k.g->posX == 1400) k.g->triggerAction();
        EXPECT_EQ(k.g->posX, 1448);
        EXPECT_EQ(k.g->posY, -1448);
        const auto& kf = tabelle(n)[static_cast<size_t>(k.g->frameNummer)];
        EXPECT_EQ(k.kreis(0)->positionsZiel.x, 1448 + kf[0][0]);
        EXPECT_EQ(k.kreis(0)->positionsZiel.y, -1448 + kf[0][1]);
    }
}

// ---------------------------------------------------------------- the tables

TEST(Gladiatoren8bis13, TablesKeepTheirShapes) {
    // 8: each band turns rigidly; the middle comet repeats after five keyframes
    {
        const auto& t = tabelle(8);
        struct Band { size_t von, bis; double schritt; };
        for (const Band& b : {Band{0, 14, 36}, Band{15, 23, -72}, Band{24, 31, -36}}) {
            for (size_t k = 1; k < t.size(); ++k)
                for (size_t i = b.von; i <= b.bis; ++i) {
                    const double d = winkelDiff(peilung(t[k][i][0], t[k][i][1]), peilung(t[0][i][0], t[0][i][1]));
                    EXPECT_LE(std::abs(winkelDiff(d, b.schritt * static_cast<double>(k))), 5) << k << " " << i;
                }
        }
        for (size_t k = 5; k < 10; ++k)
            for (size_t i = 15; i <= 23; ++i) EXPECT_EQ(t[k][i], t[k - 5][i]);
        EXPECT_NEAR(peilung(t[0][22][0], t[0][22][1]), 120, 1) << "the middle comet's head";
        EXPECT_NEAR(peilung(t[0][25][0], t[0][25][1]), -44, 1) << "the inner comet's head";
    }
    // 9: turns 18 degrees counter-clockwise to keyframe 9, then 10 to 17 repeat 8 down to 1
    {
        const auto& t = tabelle(9);
        for (size_t k = 10; k < 18; ++k) EXPECT_EQ(t[k], t[18 - k]) << k;
        for (size_t k = 1; k <= 9; ++k) {
            const double d = winkelDiff(peilung(t[k][1][0], t[k][1][1]), peilung(t[0][1][0], t[0][1][1]));
            EXPECT_NEAR(d, -18.0 * static_cast<double>(k), 1.2);
        }
    }
    // 10: 9 to 15 repeat 7 down to 1; circles 0, 1, 3 and the cluster move every second keyframe
    {
        const auto& t = tabelle(10);
        for (size_t k = 9; k < 16; ++k) EXPECT_EQ(t[k], t[16 - k]) << k;
        for (size_t k : {0u, 2u, 4u, 6u})
            for (size_t i : {0u, 1u, 3u, 16u, 17u, 18u, 19u, 20u, 21u}) EXPECT_EQ(t[k][i], t[k + 1][i]);
        EXPECT_NEAR(peilung(t[0][2][0], t[0][2][1]), 141, 1);
        EXPECT_NEAR(peilung(t[8][2][0], t[8][2][1]), 51, 1);
    }
    // 11: rigid turn of 18 degrees clockwise per keyframe for circles 4 to 30
    {
        const auto& t = tabelle(11);
        for (size_t k = 1; k < 20; ++k)
            for (size_t i = 4; i <= 30; ++i) {
                const double d = winkelDiff(peilung(t[k][i][0], t[k][i][1]), peilung(t[0][i][0], t[0][i][1]));
                EXPECT_LE(std::abs(winkelDiff(d, 18.0 * static_cast<double>(k))), 1.2) << k << " " << i;
            }
        for (size_t i : {2u, 3u}) {
            const double r = std::hypot(t[14][i][0], t[14][i][1]);
            EXPECT_GE(r, 468);
            EXPECT_LE(r, 475);
        }
    }
    // 12: keyframes 9, 10 and 11 equal keyframe 0; the centre stays at (3, -2)
    {
        const auto& t = tabelle(12);
        for (size_t k : {9u, 10u, 11u}) EXPECT_EQ(t[k], t[0]);
        for (const auto& kf : t) EXPECT_EQ(kf[0], (KeyframeEintrag{3, -2, 0.4}));
    }
}

// ---------------------------------------------------------------- 8 and 9 in contact

// The starting cell takes what shows at most its own 0.07 and is bumped by the
// rest; a bump returns the circle to its rest scale.
TEST(Gladiatoren8bis13, ShownScaleDecidesAndABumpReturnsToRest) {
    struct Fall {
        int n;
        size_t kreis;
        bool gefangen;
        double danach;  // the circle's shown scale once the bump has settled
    };
    for (const Fall& f : {Fall{8, 24, true, 0.07}, Fall{8, 26, false, 0.09}, Fall{9, 4, false, 0.09}}) {
        SCOPED_TRACE(std::to_string(f.n) + "/" + std::to_string(f.kreis));
        Kampf k(f.n, true);
        k.t.stepSeconds(1);  // the cell's own start-up bounce is over
        const auto o = k.kreis(f.kreis);
        neben(*k.gs, o, k.g->posX, k.g->posY);
        const bool beruehrt = warte(k.t, [&] { return o->slave || k.gs->aktiveKreis->scaleX < 0.06; }, 10);
        ASSERT_TRUE(beruehrt);
        EXPECT_EQ(o->slave, f.gefangen);
        if (!f.gefangen) {
            EXPECT_DOUBLE_EQ(k.gs->aktiveKreis->currentSkalierung, 0.07);
            k.t.stepSeconds(1.5);
            EXPECT_NEAR(o->kreis->scaleX, f.danach, 1e-9);
            EXPECT_DOUBLE_EQ(o->kreis->currentSkalierung, f.danach);
        }
    }
}

TEST(Gladiatoren8bis13, NineAsksItsFourLargestToPulsate) {
    Kampf k(9);
    for (size_t i = 0; i < 24; ++i) EXPECT_EQ(k.kreis(i)->kreis->waber, i < 4) << i;
    // a bounce ends one, a held one is not asked, the next step restarts the free one
    k.kreis(0)->kreis->animate("bounce");
    k.kreis(1)->kreis->animate("bounce");
    k.kreis(1)->slave = true;
    EXPECT_FALSE(k.kreis(0)->kreis->waber);
    k.g->triggerAction();
    EXPECT_TRUE(k.kreis(0)->kreis->waber);
    EXPECT_FALSE(k.kreis(1)->kreis->waber);
    for (size_t i = 4; i < 24; ++i) EXPECT_FALSE(k.kreis(i)->kreis->waber);
}

// Caught small (0.08 or less), a pulsating circle stays small after its release:
// the step marks it pulsating but nothing moves.
TEST(Gladiatoren8bis13, NinesCircleCaughtSmallStaysStill) {
    Kampf k(9, true);
    const auto o = k.kreis(2);
    ASSERT_TRUE(warte(k.t, [&] { return o->kreis->scaleX <= 0.06; }, 90));
    neben(*k.gs, o, k.g->posX, k.g->posY);
    ASSERT_TRUE(warte(k.t, [&] { return o->slave; }, 10));
    EXPECT_LE(o->kreis->currentSkalierung, 0.08);
    // a bump on a ring circle releases it
    const auto ring = k.kreis(10);
    k.t.stepSeconds(1);
    neben(*k.gs, ring, k.g->posX, k.g->posY);
    ASSERT_TRUE(warte(k.t, [&] { return !o->slave; }, 10));
    // the cell leaves the formation, so nothing catches the circle again
    auto& zelle = *k.gs->aktiveKreis;
    zelle.x = k.g->posX + 1500, zelle.y = k.g->posY;
    if (k.gs->aktiveOutline) k.gs->aktiveOutline->x = zelle.x, k.gs->aktiveOutline->y = zelle.y;
    k.gs->zielX = static_cast<int>(zelle.x), k.gs->zielY = static_cast<int>(zelle.y);
    k.t.stepSeconds(2);  // past a keyframe step
    EXPECT_FALSE(o->slave);
    EXPECT_TRUE(o->kreis->waber);
    const double s = o->kreis->scaleX;
    k.t.stepSeconds(0.5);
    EXPECT_DOUBLE_EQ(o->kreis->scaleX, s);
    EXPECT_LE(s, 0.08);
}

// ---------------------------------------------------------------- 13: ring by ring

TEST(Gladiatoren8bis13, ThirteenStartsItsRingsAQuarterSecondApart) {
    Kampf k(13);
    auto ringPulsiert = [&](size_t ring) {
        int n = 0;
        for (size_t i = ring * 8; i < ring * 8 + 8; ++i) n += k.kreis(i)->kreis->waber ? 1 : 0;
        return n;
    };
    EXPECT_EQ(ringPulsiert(0), 8) << "ring 0 from the lay-out";
    EXPECT_EQ(ringPulsiert(1), 0);
    const std::vector<std::pair<int, std::vector<int>>> zeiten{
        {14, {8, 0, 0, 0}}, {15, {8, 8, 0, 0}}, {29, {8, 8, 0, 0}}, {30, {8, 8, 8, 0}}, {44, {8, 8, 8, 0}},
        {45, {8, 8, 8, 8}}};
    int frame = 0;
    for (const auto& [bis, erwartet] : zeiten) {
        k.t.stepFrames(bis - frame);
        frame = bis;
        for (size_t r = 0; r < 4; ++r) EXPECT_EQ(ringPulsiert(r), erwartet[r]) << "frame " << bis << " ring " << r;
    }
    // each ring is back at 0.3 two seconds after its own start
    k.t.stepFrames(120 - frame);
    EXPECT_NEAR(k.kreis(0)->kreis->scaleX, 0.3, 1e-6);
    k.t.stepFrames(15);
    EXPECT_NEAR(k.kreis(8)->kreis->scaleX, 0.3, 1e-6);
}

TEST(Gladiatoren8bis13, ThirteenLeftOrReplayedEarlyLeavesNoRingStart) {
    {
        Kampf k(13);
        k.t.stepSeconds(0.3);
        const int waber = k.gs->STATS->waberKreise;
        k.gs->removeAllKreise();
        k.gs->arena->killGladiator();
        k.gs->arena->buildArenaNavigation();
        const int nachher = k.gs->STATS->waberKreise;
        k.t.stepSeconds(1);
        EXPECT_EQ(k.gs->STATS->waberKreise, nachher);
        EXPECT_LE(nachher, waber);
        for (const auto& o : k.gs->kreisArray) EXPECT_FALSE(o->kreis->waber) << o->navPointID;
    }
    {
        Kampf k(13);
        k.t.stepSeconds(0.3);  // ring 1 started, rings 2 and 3 pending
        k.gs->removeAllKreise();
        k.gs->arena->replayGladiator();
        ASSERT_EQ(k.gs->kreisArray.size(), 33u);
        auto ring = [&](size_t r) { return k.kreis(r * 8)->kreis->waber; };
        EXPECT_TRUE(ring(0));
        k.t.stepFrames(14);  // 0.53 s after the fight start: the first lay-out's ring 2 would be due
        EXPECT_FALSE(ring(1));
        EXPECT_FALSE(ring(2));
        k.t.stepFrames(1);  // 0.25 s after the replay
        EXPECT_TRUE(ring(1));
        EXPECT_FALSE(ring(2));
        k.t.stepFrames(30);
        EXPECT_TRUE(ring(2));
        EXPECT_TRUE(ring(3));
    }
}

// A circle that bumps the cell stops pulsating and starts again with the next
// keyframe step (steps at 1, 4, 7 s).
TEST(Gladiatoren8bis13, ThirteenRestartsABumpedCircleAtTheNextStep) {
    Kampf k(13, true);
    k.t.stepSeconds(2);
    const auto o = k.kreis(0);
    neben(*k.gs, o, o->kreis->x, o->kreis->y + 1000);  // between the centre and circle 0
    ASSERT_TRUE(warte(k.t, [&] { return !o->kreis->waber; }, 10));
    EXPECT_FALSE(o->slave);
    k.t.stepSeconds(1.5);  // 3.6 s: no step yet
    EXPECT_FALSE(o->kreis->waber);
    k.t.stepSeconds(0.5);  // past the step at 4 s
    EXPECT_TRUE(o->kreis->waber);
    const double s = o->kreis->scaleX;
    k.t.stepSeconds(0.5);
    EXPECT_LT(o->kreis->scaleX, s) << "pulsating again, shrinking";
}

// ---------------------------------------------------------------- victory

TEST(Gladiatoren8bis13, VictoryAtTheWholeFormation) {
    for (const auto& [n, kreise] : std::vector<std::pair<int, int>>{{8, 32}, {9, 24}, {10, 30}, {11, 31}, {12, 37}, {13, 32}}) {
        SCOPED_TRACE(n);
        Kampf k(n);
        k.gs->arena->checkEnde(kreise - 1);
        EXPECT_EQ(k.gs->besiegterGladiator, 0);
        EXPECT_FALSE(k.gs->gameOver);
        k.gs->arena->checkEnde(kreise);
        EXPECT_EQ(k.gs->besiegterGladiator, n);
        EXPECT_TRUE(k.gs->gameOver);
        kit::LogCapture log;
        k.gs->arena->killGladiator();
        EXPECT_TRUE(log.contains("Kill Gladiator " + std::to_string(n)));
    }
}
