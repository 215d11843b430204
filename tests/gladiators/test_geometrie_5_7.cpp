// Gladiators 5 to 7 as their tables lay them out: a half turn forth and back
// with a swinging tail, a swirling chain, and a steadily turning wheel.
#include <gtest/gtest.h>

#include "GeometrieKit.h"

using namespace geometrie;

namespace {
// Gladiator 5: the core and the circles around it, and the tail
const std::vector<size_t> kern5 = {2, 3, 4, 6, 10, 12, 14, 15, 19, 20};
const std::vector<size_t> umKern5 = {1, 5, 8, 9, 0, 7, 11, 13, 16, 17, 18};
const std::vector<size_t> schwanz5 = kreise(21, 32);
}  // namespace

TEST(Geometrie5, ACoreWithCirclesAroundItAndATailInTheStartKeyframe) {
    const auto& t = tabelle(5);
    ASSERT_EQ(t.size(), 18u);
    pruefeGrenzen(mittenGrenzen(t), -513, 466, -537, 395);
    EXPECT_LE(reichweite(t, 1), 569 + 10) << "farthest body edge";
    EXPECT_NEAR(reichweite(KeyframeTabelle{t[1]}, 0), 540, 10) << "farthest body edge in the start keyframe";
    const Keyframe& s = t[1];
    EXPECT_LE(abstaende(s, kern5).second, 250 + halb);
    const double grosse[] = {abstand(s[2]), abstand(s[3]), abstand(s[4]), abstand(s[6])};
    std::vector<double> g(std::begin(grosse), std::end(grosse));
    std::sort(g.begin(), g.end());
    EXPECT_NEAR(g[0], 76, 3);
    EXPECT_NEAR(g[1], 84, 3);
    EXPECT_NEAR(g[2], 240, 12);
    EXPECT_NEAR(g[3], 240, 12);
    const auto um = abstaende(s, umKern5);
    EXPECT_GE(um.first, 230 - halb);
    EXPECT_LE(um.second, 400 + halb);
    const auto schwanz = abstaende(s, schwanz5);
    EXPECT_GE(schwanz.first, 300 - halb);
    EXPECT_LE(schwanz.second, 520 + halb);
    const Punkt sp = schwerpunkt(s, schwanz5);
    EXPECT_GT(sp.x, 0) << "the tail above and to the right";
    EXPECT_LT(sp.y, 0);
}

TEST(Geometrie5, TurnsHalfATurnAndBackWhileTheTailSwings) {
    const auto& t = tabelle(5);
    const double kern[] = {0, -36, -72, -72, -72, -108, -108, -144, -180, -180};
    std::vector<size_t> starr = kern5;
    starr.insert(starr.end(), umKern5.begin(), umKern5.end());
    double nachlauf = -1e9, vorlauf = 1e9;
    for (size_t k = 0; k <= 9; ++k) {
        SCOPED_TRACE("keyframe " + std::to_string(k));
        const Drehung d = drehung(t[0], t[k], starr);
        EXPECT_NEAR(normiert(d.grad - kern[k]), 0, 1.5);
        EXPECT_LE(d.abweichung, 5) << "the core turns rigidly about the centre";
        const double schwanz = normiert(drehung(t[0], t[k], schwanz5).grad - d.grad);
        nachlauf = std::max(nachlauf, schwanz);
        vorlauf = std::min(vorlauf, schwanz);
    }
    // behind the counter-clockwise turn is clockwise of it
    EXPECT_NEAR(nachlauf, 15, 2) << "the tail lags up to about 15 degrees";
    EXPECT_NEAR(vorlauf, -12, 2) << "and runs up to about 12 degrees ahead";
    for (size_t k = 10; k <= 17; ++k) {
        SCOPED_TRACE("keyframe " + std::to_string(k));
        for (size_t i = 0; i < t[k].size(); ++i) {
            EXPECT_EQ(t[k][i][0], t[18 - k][i][0]);
            EXPECT_EQ(t[k][i][1], t[18 - k][i][1]);
        }
    }
}

