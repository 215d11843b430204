// Home screen and section flow: the navigation circles, the bump timeline, the
// builders' resets, the ways back and the mends (one pending change at a time,
// home records by identity, gladiator ids, the forgotten badge circle).
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "ErfolgsKatalog.h"
#include "KreisObj.h"
#include "QuibboTexteObj.h"
#include "core/CoreGame.h"
#include "platform/Filter.h"
#include "screens/PauseMenu.h"

using namespace core_test;

namespace {

// Reporting support is all the home screen needs to add its fifth circle, moregames.
struct CrossPromotionDa : platform::CrossPromotionService {
    bool isSupported() const override { return true; }
};

// Finds a circle by its id, not by its index, because the indices shift when records are added or
// removed. Returns null if no record has the id.
KreisObjPtr homeKreis(GameStage& gs, const std::string& id) {
    for (const auto& o : gs.kreisArray)
        if (o->navPointID == id) return o;
    return nullptr;
}

// A circle has two display objects, the disc and its outline. It counts as present while either is
// in the layer, so a false result means both were taken out.
bool imWeltLayer(GameStage& gs, const KreisObjPtr& o) {
    return gs.kreisContainer->getChildIndex(o->kreis.get()) >= 0 ||
           gs.kreisContainer->getChildIndex(o->kreisOutline.get()) >= 0;
}

// The stage point of a world point.
platform::Point aufDerStage(GameStage& gs, platform::Point w) { return gs.kreisContainer->localToGlobal(w); }

}  // namespace

// Checks the home screen as built from a record, once without and once with cross-promotion, which
// only adds a circle at the end and leaves the first four as they are.
TEST(Startseite, NavigationCirclesCounterFooterAndLogo) {
    struct Case { bool crossPromotion; std::vector<std::string> ids; std::vector<int> noten; };
    for (const Case& c : {Case{false, {"tutorial", "arena", "spielen", "erfolge"}, {2, 3, 5, 7}},
                          Case{true, {"tutorial", "arena", "spielen", "erfolge", "moregames"}, {2, 3, 5, 7, 9}}}) {
        SCOPED_TRACE(c.crossPromotion ? "with cross-promotion" : "without cross-promotion");
        kit::TestApp t;
        if (c.crossPromotion) t.app.crossPromotion = std::make_unique<CrossPromotionDa>();
        auto gs = startWorld(t, {{"erfolgsReihenfolge", {0, 2, 6}}});
        ASSERT_EQ(gs->spielModus, "home");
        // The cell takes index 0, so navigation point i belongs to record 1 + i.
        ASSERT_EQ(gs->kreisArray.size(), 1 + c.ids.size());
        EXPECT_EQ(gs->spielfeldGroesseWidth, 640);
        EXPECT_EQ(gs->spielfeldGroesseHeight, 960);
        // The fifth value is read only with cross-promotion.
        const std::vector<double> scales{0.14, 0.17, 0.17, 0.14, 0.1};
        for (size_t i = 0; i < c.ids.size(); ++i) {
            const auto& o = gs->kreisArray[1 + i];
            const NavPoint& np = gs->navPoints[i];
            EXPECT_EQ(o->navPointID, c.ids[i]);
            EXPECT_EQ(np.id, c.ids[i]);
            EXPECT_EQ(noteNummer(o->currentSkalierung), c.noten[i]) << c.ids[i];
            EXPECT_DOUBLE_EQ(o->kreis->currentSkalierung, scales[i]);
            // Anchor and target both equal the navigation point's offset, so the circles start at
            // rest in their places.
            ASSERT_TRUE(o->positionsAnker.has_value());
            EXPECT_DOUBLE_EQ(o->positionsAnker->x, np.offset.x);
            EXPECT_DOUBLE_EQ(o->positionsAnker->y, np.offset.y);
            EXPECT_DOUBLE_EQ(o->positionsZiel.x, np.offset.x);
            ASSERT_TRUE(o->kreis->textLabel);
            EXPECT_EQ(o->kreis->textLabel->text, np.label);
            EXPECT_FALSE(o->kreis->kreis->visible);  // shows as the black disc with its label
            EXPECT_GT(o->kreis->currentSkalierung, gs->aktiveKreis->currentSkalierung);  // always a bump
        }
        EXPECT_NEAR(gs->navPoints[0].offset.x, 182.857, 1e-3);
        auto erfolge = homeKreis(*gs, "erfolge");
        ASSERT_TRUE(erfolge->kreis->textLabelCounter);
        // The stored order has three entries, 0, 2 and 6, out of 70.
        EXPECT_EQ(erfolge->kreis->textLabelCounter->text, "3/70");
        EXPECT_EQ(gs->erfolgsKreis, erfolge->kreis);

        ASSERT_TRUE(gs->homeFooter);
        EXPECT_EQ(gs->getChildIndex(gs->homeFooter.get()), 1);  // above the background, below the world
        EXPECT_EQ(gs->homeFooter->text, gs->TEXTE->homeFooter);
        EXPECT_EQ(gs->homeFooter->y, 960 - 100);
        ASSERT_TRUE(gs->logo);
        // The highest child index draws the logo over everything else on the stage.
        EXPECT_EQ(gs->getChildIndex(gs->logo.get()), gs->numChildren() - 1);
        t.stepSeconds(1);
        EXPECT_NEAR(gs->logo->scaleX, 1, 1e-9);
        EXPECT_TRUE(gs->logo->visible);
    }
}

