// Gladiators 16 and 17 as their tables lay them out: a crescent that changes
// between two poses while it circles the centre, and five rings about the
// centre that turn in opposite senses.
#include <gtest/gtest.h>

#include <array>

#include "GeometrieKit.h"
#include "GladiatorData.h"
#include "IconKit.h"

using namespace geometrie;

namespace {
constexpr double schritt = 360.0 / 33;

// Keyframe k turned back to keyframe 0's orientation: k steps clockwise about the pivot.
Keyframe zurueck(const Keyframe& k, double grad, Punkt pivot) {
    Keyframe r = k;
    const double w = grad * M_PI / 180;
    for (auto& e : r) {
        const double x = e[0] - pivot.x, y = e[1] - pivot.y;
        e[0] = pivot.x + x * std::cos(w) - y * std::sin(w), e[1] = pivot.y + x * std::sin(w) + y * std::cos(w);
    }
    return r;
}

const Punkt pivot16{3, -1};
}  // namespace

TEST(Geometrie16, EveryKeyframeIsPoseAOrBTurnedCounterClockwiseAboutThePivot) {
    const auto& t = tabelle(16);
    ASSERT_EQ(t.size(), 34u);
    pruefeGrenzen(16, -655, 675, -678, 665);
    for (const auto& k : t) {
        const auto a = abstaende(k, alle(k));
        EXPECT_GE(a.first, 299 - halb);
        EXPECT_LE(a.second, 686 + halb);
    }
    const Keyframe poseA = t[0], poseB = zurueck(t[3], 3 * schritt, pivot16);
    for (size_t k = 0; k < 33; ++k) {
        SCOPED_TRACE("keyframe " + std::to_string(k));
        const Keyframe& pose = k % 4 < 2 ? poseA : poseB;  // A, A, B, B
        const Keyframe gedreht = zurueck(pose, -double(k) * schritt, pivot16);
        for (size_t i = 0; i < 41; ++i) EXPECT_LE(abstand(gedreht[i], t[k][i]), 4) << "circle " << i;
    }
    EXPECT_EQ(t[33], t[0]) << "one second of standstill per turn";

    // pose A in keyframe 0 and pose B in the start keyframe, as listed
    struct Zeile {
        size_t i;
        double ax, ay, bx, by;
    };
    const Zeile zeilen[] = {{0, -466, -64, -479, 220}, {1, -200, -440, -299, -200}, {2, -329, -175, -407, 53},
                            {5, -536, 123, -438, 429}, {9, -439, -264, -538, 62},   {14, -443, 263, -264, 472},
                            {24, -306, -373, -448, -68}, {29, -302, 357, -67, 412}, {34, -371, 141, -322, 343}};
    for (const Zeile& z : zeilen) {
        EXPECT_EQ(punkt(t[0][z.i]).x, z.ax) << z.i;
        EXPECT_EQ(punkt(t[0][z.i]).y, z.ay) << z.i;
        EXPECT_EQ(punkt(t[3][z.i]).x, z.bx) << z.i;
        EXPECT_EQ(punkt(t[3][z.i]).y, z.by) << z.i;
    }
}

TEST(Geometrie16, TheTwoPosesOfTheCrescent) {
    const auto& t = tabelle(16);
    const Keyframe poseA = t[0], poseB = zurueck(t[3], 3 * schritt, pivot16);
    const std::vector<size_t> grosse = {0, 5, 9, 14, 24, 29, 34};  // 0.13 to 0.25
    struct Pose {
        const char* name;
        const Keyframe& k;
        double schwerpunkt, vonGrad, bisGrad;
    };
    for (const Pose& p : {Pose{"A", poseA, 360, 102, 262}, Pose{"B", poseB, 376, 99, 269}}) {
        SCOPED_TRACE(std::string("pose ") + p.name);
        const Punkt m = schwerpunkt(p.k, alle(p.k));
        EXPECT_NEAR(abstand(m), p.schwerpunkt, 3) << "its mean point";
        EXPECT_LE(std::abs(winkelVon(181, peilung(m))), 6) << "to the left of the centre";
        double von = 360, bis = 0;
        for (const auto& e : p.k) {
            const double b = peilung(e) < 0 ? peilung(e) + 360 : peilung(e);
            von = std::min(von, b), bis = std::max(bis, b);
        }
        EXPECT_NEAR(von, p.vonGrad, 3) << "the span's horn";
        EXPECT_NEAR(bis, p.bisGrad, 3) << "the span's other horn";
        // the big circles lie along the middle, circle 0 at its very middle
        const double mitte = (von + bis) / 2;
        EXPECT_LE(std::abs(winkelVon(mitte, peilung(p.k[0]))), 15);
        for (size_t i : grosse) EXPECT_LE(std::abs(winkelVon(mitte, peilung(p.k[i]))), (bis - von) / 2 - 15) << i;
    }
    const auto a = abstaende(poseA, alle(poseA));
    EXPECT_GE(a.first, 299 - halb);
    EXPECT_LE(a.second, 615 + halb);
    // pose B: its middle pushed out to 390 to 680 px, its horns curled in to 310 to 350 px
    std::vector<size_t> nachBogen = alle(poseB);
    auto bogen = [&](size_t i) { return peilung(poseB[i]) < 0 ? peilung(poseB[i]) + 360 : peilung(poseB[i]); };
    std::sort(nachBogen.begin(), nachBogen.end(), [&](size_t x, size_t y) { return bogen(x) < bogen(y); });
    for (size_t h : {nachBogen.front(), nachBogen.back()}) {
        EXPECT_GE(abstand(poseB[h]), 310 - halb) << "horn " << h;
        EXPECT_LE(abstand(poseB[h]), 350 + halb) << "horn " << h;
    }
    EXPECT_LE(abstaende(poseB, alle(poseB)).second, 680 + halb);
    EXPECT_GE(abstand(poseB[0]), 390 - halb);

    // the start keyframe: pose B turned 32.7 degrees, its mean point 376 px out to the lower left
    const Punkt m3 = schwerpunkt(t[3], alle(t[3]));
    EXPECT_NEAR(abstand(m3), 376, 3);
    EXPECT_LE(std::abs(winkelVon(149, peilung(m3))), 6);
}

