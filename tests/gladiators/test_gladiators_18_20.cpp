// Gladiators 18 (core, triangle and arms), 19 (ring with folding arms) and 20
// (two swapping rings).
#include <gtest/gtest.h>

#include "GladiatorenKit.h"
#include "Kreis.h"
#include "StatistikObject.h"
#include "gladiators/Gladiator_18.h"
#include "gladiators/Gladiator_19.h"
#include "gladiators/Gladiator_20.h"

using namespace gladiatoren_test;

namespace {

std::vector<double> schritte(double von, double bis, double abstand) {
    std::vector<double> r;
    for (double s = von; s <= bis + 1e-9; s += abstand) r.push_back(s);
    return r;
}

}  // namespace

TEST(Gladiatoren18bis20, RowsLayOutAndStepOnTime) {
    for (const Reihe& r : {
             Reihe{18, 37, 24, 0, 600, 0, 1, 1, 500, 30, 30, 41, 60, schritte(0, 14, 0.5), {4, 9, 14}, 14.2},
             Reihe{19, 70, 24, 0, 0, 0, 1, 1, 1000, 31, 50, 41, 60, schritte(0, 12, 0.5), {}, 12.2},
             Reihe{20, 33, 24, 0, 0, -600, 1, 1, 500, 31, 50, 41, 60, schritte(0, 21, 3), {6, 13, 20}, 21.2},
         })
        pruefeReihe(r);
    EXPECT_EQ(sortierteSkalen(Gladiator_18::keyframes()[0]),
              folge({mal(18, 0.07), mal(15, 0.13), mal(3, 0.23), mal(1, 0.35)}));
    EXPECT_EQ(sortierteSkalen(Gladiator_19::keyframes()[0]),
              folge({mal(40, 0.07), mal(10, 0.11), mal(10, 0.15), mal(10, 0.17)}));
    // every circle of 20 starts bigger than the cell (0.07): touching one unshrunk is a bump
    EXPECT_EQ(sortierteSkalen(Gladiator_20::keyframes()[0]), folge({mal(14, 0.11), mal(18, 0.15), mal(1, 0.28)}));
    pruefeSieg(18, 37);
    pruefeSieg(19, 70);
    pruefeSieg(20, 33);
}

TEST(Gladiator18, StartsItsFourPulsationsHalfASecondApartAndRenewsThemOnlyAtWalks) {
    kit::TestApp t;
    std::shared_ptr<GameStage> gs;
    auto g = ruhigerKampf(t, gs, 18);
    auto kreis = [&](size_t i) { return gs->kreisArray[1 + i]->kreis; };
    EXPECT_FALSE(kreis(0)->waber) << "circle 0 starts at the next frame, not at once";
    std::vector<int> startFrame(4, -1);
    for (int f = 1; f <= 100; ++f) {
        t.stepFrames(1);
        for (size_t i = 0; i < 4; ++i)
            if (startFrame[i] < 0 && kreis(i)->waber) startFrame[i] = f;
    }
    EXPECT_EQ(startFrame, (std::vector<int>{1, 30, 60, 90}));
    for (size_t i = 4; i < 37; ++i) EXPECT_FALSE(kreis(i)->waber) << i;

    // a bump ends circle 1's pulsation: keyframe steps do not renew it, the walk at 4 s does;
    // circle 2, held, is not asked
    kreis(1)->animate("bounce");
    gs->kreisArray[3]->slave = true;
    kreis(2)->animate("bounce");
    t.stepSeconds(2.3);  // to 3.97 s: five more keyframe steps
    EXPECT_FALSE(kreis(1)->waber);
    t.stepSeconds(0.1);  // the walk at 4 s
    EXPECT_TRUE(kreis(1)->waber);
    EXPECT_FALSE(kreis(2)->waber);
    (void)g;
}

TEST(Gladiator19, AReleasedRingCircleTakesItsFixedSlotAgainWithinHalfASecond) {
    kit::TestApp t;
    std::shared_ptr<GameStage> gs;
    auto g = ruhigerKampf(t, gs, 19);
    const auto& tab = Gladiator_19::keyframes();
    for (const auto& kf : tab)
        for (size_t i = 0; i < 10; ++i) ASSERT_EQ(kf[i], tab[0][i]) << "the ring stands still";
    auto ring = gs->kreisArray[1 + 4];
    ring->positionsZiel = {900, -900};  // where a release sent it
    t.stepSeconds(0.5);
    EXPECT_EQ(ring->positionsZiel.x, tab[0][4][0]);
    EXPECT_EQ(ring->positionsZiel.y, tab[0][4][1]);
    (void)g;
}

TEST(Gladiator20, AsksItsSmallRingAtLayOutAndAtKeyframeStepsOnly) {
    kit::TestApp t;
    std::shared_ptr<GameStage> gs;
    auto g = ruhigerKampf(t, gs, 20);
    for (size_t i = 0; i < 33; ++i) EXPECT_EQ(gs->kreisArray[1 + i]->kreis->waber, i < 14) << i;
    // caught while shrunk and released: it keeps the small size and is asked again at the next keyframe step
    auto klein = gs->kreisArray[1];
    klein->kreis->setScale(0.07);
    klein->slave = true;
    klein->kreis->slave = true;
    klein->kreis->animate("bounce_absorbed");
    EXPECT_NEAR(klein->kreis->currentSkalierung, 0.07, 1e-9);
    klein->slave = false;
    klein->kreis->slave = false;
    g->triggerAction();
    g->triggerAction();  // calls 2 and 3: no keyframe step
    EXPECT_FALSE(klein->kreis->waber);
    g->triggerAction();  // call 4: a keyframe step
    EXPECT_TRUE(klein->kreis->waber) << "marked, though 0.07 does not move";
    EXPECT_NEAR(klein->kreis->currentSkalierung, 0.07, 1e-9);
}