// A record whose flags hold more achievements than its earned order lists
// counts them all on the home screen.
TEST(Startseite, CounterCountsHeldAchievementsMissingFromTheStoredOrder) {
    kit::TestApp t;
    nlohmann::json record = {{"erfolgsReihenfolge", {0, 6}}};
    // Sets all 70 flags while the order lists only two, so a counter that relied on the order
    // would show 2/70.
    for (int n = 0; n < 70; ++n) record[erfolgskatalog::flagName(n)] = true;
    auto gs = startWorld(t, record);
    auto erfolge = homeKreis(*gs, "erfolge");
    ASSERT_TRUE(erfolge->kreis->textLabelCounter);
    EXPECT_EQ(erfolge->kreis->textLabelCounter->text, "70/70");
}

// The gallery takes the filter off but leaves the stored scheme at dark, and that is what lets the
// way home put the filter back.
TEST(Startseite, DarkSchemeComesBackOnTheHomeScreen) {
    kit::TestApp t;
    auto gs = startWorld(t, {{"lastColorMode", "dark"}, {"erfolg_darkside", true}});
    ASSERT_TRUE(gs->filter);
    gs->createErfolgeGalerie();
    EXPECT_FALSE(gs->filter);
    EXPECT_EQ(gs->STATS->lastColorMode, "dark");
    gs->backToHome();
    EXPECT_TRUE(gs->filter);
}

// Starts every test on a settled home screen, so that the intro tweens can't mix with the
// transition being timed.
class Sektionswechsel : public ::testing::Test {
protected:
    void SetUp() override {
        gs = startWorld(t);
        ASSERT_EQ(gs->spielModus, "home");
        t.stepSeconds(1);  // the intros are over
    }
    // Steps until the cell has bumped into a circle, tapping towards it.
    void bumpInto(const std::string& id) {
        // Looked up at call time, while the home circles still exist. A failed assertion leaves
        // only this helper, not the calling test.
        auto ziel = homeKreis(*gs, id);
        ASSERT_TRUE(ziel);
        // Taps are given in stage coordinates and the circle's position in world coordinates, so
        // the layer's pivot and scale have to be applied first.
        const platform::Point p = aufDerStage(*gs, {ziel->kreis->x, ziel->kreis->y});
        t.tap(p.x, p.y);
        // The mode leaves home at the bump itself, so this returns at the start of the transition,
        // with the build still ahead. The 600 steps keep a missed bump from looping forever.
        ASSERT_TRUE(t.stepUntil([&] { return gs->spielModus != "home"; }, 600)) << "no bump into " << id;
    }
    kit::TestApp t;
    // Declared after the app, so this reference is released before the app is destroyed.
    std::shared_ptr<GameStage> gs;
};

