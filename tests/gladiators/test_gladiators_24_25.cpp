// Gladiators 24 (the wavy ring about an inner figure) and 25 (the eight-armed
// spiral), the last two.
#include <gtest/gtest.h>

#include "GladiatorenKit.h"
#include "Kreis.h"
#include "gladiators/Gladiator_24.h"
#include "gladiators/Gladiator_25.h"

using namespace gladiatoren_test;

namespace {

std::vector<double> halbeSekunden(double bis) {
    std::vector<double> r;
    for (double s = 0; s <= bis + 1e-9; s += 0.5) r.push_back(s);
    return r;
}

}  // namespace

TEST(Gladiatoren24und25, RowsLayOutAndStepOnTime) {
    for (const Reihe& r : {
             Reihe{24, 39, 28, 0, 0, 0, 1, 1, 450, 21, 30, 41, 60, halbeSekunden(14), {}, 14.2},
             Reihe{25, 64, 39, 14, 0, -600, 0, 1, 450, 15, 15, 41, 60, halbeSekunden(14), {4, 9, 14}, 14.2},
         })
        pruefeReihe(r);
    EXPECT_EQ(sortierteSkalen(Gladiator_24::keyframes()[0]), folge({mal(6, 0.05), mal(30, 0.1), mal(3, 0.23)}));
    EXPECT_EQ(sortierteSkalen(Gladiator_25::keyframes()[14]),
              folge({mal(8, 0.05), mal(9, 0.06), mal(10, 0.07), mal(10, 0.08), mal(10, 0.09), mal(9, 0.1),
                     mal(8, 0.11)}));
    pruefeSieg(24, 39);
    pruefeSieg(25, 64);
}

TEST(Gladiator24, PauseKeyframesChangeNoTargetAndTheWrapSwingsTheFigureBack) {
    kit::TestApp t;
    std::shared_ptr<GameStage> gs;
    auto g = ruhigerKampf(t, gs, 24);
    std::vector<platform::Point> vorher;
    for (int schritt = 2; schritt <= 28; ++schritt) {
        vorher.clear();
        for (const auto& o : gs->kreisArray) vorher.push_back(o->positionsZiel);
        g->triggerAction();
        t.stepFrames(1);  // not yet the half-step
        const int k = g->frameNummer;
        bool gleich = true;
        for (size_t i = 1; i < vorher.size(); ++i) gleich = gleich && gs->kreisArray[i]->positionsZiel.x == vorher[i].x &&
                                                           gs->kreisArray[i]->positionsZiel.y == vorher[i].y;
        EXPECT_EQ(gleich, k == 3 || k == 7 || k == 11 || k == 15 || k == 19) << "into keyframe " << k;
        if (k == 0) {
            for (size_t i = 0; i < 9; ++i) {
                const double weg = std::hypot(gs->kreisArray[1 + i]->positionsZiel.x - vorher[1 + i].x,
                                              gs->kreisArray[1 + i]->positionsZiel.y - vorher[1 + i].y);
                EXPECT_GT(weg, 180) << "inner circle " << i << " swings back";
            }
        }
        t.stepSeconds(0.5);  // let the half-step run before the next call
        if (g->frameNummer == 0) break;
    }
    EXPECT_EQ(g->posX, 0);
    EXPECT_EQ(g->posY, 0);
}

TEST(Gladiator25, HoldsTheZoomAtHalfAndCapturesEqualSizes) {
    kit::TestApp t;
    auto gs = arena_test::arenaWelt(t);
    auto g = arena_test::kampf(*gs, 25);
    t.stepSeconds(3);
    EXPECT_NEAR(gs->kreisContainer->scaleX, 0.5, 0.01);
    const double rest = gs->aktiveKreis->currentSkalierung;
    gs->aktiveKreis->currentSkalierung = 0.4;  // a grown cell does not move the view
    t.stepSeconds(2);
    EXPECT_NEAR(gs->kreisContainer->scaleX, 0.5, 0.01);
    gs->aktiveKreis->currentSkalierung = rest;
    gs->aktiveKreis->setScale(rest);

    // one 0.07 circle (outer circle 0) makes the cell rest at exactly 0.08 ...
    double zelleVorher = 0;  // the cell's rest scale in the frame before the capture
    auto nimm = [&](size_t i) {
        auto o = gs->kreisArray[1 + i];
        for (int f = 0; f < 30 && !o->slave; ++f) {
            arena_test::neben(*gs, o, g->posX, g->posY);
            zelleVorher = gs->aktiveKreis->currentSkalierung;
            t.stepFrames(1);
        }
        return o->slave;
    };
    ASSERT_DOUBLE_EQ(gs->kreisArray[1]->kreis->currentSkalierung, 0.07);
    ASSERT_TRUE(nimm(0));
    EXPECT_EQ(gs->aktiveKreis->currentSkalierung, 0.08);
    // out of the spiral's way while the cell's bounce ends
    gs->aktiveKreis->x = gs->aktiveKreis->y = 1500;
    gs->aktiveOutline->x = gs->aktiveOutline->y = 1500;
    gs->zielX = gs->zielY = 1500;
    t.stepSeconds(1);
    // ... and once at rest it captures a 0.08 circle (outer circle 1): equal size is enough
    ASSERT_DOUBLE_EQ(gs->kreisArray[2]->kreis->currentSkalierung, 0.08);
    EXPECT_TRUE(nimm(1));
    EXPECT_EQ(zelleVorher, 0.08);
    EXPECT_TRUE(gs->kreisArray[1]->slave) << "the 0.07 circle still held";
    EXPECT_EQ(gs->STATS->anzahl_kollisionen_aktuell, 0) << "captured, not bumped";
}
