// Arena fights through the real game: in from the home screen, a fight
// against gladiator 1 won by holding every circle, the offer of the next
// gladiator, the replay, and the offers by table.
#include <cmath>

#include <gtest/gtest.h>

#include "ArenaKit.h"
#include "meldungen/MeldungenKit.h"
#include "pause/PauseGame.h"
#include "screens/ErfolgsMeldung.h"

using namespace arena_test;

namespace {

// The first circle with this id, or null when there is none; callers assert the result before
// using it.
KreisObjPtr mitId(const GameStage& gs, const std::string& id) {
    for (const auto& o : gs.kreisArray)
        if (o->navPointID == id) return o;
    return nullptr;
}

// Bumps a circle as a player would: taps its place and lets the cell drift in.
bool bumpe(kit::TestApp& t, GameStage& gs, const KreisObjPtr& ziel) {
    // The tap needs a stage point, so the circle's world place is converted first. A bump on a
    // navigation circle sets gameOver, which serves as the sign of contact; it has to be false
    // beforehand, and the frame tick has to be running.
    const platform::Point p = buehne(gs, ziel->kreis->x, ziel->kreis->y);
    t.tap(p.x, p.y);
    return t.stepUntil([&] { return gs.gameOver; }, 600);
}

// Takes every circle of the formation, smallest first, each from outside the
// formation with a second between captures for the cell's bounce to settle.
void nimmAlle(kit::TestApp& t, GameStage& gs, const Gladiator& g) {
    // Sixty rounds for thirteen circles leave room for attempts that capture nothing, and keep a
    // fight that cannot be won from looping forever.
    for (int runde = 0; runde < 60 && !gs.gameOver; ++runde) {
        KreisObjPtr beute;
        for (size_t i = 1; i < gs.kreisArray.size(); ++i) {
            const auto& o = gs.kreisArray[i];
            // Circles already held and immune ones are no prey.
            if (o->slave || o->imun) continue;
            // Among equal scales the one farthest from the formation's centre wins: of two at
            // distances 300 and 500, the one at 500. The cell then comes in from outside with less
            // in its way.
            if (!beute || o->kreis->scaleX < beute->kreis->scaleX ||
                (o->kreis->scaleX == beute->kreis->scaleX &&
                 std::hypot(o->kreis->x - g.posX, o->kreis->y - g.posY) >
                     std::hypot(beute->kreis->x - g.posX, beute->kreis->y - g.posY)))
                beute = o;
        }
        if (!beute) break;
        // Chosen and placed anew each round, since the bodies keep moving. The single frame after
        // it lets the contact happen before the cell drifts off.
        neben(gs, beute, g.posX, g.posY);
        t.stepFrames(1);
        t.stepSeconds(1);
    }
}

}  // namespace

