// A won play run through the real game: in by bumping the play circle, one
// capture that fills the cell, the end-of-run notices one after the other
// while the world runs, and home when notice 12 closes.
#include <cmath>

#include <gtest/gtest.h>

#include "MeldungenKit.h"

using namespace core_test;
using namespace meldungen_test;

TEST(PlayRun, AWonRunShowsTwentyTwoFiftyFiveThenTwelveWhoseCloseLeadsHome) {
    kit::TestApp t;
    auto gs = startWorld(t, {{"erfolg_naturtalent", true}});

    // bump the play circle
    KreisObjPtr spielen;
    for (const auto& obj : gs->kreisArray)
        if (obj->navPointID == "spielen") spielen = obj;
    ASSERT_TRUE(spielen);
    const platform::Point p = gs->kreisContainer->localToGlobal({spielen->kreis->x, spielen->kreis->y});
    t.tap(p.x, p.y);
    ASSERT_TRUE(t.stepUntil([&] { return gs->spielModus == "spielen" && gs->kreisArray.size() > 50; }, 900));
    t.stepSeconds(1);
    ASSERT_TRUE(gs->erfolgsStack.empty());

    // a grown cell and a small circle right at its rim: one capture wins the run
    auto& zelle = *gs->aktiveKreis;
    zelle.currentSkalierung = 0.9999;
    KreisObjPtr beute;
    for (const auto& obj : gs->kreisArray)
        if (!obj->aktiv && !obj->navPointID.size()) beute = obj;
    ASSERT_TRUE(beute);
    beute->kreis->setScale(0.01);
    beute->kreis->currentSkalierung = 0.01;
    beute->imun = false;
    const double abstand = 0.93 * (zelle.scaleX * 1010 / 2 + beute->kreis->displayedWidth() / 2);
    beute->kreis->x = zelle.x + abstand;
    beute->kreis->y = zelle.y;
    if (beute->kreisOutline) {
        beute->kreisOutline->x = beute->kreis->x;
        beute->kreisOutline->y = beute->kreis->y;
    }
    beute->positionsZiel = {beute->kreis->x, beute->kreis->y};
    ASSERT_TRUE(t.stepUntil([&] { return !gs->erfolgsStack.empty(); }, 10))
        << "gameOver " << gs->gameOver << " cell " << zelle.x << "," << zelle.y << " s " << zelle.scaleX << " prey "
        << beute->kreis->x << "," << beute->kreis->y << " w " << beute->kreis->displayedWidth() << " vis "
        << beute->kreis->visible << " slave " << beute->slave << " held " << gs->checkSlaves;

    EXPECT_EQ(gs->erfolgsStack, (std::vector<int>{22, 55, 12}));
    EXPECT_TRUE(gs->gameOver);
    EXPECT_EQ(gs->checkSlaves, 0) << "55 empties the count";
    for (int n : {22, 55}) {
        ASSERT_TRUE(gs->erfolgsMeldung);
        EXPECT_EQ(gs->erfolgsMeldung->erfolgsIndex, static_cast<unsigned>(n));
        EXPECT_TRUE(gs->gameTickAttached()) << "the world runs behind " << n;
        ASSERT_TRUE(schliesse(t, gs));
        EXPECT_TRUE(gs->gameOver) << "input stays held between the notices";
    }
    ASSERT_TRUE(gs->erfolgsMeldung);
    EXPECT_EQ(gs->erfolgsMeldung->erfolgsIndex, 12u);
    ASSERT_TRUE(schliesse(t, gs));
    EXPECT_EQ(gs->spielModus, "home");
    // the run lasted under 10 s of play time: the way home earns 14, shown over the home screen
    ASSERT_TRUE(gs->erfolgsMeldung);
    EXPECT_EQ(gs->erfolgsMeldung->erfolgsIndex, 14u);
    ASSERT_TRUE(schliesse(t, gs));
    EXPECT_FALSE(gs->erfolgsMeldung);
    EXPECT_TRUE(gs->erfolgsStack.empty());
    EXPECT_FALSE(gs->gameOver);
    EXPECT_TRUE(gs->gameTickAttached());

    // the record holds the flags and the order
    const auto record = storedRecord(t);
    EXPECT_EQ(record["erfolg_borrimund"], true);
    EXPECT_EQ(record["erfolg_maschine"], true);
    EXPECT_EQ(record["erfolg_chefssache"], true);
    // after the stored 0 and 15, the run's grants in the order made
    EXPECT_EQ(record["erfolgsReihenfolge"], nlohmann::json::array({0, 15, 22, 55, 12, 14}));
}
