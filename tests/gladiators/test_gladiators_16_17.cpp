// Gladiators 16 (the crescent that follows the cell) and 17 (five turning rings).
#include <gtest/gtest.h>

#include <cmath>

#include "GladiatorenKit.h"
#include "Kreis.h"
#include "gladiators/Gladiator_16.h"
#include "gladiators/Gladiator_17.h"

using namespace gladiatoren_test;

namespace {

// The end is included: jedeSekunde(35) gives the 36 times from 0 to 35.
std::vector<double> jedeSekunde(int bis) {
    std::vector<double> r;
    for (int s = 0; s <= bis; ++s) r.push_back(s);
    return r;
}

}  // namespace

TEST(Gladiatoren16und17, RowsLayOutAndStepOnTime) {
    for (const Reihe& r : {
             Reihe{16, 41, 34, 3, 0, 0, 0.95, 1, 400, 21, 40, 41, 60, jedeSekunde(35), {}, 35.2},
             Reihe{17, 66, 33, 0, 0, 0, 1.25, 1.25, 670, 30, 30, 41, 60, jedeSekunde(34), {}, 34.2},
         })
        pruefeReihe(r);

    const auto& t16 = Gladiator_16::keyframes();
    EXPECT_EQ(sortierteSkalen(t16[3]), folge({mal(19, 0.05), mal(13, 0.07), mal(2, 0.1), mal(1, 0.13), mal(1, 0.15),
                                              mal(1, 0.16), mal(1, 0.17), mal(1, 0.18), mal(1, 0.19), mal(1, 0.25)}));
    // The last of the 34 keyframes repeats the first, so the step from 33 to 0 moves nothing.
    EXPECT_EQ(t16[33], t16[0]) << "one second of standstill per turn";
    EXPECT_DOUBLE_EQ(t16[0][0][2], 0.26);
    EXPECT_EQ(sortierteSkalen(Gladiator_17::keyframes()[0]), folge({mal(30, 0.1), mal(36, 0.13)}));
    pruefeSieg(16, 41);
    pruefeSieg(17, 66);
}

TEST(Gladiator16, FollowsTheCellEveryThirdCallInWholePixels) {
    struct Fall { double x, y; int erwartetX, erwartetY; };
    // The fractions are cut off towards zero, not rounded or floored: 10.7 becomes 10 and -3.9
    // becomes -3. The cases cover both signs on both axes.
    for (const Fall& f : {Fall{10.7, -3.9, 10, -3}, Fall{-10.7, 3.9, -10, 3}, Fall{-800.2, 1500.9, -800, 1500}}) {
        SCOPED_TRACE(f.x);
        kit::TestApp t;
        std::shared_ptr<GameStage> gs;
        auto g = ruhigerKampf(t, gs, 16);  // call 1
        ASSERT_EQ(g->frameNummer, 4);
        EXPECT_DOUBLE_EQ(gs->kreisArray[1]->kreis->currentSkalierung, 0.25) << "not keyframe 0's 0.26";
        // The cell is moved before call 2, so the centre still being 0 after that call shows that
        // following waits for the third.
        gs->aktiveKreis->x = f.x;
        gs->aktiveKreis->y = f.y;
        g->triggerAction();  // call 2
        EXPECT_EQ(g->posX, 0);
        g->triggerAction();  // call 3: keyframe step, then the following step
        EXPECT_EQ(g->posX, f.erwartetX);
        EXPECT_EQ(g->posY, f.erwartetY);
        // The fight began at keyframe 4 with call 1, and calls 2 and 3 add one step each. The call
        // that follows the cell does not skip its keyframe step, and its targets already use the
        // new centre.
        EXPECT_EQ(g->frameNummer, 6);
        erwarteZiele(*gs, *g, Gladiator_16::keyframes(), 6, f.erwartetX, f.erwartetY);
        // Calls 4 and 5 must ignore the cell's return to the origin; only call 6 picks it up.
        gs->aktiveKreis->x = 0;
        gs->aktiveKreis->y = 0;
        g->triggerAction();
        g->triggerAction();  // between followings the crescent turns about the old centre
        erwarteZiele(*gs, *g, Gladiator_16::keyframes(), 8, f.erwartetX, f.erwartetY);
        g->triggerAction();  // call 6
        EXPECT_EQ(g->posX, 0);
        EXPECT_EQ(g->posY, 0);
    }
}

TEST(Gladiator17, AsksItsLooseRingsToPulsateUnlessHeld) {
    kit::TestApp t;
    std::shared_ptr<GameStage> gs;
    auto g = ruhigerKampf(t, gs, 17);
    // Only circles 0 to 6, the two small rings of four and three, pulsate. The gladiator's circles
    // start at index 1 of kreisArray.
    for (size_t i = 0; i < 66; ++i) EXPECT_EQ(gs->kreisArray[1 + i]->kreis->waber, i < 7) << i;

    auto frei = gs->kreisArray[1];
    auto gehalten = gs->kreisArray[2];
    frei->kreis->animate("bounce");  // a bump ends its pulsation
    // The hold is marked on both the outer object and its inner kreis, and both marks are taken
    // off again for the release below.
    gehalten->slave = true;
    gehalten->kreis->slave = true;
    gehalten->kreis->animate("bounce_absorbed");
    // Both pulsations must have ended here, or the later checks would pass without the gladiator
    // having asked anew.
    ASSERT_FALSE(frei->kreis->waber);
    ASSERT_FALSE(gehalten->kreis->waber);
    g->triggerAction();
    EXPECT_TRUE(frei->kreis->waber) << "asked again at the next keyframe step";
    EXPECT_FALSE(gehalten->kreis->waber) << "a held circle is not asked";
    gehalten->slave = false;
    gehalten->kreis->slave = false;
    g->triggerAction();
    EXPECT_TRUE(gehalten->kreis->waber);

    // 33 steps bring every ring back to where it started, and 32 -> 0 is an ordinary step
    const int vorher = g->frameNummer;
    for (int i = 0; i < 33; ++i) g->triggerAction();
    EXPECT_EQ(g->frameNummer, vorher);
    // every ring turns its usual step from 32 to 0: 360/33 degrees about its pivot, in its own sense
    const auto& tab = Gladiator_17::keyframes();
    struct Ring {
        size_t von, bis;
        double grad;
        double pivotX, pivotY;
    };
    // About 10.9 degrees per step; with y downwards a positive angle turns clockwise. The five
    // index ranges cover all 66 circles, and the pivots differ, so each ring must be turned about
    // its own.
    const double s = 360.0 / 33;
    for (const Ring& r : {Ring{29, 36, s, 17, -1}, Ring{4, 6, s, -3, 0}, Ring{7, 28, -s, 13, 0}, Ring{0, 3, s, -3, 0},
                          Ring{37, 65, -s, 2, 0}}) {
        for (size_t i = r.von; i <= r.bis; ++i) {
            // Takes the circle's offset from the pivot in keyframe 32 and turns it by one step;
            // the result must meet keyframe 0 within 3 px, which allows for rounding in the table.
            const double w = r.grad * M_PI / 180, x = tab[32][i][0] - r.pivotX, y = tab[32][i][1] - r.pivotY;
            EXPECT_NEAR(tab[0][i][0], r.pivotX + x * std::cos(w) - y * std::sin(w), 3) << "circle " << i;
            EXPECT_NEAR(tab[0][i][1], r.pivotY + x * std::sin(w) + y * std::cos(w), 3) << "circle " << i;
        }
    }
}