TEST(ArenaKampf, FromTheHomeScreenToAWonFightAndTheNextOffer) {
    kit::TestApp t;
    // Only the pause menu notice is marked as seen, unlike in arenaWelt, because this test wants
    // notices 65 and 15 to come up.
    auto gs = core_test::startWorld(t, {{"erfolg_pausemenu", true}});
    auto arenaKreis = mitId(*gs, "arena");
    ASSERT_TRUE(arenaKreis);
    ASSERT_TRUE(bumpe(t, *gs, arenaKreis));
    ASSERT_TRUE(t.stepUntil([&] { return gs->arena != nullptr; }, 200));
    EXPECT_EQ(gladiatorKreise(*gs).size(), 25u);
    ASSERT_TRUE(t.stepUntil([&] { return gs->erfolgsMeldung != nullptr; }, 120));
    EXPECT_EQ(gs->erfolgsMeldung->erfolgsIndex, 65u) << "the first visit";
    ASSERT_TRUE(meldungen_test::schliesse(t, gs));
    t.stepSeconds(1);

    // bump gladiator 1: 2 s later the fight stands around the origin
    auto eins = mitId(*gs, "gladiator_1");
    ASSERT_TRUE(bumpe(t, *gs, eins));
    ASSERT_TRUE(t.stepUntil([&] { return gs->arena->gladiator != nullptr; }, 130));
    EXPECT_TRUE(gs->arena->fight);
    EXPECT_FALSE(gs->gameOver);
    EXPECT_EQ(gs->aktiveKreis->x, 0);
    EXPECT_EQ(gs->aktiveKreis->y, 0);
    EXPECT_EQ(gs->kreisArray.size(), 14u) << "the cell and gladiator 1's thirteen";
    EXPECT_EQ(gs->STATS->spielzeit_aktuell, 0);
    EXPECT_TRUE(gs->gladiatorTracker);
    EXPECT_EQ(gs->arena->gladiator->frameNummer, 2);
    // Just past the 0.5 s after which the notice appears.
    t.stepSeconds(0.55);
    EXPECT_TRUE(gs->STATS->erfolg_naturtalent);
    ASSERT_TRUE(gs->erfolgsMeldung);
    EXPECT_EQ(gs->erfolgsMeldung->erfolgsIndex, 15u) << "notice 15 0.5 s after the fight began";
    ASSERT_TRUE(meldungen_test::schliesse(t, gs));
    t.stepSeconds(1);

    // hold all thirteen
    auto g = gs->arena->gladiator;
    nimmAlle(t, *gs, *g);
    ASSERT_TRUE(gs->gameOver);
    // All thirteen are held, the count at which checkEnde reports the victory.
    EXPECT_EQ(gs->checkSlaves, 13);
    EXPECT_EQ(gs->besiegterGladiator, 1);
    EXPECT_EQ(gs->STATS->gladiatoren_done, 2);
    EXPECT_GT(gs->STATS->gladiator_1_bestzeit, 0);
    EXPECT_FALSE(gs->gladiatorTracker);
    ASSERT_TRUE(gs->erfolgsMeldung);
    EXPECT_EQ(gs->erfolgsMeldung->erfolgsIndex, 70u);
    // Set by the victory itself, while the message is still open, and kept through the offer until
    // the next fight's transition ends.
    EXPECT_TRUE(gs->nextGladiatorModus);

    // play on: 0.75 s later gladiator 2 is offered straight below the cell
    ASSERT_TRUE(meldungen_test::schliesse(t, gs));
    // Closing the message without the third argument means playing on, which gives up the beaten
    // gladiator at once; the next one is offered later as a circle.
    EXPECT_FALSE(gs->arena->gladiator);
    t.stepSeconds(0.5);
    auto zwei = mitId(*gs, "gladiator_2");
    ASSERT_TRUE(zwei);
    EXPECT_EQ(gladiatorKreise(*gs).size(), 1u);
    EXPECT_NEAR(zwei->kreis->y - gs->aktiveKreis->y, 336.72, 1e-9);
    EXPECT_EQ(zwei->kreis->x, gs->aktiveKreis->x);
    EXPECT_TRUE(gs->nextGladiatorModus);
    EXPECT_TRUE(gs->arena->fight);
    EXPECT_TRUE(gs->hinweisLabel1) << "the next-gladiator hint";
    EXPECT_FALSE(gs->gameOver);
    t.stepSeconds(1);
    EXPECT_DOUBLE_EQ(zwei->kreisOutline->scaleX, 0.28) << "once its intro has run";

    // bumping it starts gladiator 2's fight; without its class the world stays the cell's
    ASSERT_TRUE(bumpe(t, *gs, zwei));
    // The transition after the bump takes 2 s; the rest is margin.
    t.stepSeconds(2.1);
    EXPECT_FALSE(gs->nextGladiatorModus);
    EXPECT_FALSE(gs->hinweisLabel1) << "the transition's end takes the upper hint";
    // The fight itself can be checked only if gladiator 2 has a table.
    if (gladiatorKeyframes(2)) {
        ASSERT_TRUE(gs->arena->gladiator);
        EXPECT_EQ(gs->arena->gladiator->nummer, 2);
    }
}

TEST(ArenaKampf, ReplayKeepsTheGladiatorTakesNoStepAndCountsOnTheBumps) {
    kit::TestApp t;
    auto gs = arenaWelt(t);
    auto g = kampf(*gs, 1);
    // A value other than 0, to show that the replay does not reset the count.
    gs->STATS->anzahl_kollisionen_aktuell = 3;
    gs->arena->checkEnde(13);
    ASSERT_TRUE(gs->erfolgsMeldung);
    // The third argument picks the replay instead of playing on, so the same gladiator object must
    // still be there afterwards.
    ASSERT_TRUE(meldungen_test::schliesse(t, gs, true));
    EXPECT_EQ(gs->arena->gladiator, g);
    EXPECT_FALSE(gs->gameOver);
    EXPECT_FALSE(gs->nextGladiatorModus);
    EXPECT_TRUE(gs->gladiatorTracker) << "a new tracker at once";
    EXPECT_EQ(gs->STATS->anzahl_kollisionen_aktuell, 3);
    ASSERT_EQ(gs->kreisArray.size(), 14u);
    // The new tracker takes no step here, unlike at the start of a fight, where the keyframe is
    // already 2.
    EXPECT_EQ(g->frameNummer, 1) << "laid out anew at the start keyframe, no step";
    EXPECT_DOUBLE_EQ(gs->aktiveKreis->currentSkalierung, 0.07);
}

