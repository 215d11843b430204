// Gladiators 2 to 7: their rows of constants, the clock timing, the tables'
// turns and repeats, the sizes a fight shows, gladiator 6 standing still and
// gladiator 7's pulsation requests.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "Kreis.h"
#include "arena/ArenaKit.h"
#include "gladiators/Gladiator_2.h"
#include "gladiators/Gladiator_3.h"
#include "gladiators/Gladiator_4.h"
#include "gladiators/Gladiator_5.h"
#include "kit/LogCapture.h"

using namespace arena_test;

namespace {

// The pointer is dereferenced unchecked, so n must be a gladiator that has a table.
const KeyframeTabelle& tabelle(int n) { return *gladiatorKeyframes(n); }

// Table entries are offsets from the centre. The centre is read at the time of the call, so after
// a walk the same keyframe and circle give a moved slot.
platform::Point slot(const Gladiator& g, int keyframe, size_t i) {
    const auto& e = tabelle(g.nummer)[static_cast<size_t>(keyframe)][i];
    return {g.posX + e[0], g.posY + e[1]};
}

// A fight as the arena starts it; the frame update runs only when asked for.
struct Kampf {
    // Declared first and therefore destroyed last, after the gladiator and stage pointers below
    // have been released.
    kit::TestApp t;
    std::shared_ptr<GameStage> gs;
    std::shared_ptr<Gladiator> g;
    explicit Kampf(int n, bool mitTick = false) {
        gs = arenaWelt(t);
        // Detaching stops the frame update but not the play clock: stepping time still moves a
        // pulsation, as the gladiator 7 tests rely on.
        if (!mitTick) gs->detachGameTick();
        g = kampf(*gs, n);
    }
    // Entry 0 of kreisArray does not belong to the formation, hence the shift by one: table entry
    // i is array entry i + 1.
    KreisObjPtr kreis(size_t i) const { return gs->kreisArray[1 + i]; }
};

// Bearing in degrees of (x, y) about (px, py), screen sense (clockwise positive).
double peilung(double x, double y, double px, double py) { return std::atan2(y - py, x - px) * 180 / M_PI; }
// a - b in degrees, within -180 to 180.
double winkelDiff(double a, double b) { return std::fmod(a - b + 540.0, 360.0) - 180.0; }

}  // namespace

