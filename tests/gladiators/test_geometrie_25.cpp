// Gladiator 25's formation as its table lays it out: an eight-armed spiral that
// turns counter-clockwise while its arms wind up and unwind.
#include <gtest/gtest.h>

#include "GeometrieKit.h"
#include "GladiatorData.h"
#include "IconKit.h"

using namespace geometrie;

TEST(Geometrie25, OffsetsStayWithinTheirBounds) {
    const auto& t = tabelle(25);
    ASSERT_EQ(t.size(), 39u);
    const Grenzen g = mittenGrenzen(t);
    EXPECT_GE(g.minX, -453);
    EXPECT_LE(g.maxX, 457);
    EXPECT_GE(g.minY, -458);
    EXPECT_LE(g.maxY, 452);
    for (const auto& k : t)
        for (const auto& e : k) EXPECT_LE(abstand(e), 458);
}

TEST(Geometrie25, OuterCirclesAndTipsOnlyTurnAndArmsWindAndUnwind) {
    const auto& t = tabelle(25);
    const double schritt = 360.0 / 39;
    for (size_t k = 0; k < t.size(); ++k) {
        SCOPED_TRACE("keyframe " + std::to_string(k));
        const Keyframe gedreht14 = [&] {
            Keyframe r = t[14];
            const double a = -(double(k) - 14) * schritt * M_PI / 180;
            for (auto& e : r) e = {e[0] * std::cos(a) - e[1] * std::sin(a), e[0] * std::sin(a) + e[1] * std::cos(a), e[2]};
            return r;
        }();
        for (size_t i = 0; i < 8; ++i) {
            EXPECT_LE(abstand(t[k][i], gedreht14[i]), 9) << "outer circle " << i;
            EXPECT_GE(abstand(t[k][i]), 421);
        }
        for (size_t j = 0; j < 8; ++j) {
            const size_t spitze = 14 + 7 * j;
            EXPECT_LE(abstand(t[k][spitze], gedreht14[spitze]), 9) << "tip of arm " << j;
            EXPECT_GE(abstand(t[k][spitze]), 428 - 1);
            EXPECT_LE(abstand(t[k][spitze]), 436 + 1);
        }
        // the outer circles and the tips only turn: each of them within 9 px of the step's turn
        std::vector<size_t> drehend = kreise(0, 7);
        for (size_t j = 0; j < 8; ++j) drehend.push_back(14 + 7 * j);
        const Drehung d = drehung(t[k], t[(k + 1) % t.size()], drehend);
        EXPECT_NEAR(d.grad, -schritt, 0.3) << "each step turns counter-clockwise";
        EXPECT_LE(d.abweichung, 9) << "every outer circle and tip turned with the figure";
    }
    // straight at keyframe 0, curled the most at 19, the trail of the tip behind the second circle
    struct Fall {
        size_t keyframe;
        double nachlauf;
    };
    for (const Fall& f : {Fall{1, 1}, Fall{6, 27}, Fall{10, 48}, Fall{14, 67}, Fall{19, 82}}) {
        const double w = winkelVon(peilung(t[f.keyframe][8 + 1]), peilung(t[f.keyframe][8 + 6]));
        EXPECT_NEAR(w, f.nachlauf, 4) << "keyframe " << f.keyframe;
    }
    const Keyframe& k14 = t[14];
    EXPECT_EQ(k14[8], (KeyframeEintrag{32, -5, 0.05}));
    EXPECT_EQ(k14[14], (KeyframeEintrag{-332, 272, 0.11}));
    EXPECT_EQ(k14[0], (KeyframeEintrag{398, 222, 0.07}));
}

TEST(Geometrie25, IconIsTheStartKeyframeWithinItsCircle) {
    const GladiatorData d;
    ASSERT_EQ(d.dna(25), tabelle(25)[14]);
    const double r = icon_test::reichweite(25);
    EXPECT_GE(r, 486);
    EXPECT_LE(r, 630);
}