TEST(ArenaKampf, TheOfferByTable) {
    // The offer is the number just beaten plus one, whatever the record says: with 26 on record,
    // beating 5 offers 6. The rim is 0.45 for gladiator 25 and 0.28 for the other offers here.
    struct Case { int doneVorher, besiegt; std::string angeboten; double rand; };
    for (const Case& c : {Case{1, 1, "gladiator_2", 0.28}, Case{26, 5, "gladiator_6", 0.28},
                          Case{24, 24, "gladiator_25", 0.45}, Case{7, 3, "gladiator_4", 0.28}}) {
        SCOPED_TRACE(c.angeboten);
        kit::TestApp t;
        auto gs = arenaWelt(t, {{"gladiatoren_done", c.doneVorher}});
        gs->detachGameTick();
        kampf(*gs, 1);
        // The beaten number is passed in, so the fight on stage can be gladiator 1's in every
        // case.
        gs->createArenaSiegMeldung(c.besiegt);
        // The order of playing on: the old formation goes, then the gladiator, then the offer is
        // built into the empty world.
        gs->removeAllKreise();
        gs->arena->killGladiator();
        gs->arena->createNextGladiatorButtonAfterVictory();
        t.stepSeconds(1);  // its intro
        const auto kreise = gladiatorKreise(*gs);
        ASSERT_EQ(kreise.size(), 1u);
        EXPECT_EQ(kreise[0]->navPointID, c.angeboten);
        EXPECT_DOUBLE_EQ(kreise[0]->kreisOutline->scaleX, c.rand);
        // The record never falls: 7 stays 7 after beating 3, while 1 becomes 2 after beating 1.
        EXPECT_EQ(gs->STATS->gladiatoren_done, std::max(c.doneVorher, c.besiegt + 1));
    }

    // after gladiator 25: back to a navigation of 25 open circles
    kit::TestApp t;
    auto gs = arenaWelt(t, {{"gladiatoren_done", 25}});
    gs->detachGameTick();
    kampf(*gs, 1);
    // Beating 25 raises the record to 26, but there is no gladiator 26 to offer. The call below
    // therefore ends the fight mode and builds the navigation.
    gs->createArenaSiegMeldung(25);
    EXPECT_EQ(gs->STATS->gladiatoren_done, 26);
    gs->removeAllKreise();
    gs->arena->killGladiator();
    gs->arena->createNextGladiatorButtonAfterVictory();
    EXPECT_FALSE(gs->arena->fight);
    EXPECT_FALSE(gs->nextGladiatorModus);
    EXPECT_EQ(gladiatorKreise(*gs).size(), 25u);
}

TEST(ArenaKampf, ThePauseMenuDuringTheOfferLeadsBackToTheNavigation) {
    kit::TestApp t;
    auto gs = arenaWelt(t);
    kampf(*gs, 1);
    gs->arena->checkEnde(13);
    ASSERT_TRUE(meldungen_test::schliesse(t, gs));
    t.stepSeconds(1);
    ASSERT_EQ(gladiatorKreise(*gs).size(), 1u) << "the offer";
    auto menu = pause_test::offenesMenu(t, *gs);
    ASSERT_TRUE(menu);
    ASSERT_TRUE(menu->arenaButton);
    EXPECT_TRUE(menu->arenaButton->visible) << "the fight flag holds through the offer";
    const platform::Point p = pause_test::punkt(menu->arenaButton);
    t.tap(p.x, p.y);
    t.stepSeconds(1.5);
    EXPECT_FALSE(gs->arena->fight);
    EXPECT_FALSE(gs->nextGladiatorModus);
    // The victory raised the record to 2, and the navigation then has 26 gladiator circles,
    // against 25 for a new record or after all are beaten.
    EXPECT_EQ(gladiatorKreise(*gs).size(), 26u) << "gladiator 2 now open: the 26-circle spiral";
}

TEST(ArenaKampf, HomeEndsTheArenaAndItsTracker) {
    kit::TestApp t;
    auto gs = arenaWelt(t);
    auto g = kampf(*gs, 1);
    std::weak_ptr<Gladiator> weakG = g;
    std::weak_ptr<GladiatorTargetTracker> weakTracker = gs->gladiatorTracker;
    // Drops the test's own hold, so that the weak pointers show whether anything in the game still
    // keeps the gladiator.
    g.reset();
    gs->backToHome();
    EXPECT_FALSE(gs->arena);
    EXPECT_FALSE(gs->gladiatorTracker);
    // The stage lets go at once; the objects get a second to be freed, and a delayed step still
    // holding one after that would fail the checks below.
    t.stepSeconds(1);
    EXPECT_TRUE(weakG.expired());
    EXPECT_TRUE(weakTracker.expired());
}