// Follows one bump to the finished play world. Times count from the bump: the other circles shrink
// first, then the logo, then the bumped circle swells, and the build comes at 2 s.
TEST_F(Sektionswechsel, SpielenBumpTimeline) {
    auto spielen = homeKreis(*gs, "spielen");
    // Copied without the cell, because the build replaces the contents of kreisArray and the old
    // circles are checked afterwards.
    std::vector<KreisObjPtr> home(gs->kreisArray.begin() + 1, gs->kreisArray.end());
    bumpInto("spielen");
    // the mode switches at once; input stays blocked until the build
    EXPECT_EQ(gs->spielModus, "spielen");
    EXPECT_TRUE(gs->gameOver);
    EXPECT_EQ(gs->lastTransitionObj, spielen);
    // The outline rests 0.05 above the disc's scale, so a disc at 0.17 has its rim at 0.22. The
    // swell is measured from this value.
    const double rimRest = spielen->kreis->currentSkalierung + 0.05;
    // Remembered so that the comparison after the tap can show that the blocked input changed no
    // target.
    const platform::Point ziel{static_cast<double>(gs->zielX), static_cast<double>(gs->zielY)};

    // Looks up the outline through the array on each call, so the index means the same circle only
    // until the build replaces the records.
    auto rim = [&](size_t i) { return gs->kreisArray[i]->kreisOutline; };
    // The other circles go 0.1 s x their index after the bump, each in 0.5 s.
    t.stepSeconds(0.05);
    // At 0.05 s nothing has started yet, since the first circle waits 0.1 s.
    for (size_t i = 1; i < gs->kreisArray.size(); ++i) EXPECT_TRUE(rim(i)->visible) << i;
    t.tap(20, 20);  // ignored: no new target
    const double logoVorher = gs->logo->scaleX;
    EXPECT_NEAR(logoVorher, 1, 1e-9);
    t.stepSeconds(0.6);  // 0.65 s: the circles at index 1 (0.1 + 0.5) gone, index 4 (0.4 + 0.5) not yet
    EXPECT_FALSE(rim(1)->visible);
    EXPECT_TRUE(rim(4)->visible);
    EXPECT_TRUE(spielen->kreisOutline->visible);
    EXPECT_TRUE(t.app.juggler.containsTweens(gs->logo.get()));  // shrinking from 0.4 s
    // Index 4 ended at 0.9 s, so by now every circle but the bumped one has to be hidden.
    t.stepSeconds(0.3);  // 0.95 s
    for (size_t i = 1; i < gs->kreisArray.size(); ++i) {
        if (gs->kreisArray[i] != spielen) {
            EXPECT_FALSE(rim(i)->visible) << i;
        }
    }
    EXPECT_FALSE(gs->logo->visible);
    EXPECT_NEAR(spielen->kreisOutline->scaleX, rimRest, 0.02);  // the swell starts at 1 s
    t.stepSeconds(0.5);  // 1.45 s: swelling towards 2
    EXPECT_GT(spielen->kreisOutline->scaleX, rimRest + 0.1);
    EXPECT_EQ(gs->zielX, ziel.x);
    EXPECT_EQ(gs->zielY, ziel.y);
    // The shrunken circles are only invisible; their records stay until the build removes them.
    EXPECT_EQ(gs->kreisArray.size(), 1 + home.size());

    // 2 s: the play world is built, zoomed out to 0.5, input open again
    ASSERT_TRUE(t.stepUntil([&] { return gs->kreisArray.size() == 101; }, 40));
    EXPECT_NEAR(gs->kreisContainer->scaleX, 0.5, 0.02);  // eased one frame towards its target
    EXPECT_FALSE(gs->gameOver);
    EXPECT_EQ(gs->spielfeldGroesseWidth, 4096);
    // Each home circle has to be gone from both places, the display layer and the records, or it
    // would still be drawn or still be bumped into.
    for (const auto& o : home) {
        EXPECT_FALSE(imWeltLayer(*gs, o)) << o->navPointID;
        EXPECT_EQ(std::count(gs->kreisArray.begin(), gs->kreisArray.end(), o), 0) << o->navPointID;
    }
    EXPECT_FALSE(gs->homeFooter);
    EXPECT_TRUE(gs->STATS->erfolg_naturtalent);  // achievement 15, its notice 0.5 s later
}

