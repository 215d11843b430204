// Gladiator 18 as its table lays it out: a core, a triangle overlapping its
// edge, and three curled arms sweeping round it in strokes of six keyframes.
#include <gtest/gtest.h>

#include "GeometrieKit.h"
#include "GladiatorData.h"
#include "IconKit.h"

using namespace geometrie;

namespace {
constexpr double schritt = 360.0 / 23;
const size_t armAnfang[3] = {4, 14, 24};
std::vector<size_t> arm(size_t a) { return kreise(armAnfang[a], armAnfang[a] + 9); }
std::vector<size_t> alleArme() { return kreise(4, 33); }
}  // namespace

TEST(Geometrie18, CoreTriangleAndHiddenCompanions) {
    const auto& t = tabelle(18);
    ASSERT_EQ(t.size(), 24u);
    EXPECT_EQ(groessen(t[0]), (std::map<double, int>{{0.07, 18}, {0.13, 15}, {0.23, 3}, {0.35, 1}}));
    const double kernRand = koerperRadius(0.35);
    for (size_t k = 0; k < t.size(); ++k) {
        SCOPED_TRACE("keyframe " + std::to_string(k));
        EXPECT_LE(abstand(t[k][0]), 1) << "the core at the centre";
        const auto d = abstaende(t[k], {1, 2, 3});
        EXPECT_GE(d.first, 125 - halb);
        EXPECT_LE(d.second, 143 + halb);
        EXPECT_LT(d.first - koerperRadius(0.23), kernRand) << "overlapping the core's edge";
        const auto b = abstaende(t[k], {34, 35, 36});
        EXPECT_GE(b.first, 103 - halb);
        EXPECT_LE(b.second, 127 + halb);
        struct Paar {
            size_t gross, begleiter;
            double nah, fern;
        };
        for (const Paar& p : {Paar{1, 34, 3, 4}, Paar{2, 35, 17, 30}, Paar{3, 36, 29, 38}}) {
            const double a = abstand(t[k][p.gross], t[k][p.begleiter]);
            EXPECT_GE(a, p.nah - 1) << p.begleiter;
            EXPECT_LE(a, p.fern + 1) << p.begleiter;
            EXPECT_LE(a + koerperRadius(0.13), koerperRadius(0.23)) << "hidden inside its 0.23 circle";
        }
    }
    const double peilungen0[] = {-25, -151, 122};
    for (size_t i = 0; i < 3; ++i) EXPECT_LE(std::abs(winkelVon(peilungen0[i], peilung(t[0][1 + i]))), 3) << 1 + i;
    // the triangle turns rigidly counter-clockwise by 360/23 a keyframe, and not at all from 23 to 0;
    // in keyframes 5, 11, 17 and 23 circle 2 lies about 10 px further in, circle 3 about 25 degrees further on
    for (size_t k = 0; k < t.size(); ++k) {
        SCOPED_TRACE("keyframe " + std::to_string(k));
        const bool abweichend = k % 6 == 5;
        const double soll = -double(k) * schritt;
        EXPECT_LE(std::abs(winkelVon(soll, drehung(t[0], t[k], {1, 34, 35, 36}).grad)), 1);
        EXPECT_LE(std::abs(winkelVon(soll, peilung(t[k][2]) - peilung(t[0][2]))), 1);
        EXPECT_NEAR(abstand(t[k][2]), abstand(t[0][2]) - (abweichend ? 10 : 0), 2);
        EXPECT_LE(std::abs(winkelVon(soll - (abweichend ? 25 : 0), peilung(t[k][3]) - peilung(t[0][3]))), 2);
    }
    for (size_t i : {1, 34, 35, 36}) EXPECT_LE(abstand(t[23][i], t[0][i]), 1) << "23 to 0: no turn, circle " << i;
    // listed rows
    struct Zeile {
        size_t k, i;
        double dx, dy;
    };
    for (const Zeile& z : {Zeile{0, 0, 0, 0}, Zeile{0, 1, 115, -54}, Zeile{0, 34, 113, -57}, Zeile{0, 8, 219, -69},
                           Zeile{0, 13, 529, 0}, Zeile{1, 1, 96, -83}, Zeile{5, 3, 121, 41}}) {
        EXPECT_NEAR(t[z.k][z.i][0], z.dx, 1) << z.k << "/" << z.i;
        EXPECT_NEAR(t[z.k][z.i][1], z.dy, 1) << z.k << "/" << z.i;
    }
}