TEST(Gladiatoren2bis7, FightStartLaysOutTheRowAndTheStartKeyframe) {
    struct Zeile {
        int n, kreise, keyframes, start, x, y;
        double daempfer, bremse;
        int radius, freiMin, freiMax, gehaltenMin, gehaltenMax;  // gehaltenMin 0: the free value
    };
    for (const Zeile& z : {Zeile{2, 13, 13, 3, 300, -300, 1.25, 1.25, 200, 41, 60, 0, 0},
                           Zeile{3, 27, 10, 0, 400, -400, 1.25, 1.25, 400, 21, 60, 0, 0},
                           Zeile{4, 29, 10, 9, 400, -400, 1.25, 1.25, 480, 41, 60, 0, 0},
                           Zeile{5, 33, 18, 1, 450, -450, 0.75, 1, 470, 41, 60, 0, 0},
                           Zeile{6, 33, 12, 5, 0, 450, 1.25, 1.25, 500, 30, 30, 41, 60},
                           Zeile{7, 39, 10, 2, 450, -450, 1.25, 1.25, 550, 30, 30, 41, 60}}) {
        SCOPED_TRACE(z.n);
        Kampf k(z.n);
        auto& g = *k.g;
        const auto& tab = tabelle(z.n);
        ASSERT_EQ(tab.size(), static_cast<size_t>(z.keyframes));
        for (const auto& kf : tab) ASSERT_EQ(kf.size(), static_cast<size_t>(z.kreise));
        ASSERT_EQ(k.gs->kreisArray.size(), 1u + z.kreise);
        EXPECT_EQ(g.posX, z.x);
        EXPECT_EQ(g.posY, z.y);
        EXPECT_EQ(g.radius, z.radius);
        EXPECT_DOUBLE_EQ(k.gs->spielDaempfer, z.daempfer);
        EXPECT_DOUBLE_EQ(k.gs->skalierungsBremse, z.bremse);
        // The modulo matters for gladiator 4, which starts at keyframe 9 of 10 and so heads for
        // keyframe 0.
        const int naechster = (z.start + 1) % z.keyframes;
        EXPECT_EQ(g.frameNummer, naechster) << "the creating call steps at once";
        for (size_t i = 0; i < static_cast<size_t>(z.kreise); ++i) {
            SCOPED_TRACE(i);
            const auto& o = k.kreis(i);
            const double s = tab[static_cast<size_t>(z.start)][i][2];
            // The circle stands at the start keyframe while its target is already the next one:
            // laying out comes first, then the creating call's step. Without that order both would
            // name the same slot.
            EXPECT_EQ(o->kreis->x, slot(g, z.start, i).x);
            EXPECT_EQ(o->kreis->y, slot(g, z.start, i).y);
            EXPECT_EQ(o->positionsZiel.x, slot(g, naechster, i).x);
            EXPECT_EQ(o->positionsZiel.y, slot(g, naechster, i).y);
            EXPECT_DOUBLE_EQ(o->kreis->currentSkalierung, s);
            // The rim is 0.05 bigger than the body in absolute scale, not in proportion, so a 0.05
            // circle has a rim of 0.1.
            EXPECT_DOUBLE_EQ(o->kreisOutline->scaleX, s + 0.05);
            EXPECT_TRUE(o->partOfGladiator);
            EXPECT_GE(o->animationsSpeed, z.freiMin);
            EXPECT_LE(o->animationsSpeed, z.freiMax);
            EXPECT_EQ(o->animationsSpeedFree, o->animationsSpeed);
            if (z.gehaltenMin == 0) {
                // For these gladiators a held circle keeps the very divisor drawn for it when
                // free; there is no second draw.
                EXPECT_EQ(o->animationsSpeedSlave, o->animationsSpeed);
            } else {
                EXPECT_GE(o->animationsSpeedSlave, z.gehaltenMin);
                EXPECT_LE(o->animationsSpeedSlave, z.gehaltenMax);
            }
        }
        // every offset and scale stays in the bounds of the first thirteen gladiators
        for (const auto& kf : tab)
            for (const auto& e : kf) {
                EXPECT_LE(std::abs(e[0]), 1050);
                EXPECT_LE(std::abs(e[1]), 1050);
                EXPECT_GE(e[2], 0.05);
                EXPECT_LE(e[2], 0.41);
            }
        // The capture has to exist before the kill, since it is the kill that writes the line.
        kit::LogCapture log;
        k.gs->arena->killGladiator();
        EXPECT_TRUE(log.contains("Kill Gladiator " + std::to_string(z.n)));
    }
}

// One triggerAction call stands for one second. Keyframe steps and walks run on separate counters
// and may fall on the same call, as at call 9 for gladiator 2.
TEST(Gladiatoren2bis7, KeyframeAndWalkStepsComeAtTheirSeconds) {
    struct Zeitplan {
        int n;
        std::vector<int> keyframeSchritte, walkSchritte;
    };
    // Inclusive at the end: jede(4, 5, 24) gives 4, 9, 14, 19, 24. A walk interval of 5 first
    // falls due at 4 because the creating call already counts as one.
    auto jede = [](int von, int schritt, int bis) {
        std::vector<int> r;
        for (int s = von; s <= bis; s += schritt) r.push_back(s);
        return r;
    };
    const int ende = 24;
    for (const Zeitplan& z : {Zeitplan{2, jede(0, 3, ende), jede(4, 5, ende)}, Zeitplan{3, jede(0, 3, ende), jede(9, 10, ende)},
                              Zeitplan{4, jede(0, 6, ende), jede(4, 5, ende)}, Zeitplan{5, jede(0, 2, ende), jede(4, 5, ende)},
                              Zeitplan{6, jede(0, 1, ende), jede(4, 5, ende)}, Zeitplan{7, jede(0, 1, ende), jede(1, 2, ende)}}) {
        SCOPED_TRACE(z.n);
        Kampf k(z.n);
        auto& g = *k.g;
        const int keyframes = static_cast<int>(tabelle(z.n).size());
        // The list begins with 0 for the step the creating call made before this loop could watch
        // it.
        std::vector<int> keyframeSchritte{0}, walkSchritte;
        int erwartet = g.frameNummer;
        for (int call = 1; call <= ende; ++call) {
            g.triggerAction();
            // A counter that reads 0 after a call means that this call reached its interval and
            // reset it, so the step has just happened.
            if (g.animationSpeedCounter == 0) {
                keyframeSchritte.push_back(call);
                erwartet = (erwartet + 1) % keyframes;
            }
            // Gladiator 6 is counted here too: its walk counter runs and resets although its
            // centre stays put.
            if (g.moveSpeedCounter == 0) walkSchritte.push_back(call);
            EXPECT_EQ(g.frameNummer, erwartet) << "one keyframe on per step, wrapping after the last";
        }
        EXPECT_EQ(keyframeSchritte, z.keyframeSchritte);
        EXPECT_EQ(walkSchritte, z.walkSchritte);
    }
}