// Only the first of the three calls may schedule a build. The later ones name a different circle
// and then the same one, so neither case may replace or repeat the pending change.
TEST_F(Sektionswechsel, SecondBumpWhileAChangeIsPendingSchedulesNothing) {
    auto spielen = homeKreis(*gs, "spielen");
    auto erfolge = homeKreis(*gs, "erfolge");
    // Called directly, so the input block that a real bump sets is set by hand.
    gs->gameOver = true;
    gs->gotoGameSection(spielen);
    t.stepSeconds(1);
    // a notice that opened and closed meanwhile opened the input; the cell bumps again
    gs->gameOver = true;
    gs->gotoGameSection(erfolge);
    gs->gameOver = true;
    gs->gotoGameSection(spielen);
    EXPECT_EQ(gs->spielModus, "spielen");
    EXPECT_EQ(gs->lastTransitionObj, spielen);
    // Ends 2.1 s after the first call, just past its build. A build scheduled by the later calls
    // would be due at about 3 s, which the next 3 s cover.
    t.stepSeconds(1.1);
    EXPECT_EQ(gs->kreisArray.size(), 101u);
    EXPECT_FALSE(gs->gameOver);
    t.stepSeconds(3);
    EXPECT_EQ(gs->kreisArray.size(), 101u);  // one build only
    EXPECT_EQ(gs->spielModus, "spielen");
    // The gallery object would exist if the bump into erfolge had been carried out.
    EXPECT_FALSE(gs->erfolge);
}