TEST(Geometrie18, ThreeCurledArmsSweepInStrokes) {
    const auto& t = tabelle(18);
    // keyframe 0: where the arms lie
    const double von[3] = {-17, -146, 114}, bis[3] = {43, -87, 168};
    for (size_t a = 0; a < 3; ++a) {
        SCOPED_TRACE("arm " + std::to_string(a));
        double lo = 1e9, hi = -1e9;
        for (size_t i : arm(a)) {
            const double b = winkelVon(von[a], peilung(t[0][i]));
            lo = std::min(lo, b), hi = std::max(hi, b);
        }
        EXPECT_NEAR(lo, 0, 6);
        EXPECT_NEAR(hi, bis[a] - von[a], 6);
        const auto d = abstaende(t[0], arm(a));
        EXPECT_NEAR(d.first, 228, 5);
        EXPECT_NEAR(d.second, 545, 5);
    }
    // a stroke of six: advances of the arms, and how far out their ends reach
    const double vorschub[6] = {19.5, 19, 29, 4.3, 5.7, 16.5};
    const double aussen[6] = {545, 574, 554, 610, 589, 632};
    for (size_t k = 0; k < t.size(); ++k) {
        SCOPED_TRACE("keyframe " + std::to_string(k));
        const size_t n = (k + 1) % t.size();
        const double ccw = -drehung(t[k], t[n], alleArme()).grad;
        EXPECT_NEAR(ccw, k == 23 ? 1 : vorschub[k % 6], 1.5) << "the arms' advance to keyframe " << n;
        for (size_t a = 0; a < 3; ++a) {
            const auto d = abstaende(t[k], arm(a));
            EXPECT_NEAR(d.second, aussen[k % 6], 5) << "arm " << a << "'s outer end";
            EXPECT_GE(d.first, 220 - halb);
            EXPECT_LE(d.first, 232 + halb);
            // the four 0.13 circles: the spine, bending clockwise as it goes out; in keyframe 0 from about 230 to about 480 px
            const size_t innen = armAnfang[a] + 4, aussenSpine = armAnfang[a] + 1;
            if (k == 0) {
                EXPECT_NEAR(abstand(t[k][innen]), 230, 10);
                EXPECT_NEAR(abstand(t[k][aussenSpine]), 480, 10);
            }
            const double biegung = winkelVon(peilung(t[k][innen]), peilung(t[k][aussenSpine]));
            EXPECT_GE(biegung, 36);
            EXPECT_LE(biegung, 42);
        }
    }
}

// The arms' outer ends reach 610 and 632 px in four keyframes of every
// stroke, but the box of offsets ends 594 px from the centre on the left and
// 602 above. Three arms that reach that far can't all keep off both axes, so
// the stroke keeps its reach and shape: beyond the box lie arm circles only,
// and none farther out than the arms' reach.
TEST(Geometrie18, BoundsHoldButWhereTheArmsReachPastThem) {
    const auto& t = tabelle(18);
    const double fern = 633;  // the largest distance from the centre
    for (size_t k = 0; k < t.size(); ++k)
        for (size_t i = 0; i < t[k].size(); ++i) {
            const double x = t[k][i][0], y = t[k][i][1];
            EXPECT_LE(abstand(t[k][i]), fern + halb) << "keyframe " << k << ", circle " << i;
            if (x >= -594 && x <= 612 && y >= -602 && y <= 609) continue;
            EXPECT_TRUE(i >= 4 && i <= 33) << "keyframe " << k << ": circle " << i << " beyond the box";
            EXPECT_GT(abstand(t[k][i]), 594) << "only an arm's far end";
        }
}

TEST(Geometrie18, IconIsKeyframe0) {
    const GladiatorData d;
    EXPECT_EQ(d.dna(18), tabelle(18)[0]);
    const double r = icon_test::reichweite(18);
    EXPECT_GE(r, 486);
    EXPECT_LE(r, 630);
}