// Draws at both ends of the random range show the limits. With h = 200 there are 400 whole values,
// so 0.0 gives -200 and 0.999999 gives 199. Gladiator 6 is left out because its walk draws
// nothing.
TEST(Gladiatoren2bis7, AWalkStepDrawsMinusHToHMinusOnePerAxis) {
    struct Walk { int n, h, vorWalk; };
    for (const Walk& w : {Walk{2, 200, 3}, Walk{3, 200, 8}, Walk{4, 100, 3}, Walk{5, 100, 3}, Walk{7, 100, 0}}) {
        SCOPED_TRACE(w.n);
        Kampf k(w.n);
        // vorWalk is one less than the second of the first walk, 4, 9 or 1, so the next call is
        // the walk itself.
        for (int call = 0; call < w.vorWalk; ++call) k.g->triggerAction();
        const int x = k.g->posX, y = k.g->posY;
        // Scripted after the warm-up calls, so that the two values and the draw count belong to
        // the walk alone.
        auto& r = k.t.scriptRandom({0.0, 0.999999});
        k.g->triggerAction();  // the walk
        EXPECT_EQ(r.draws, 2);
        EXPECT_EQ(k.g->posX, x - w.h);
        EXPECT_EQ(k.g->posY, y + w.h - 1);
        // A walk must renew the targets even when no keyframe step is due. For gladiator 2 this
        // call is number 4, between the steps at 3 and 6, yet the target follows the new centre.
        EXPECT_EQ(k.kreis(0)->positionsZiel.x, slot(*k.g, k.g->frameNummer, 0).x);
        EXPECT_EQ(k.kreis(0)->positionsZiel.y, slot(*k.g, k.g->frameNummer, 0).y);
    }
}

TEST(Gladiatoren2bis7, AFightShowsTheStartKeyframesSizesThroughAWholeCycle) {
    // scales the start keyframe lists, counted, against those of every other keyframe
    struct Groessen {
        int n;
        std::map<double, int> start, andere;
    };
    // An empty second map means that the other keyframes are not compared, not that they list no
    // sizes.
    for (const Groessen& z :
         {Groessen{2, {{0.05, 6}, {0.09, 5}, {0.14, 2}}, {}},
          Groessen{3, {{0.05, 9}, {0.07, 9}, {0.18, 9}}, {{0.05, 9}, {0.07, 9}, {0.18, 9}}},
          Groessen{4, {{0.05, 8}, {0.07, 8}, {0.09, 4}, {0.1, 4}, {0.18, 5}}, {{0.05, 12}, {0.07, 12}, {0.18, 5}}},
          Groessen{5, {{0.05, 4}, {0.07, 3}, {0.08, 7}, {0.09, 5}, {0.13, 5}, {0.15, 5}, {0.25, 4}},
                   {{0.05, 12}, {0.07, 12}, {0.15, 5}, {0.2, 4}}},
          Groessen{6, {{0.05, 12}, {0.07, 12}, {0.1, 1}, {0.13, 1}, {0.14, 1}, {0.15, 1}, {0.16, 1}, {0.17, 1},
                       {0.18, 1}, {0.19, 1}, {0.25, 1}}, {}},
          Groessen{7, {{0.05, 24}, {0.1, 6}, {0.14, 9}}, {}}}) {
        SCOPED_TRACE(z.n);
        const auto& tab = tabelle(z.n);
        Kampf k(z.n);
        // Steps back from the number the creating call has already advanced. Adding the size first
        // avoids a negative value: gladiator 4 gives (0 + 10 - 1) % 10 = 9, gladiator 2 gives (4 +
        // 13 - 1) % 13 = 3.
        const auto startKf = static_cast<size_t>(k.g->frameNummer + static_cast<int>(tab.size()) - 1) % tab.size();
        auto zaehle = [](const Keyframe& kf) {
            std::map<double, int> r;
            // Scales serve as map keys and are compared exactly, so they are first rounded to
            // hundredths to match the literals above.
            for (const auto& e : kf) r[std::round(e[2] * 100) / 100] += 1;
            return r;
        };
        EXPECT_EQ(zaehle(tab[startKf]), z.start);
        for (size_t kf = 0; kf < tab.size(); ++kf) {
            if (kf == startKf || z.andere.empty()) continue;
            EXPECT_EQ(zaehle(tab[kf]), z.andere) << "keyframe " << kf;
        }
        // Six calls per keyframe cover a full cycle even for gladiator 4, which steps every sixth
        // call. Afterwards the circles must still have the start keyframe's sizes, whatever scales
        // the passed keyframes list.
        for (size_t schritt = 0; schritt < tab.size() * 6; ++schritt) k.g->triggerAction();
        for (size_t i = 0; i < tab[0].size(); ++i)
            EXPECT_DOUBLE_EQ(k.kreis(i)->kreis->currentSkalierung, tab[startKf][i][2]) << "circle " << i;
    }
}