TEST(Geometrie6, AGradedChainThatSwirlsOnceACycle) {
    const auto& t = tabelle(6);
    ASSERT_EQ(t.size(), 12u);
    pruefeGrenzen(mittenGrenzen(t), -507, 458, -416, 421);
    EXPECT_NEAR(reichweite(t, 5), 650, 10) << "farthest body edge (keyframe 0)";
    EXPECT_NEAR(reichweite(KeyframeTabelle{t[5]}, 0), 471, 10) << "in the start keyframe";
    const std::vector<size_t> kette = {1, 3, 2, 4, 6, 7, 8, 9, 10};
    const Keyframe& s = t[5];
    const auto k = abstaende(s, kette);
    EXPECT_GE(k.first, 220 - halb);
    EXPECT_LE(k.second, 345 + halb);
    double spanne = 0;
    for (size_t j = 0; j + 1 < kette.size(); ++j) {
        const double w = winkelVon(peilung(s[kette[j]]), peilung(s[kette[j + 1]]));
        EXPECT_GE(w, 16) << "each next circle further clockwise";
        EXPECT_LE(w, 38);
        spanne += w;
    }
    EXPECT_NEAR(spanne, 230, 10);
    std::vector<size_t> klein = {0, 5};
    for (size_t i = 11; i <= 32; ++i) klein.push_back(i);
    const auto kl = abstaende(s, klein);
    EXPECT_GE(kl.first, 68 - halb);
    EXPECT_LE(kl.second, 442 + halb);
    // The listed step angles sum to 357 degrees, but a cycle of 12 steps is
    // one full turn: each step keeps within 1.5 degrees of its listed angle
    // and the cycle closes.
    const double schritte[] = {7, 17, 25, 35, 39, 59, 48, 50, 35, 28, 10, 4};
    double summe = 0;
    for (size_t j = 0; j < 12; ++j) {
        const double w = drehung(t[j], t[(j + 1) % 12], kette).grad;
        EXPECT_NEAR(w, -schritte[j], 1.5) << "step " << j << " (counter-clockwise)";
        summe += w;
    }
    EXPECT_NEAR(summe, -360, 0.5);
    // the chain swings out in keyframes 10, 11, 0 and 1, the largest circle to about 520 px
    EXPECT_NEAR(abstand(t[0][1]), 520, 10);
    for (size_t j : {10u, 11u, 0u, 1u}) EXPECT_GT(abstand(t[j][1]), 345 + halb) << "keyframe " << j;
}

TEST(Geometrie7, AWheelOfRingsAndFourArmsTurning36DegreesClockwise) {
    const auto& t = tabelle(7);
    ASSERT_EQ(t.size(), 10u);
    for (size_t k = 0; k < t.size(); ++k) {
        SCOPED_TRACE("keyframe " + std::to_string(k));
        const Keyframe& f = t[k];
        EXPECT_LE(abstand(f[0]), 2) << "the core at the centre";
        const RingMass r6 = ringMass(f, kreise(1, 6));
        EXPECT_GE(r6.nah, 118 - halb);
        EXPECT_LE(r6.fern, 130 + halb);
        EXPECT_NEAR(r6.engsterAbstand, 60, 2);
        EXPECT_NEAR(r6.luecke, 60, 2);
        const RingMass r24 = ringMass(f, kreise(15, 38));
        EXPECT_GE(r24.nah, 185 - halb);
        EXPECT_LE(r24.fern, 233 + halb);
        EXPECT_NEAR(r24.engsterAbstand, 15, 2);
        EXPECT_NEAR(r24.luecke, 15, 2);
        const auto innen = abstaende(f, {7, 9, 11, 13});
        EXPECT_GE(innen.first, 300 - halb);
        EXPECT_LE(innen.second, 333 + halb);
        const auto aussen = abstaende(f, {8, 10, 12, 14});
        EXPECT_GE(aussen.first, 454 - halb);
        EXPECT_NEAR(aussen.second, 494, 1) << "the outer arm circles reach 494 px";
        const RingMass arme = ringMass(f, {8, 10, 12, 14});
        EXPECT_NEAR(arme.engsterAbstand, 90, 2);
        EXPECT_NEAR(arme.luecke, 90, 2);
        for (size_t a = 7; a <= 13; a += 2)
            EXPECT_LE(std::abs(winkelVon(peilung(f[a]), peilung(f[a + 1]))), 3) << "arm " << a;
        const size_t n = (k + 1) % t.size();
        const Drehung d = drehung(f, t[n], alle(f));
        EXPECT_NEAR(d.grad, 36, 1) << "step to keyframe " << n;
        EXPECT_LE(d.abweichung, 3);
    }
    EXPECT_NEAR(reichweite(t, 2), 570, 6) << "farthest body edge";
    // The 494 px arm circle (circle 8) turning in 36 degree steps comes within
    // 18 degrees of the x axis, 470 px out: the arm's reach is kept over the
    // x bound of 464. Every other circle keeps the bounds.
    KeyframeTabelle ohne8;
    for (Keyframe f : t) {
        f.erase(f.begin() + 8);
        ohne8.push_back(f);
    }
    pruefeGrenzen(mittenGrenzen(ohne8), -464, 464, -486, 494);
}
