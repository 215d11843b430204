// Gladiators 21 (the coiled chain), 22 (the circling figure) and 23 (the
// counter-turning groups).
#include <gtest/gtest.h>

#include <numeric>

#include "GladiatorenKit.h"
#include "gladiators/Gladiator_21.h"
#include "gladiators/Gladiator_22.h"
#include "gladiators/Gladiator_23.h"

using namespace gladiatoren_test;

namespace {

// Both ends count, so jedeSekunde(25) gives 26 times, 0 to 25, with the step made at the fight's
// creation as the 0.
std::vector<double> jedeSekunde(int bis) {
    std::vector<double> r;
    for (int s = 0; s <= bis; ++s) r.push_back(s);
    return r;
}

}  // namespace

TEST(Gladiatoren21bis23, RowsLayOutAndStepOnTime) {
    for (const Reihe& r : {
             Reihe{21, 26, 24, 0, 0, 0, 1, 1, 750, 21, 30, 41, 60, jedeSekunde(25), {}, 25.2},
             Reihe{22, 37, 23, 20, 0, 0, 1, 1, 450, 21, 30, 41, 60, jedeSekunde(24), {}, 24.2},
             Reihe{23, 40, 23, 2, 0, -450, 1, 1, 450, 21, 50, 41, 60, jedeSekunde(24), {4, 9, 14, 19, 24}, 24.2},
         })
        pruefeReihe(r);

    const auto s21 = sortierteSkalen(Gladiator_21::keyframes()[0]);
    EXPECT_EQ(s21, folge({{0.05, 0.06, 0.07, 0.08, 0.09, 0.1, 0.11, 0.12, 0.13, 0.14, 0.15, 0.17, 0.18, 0.19, 0.2, 0.21,
                           0.22, 0.24, 0.25, 0.27},
                          mal(3, 0.28), mal(2, 0.3), mal(1, 0.35)}));
    // The twenty single sizes add up to 3.03 and the repeated ones to 0.84 + 0.6 + 0.35 = 1.79,
    // together 4.82.
    EXPECT_NEAR(std::accumulate(s21.begin(), s21.end(), 0.0), 4.82, 1e-9);
    // Sizes are counted at the keyframe 22 is laid out at, 20; the creating call then moves
    // frameNummer on to 21.
    EXPECT_EQ(sortierteSkalen(Gladiator_22::keyframes()[20]),
              folge({mal(8, 0.05), mal(8, 0.06), mal(8, 0.09), mal(6, 0.1), mal(1, 0.11), mal(3, 0.14), mal(2, 0.3),
                     mal(1, 0.35)}));
    EXPECT_EQ(sortierteSkalen(Gladiator_23::keyframes()[2]),
              folge({mal(8, 0.05), mal(8, 0.06), mal(9, 0.09), mal(6, 0.1), mal(1, 0.11), mal(5, 0.13), mal(3, 0.3)}));
    pruefeSieg(21, 26);
    pruefeSieg(22, 37);
    pruefeSieg(23, 40);
}

TEST(Gladiatoren21bis23, TheTablesKeepTheirRules) {
    // 21: the chain can be eaten in entry order from its thin end
    const Keyframe& k21 = Gladiator_21::keyframes()[0];
    // The cell starts at 0.07 and gains a seventh of each circle it takes, so a 0.07 circle brings
    // it to 0.08. An entry bigger than the cell at its turn would block the chain.
    double zelle = 0.07;
    for (size_t i = 0; i < k21.size(); ++i) {
        EXPECT_LE(k21[i][2], zelle + 1e-9) << "entry " << i;
        zelle += k21[i][2] / 7;
    }
    EXPECT_DOUBLE_EQ(k21[6][2], 0.11) << "the 0.15 of later keyframes is never read";
    // 23: every keyframe is keyframe 2 turned, the large circles clockwise, the cluster the other way
    const auto& t23 = Gladiator_23::keyframes();
    for (size_t k = 0; k < t23.size(); ++k) {
        // One step is 360 / 23, about 15.7 degrees. Keyframe 2 gets angle 0 and serves as the
        // reference; with y pointing down, a positive angle turns clockwise.
        const double w = (static_cast<double>(k) - 2) * 2 * M_PI / 23;
        for (size_t i = 0; i < 40; ++i) {
            const double a = i < 3 ? w : -w;
            const double x = t23[2][i][0] * std::cos(a) - t23[2][i][1] * std::sin(a);
            const double y = t23[2][i][0] * std::sin(a) + t23[2][i][1] * std::cos(a);
            EXPECT_NEAR(t23[k][i][0], x, 7) << k << " " << i;
            EXPECT_NEAR(t23[k][i][1], y, 7) << k << " " << i;
        }
    }
}

TEST(Gladiatoren21bis23, CentresStayOrWalkWithinTheirBound) {
    kit::TestApp t;
    std::shared_ptr<GameStage> gs;
    auto g22 = ruhigerKampf(t, gs, 22);
    // Each call is a keyframe step here, so the number runs 21, 22 and wraps to 0 after the 23rd
    // keyframe.
    std::vector<int> frames{g22->frameNummer};
    for (int i = 0; i < 60; ++i) {
        g22->triggerAction();
        if (i < 2) frames.push_back(g22->frameNummer);
    }
    EXPECT_EQ(frames, (std::vector<int>{21, 22, 0}));
    EXPECT_EQ(g22->posX, 0);
    EXPECT_EQ(g22->posY, 0);

    // 23 pushed outward by every draw: the centre stops at +-1498
    kit::TestApp t2;
    std::shared_ptr<GameStage> gs2;
    auto g23 = ruhigerKampf(t2, gs2, 23);
    for (int call = 2; call <= 60; ++call) {
        // The creating call was call 1, so calls 5, 10, 15 are the walks at 4, 9, 14 s. The x draw
        // is high each time, while y alternates between the two ends.
        if (call % 5 == 0) t2.scriptRandom({0.9999, call % 10 == 0 ? 0.9999 : 0.0});
        g23->triggerAction();
        EXPECT_LE(std::abs(g23->posX), 1498);
        EXPECT_LE(std::abs(g23->posY), 1498);
    }
    // Just x is pinned to the bound, because the alternating draws keep pulling y back.
    EXPECT_EQ(g23->posX, 1498);
}
