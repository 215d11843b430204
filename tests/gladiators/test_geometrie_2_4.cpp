// Gladiators 2 to 4 as their tables lay them out: a rocking shape, three open
// rings that turn together, and a four-armed cross.
#include <gtest/gtest.h>

#include "GeometrieKit.h"

using namespace geometrie;

TEST(Geometrie2, HalfRingsAboutTwoLargeCirclesRockingAboutAPointLeftOfTheCentre) {
    const auto& t = tabelle(2);
    ASSERT_EQ(t.size(), 13u);
    pruefeGrenzen(2, -159, 165, -112, 115);
    EXPECT_NEAR(reichweite(t, 3), 208, 8) << "farthest body edge";
    const Keyframe& k0 = t[0];
    EXPECT_LE(abstand(Punkt{27, -2}, punkt(k0[11])), 3);
    EXPECT_LE(abstand(Punkt{-71, -2}, punkt(k0[12])), 3);
    // Each half ring is measured about its own large circle, entry 12 on the left and entry 11 on
    // the right, not about the centre of the formation.
    const auto links = abstaende(k0, kreise(0, 4), punkt(k0[12]));
    EXPECT_GE(links.first, 85 - halb);
    EXPECT_LE(links.second, 90 + halb);
    const auto rechts = abstaende(k0, kreise(5, 9), punkt(k0[11]));
    EXPECT_GE(rechts.first, 87 - halb);
    EXPECT_LE(rechts.second, 92 + halb);
    EXPECT_NEAR(abstand(k0[10], k0[11]), 131, 2);
    // the rock: 0, -10, -20, -30, -20, -10, 0, 10, 20, 30, 20, 10, 0 degrees from keyframe 0
    const double winkel[] = {0, -10, -20, -30, -20, -10, 0, 10, 20, 30, 20, 10, 0};
    for (size_t k = 1; k < t.size(); ++k) {
        SCOPED_TRACE("keyframe " + std::to_string(k));
        // Every keyframe is compared with keyframe 0, so winkel holds total angles, not steps, and
        // errors do not add up along the cycle.
        const Bewegung b = starreBewegung(k0, t[k], alle(k0));
        EXPECT_NEAR(b.grad, winkel[k], 2);
        EXPECT_LE(b.abweichung, 6) << "rigid within a few px";
        // Without a real turn the pivot is undefined and rounding alone could put it anywhere, so
        // keyframes 6 and 12, both at 0 degrees, are left out.
        if (std::abs(winkel[k]) >= 10) {
            EXPECT_NEAR(b.drehpunkt.x, -15, 12) << "turns about a point about 15 px left of the centre";
            EXPECT_NEAR(b.drehpunkt.y, 0, 12);
        }
    }
    EXPECT_LE(groessterSprung(t[12], t[0]), 7) << "the step from 12 to 0 is almost a pause";
}

TEST(Geometrie3, ThreeOpenRingsOnNineSpokes) {
    const auto& t = tabelle(3);
    ASSERT_EQ(t.size(), 10u);
    pruefeGrenzen(3, -328, 328, -308, 327);
    struct Ring {
        const char* name;
        size_t erster;
        double nah, fern;
    };
    // Each ring has nine entries in a row, and the same place in each ring belongs to the same
    // spoke.
    const Ring ringe[] = {{"outer", 0, 290, 330}, {"middle", 9, 175, 212}, {"inner", 18, 127, 166}};
    for (size_t k = 0; k < t.size(); ++k) {
        SCOPED_TRACE("keyframe " + std::to_string(k));
        for (const Ring& r : ringe) {
            SCOPED_TRACE(std::string(r.name) + " ring");
            const RingMass m = ringMass(t[k], kreise(r.erster, r.erster + 8));
            // The opening is the one wide step between neighbouring bearings. In keyframe 0 it
            // runs from -108 to -12, 96 degrees, while the other steps are 30 to 37.
            EXPECT_GE(m.luecke, 80);
            EXPECT_LE(m.luecke, 100);
            EXPECT_GE(m.engsterAbstand, 29);
            EXPECT_LE(m.weitesterAbstand, 45);
            EXPECT_GE(m.nah, r.nah - halb);
            EXPECT_LE(m.fern, r.fern + halb);
        }
        for (size_t i = 0; i < 9; ++i) {  // a spoke: the same bearing in every ring
            EXPECT_LE(std::abs(winkelVon(peilung(t[k][i]), peilung(t[k][9 + i]))), 10) << "spoke " << i;
            EXPECT_LE(std::abs(winkelVon(peilung(t[k][i]), peilung(t[k][18 + i]))), 10) << "spoke " << i;
        }
    }
    const double peilungen0[] = {-176, -145, -108, -12, 18, 48, 82, 115, 150};
    // i % 9 reuses the nine bearings for all three rings.
    for (size_t i = 0; i < 27; ++i)
        EXPECT_LE(std::abs(winkelVon(peilungen0[i % 9], peilung(t[0][i]))), 10) << "keyframe 0, circle " << i;
    // The farthest body edge, about 420 px: as far as the outer ring reaches
    // within the bounds over its turn. No farther than 330 px, the ring cannot
    // reach "about 429" (330 + 92 = 422), so the ring distances and the bounds
    // hold and the edge is held from below.
    EXPECT_GE(reichweite(t, 0), 420 - 2);
    EXPECT_LE(reichweite(t, 0), 330 + koerperRadius(0.18) + halb);
}

