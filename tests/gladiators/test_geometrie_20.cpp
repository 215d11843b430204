// Gladiator 20's formation as its table lays it out: a core and two rings that
// swap places at every keyframe and turn in opposite senses.
#include <gtest/gtest.h>

#include "GeometrieKit.h"
#include "GladiatorData.h"
#include "IconKit.h"

using namespace geometrie;

namespace {
// Both ends of a kreise range count, so this is the 14 entries 0 to 13, the next range holds the
// 18 entries 14 to 31, and the core follows as entry 32.
const std::vector<size_t> klein = kreise(0, 13);  // 0.11
const std::vector<size_t> gross = kreise(14, 31); // 0.15
}  // namespace

TEST(Geometrie20, OffsetsStayWithinTheirBounds) {
    const auto& t = tabelle(20);
    ASSERT_EQ(t.size(), 24u);
    const Grenzen g = mittenGrenzen(t);
    EXPECT_GE(g.minX, -483);
    EXPECT_LE(g.maxX, 479);
    EXPECT_GE(g.minY, -479);
    EXPECT_LE(g.maxY, 488);
    // The box bounds only cap the figure. This check works both ways, so a figure that shrank
    // would fail here too.
    const double fern = fernsterKreis(t);
    EXPECT_NEAR(fern, 491, 2) << "largest distance from the centre";
}

TEST(Geometrie20, RingsSwapPlacesAndBulgeTowardsTheCell) {
    const auto& t = tabelle(20);
    EXPECT_EQ(t[0][32], (KeyframeEintrag{-10, 0, 0.28}));
    // Entry 0 shows the swap in numbers: it stands about 217 px out here and about 317 px out at
    // keyframe 1, where entry 14 has come in to about 192 px.
    EXPECT_EQ(t[0][0], (KeyframeEintrag{-125, -177, 0.11}));
    EXPECT_EQ(t[0][7], (KeyframeEintrag{-24, 331, 0.11}));
    EXPECT_EQ(t[0][27], (KeyframeEintrag{-30, 488, 0.15}));
    EXPECT_EQ(t[1][0], (KeyframeEintrag{-193, -251, 0.11}));
    EXPECT_EQ(t[1][14], (KeyframeEintrag{-126, -145, 0.15}));
    const std::vector<size_t> kleineBeule = {7, 8, 13}, grosseBeule = kreise(24, 28);
    for (size_t k = 0; k < t.size(); ++k) {
        SCOPED_TRACE("keyframe " + std::to_string(k));
        EXPECT_EQ(t[k][32], t[0][32]) << "the core stands still";
        // 24 is even, so the alternation also holds over the wrap from keyframe 23 to 0.
        if (k % 2 == 0) {
            std::vector<size_t> innen, aussen;
            // The bulge entries have to leave the inner group, or their distances of up to 332 px
            // would break its limit of 232.
            for (size_t i : klein) (std::count(kleineBeule.begin(), kleineBeule.end(), i) ? aussen : innen).push_back(i);
            auto [n1, f1] = abstaende(t[k], innen);
            auto [n2, f2] = abstaende(t[k], kleineBeule);
            EXPECT_GE(n1, 188 - 2); EXPECT_LE(f1, 232 + 2);
            EXPECT_GE(n2, 260 - 2); EXPECT_LE(f2, 332 + 2);
            std::vector<size_t> ring;
            for (size_t i : gross)
                if (i < 24 || i > 28) ring.push_back(i);
            auto [n3, f3] = abstaende(t[k], ring);
            auto [n4, f4] = abstaende(t[k], grosseBeule);
            EXPECT_GE(n3, 331 - 2); EXPECT_LE(f3, 381 + 2);
            EXPECT_GE(n4, 422 - 2); EXPECT_LE(f4, 491);
        } else {
            // At odd keyframes neither ring is split: bulge entries must keep the same distances
            // as the rest of their ring.
            auto [n1, f1] = abstaende(t[k], klein);
            auto [n2, f2] = abstaende(t[k], gross);
            EXPECT_GE(n1, 315 - 2); EXPECT_LE(f1, 371 + 2);
            EXPECT_GE(n2, 176 - 2); EXPECT_LE(f2, 227 + 2);
        }
    }
    // Bearings run clockwise from the right with y pointing down, so 90 is straight down. Entry 27
    // at (-30, 488) stands at about 93.5 degrees.
    for (size_t i = 24; i <= 28; ++i) {  // at keyframe 0 the bulge points down, towards the cell
        EXPECT_GE(peilung(t[0][i]), 78 - 1) << i;
        EXPECT_LE(peilung(t[0][i]), 144 + 1) << i;
    }
}

TEST(Geometrie20, EachRingTurnsOnceACycleTheOtherWayToTheOther) {
    const auto& t = tabelle(20);
    for (size_t k = 0; k < t.size(); ++k) {
        SCOPED_TRACE("keyframe " + std::to_string(k));
        // Two keyframes on, a ring is back at its own distance from the centre, so the turn is
        // measured between like shapes.
        const size_t n = (k + 2) % t.size();
        // A step is 360 / 23, about 15.7 degrees, so 23 steps fill the circle and the step from 23
        // to 0 adds none. From 22 to 0 and from 23 to 1 only one turning step counts.
        const double erwartet = k >= 22 ? 360.0 / 23 : 2 * 360.0 / 23;  // the spans over the wrap turn half as far
        const Drehung a = drehung(t[k], t[n], klein), b = drehung(t[k], t[n], gross);
        EXPECT_NEAR(a.grad, -erwartet, 1.5) << "the 0.11 ring counter-clockwise";
        EXPECT_NEAR(b.grad, erwartet, 1.5) << "the 0.15 ring clockwise";
        EXPECT_LE(a.abweichung, 14);
        EXPECT_LE(b.abweichung, 14);
    }
}

TEST(Geometrie20, IconIsKeyframeZeroWithinItsCircle) {
    const GladiatorData d;
    ASSERT_EQ(d.dna(20), tabelle(20)[0]);
    const double r = icon_test::reichweite(20);
    EXPECT_GE(r, 486);
    EXPECT_LE(r, 630);
    // With false as the second argument the reach is taken before the shift.
    EXPECT_LT(r, icon_test::reichweite(20, false)) << "the shift moves the icon towards the centre";
}