TEST(Geometrie16, IconIsTheStartKeyframe) {
    const GladiatorData d;
    EXPECT_EQ(d.dna(16), tabelle(16)[3]);
    const double r = icon_test::reichweite(16);
    EXPECT_GE(r, 486);
    EXPECT_LE(r, 630);
}

TEST(Geometrie17, FiveRingsTurningInOppositeSensesAboutTheirPivots) {
    const auto& t = tabelle(17);
    ASSERT_EQ(t.size(), 33u);
    pruefeGrenzen(17, -632, 634, -633, 634);
    for (const auto& k : t) EXPECT_EQ(groessen(k), (std::map<double, int>{{0.1, 30}, {0.13, 36}}));
    struct Ring {
        size_t von, bis;
        double nah, fern;       // from the centre in keyframe 0
        double abstandGrad;     // between neighbours
        double luecke, lueckeBei;  // the opening (or ring 2's empty place), and its bearing (0: none)
        int sinn;               // +1 clockwise
        Punkt pivot;
    };
    const Ring ringe[] = {
        {29, 36, 151 - 6, 151 + 6, 38, 97, 186, +1, {17, -1}}, {4, 6, 258, 268, 90, 180, 180, +1, {-3, 0}},
        {7, 28, 379 - 6, 379 + 6, 15, 46, 179, -1, {13, 0}},   {0, 3, 491, 498, 90, 0, 0, +1, {-3, 0}},
        {37, 65, 624, 634, 12, 25, 177, -1, {2, 0}},
    };
    for (const Ring& r : ringe) {
        SCOPED_TRACE("ring of circles " + std::to_string(r.von) + " to " + std::to_string(r.bis));
        const std::vector<size_t> ring = kreise(r.von, r.bis);
        const RingMass m = ringMass(t[0], ring);
        EXPECT_GE(m.nah, r.nah - halb);
        EXPECT_LE(m.fern, r.fern + halb);
        std::vector<double> w = ringWinkel(t[0], ring);
        std::sort(w.begin(), w.end());
        if (r.luecke > 0) {
            EXPECT_NEAR(m.luecke, r.luecke, 5) << "the opening";
            w.pop_back();
            // the opening's middle: between the two circles on either side of the largest gap
            std::vector<double> b;
            for (size_t i : ring) b.push_back(peilung(t[0][i]));
            std::sort(b.begin(), b.end());
            double mitte = 0, groesste = 0;
            for (size_t i = 0; i < b.size(); ++i) {
                const double bis = i + 1 < b.size() ? b[i + 1] : b[0] + 360;
                if (bis - b[i] > groesste) groesste = bis - b[i], mitte = b[i] + (bis - b[i]) / 2;
            }
            EXPECT_LE(std::abs(winkelVon(r.lueckeBei, mitte)), 6) << "the opening faces the left";
        }
        for (double x : w) EXPECT_NEAR(x, r.abstandGrad, r.abstandGrad < 20 ? 3 : 8) << "neighbours";
        // keyframe k is keyframe 0 turned by k x 360/33 in the ring's sense about its pivot, 32 -> 0 included
        for (size_t k = 0; k < 33; ++k) {
            const Keyframe gedreht = zurueck(t[0], r.sinn * double(k) * schritt, r.pivot);
            for (size_t i : ring) EXPECT_LE(abstand(gedreht[i], t[k][i]), 3) << "keyframe " << k << ", circle " << i;
        }
    }
    // listed rows
    struct Zeile {
        size_t k, i;
        double dx, dy;
    };
    for (const Zeile& z : {Zeile{0, 0, 343, -361}, Zeile{1, 0, 404, -289}, Zeile{0, 4, 6, -268}, Zeile{0, 7, -147, -352},
                           Zeile{0, 29, -87, -124}, Zeile{0, 37, -617, -104}}) {
        EXPECT_NEAR(punkt(t[z.k][z.i]).x, z.dx, 1) << z.k << "/" << z.i;
        EXPECT_NEAR(punkt(t[z.k][z.i]).y, z.dy, 1) << z.k << "/" << z.i;
    }
}

TEST(Geometrie17, IconIsKeyframe0) {
    const GladiatorData d;
    EXPECT_EQ(d.dna(17), tabelle(17)[0]);
    const double r = icon_test::reichweite(17);
    EXPECT_GE(r, 486);
    EXPECT_LE(r, 630);
}