TEST(Gladiator2, RocksBackFromTheStartAndTheLastStepIsAlmostAPause) {
    const auto& tab = Gladiator_2::keyframes();
    // the angle of the line through the two large circles, per keyframe
    std::vector<double> winkel;
    // The bearing of circle 11 seen from circle 12, which depends on the turn alone and not on
    // where the pair stands.
    for (const auto& kf : tab) winkel.push_back(peilung(kf[11][0], kf[11][1], kf[12][0], kf[12][1]));
    // The swing goes from 0 to -30 at the start keyframe 3, over to 30 at keyframe 9 and back to
    // 0. Keyframe 12 thus nearly equals keyframe 0, and the wrap moves a circle by at most 7 px.
    const std::vector<double> soll{0, -10, -20, -30, -20, -10, 0, 10, 20, 30, 20, 10, 0};
    for (size_t k = 0; k < tab.size(); ++k) EXPECT_NEAR(winkel[k], soll[k], 2) << "keyframe " << k;
    for (size_t i = 0; i < tab[0].size(); ++i)
        EXPECT_LE(std::hypot(tab[12][i][0] - tab[0][i][0], tab[12][i][1] - tab[0][i][1]), 7) << "circle " << i;

    Kampf k(2);
    // The fight begins with frameNummer 4, and a step takes three calls: 4 + 9 = 13 wraps to 0.
    for (int call = 1; call <= 3 * 9; ++call) k.g->triggerAction();  // nine more keyframe steps
    ASSERT_EQ(k.g->frameNummer, 0) << "after keyframe 12 comes keyframe 0";
}

TEST(Gladiator3, PausesOneStepAtKeyframeNineAndThenTurnsTwice) {
    const auto& tab = Gladiator_3::keyframes();
    EXPECT_EQ(tab[9], tab[8]);
    // the outer ring turns 36 degrees counter-clockwise per step, 72 from keyframe 9 to 0
    for (size_t kf = 0; kf < tab.size(); ++kf) {
        const size_t nach = (kf + 1) % tab.size();
        // Eight steps of -36, one of 0 and one of -72 add up to -360, so the ring closes its turn
        // in spite of the pause.
        const double soll = kf == 8 ? 0 : kf == 9 ? -72 : -36;
        for (size_t i = 0; i < 9; ++i) {
            const double d = winkelDiff(peilung(tab[nach][i][0], tab[nach][i][1], 0, 10),
                                        peilung(tab[kf][i][0], tab[kf][i][1], 0, 10));
            EXPECT_NEAR(d, soll, 2) << "step " << kf << " circle " << i;
        }
    }
    // the step into keyframe 9 still gives every circle (held ones too) its slot
    Kampf k(3);
    while (k.g->frameNummer != 8) k.g->triggerAction();
    k.kreis(5)->slave = true;
    // Keyframes 8 and 9 are equal, so the old targets would already be right. Overwriting them
    // proves that the step writes them anew, also for the held circle 5.
    for (size_t i = 0; i < 27; ++i) k.kreis(i)->positionsZiel = {0, 0};
    for (int call = 0; call < 3; ++call) k.g->triggerAction();
    ASSERT_EQ(k.g->frameNummer, 9);
    for (size_t i = 0; i < 27; ++i) {
        EXPECT_EQ(k.kreis(i)->positionsZiel.x, slot(*k.g, 8, i).x);
        EXPECT_EQ(k.kreis(i)->positionsZiel.y, slot(*k.g, 8, i).y);
    }
}