TEST(Geometrie3, TurnsRigidly36DegreesCounterClockwiseWithAPauseAtKeyframe9) {
    const auto& t = tabelle(3);
    for (size_t k = 0; k < t.size(); ++k) {
        const size_t n = (k + 1) % t.size();
        SCOPED_TRACE("step " + std::to_string(k) + " to " + std::to_string(n));
        const Bewegung b = starreBewegung(t[k], t[n], alle(t[k]));
        // The pause is checked as no movement at all and then skipped, since two equal keyframes
        // have no pivot to measure.
        if (k == 8) {
            EXPECT_LE(groessterSprung(t[k], t[n]), 0) << "keyframe 9 is keyframe 8";
            continue;
        }
        // Eight steps of -36 make -288 and the pause adds nothing, so the step from 9 back to 0
        // must turn -72 to complete the circle.
        EXPECT_NEAR(b.grad, k == 9 ? -72 : -36, 1.5);
        EXPECT_LE(b.abweichung, 5);
        EXPECT_LE(abstand(b.drehpunkt), 20) << "turns about a point near the centre";
    }
}

TEST(Geometrie4, AFourArmedCrossTurning36DegreesClockwise) {
    const auto& t = tabelle(4);
    ASSERT_EQ(t.size(), 10u);
    pruefeGrenzen(4, -430, 475, -423, 449);
    EXPECT_NEAR(reichweite(t, 9), 521, 10) << "farthest body edge";
    const Keyframe& k0 = t[0];
    EXPECT_LE(abstand(k0[4]), 5) << "the 0.18 core at the centre";
    struct Arm {
        size_t ende;
        double dx, dy;
    };
    const Arm arme[] = {{1, 361, 0}, {2, 0, -262}, {3, 0, 305}, {6, -302, 0}};
    // The arms differ in length, from 262 to 361 px, so the cross only matches itself again after
    // a full turn.
    for (const Arm& a : arme) EXPECT_LE(abstand(Punkt{a.dx, a.dy}, punkt(k0[a.ende])), 8) << "arm end " << a.ende;
    // Entries 13 to 16 lie beyond the four arm ends checked above, which reach 361 px at most.
    const auto kappen = abstaende(k0, kreise(13, 16));
    EXPECT_GE(kappen.first, 375 - halb);
    EXPECT_LE(kappen.second, 475 + halb);
    for (size_t k = 0; k < t.size(); ++k) {
        const size_t n = (k + 1) % t.size();
        SCOPED_TRACE("step " + std::to_string(k) + " to " + std::to_string(n));
        // Ten steps of 36 degrees fill the circle, so the step over the wrap is held to the same
        // angle as the rest and there is no pause.
        const Bewegung b = starreBewegung(t[k], t[n], alle(t[k]));
        EXPECT_NEAR(b.grad, 36, 2);
        EXPECT_LE(b.abweichung, 6);
        // The pivot is not the core, which starts at the centre. The core therefore circles the
        // pivot too, and half a turn later, at keyframe 5, it is about twice the pivot's distance
        // from the centre.
        const double d = abstand(b.drehpunkt);
        EXPECT_GE(d, 20 - 5);
        EXPECT_LE(d, 30 + 5);
        EXPECT_GT(b.drehpunkt.x, 0) << "right of the centre";
        EXPECT_GT(b.drehpunkt.y, 0) << "below the centre";
    }
}
