// In-world hints: where each hint stands, when the pause-menu hint shows,
// the shrink on the next tap, replacement in a slot and the removals.
#include <gtest/gtest.h>

#include "QuibboTexteObj.h"
#include "pause/PauseGame.h"

using namespace core_test;
using namespace pause_test;

namespace {

// Counts the text fields that are direct children of the world layer. A replaced hint that was
// dropped from its slot but left on the layer would raise the number.
int hinweiseImWeltLayer(const GameStage& gs) {
    int n = 0;
    for (const auto& c : gs.kreisContainer->children())
        if (std::dynamic_pointer_cast<platform::TextField>(c)) ++n;
    return n;
}

// Gives the hints a known reference point, since their positions are worked out from the active
// cell when they are created.
void stelleZelle(GameStage& gs, double x, double y) {
    gs.aktiveKreis->x = x;
    gs.aktiveKreis->y = y;
}

}  // namespace

TEST(Hinweise, PlacesBoxesAndSizesBySection) {
    // One row per section. Where unten is false the section has no lower hint and the three lower
    // sizes are not read; where obenFest is true obenAbstand is not read either.
    struct Case {
        const char* name;
        std::function<void(GameStage&)> erzeuge;
        bool unten;
        double untenB, untenH, untenGroesse;
        double obenB, obenH, obenGroesse;
        double obenAbstand;     // the upper hint's centre: P.y - abstand - text height
        bool obenFest;          // the gallery's stands at (0, 150)
    };
    const std::vector<Case> faelle{
        {"play", [](GameStage& g) { g.createHinweisGame("unten", "oben"); }, true, 300, 150, 40, 300, 200, 40, 100,
         false},
        {"arena", [](GameStage& g) { g.createHinweisArena("unten", "oben"); }, true, 520, 200, 60, 500, 200, 60, 50,
         false},
        {"gallery", [](GameStage& g) { g.createHinweisGalerie("oben"); }, false, 0, 0, 0, 300, 200, 40, 0, true},
    };
    for (const Case& c : faelle) {
        for (bool gesehen : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (gesehen ? ", menu seen" : ", menu never opened"));
            kit::TestApp t;
            auto gs = startWorld(t, {{"erfolg_pausemenu", gesehen}});
            // Set before the hint is made. With the cell at y -700 the lower hint's centre belongs
            // at -550, as y grows downwards.
            stelleZelle(*gs, 300, -700);
            c.erzeuge(*gs);
            if (c.unten) {
                auto& h = gs->hinweisLabel;
                ASSERT_TRUE(h);
                EXPECT_EQ(h->text, "unten");
                EXPECT_EQ(h->boxWidth, c.untenB);
                EXPECT_EQ(h->boxHeight, c.untenH);
                EXPECT_EQ(h->fontSize, c.untenGroesse);
                EXPECT_EQ(h->color, 0x000000u);
                // A pivot at half the box makes x and y the centre of the hint, which the position
                // checks below rely on.
                EXPECT_EQ(h->pivotX, c.untenB / 2);
                EXPECT_EQ(h->pivotY, c.untenH / 2);
                EXPECT_EQ(h->x, 300);
                EXPECT_EQ(h->y, -700 + 150);
            } else {
                EXPECT_FALSE(gs->hinweisLabel);
            }
            // Once the menu has been opened, the upper text is passed in but no upper hint is
            // made, so the checks on it must be skipped.
            if (gesehen) {
                EXPECT_FALSE(gs->hinweisLabel1);
                continue;
            }
            auto& o = gs->hinweisLabel1;
            ASSERT_TRUE(o);
            EXPECT_EQ(o->text, "oben");
            EXPECT_EQ(o->boxWidth, c.obenB);
            EXPECT_EQ(o->boxHeight, c.obenH);
            EXPECT_EQ(o->fontSize, c.obenGroesse);
            EXPECT_EQ(gs->kreisContainer->getChildIndex(o.get()), 0);  // under everything, made last
            if (c.obenFest) {
                EXPECT_EQ(o->x, 0);
                EXPECT_EQ(o->y, 150);
            } else {
                // Checked first because the height goes into the expected y. With a text height of
                // 80, play would give -700 - 100 - 80 = -880 and the arena -830.
                EXPECT_GT(o->textHeight(), 0);
                EXPECT_EQ(o->x, 300);
                EXPECT_DOUBLE_EQ(o->y, -700 - c.obenAbstand - o->textHeight());
            }
        }
    }
}

TEST(Hinweise, ArenaWithoutUpperTextLeavesTheUpperSlotAlone) {
    kit::TestApp t;
    auto gs = startWorld(t, ruhig());
    gs->createHinweisNextGladiator();
    auto naechster = gs->hinweisLabel1;
    // Called with the lower text alone: the lower slot is filled, and the hint already in the
    // upper slot must remain the same object.
    gs->createHinweisArena("Kampf 1 !");
    EXPECT_EQ(gs->hinweisLabel1, naechster);
    EXPECT_TRUE(gs->hinweisLabel);
}

