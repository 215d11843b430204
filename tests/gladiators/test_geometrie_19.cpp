// Gladiator 19's formation as its table lays it out: a ring of ten that stands
// still and ten arms that fold in through its gaps and out again.
#include <gtest/gtest.h>

#include "GeometrieKit.h"
#include "GladiatorData.h"
#include "IconKit.h"

using namespace geometrie;

// Pins gladiator 19's movement table to its listed bounds, bearings and swing. The tests index the
// table by keyframe and then by entry, an entry being dx, dy and scale with dy growing downwards.
// They rely on a fixed order: entries 0 to 9 are the ring, followed by ten blocks of six, one per
// arm. The last test ties the icon form to keyframe 0, so changing that keyframe means changing
// the icon too.
TEST(Geometrie19, OffsetsStayWithinTheirBounds) {
    const auto& t = tabelle(19);
    ASSERT_EQ(t.size(), 24u);
    const Grenzen g = mittenGrenzen(t);
    struct Fall {
        const char* was;
        double wert, von, bis;
    };
    // each bound reached to within 10 px, never passed
    for (const Fall& f : {Fall{"dx min", g.minX, -850, -840}, Fall{"dx max", g.maxX, 913, 923},
                          Fall{"dy min", g.minY, -890, -880}, Fall{"dy max", g.maxY, 882, 892}}) {
        // The window catches a table that shrinks as well as one that grows: dx max may lie in 913
        // to 923, and the tip of arm 0 meets 923 exactly at keyframe 0.
        EXPECT_GE(f.wert, f.von) << f.was;
        EXPECT_LE(f.wert, f.bis) << f.was;
    }
    double fern = 0, nah = 1e9;
    for (const auto& k : t)
        for (const auto& e : k) fern = std::max(fern, abstand(e)), nah = std::min(nah, abstand(e));
    EXPECT_NEAR(fern, 936, 6) << "largest distance from the centre";
    EXPECT_GE(nah, 166) << "no circle comes nearer to the centre";
}

TEST(Geometrie19, TheRingStandsStillOnItsBearings) {
    const auto& t = tabelle(19);
    const double peilungen[10] = {-90, -57, -20, 15, 58, 92, 132, 161, -161, -129};
    for (size_t k = 0; k < t.size(); ++k)
        for (size_t i = 0; i < 10; ++i) {
            SCOPED_TRACE("keyframe " + std::to_string(k) + " ring circle " + std::to_string(i));
            // Exact equality, scale included, so a ring circle may not drift by even one unit
            // between keyframes.
            EXPECT_EQ(t[k][i], t[0][i]);
            EXPECT_DOUBLE_EQ(t[k][i][2], 0.17);
            EXPECT_NEAR(winkelVon(peilungen[i], peilung(t[k][i])), 0, 1.5);
            EXPECT_GE(abstand(t[k][i]), 413 - 1);
            EXPECT_LE(abstand(t[k][i]), 459 + 1);
        }
    EXPECT_EQ(t[0][0], (KeyframeEintrag{2, -444, 0.17}));
}

TEST(Geometrie19, ArmsStandInTheGapsAndFoldInAndOut) {
    const auto& t = tabelle(19);
    // Arm 0 keeps its listed rows ([923, -64] its tip), which put it at -4
    // degrees; the bearing list says about -9. The rows hold, the other nine
    // arms stand on their listed bearings.
    const double peilungen[10] = {-4, 27, 68, 102, 140, 172, -151, -117, -77, -46};
    const Keyframe& k0 = t[0];
    EXPECT_EQ(k0[10], (KeyframeEintrag{754, -182, 0.07}));
    EXPECT_EQ(k0[14], (KeyframeEintrag{923, -64, 0.11}));
    EXPECT_EQ(k0[15], (KeyframeEintrag{592, -26, 0.15}));
    EXPECT_EQ(t[12][14], (KeyframeEintrag{275, 12, 0.11}));
    for (size_t a = 0; a < 10; ++a) {
        SCOPED_TRACE("arm " + std::to_string(a));
        const size_t spitze = 14 + 6 * a, basis = 15 + 6 * a;
        EXPECT_NEAR(winkelVon(peilungen[a], peilung(k0[spitze])), 0, 1.5) << "bearing at keyframe 0";
        EXPECT_GE(abstand(k0[spitze]), 811 - 1);
        EXPECT_LE(abstand(k0[spitze]), 934 + 1);
        EXPECT_GE(abstand(k0[basis]), 480);
        EXPECT_LE(abstand(k0[basis]), 603 + 4);
        double naechster = 1e9;
        size_t wann = 0;
        for (size_t k = 0; k < t.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_GE(abstand(t[k][basis]), 480);
            EXPECT_LE(abstand(t[k][basis]), 617);
            for (size_t j = 0; j < 4; ++j) {
                EXPECT_GE(abstand(t[k][10 + 6 * a + j]), 198);
                EXPECT_LE(abstand(t[k][10 + 6 * a + j]), 905);
            }
            if (abstand(t[k][spitze]) < naechster) naechster = abstand(t[k][spitze]), wann = k;
        }
        EXPECT_GE(naechster, 166);
        EXPECT_LE(naechster, 287);
        EXPECT_TRUE(wann == 11 || wann == 12) << "closest at keyframe " << wann;
        // folds in once and out once: at every keyframe the tip is nearer the
        // centre than at the one before until it is closest, then farther
        for (size_t k = 1; k < t.size(); ++k) {
            const double vorher = abstand(t[k - 1][spitze]), jetzt = abstand(t[k][spitze]);
            if (k <= wann) {
                EXPECT_LT(jetzt, vorher) << "folding in at keyframe " << k;
            } else {
                EXPECT_GT(jetzt, vorher) << "folding out at keyframe " << k;
            }
        }
        // the loop: in swinging counter-clockwise, out clockwise of the start
        const double start = peilung(k0[spitze]);
        const double ein = std::max(-winkelVon(start, peilung(t[7][spitze])), -winkelVon(start, peilung(t[8][spitze])));
        const double aus = std::max(winkelVon(start, peilung(t[15][spitze])), winkelVon(start, peilung(t[16][spitze])));
        EXPECT_GE(ein, 29);
        EXPECT_LE(ein, 39);
        EXPECT_GE(aus, 34);
        EXPECT_LE(aus, 45);
    }
}

TEST(Geometrie19, IconIsKeyframeZeroWithTheTipsLarger) {
    const GladiatorData d;
    const auto& t = tabelle(19);
    ASSERT_EQ(d.dna(19).size(), 70u);
    for (size_t i = 0; i < 70; ++i) {
        const double s = (i >= 14 && (i - 14) % 6 == 0) ? 0.15 : t[0][i][2];
        EXPECT_DOUBLE_EQ(d.dna(19)[i][2], s) << i;
        EXPECT_EQ(d.dna(19)[i][0], t[0][i][0]);
        EXPECT_EQ(d.dna(19)[i][1], t[0][i][1]);
    }
    const double r = icon_test::reichweite(19);
    EXPECT_GE(r, 486);
    EXPECT_LE(r, 630);
}