TEST(Gladiator3, TheCellAtItsStartingSizeCapturesAMiddleRingCircle) {
    Kampf k(3, true);
    k.t.stepSeconds(1);  // the cell's springs settle
    const auto& o = k.kreis(12);
    // The cell rests at 0.07 as well, so this capture shows that equal size is enough.
    ASSERT_DOUBLE_EQ(o->kreis->currentSkalierung, 0.07);
    neben(*k.gs, o, k.g->posX, k.g->posY);
    k.t.stepFrames(1);
    EXPECT_TRUE(o->slave);
    EXPECT_EQ(k.gs->checkSlaves, 1);
}

TEST(Gladiator4, TurnsClockwiseAboutAPointBelowAndRightOfTheCentre) {
    const auto& tab = Gladiator_4::keyframes();
    EXPECT_EQ(tab[9][4][2], 0.18);
    // Sizes of 0.09 and 0.1 appear in keyframe 9 alone. As that is the start keyframe, these eight
    // circles keep them for the whole fight.
    for (size_t i : {13u, 14u, 15u, 16u}) EXPECT_DOUBLE_EQ(tab[9][i][2], 0.09);
    for (size_t i : {17u, 18u, 20u, 21u}) EXPECT_DOUBLE_EQ(tab[9][i][2], 0.1);
    // a rigid turn of 36 degrees clockwise: the right arm's cap seen from the core
    for (size_t kf = 0; kf < tab.size(); ++kf) {
        const size_t nach = (kf + 1) % tab.size();
        // Both bearings run from circle 4 to circle 13 within one keyframe, so the core's own
        // movement drops out and the pure turn remains.
        const double d = winkelDiff(peilung(tab[nach][13][0], tab[nach][13][1], tab[nach][4][0], tab[nach][4][1]),
                                    peilung(tab[kf][13][0], tab[kf][13][1], tab[kf][4][0], tab[kf][4][1]));
        EXPECT_NEAR(d, 36, 2) << "step " << kf;
    }
    // the core circles the turning point, which lies 20 to 30 px below and right of the centre
    double px = 0, py = 0;
    // Ten positions spaced evenly by 36 degrees on a circle average out to its middle, which is
    // the turning point.
    for (const auto& kf : tab) px += kf[4][0] / 10, py += kf[4][1] / 10;
    EXPECT_GT(px, 0);
    EXPECT_GT(py, 0);
    EXPECT_GE(std::hypot(px, py), 20);
    EXPECT_LE(std::hypot(px, py), 30);
}

TEST(Gladiator5, TurnsBackTheWayItCame) {
    const auto& tab = Gladiator_5::keyframes();
    for (size_t kf = 10; kf <= 17; ++kf)
        for (size_t i = 0; i < tab[kf].size(); ++i) {
            // Keyframe 17 mirrors 1 and 10 mirrors 8, while 0 and 9, the ends of the swing, occur
            // once. Scales are not compared, because the start keyframe 1 lists other sizes than
            // its mirror 17.
            EXPECT_EQ(tab[kf][i][0], tab[18 - kf][i][0]) << kf << " " << i;
            EXPECT_EQ(tab[kf][i][1], tab[18 - kf][i][1]) << kf << " " << i;
        }
    // the core circle 3 turns half a turn counter-clockwise from keyframe 0 to 9, holding at 2-4, 5-6, 8-9
    const std::vector<double> soll{-36, -36, 0, 0, -36, 0, -36, -36, 0};
    // The five turning steps of -36 add up to the half turn of -180.
    for (size_t kf = 0; kf < 9; ++kf)
        EXPECT_NEAR(winkelDiff(peilung(tab[kf + 1][3][0], tab[kf + 1][3][1], 0, 0), peilung(tab[kf][3][0], tab[kf][3][1], 0, 0)),
                    soll[kf], 2)
            << "step " << kf;
}