TEST(Hinweise, NextGladiatorHintReplacesTheUpperAndPopsIn) {
    kit::TestApp t;
    auto gs = startWorld(t, ruhig({{"erfolg_pausemenu", false}}));
    stelleZelle(*gs, 0, 400);
    gs->createHinweisGame("unten", "oben");
    auto alt = gs->hinweisLabel1;
    gs->createHinweisNextGladiator();
    auto h = gs->hinweisLabel1;
    ASSERT_TRUE(h);
    EXPECT_NE(h, alt);
    // The test still holds the old hint, so its missing parent shows that it was taken off the
    // layer and not merely dropped from the slot.
    EXPECT_EQ(alt->parent(), nullptr);
    EXPECT_EQ(h->text, gs->TEXTE->nextGladiatorHinweis);
    EXPECT_EQ(h->boxWidth, 600);
    EXPECT_EQ(h->boxHeight, 400);
    EXPECT_EQ(h->fontSize, 80);
    EXPECT_LE(h->y, 400 - h->textHeight());  // lifted by its text height at least (test_hinweis_platz: clear of the cell)
    EXPECT_EQ(h->scaleX, 0);
    t.stepSeconds(0.25);
    // Still at scale 0 after a quarter of a second: the pop-in begins after a delay and is
    // finished by 1.25 s.
    EXPECT_EQ(h->scaleX, 0);
    t.stepSeconds(1);
    EXPECT_DOUBLE_EQ(h->scaleX, 1);
    // The lower hint and the new upper one; the replaced upper hint no longer counts.
    EXPECT_EQ(hinweiseImWeltLayer(*gs), 2);
}

TEST(Hinweise, ANewHintTakesTheSlotOfTheOld) {
    kit::TestApp t;
    auto gs = startWorld(t, ruhig({{"erfolg_pausemenu", false}}));
    gs->createHinweisGame("a", "b");
    // Weak pointers, so that the test does not keep the old hints alive itself. Their expiry shows
    // that neither the layer nor a slot still holds them.
    std::weak_ptr<platform::TextField> altUnten = gs->hinweisLabel;
    std::weak_ptr<platform::TextField> altOben = gs->hinweisLabel1;
    gs->createHinweisGame("c", "d");
    EXPECT_EQ(hinweiseImWeltLayer(*gs), 2);
    EXPECT_TRUE(altUnten.expired());
    EXPECT_TRUE(altOben.expired());
    // a new lower hint during the old one's shrink: the old shrink's end leaves the new one
    gs->hideHinweis();
    t.stepSeconds(0.1);
    gs->createHinweisGame("e", "f");
    auto neu = gs->hinweisLabel;
    // Longer than the rest of the old shrink, so its end has passed when the slot, the parent and
    // the full scale of the new hint are checked.
    t.stepSeconds(0.5);
    EXPECT_EQ(gs->hinweisLabel, neu);
    EXPECT_EQ(neu->parent(), gs->kreisContainer.get());
    EXPECT_EQ(neu->scaleX, 1);
}

TEST(Hinweise, TheNextTapShrinksTheLowerHintOnceEvenWhenTappedTwice) {
    kit::TestApp t;
    auto gs = startWorld(t, ruhig({{"erfolg_pausemenu", false}}));
    gs->createHinweisGame("unten", "oben");
    std::weak_ptr<platform::TextField> weak = gs->hinweisLabel;
    t.tap(320, 440);
    t.stepSeconds(0.2);
    ASSERT_TRUE(gs->hinweisLabel);
    EXPECT_LT(gs->hinweisLabel->scaleX, 1);
    t.tap(320, 520);  // during the shrink: the same shrink again on the same hint
    t.stepSeconds(0.2);
    // About 0.4 s after the first tap the hint is still there, because the second tap set the
    // shrink going again; it is gone 0.15 s later.
    EXPECT_TRUE(gs->hinweisLabel);
    t.stepSeconds(0.15);
    EXPECT_FALSE(gs->hinweisLabel);
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(gs->hinweisLabel1);  // the upper hint stays
    gs->hideHinweis();               // nothing left: nothing happens
}

TEST(Hinweise, TheMenuRemovesTheUpperHintUnlessAFightIsMarked) {
    struct Case { const char* name; int arena; bool bleibt; };
    for (const Case& c : {Case{"play", 0, false}, Case{"arena navigation", 1, false}, Case{"fight", 2, true}}) {
        SCOPED_TRACE(c.name);
        kit::TestApp t;
        auto gs = startWorld(t, ruhig({{"erfolg_pausemenu", false}}));
        // 0 stays outside the arena, 1 enters it without a marked fight, 2 with one. The upper
        // hint survives the menu in the last case alone.
        if (c.arena) arenaMitKampf(gs, c.arena == 2);
        gs->createHinweisGame("unten", "oben");
        gs->showPauseMenu(false);
        EXPECT_EQ(gs->hinweisLabel1 != nullptr, c.bleibt);
        // Opening the menu by this call leaves the lower hint in its slot.
        EXPECT_TRUE(gs->hinweisLabel);
    }
}

TEST(Hinweise, ALongPressInPlayShrinksTheLowerAndRemovesTheUpperForGood) {
    kit::TestApp t;
    auto gs = startWorld(t, ruhig({{"erfolg_pausemenu", false}}));
    gs->spielModus = "spielen";
    gs->showLevel();
    ASSERT_TRUE(gs->hinweisLabel);
    ASSERT_TRUE(gs->hinweisLabel1);
    EXPECT_EQ(gs->hinweisLabel->text, gs->TEXTE->firstSpiellHinweis);
    EXPECT_EQ(gs->hinweisLabel1->text, gs->TEXTE->lookingForWayOut);
    langerDruck(t, *gs);
    ASSERT_TRUE(gs->pauseMenu);
    // The upper hint goes at once, while the lower one needs the time stepped below to finish its
    // shrink.
    EXPECT_FALSE(gs->hinweisLabel1);
    t.stepSeconds(0.35);
    EXPECT_FALSE(gs->hinweisLabel);
    // the next play run shows no pause-menu hint
    gs->createHinweisGame(gs->TEXTE->firstSpiellHinweis, gs->TEXTE->lookingForWayOut);
    // The world started with erfolg_pausemenu false, and the same kind of call made an upper hint
    // then. Having opened the menu is what now keeps the slot empty.
    EXPECT_FALSE(gs->hinweisLabel1);
}
