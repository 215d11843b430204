// Gladiators 14 (the travelling swarm) and 15 (the orbiting half-step formation).
#include <gtest/gtest.h>

#include "GladiatorenKit.h"
#include "gladiators/Gladiator_14.h"
#include "gladiators/Gladiator_15.h"

using namespace gladiatoren_test;

TEST(Gladiatoren14und15, RowsLayOutAndStepOnTime) {
    std::vector<double> halbe;
    for (int i = 0; i <= 34; ++i) halbe.push_back(i * 0.5);  // 0 to 17 s
    for (const Reihe& r : {
             // 14: one keyframe every 2 s, no walk; its centre travels with the keyframes
             Reihe{14, 60, 19, 0, 0, 0, 0.75, 1, 700, 21, 30, 41, 60, {0, 2, 4, 6, 8, 10, 36, 38}, {}, 38.2},
             // 15: two keyframes a second about a fixed centre
             Reihe{15, 41, 34, 4, 0, 600, 0.85, 1, 400, 21, 30, 41, 60, halbe, {}, 17.2},
         }) {
        Reihe z = r;
        if (r.n == 14) {  // every 2 s from 0 to 38 s
            z.keyframeSchritte.clear();
            for (int s = 0; s <= 38; s += 2) z.keyframeSchritte.push_back(s);
        }
        pruefeReihe(z, r.n == 14);
    }
    EXPECT_EQ(sortierteSkalen(Gladiator_14::keyframes()[0]),
              folge({mal(3, 0.05), mal(16, 0.06), mal(2, 0.07), mal(2, 0.08), mal(16, 0.1), mal(9, 0.11), mal(1, 0.12),
                     mal(5, 0.13), mal(4, 0.15), mal(1, 0.21), mal(1, 0.35)}));
    EXPECT_DOUBLE_EQ(Gladiator_14::keyframes()[0][57][2], 0.35);
    EXPECT_EQ(sortierteSkalen(Gladiator_15::keyframes()[4]),
              folge({mal(18, 0.05), mal(13, 0.07), mal(2, 0.1), mal(1, 0.13), mal(1, 0.14), mal(1, 0.15), mal(1, 0.16),
                     mal(1, 0.17), mal(1, 0.18), mal(1, 0.19), mal(1, 0.25)}));
    pruefeSieg(14, 60);
    pruefeSieg(15, 41);
}

TEST(Gladiator14, TravelsByWorldPointsAndItsCentreOnlyPointsTheWay) {
    kit::TestApp t;
    std::shared_ptr<GameStage> gs;
    auto g = ruhigerKampf(t, gs, 14);
    const auto& tab = Gladiator_14::keyframes();
    EXPECT_EQ(g->frameNummer, 1);
    EXPECT_EQ(g->posX, -770);
    EXPECT_EQ(g->posY, -720);
    for (size_t i = 0; i < 60; ++i) {
        EXPECT_EQ(gs->kreisArray[1 + i]->kreis->x, tab[0][i][0]) << "keyframe 0's world points at lay-out";
        EXPECT_EQ(gs->kreisArray[1 + i]->kreis->y, tab[0][i][1]);
    }
    erwarteZiele(*gs, *g, tab, 1, 0, 0);

    // junk in the centre changes no target; the step from 18 goes to 0 at (-500, -800)
    for (int k = 2; k <= 18; ++k) {
        g->posX = 12345;
        g->posY = -999;
        g->triggerAction();
        g->triggerAction();
        ASSERT_EQ(g->frameNummer, k);
        EXPECT_EQ(g->posX, Gladiator_14::virtualMovement()[static_cast<size_t>(k)][0]);
        erwarteZiele(*gs, *g, tab, k, 0, 0);
    }
    g->triggerAction();
    g->triggerAction();
    EXPECT_EQ(g->frameNummer, 0);
    EXPECT_EQ(g->posX, -500);
    EXPECT_EQ(g->posY, -800);
    erwarteZiele(*gs, *g, tab, 0, 0, 0);

    // a replay lays keyframe 0 out again around the origin and waits for the next step
    gs->removeAllKreise();
    gs->arena->replayGladiator();
    EXPECT_EQ(g->frameNummer, 0);
    EXPECT_EQ(g->posX, 0);
    EXPECT_EQ(g->posY, 0);
    erwarteZiele(*gs, *g, tab, 0, 0, 0);
}

TEST(Gladiator15, HalfStepsAboutAFixedCentreAndComesBackToTheStart) {
    kit::TestApp t;
    std::shared_ptr<GameStage> gs;
    auto g = ruhigerKampf(t, gs, 15);
    const auto& tab = Gladiator_15::keyframes();
    EXPECT_EQ(g->frameNummer, 5);
    t.stepSeconds(0.5);
    EXPECT_EQ(g->frameNummer, 6) << "the half-step, without a tick";
    t.stepSeconds(16);  // the 34th step at 16.5 s
    EXPECT_EQ(g->frameNummer, 4);
    EXPECT_EQ(g->posX, 0);
    EXPECT_EQ(g->posY, 600);
    erwarteZiele(*gs, *g, tab, 4, 0, 600);

    // left with a half-step pending: it never reaches the navigation's circles
    t.stepSeconds(0.5);  // a tick: keyframe 5, its half-step pending
    gs->backToArena();
    std::vector<platform::Point> ziele;
    for (const auto& o : gs->kreisArray) ziele.push_back(o->positionsZiel);
    t.stepSeconds(1);
    ASSERT_EQ(gs->kreisArray.size(), ziele.size());
    for (size_t i = 0; i < ziele.size(); ++i) EXPECT_EQ(gs->kreisArray[i]->positionsZiel.x, ziele[i].x);
}