TEST(Gladiator6, StaysWhereItWasLaidOutAndItsWalkDrawsNothing) {
    Kampf k(6);
    // With nothing scripted, the draw counter alone is of interest. The 30 calls include six walk
    // steps, at 4, 9, 14, 19, 24 and 29, so a draw in any of them would show.
    auto& r = k.t.scriptRandom({});
    for (int call = 1; call <= 30; ++call) {
        k.g->triggerAction();
        EXPECT_EQ(k.g->posX, 0);
        EXPECT_EQ(k.g->posY, 450);
    }
    EXPECT_EQ(r.draws, 0);
    EXPECT_EQ(k.kreis(1)->positionsZiel.x, slot(*k.g, k.g->frameNummer, 1).x) << "targets follow the keyframes only";
}

TEST(Gladiator7, CirclesZeroToSixPulsateFromTheLayOutAndAgainAfterAReplay) {
    Kampf k(7);
    auto pulsierend = [&] {
        std::vector<size_t> r;
        for (size_t i = 0; i < 39; ++i)
            if (k.kreis(i)->kreis->waber) r.push_back(i);
        return r;
    };
    const std::vector<size_t> sieben{0, 1, 2, 3, 4, 5, 6};
    // Read before a single frame has run, so the pulsation was requested during the lay-out or the
    // creating call and not by a later step.
    EXPECT_EQ(pulsierend(), sieben);
    EXPECT_EQ(k.gs->STATS->waberKreise, 7);
    k.t.stepSeconds(0.5);
    EXPECT_LT(k.kreis(3)->kreis->scaleX, 0.1) << "a pulsating 0.1 shrinks";

    // The old circles go before the replay lays out new ones; the array must then hold 39 circles
    // plus entry 0 again, without leftovers.
    k.gs->removeAllKreise();
    k.gs->arena->replayGladiator();
    ASSERT_EQ(k.gs->kreisArray.size(), 40u);
    EXPECT_EQ(pulsierend(), sieben);
}

TEST(Gladiator7, ABumpEndsAPulsationAndTheNextKeyframeStepRestartsIt) {
    // This fight keeps the frame update, since the bump has to come from real contact with the
    // cell.
    Kampf k(7, true);
    const auto& o = k.kreis(3);
    ASSERT_TRUE(o->kreis->waber);
    neben(*k.gs, o, k.g->posX, k.g->posY);
    ASSERT_TRUE(k.t.stepUntil([&] { return !o->kreis->waber; }, 2)) << "the bump ends it";
    // A bump leaves the cell's rest size at 0.07; it neither grows nor shrinks by it.
    EXPECT_DOUBLE_EQ(k.gs->aktiveKreis->currentSkalierung, 0.07);
    // Gladiator 7 makes a keyframe step every second, or 60 frames, so 61 frames are sure to
    // include one.
    EXPECT_TRUE(k.t.stepUntil([&] { return o->kreis->waber; }, 61)) << "within a second";
}

TEST(Gladiator7, HeldCirclesAreNotAskedAndOneCaughtSmallStaysSmall) {
    Kampf k(7);
    // circle 0 caught while its pulsation has it at 0.06: it keeps 0.06 as its size
    auto& kern = *k.kreis(0)->kreis;
    // The small scale has to be set before the bounce, which takes the scale it finds as the
    // circle's new rest size.
    kern.setScale(0.06);
    kern.animate("bounce_absorbed");
    k.kreis(0)->slave = true;
    // The bounce ends circle 3's pulsation first; once held, the circle cannot get it back from a
    // step.
    k.kreis(3)->kreis->animate("bounce");
    k.kreis(3)->slave = true;
    ASSERT_FALSE(kern.waber);
    k.g->triggerAction();
    EXPECT_FALSE(kern.waber) << "a held circle is not asked";
    EXPECT_FALSE(k.kreis(3)->kreis->waber);
    // Circle 1 is free and shows the call was an ordinary step; had it lost its mark, the two
    // checks above would say little.
    EXPECT_TRUE(k.kreis(1)->kreis->waber);

    k.kreis(0)->slave = false;  // released
    k.kreis(3)->slave = false;
    // One call is enough, because gladiator 7 makes a keyframe step on each call.
    k.g->triggerAction();
    EXPECT_TRUE(kern.waber) << "asked again once free";
    EXPECT_TRUE(k.kreis(3)->kreis->waber);
    k.t.stepSeconds(1.5);
    EXPECT_NEAR(kern.scaleX, 0.06, 1e-9) << "at 0.08 or less nothing shows";
    // Circle 3 bounced at its full 0.1 and kept that size, so unlike circle 0 it visibly shrinks
    // again.
    EXPECT_LT(k.kreis(3)->kreis->scaleX, 0.1);
}