// Calls the section change directly with made-up ids. An accepted id keeps the input blocked until
// the build; a refused one opens it again at once and leaves mode and transition object untouched.
TEST_F(Sektionswechsel, WhichIdsChangeTheSection) {
    // gladiatoren_done 3: gladiators 1 to 3 open; every other id only rebounds
    struct Case { std::string id; bool wechselt; };
    // Numbers 4 and 25 are refused as not open yet, 0 and 26 as outside the range. An empty
    // number, a leading zero, a trailing letter or a sign is refused too, so gladiator_03 doesn't
    // pass for gladiator_3.
    const std::vector<Case> cases{
        {"gladiator_1", true},   {"gladiator_3", true},    {"gladiator_4", false}, {"gladiator_25", false},
        {"gladiator_26", false}, {"gladiator_0", false},   {"gladiator_", false},  {"gladiator_03", false},
        {"gladiator_2x", false}, {"gladiator_-1", false},  {"zoomer", false},      {"moregames", false},
        {"grosser", false},      {"", false},              {"arena", true},        {"erfolge", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("id '" + c.id + "'");
        kit::TestApp t2;
        // the section grants are held already, so no notice blocks the input after the build
        auto g = startWorld(t2, {{"gladiatoren_done", 3}, {"erfolg_galerist", true}, {"erfolg_arena", true}});
        // The mode starts where such a circle would be met, in the arena for gladiators and the
        // zoomer, otherwise at home.
        g->spielModus = c.id.rfind("gladiator_", 0) == 0 || c.id == "zoomer" ? "arena" : "home";
        const std::string vorher = g->spielModus;
        // Each case gets its own circle and record, so ids that no builder creates can be tried as
        // well.
        auto k = makeKreis(g, 0.3, 400, 400);
        auto obj = std::make_shared<KreisObj>();
        obj->kreis = k;
        obj->kreisOutline = k->outline;
        obj->navPointID = c.id;
        g->kreisArray.push_back(obj);
        g->gameOver = true;  // as the contact pass leaves it
        g->gotoGameSection(obj);
        EXPECT_EQ(g->gameOver, c.wechselt);
        EXPECT_EQ(g->sektionswechselLaeuft, c.wechselt);
        EXPECT_EQ(g->lastTransitionObj == obj, c.wechselt);
        // Refused ids keep the old mode, an accepted gladiator means arena, and any other accepted
        // id is itself the new mode: erfolge gives erfolge.
        const std::string erwartet = !c.wechselt ? vorher : c.id.rfind("gladiator_", 0) == 0 ? "arena" : c.id;
        EXPECT_EQ(g->spielModus, erwartet);
        // Past the 2 s of a transition, so accepted ids have built their section and every case
        // ends with open input.
        t2.stepSeconds(2.1);
        EXPECT_FALSE(g->gameOver);
        EXPECT_FALSE(g->sektionswechselLaeuft);
    }
}

// Fills the state with values no builder would set, runs one builder and compares. A value that
// comes back unchanged shows the builder leaves it alone, which matters as much as what it resets.
TEST(Bauer, WhatEachBuilderResets) {
    struct Erwartung {
        const char* name;
        std::function<void(GameStage&)> bauen;
        int welt;                    // side of the world after the build
        double daempfer, bremse;
        // Untouched values also appear in the damping columns, where 7 is the preset: the tutorial
        // and the gallery keep whatever damping the previous section left.
        double skalierung;           // world layer scale (0.7 = untouched)
        double pivot;                // world layer pivot x and y (10 = untouched)
        bool statistikGenullt;       // resetAktuelleSpielstatistik
        bool eckenGeloescht;         // corner flags cleared, rache_counter 0
        bool filterDa;               // the colour filter after the build
    };
    const std::vector<Erwartung> tabelle{
        {"createTutorial", [](GameStage& g) { g.createTutorial(); }, 640, 7, 7, 0.7, 10, false, false, true},
        {"showLevel", [](GameStage& g) { g.showLevel(); }, 4096, 1.25, 1, 0.5, 10, true, true, true},
        {"createErfolgeGalerie", [](GameStage& g) { g.createErfolgeGalerie(); }, 4096, 7, 7, 0.7, 10, false, false,
         false},
        {"showArena", [](GameStage& g) { g.showArena(); }, 4096, 0.85, 1, 0.7, 10, true, true, true},
        {"backToArena", [](GameStage& g) {
             // The home start leaves a world of 640 by 960, so the arena size is set first to
             // match the situation this builder is used in.
             g.spielfeldGroesseWidth = g.spielfeldGroesseHeight = 4096;
             g.backToArena();
         }, 4096, 0.85, 1, 1, 0, false, true, true},
    };
    for (const Erwartung& e : tabelle) {
        SCOPED_TRACE(e.name);
        kit::TestApp t;
        auto gs = startWorld(t);
        // Without the frame tick nothing but the builder changes the values compared below.
        gs->detachGameTick();
        gs->spielDaempfer = gs->skalierungsBremse = 7;
        gs->kreisContainer->setScale(0.7);
        gs->kreisContainer->pivotX = gs->kreisContainer->pivotY = 10;
        gs->checkSlaves = 9;
        // The filter is present beforehand, so a true in the table means it is still there
        // afterwards; only the gallery takes it off.
        gs->filter = platform::ColorMatrixFilter::inverting();
        auto& st = *gs->STATS;
        st.waberKreise = st.waberKreiseMax = 4;
        st.linksOben = st.linksUnten = st.rechtsOben = st.rechtsUnten = true;
        st.rache_counter = 3;
        st.anzahl_ziel_touches_aktuell = 5;

        e.bauen(*gs);

        EXPECT_EQ(gs->spielfeldGroesseWidth, e.welt);
        // A width of 640 belongs to the 640 by 960 world; the large worlds are square.
        EXPECT_EQ(gs->spielfeldGroesseHeight, e.welt == 640 ? 960 : e.welt);
        EXPECT_DOUBLE_EQ(gs->spielDaempfer, e.daempfer);
        EXPECT_DOUBLE_EQ(gs->skalierungsBremse, e.bremse);
        EXPECT_DOUBLE_EQ(gs->kreisContainer->scaleX, e.skalierung);
        EXPECT_DOUBLE_EQ(gs->kreisContainer->pivotX, e.pivot);
        EXPECT_DOUBLE_EQ(gs->kreisContainer->pivotY, e.pivot);
        EXPECT_EQ(gs->checkSlaves, 0);
        EXPECT_EQ(st.anzahl_ziel_touches_aktuell, e.statistikGenullt ? 0 : 5);
        EXPECT_EQ(st.waberKreise, 0);
        EXPECT_EQ(st.waberKreiseMax, 0);
        EXPECT_EQ(st.linksOben && st.linksUnten && st.rechtsOben && st.rechtsUnten, !e.eckenGeloescht);
        EXPECT_EQ(st.rache_counter, e.eckenGeloescht ? 0 : 3);
        EXPECT_EQ(gs->filter != nullptr, e.filterDa);
        // The footer from the home start survives only backToArena, which doesn't clear the home
        // elements; the other builders remove it.
        EXPECT_EQ(gs->homeFooter != nullptr, std::string(e.name) == "backToArena");
        EXPECT_EQ(gs->arena != nullptr, std::string(e.name) == "showArena");  // the first visit makes the arena
    }
}

TEST(Bauer, SectionGrants) {
    kit::TestApp t;
    // Puts each grant one step away: 15 is held for number 16, one tutorial visit is stored so the
    // next is the second, and the counter at 14 makes the next gallery opening the fifteenth.
    auto gs = startWorld(t, {{"erfolg_naturtalent", true}, {"tutorial_seen", 1}, {"erfolg_kurator_counter", 14}});
    gs->detachGameTick();
    auto& st = *gs->STATS;
    // The record already has earned entries, so only those added after this point are compared.
    const size_t vorher = st.erfolgsReihenfolge.size();
    gs->createTutorial();
    EXPECT_TRUE(st.erfolg_nachhilfe);       // 16: tutorial entered with 15 held
    EXPECT_TRUE(st.erfolg_doppelt_besser);  // 52: second visit
    EXPECT_FALSE(st.erfolg_lernresistent);
    EXPECT_TRUE(st.im_tutorial_gewesen);
    // Read from the store, not from memory, so the flag would survive a restart.
    EXPECT_EQ(storedRecord(t)["im_tutorial_gewesen"], true);
    gs->createErfolgeGalerie();
    EXPECT_TRUE(st.erfolg_galerist);  // 6
    EXPECT_TRUE(st.erfolg_kurator);   // 13 at the 15th opening
    gs->showArena();
    EXPECT_TRUE(st.erfolg_arena);     // 65
    const std::vector<int> neu(st.erfolgsReihenfolge.begin() + vorher, st.erfolgsReihenfolge.end());
    // The order matters: it is the order in which the grants were made across the three builders.
    EXPECT_EQ(neu, (std::vector<int>{16, 52, 6, 13, 65}));
}

// The home circles must be removed by who they are, not by position or number. A stranger placed
// behind them would be lost if the builder cut the list short, and must stay both recorded and
// drawn.
TEST(Startseite, HomeRecordsGoByIdentity) {
    kit::TestApp t;
    t.app.crossPromotion = std::make_unique<CrossPromotionDa>();
    auto gs = startWorld(t);
    gs->detachGameTick();
    ASSERT_EQ(gs->kreisArray.size(), 6u);
    std::vector<KreisObjPtr> home(gs->kreisArray.begin() + 1, gs->kreisArray.end());
    // something appended after the home circles stays
    auto k = makeKreis(gs, 0.2, 300, 300);
    auto fremd = std::make_shared<KreisObj>();
    fremd->kreis = k;
    fremd->kreisOutline = k->outline;
    gs->kreisArray.push_back(fremd);
    auto more = homeKreis(*gs, "moregames");
    gs->showBadge(more->kreis, 4);
    // The stage remembers the badge's circle separately from kreisArray, so this reference has to
    // be cleared as well when the home circles go.
    EXPECT_EQ(gs->moreGamesKreisMem, more->kreis);
    EXPECT_TRUE(more->kreis->gladiatornummer);

    // Stands in for a bump into the gallery's circle, which is itself one of the circles to be
    // removed.
    gs->lastTransitionObj = homeKreis(*gs, "erfolge");
    gs->createErfolgeGalerie();
    ASSERT_EQ(gs->kreisArray.size(), 1u + 1u + 3u);  // the cell, the stranger, three zoom circles
    // With the five home records gone, the stranger moves up from index 6 to index 1.
    EXPECT_EQ(gs->kreisArray[1], fremd);
    EXPECT_TRUE(imWeltLayer(*gs, fremd));
    for (const auto& o : home) EXPECT_FALSE(imWeltLayer(*gs, o)) << o->navPointID;
    EXPECT_FALSE(gs->moreGamesKreisMem);  // forgotten with the home circles
    gs->hideBadge();                      // harmless now
    gs->removeStartseitenElements();      // and a second time takes nothing
    EXPECT_EQ(gs->kreisArray.size(), 5u);
}

// Leaves play with pivot and cell size changed, so every value that the way home must reset
// differs beforehand.
TEST(Zurueck, BackToHomeFromPlay) {
    kit::TestApp t;
    auto gs = startWorld(t);
    gs->spielModus = "spielen";
    gs->showLevel();
    gs->kreisContainer->pivotX = 300;
    gs->kreisContainer->pivotY = -200;
    gs->aktiveKreis->currentSkalierung = 0.3;
    t.stepSeconds(1);
    // Taken before the return, while the play world's pivot and scale still apply; afterwards the
    // same world point may lie elsewhere on the stage.
    const platform::Point ursprung = aufDerStage(*gs, {0, 0});
    const int writes = t.store.writes;
    gs->backToHome();
    EXPECT_EQ(gs->spielModus, "home");
    EXPECT_EQ(gs->kreisArray.size(), 5u);
    EXPECT_DOUBLE_EQ(gs->aktiveKreis->currentSkalierung, 0.07);
    EXPECT_EQ(gs->kreisContainer->pivotX, 0);
    EXPECT_EQ(gs->kreisContainer->pivotY, 0);
    // The layer starts at 0.8 with a target of 1, so the home screen still zooms in after the
    // switch.
    EXPECT_DOUBLE_EQ(gs->kreisContainer->scaleX, 0.8);
    EXPECT_DOUBLE_EQ(gs->zielSkalierung, 1);
    EXPECT_DOUBLE_EQ(gs->lastTouchEnd.x, ursprung.x);
    EXPECT_DOUBLE_EQ(gs->lastTouchEnd.y, ursprung.y);
    // At least one write during the call shows that the return stores the record; how many there
    // are is left open.
    EXPECT_GT(t.store.writes, writes);
    EXPECT_TRUE(gs->STATS->erfolg_falsch_sein);  // 14: home again within 10 s of play
    EXPECT_TRUE(gs->homeFooter);
    EXPECT_TRUE(gs->logo->visible);
    t.stepSeconds(1);
    EXPECT_NEAR(gs->logo->scaleX, 1, 1e-9);
}

TEST(Zurueck, HideShowAndTheCellsStagePoint) {
    kit::TestApp t;
    auto gs = startWorld(t);
    // Keeps the cell and the layer from moving between setting the position and reading it back.
    gs->detachGameTick();
    gs->hideQuibboUndKreise();
    // Disc and outline are switched separately, so both have to be hidden, and both shown again
    // below.
    for (const auto& o : gs->kreisArray) EXPECT_FALSE(o->kreis->visible || o->kreisOutline->visible);
    gs->showQuibboUndKreise();
    for (const auto& o : gs->kreisArray) EXPECT_TRUE(o->kreis->visible && o->kreisOutline->visible);
    gs->aktiveKreis->x = 50;
    gs->aktiveKreis->y = -20;
    const platform::Point p = gs->getQuibboPosInTutorials();
    const double s = gs->kreisContainer->scaleX;
    // The world's origin lies in the middle of the stage at 320, 480, and offsets are scaled by
    // the layer. At a scale of 0.8 the cell at 50, -20 would be at 360, 464.
    EXPECT_NEAR(p.x, 320 + 50 * s, 1e-9);
    EXPECT_NEAR(p.y, 480 - 20 * s, 1e-9);
    gs->removeAllKreise();
    EXPECT_EQ(gs->kreisArray.size(), 1u);
    // Clearing the circles spares the cell, which stays at index 0.
    EXPECT_TRUE(gs->kreisArray[0]->aktiv);
}

// Goes home straight from the open menu, so the menu has to be taken down by the return and must
// leave neither its flag nor the input block behind.
TEST(Zurueck, HomeControlWithThePauseMenuOpen) {
    kit::TestApp t;
    // no notice in the way: 1, 14 and 15 are held
    auto gs = startWorld(t, {{"erfolg_pausemenu", true}, {"erfolg_falsch_sein", true}, {"erfolg_naturtalent", true}});
    gs->spielModus = "spielen";
    gs->showLevel();
    t.stepSeconds(1);
    gs->showPauseMenu();
    ASSERT_TRUE(gs->pauseMenu);
    t.stepSeconds(1);
    // A weak pointer doesn't extend the menu's life, so the last check can tell whether anything
    // still holds it.
    std::weak_ptr<PauseMenu> menu = gs->pauseMenu;
    gs->backToHome();  // the menu's teardown ends in removePauseMenu, which runs once more
    EXPECT_FALSE(gs->pauseMenu);
    EXPECT_FALSE(gs->pauseMenuDa);
    EXPECT_FALSE(gs->gameOver);
    EXPECT_EQ(gs->spielModus, "home");
    EXPECT_EQ(gs->kreisArray.size(), 5u);
    // Gives closing tweens that may still hold the menu time to finish before its release is
    // checked.
    t.stepSeconds(1);
    EXPECT_TRUE(menu.expired());
}
