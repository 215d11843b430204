// The play clock: start, pause and resume on the animation clock, the rules
// of resuming (sections, fights, the pause menu, the background), the tick's
// counters, time achievements and corner zones, and the gladiator's step.
#include <tuple>

#include <gtest/gtest.h>

#include "Quibbo.h"
#include "meldungen/MeldungenKit.h"
#include "pause/PauseGame.h"

using namespace core_test;
using namespace pause_test;

namespace {

std::shared_ptr<GameStage> imSpiel(kit::TestApp& t) {
    auto gs = startWorld(t, ruhig());
    gs->spielModus = "spielen";
    gs->showLevel();
    return gs;
}

}  // namespace

TEST(Zeitmessung, TicksEverySecondFromTheStartAndAStartRestartsFromZero) {
    kit::TestApp t;
    auto gs = imSpiel(t);
    gs->STATS->spielzeit_aktuell = 40;
    const int gesamt = gs->STATS->spielzeit_gesamt;
    gs->startZeitmessung();
    EXPECT_EQ(gs->STATS->spielzeit_aktuell, 0);
    t.stepFrames(59);
    EXPECT_EQ(gs->STATS->spielzeit_aktuell, 0);
    t.stepFrames(1);
    EXPECT_EQ(gs->STATS->spielzeit_aktuell, 1);
    t.stepSeconds(2);
    EXPECT_EQ(gs->STATS->spielzeit_aktuell, 3);
    EXPECT_EQ(gs->STATS->spielzeit_gesamt, gesamt + 3);
    // a second start replaces the clock: still one tick a second
    gs->startZeitmessung();
    gs->startZeitmessung();
    t.stepSeconds(3);
    EXPECT_EQ(gs->STATS->spielzeit_aktuell, 3);
}

TEST(Zeitmessung, APauseLosesThePartSecondAndAResumeWaitsAFullSecond) {
    kit::TestApp t;
    auto gs = imSpiel(t);
    gs->startZeitmessung();
    t.stepSeconds(1.7);
    gs->pauseZeitmessung();
    EXPECT_FALSE(gs->sekundenCounter);
    gs->pauseZeitmessung();  // a second pause does nothing
    t.stepSeconds(5);
    EXPECT_EQ(gs->STATS->spielzeit_aktuell, 1);
    gs->resumeZeitmessung();
    t.stepFrames(59);
    EXPECT_EQ(gs->STATS->spielzeit_aktuell, 1);
    t.stepFrames(1);
    EXPECT_EQ(gs->STATS->spielzeit_aktuell, 2);  // resume keeps the count
}

TEST(Zeitmessung, WhereAResumeStartsTheClock) {
    struct Case { const char* name; std::string modus; bool gameOver; int arena; bool laeuft; };
    // arena: 0 none, 1 navigation (no fight), 2 fight
    for (const Case& c : {Case{"play", "spielen", false, 0, true}, Case{"play, input held", "spielen", true, 0, true},
                          Case{"home", "home", false, 0, false}, Case{"tutorial", "tutorial", false, 0, false},
                          Case{"gallery", "erfolge", false, 0, false}, Case{"arena navigation", "arena", false, 1, false},
                          Case{"fight", "arena", false, 2, true}, Case{"fight, input held", "arena", true, 2, false},
                          Case{"arena section without controller", "arena", false, 0, true}}) {
        SCOPED_TRACE(c.name);
        kit::TestApp t;
        auto gs = startWorld(t, ruhig());
        gs->spielModus = c.modus;
        gs->gameOver = c.gameOver;
        if (c.arena) arenaMitKampf(gs, c.arena == 2);
        gs->resumeZeitmessung();
        EXPECT_EQ(gs->sekundenCounter != nullptr, c.laeuft);
        gs->gameOver = false;
    }
}

TEST(Zeitmessung, ThePauseMenuStopsTheClockAndContinueRestartsItWhereItMay) {
    struct Case { const char* name; int arena; bool nextGladiator; bool laeuftDanach; };
    for (const Case& c : {Case{"play", 0, false, true}, Case{"arena navigation", 1, false, false},
                          Case{"fight", 2, false, true}, Case{"next gladiator offered", 2, true, false}}) {
        SCOPED_TRACE(c.name);
        kit::TestApp t;
        auto gs = startWorld(t, ruhig());
        gs->spielModus = c.arena ? "arena" : "spielen";
        if (c.arena) arenaMitKampf(gs, c.arena == 2);
        gs->nextGladiatorModus = c.nextGladiator;
        gs->startZeitmessung();
        gs->showPauseMenu(false);
        EXPECT_FALSE(gs->sekundenCounter);
        auto menu = gs->pauseMenu;
        ASSERT_TRUE(t.stepUntil([&] { return menu->touchListenerAktiv(); }, 60));
        const int vorher = gs->STATS->spielzeit_aktuell;
        EXPECT_EQ(vorher, 0);  // no tick while the menu is open
        const platform::Point p = punkt(menu->spielenButton);
        t.tap(p.x, p.y);
        ASSERT_TRUE(t.stepUntil([&] { return !gs->pauseMenu; }, 60));
        EXPECT_EQ(gs->sekundenCounter != nullptr, c.laeuftDanach);
    }
}

TEST(Zeitmessung, TheBackgroundResumesOnlyAClockItStopped) {
    struct Case { const char* name; bool menuOffen; bool laeuftDanach; };
    for (const Case& c : {Case{"running clock", false, true}, Case{"pause menu open", true, false}}) {
        SCOPED_TRACE(c.name);
        kit::TestApp t;
        seedRecord(t, gespeichert(ruhig()));
        startQuibbo(t.app);
        auto gs = std::dynamic_pointer_cast<GameStage>(t.app.root);
        ASSERT_TRUE(t.stepUntil([&] { return gs->aktiveKreis != nullptr; }, 200));
        gs->spielModus = "spielen";
        gs->showLevel();
        gs->startZeitmessung();
        if (c.menuOffen) gs->showPauseMenu(false);
        t.deactivate();
        EXPECT_FALSE(gs->sekundenCounter);
        t.stepSeconds(3);
        t.activate();
        EXPECT_EQ(gs->sekundenCounter != nullptr, c.laeuftDanach);
        t.stepSeconds(2);
        EXPECT_EQ(gs->STATS->spielzeit_aktuell, c.laeuftDanach ? 2 : 0);
    }
    // home: nothing ran, nothing starts
    kit::TestApp t;
    seedRecord(t, gespeichert(ruhig()));
    startQuibbo(t.app);
    auto gs = std::dynamic_pointer_cast<GameStage>(t.app.root);
    ASSERT_TRUE(t.stepUntil([&] { return gs->aktiveKreis != nullptr; }, 200));
    gs->spielModus = "spielen";  // as after a won run's last notice, before home
    t.deactivate();
    t.activate();
    EXPECT_FALSE(gs->sekundenCounter);
    // the next background trip with a running clock is remembered afresh
    gs->startZeitmessung();
    t.deactivate();
    t.activate();
    EXPECT_TRUE(gs->sekundenCounter);
}

TEST(Zeitmessung, PeaceAtExactlySixtySecondsWithNothingHeld) {
    struct Case { int vorher; int gehalten; bool erteilt; };
    for (const Case& c : {Case{58, 0, false}, Case{59, 0, true}, Case{60, 0, false}, Case{59, 1, false}}) {
        SCOPED_TRACE(c.vorher);
        kit::TestApp t;
        auto gs = imSpiel(t);
        gs->STATS->spielzeit_aktuell = c.vorher;
        gs->checkSlaves = c.gehalten;
        gs->sekundenTick();
        EXPECT_EQ(gs->STATS->erfolg_frieden, c.erteilt);
        const auto& reihe = gs->STATS->erfolgsReihenfolge;
        EXPECT_EQ(!reihe.empty() && reihe.back() == 25, c.erteilt);
    }
}

TEST(Zeitmessung, TotalPlayTimeAchievementsAreAtLeastTests) {
    kit::TestApp t;
    auto gs = imSpiel(t);
    gs->STATS->spielzeit_gesamt = 3605;  // passed 3600 while the clock stood elsewhere
    gs->sekundenTick();
    EXPECT_TRUE(gs->STATS->erfolg_huch_schnell);
    EXPECT_FALSE(gs->STATS->erfolg_da_geht_was);
    const auto n = gs->STATS->erfolgsReihenfolge.size();
    gs->sekundenTick();
    EXPECT_EQ(gs->STATS->erfolgsReihenfolge.size(), n);  // once
}

TEST(Zeitmessung, CornerZonesAreStrictAndATourGrantsTheTourist) {
    kit::TestApp t;
    auto gs = imSpiel(t);
    auto stelle = [&](double x, double y) {
        gs->aktiveKreis->x = x;
        gs->aktiveKreis->y = y;
        gs->sekundenTick();
    };
    stelle(1800, 1801);
    stelle(1801, 1800);
    EXPECT_FALSE(gs->STATS->rechtsUnten);
    gs->STATS->spielzeit_aktuell = 99;
    stelle(-1900, -1900);
    EXPECT_TRUE(gs->STATS->linksOben);
    stelle(-1900, 1900);
    stelle(1900, 1900);
    EXPECT_FALSE(gs->STATS->erfolg_tourist);
    stelle(1900, -1900);  // the fourth: the tour is complete
    EXPECT_TRUE(gs->STATS->erfolg_tourist);
    EXPECT_EQ(gs->STATS->erfolg_32_bestzeit, 103);
    EXPECT_TRUE(gs->STATS->erfolg_nachhaltig_reisen);  // no bounce in this run
    EXPECT_EQ(gs->STATS->erfolg_59_bestzeit, 103);
    EXPECT_FALSE(gs->STATS->linksOben || gs->STATS->linksUnten || gs->STATS->rechtsOben || gs->STATS->rechtsUnten);
    // a slower second tour with a bounce keeps both bests
    gs->STATS->anzahl_kollisionen_aktuell = 1;
    for (auto [x, y] : {std::pair{-1900.0, -1900.0}, {-1900.0, 1900.0}, {1900.0, 1900.0}, {1900.0, -1900.0}})
        stelle(x, y);
    EXPECT_EQ(gs->STATS->erfolg_32_bestzeit, 103);
    EXPECT_EQ(gs->STATS->erfolg_59_bestzeit, 103);
}

TEST(Zeitmessung, TheGladiatorStepsOnlyWhileTheClockRuns) {
    kit::TestApp t;
    auto gs = startWorld(t, ruhig());
    gs->spielModus = "arena";
    auto g = arenaMitKampf(gs, true);
    gs->startZeitmessung();
    t.stepSeconds(3);
    EXPECT_EQ(g->schritte, 3);
    gs->pauseZeitmessung();
    t.stepSeconds(3);
    EXPECT_EQ(g->schritte, 3);
    gs->arena->fight = false;  // no fight: the tick leaves the gladiator alone
    gs->startZeitmessung();
    t.stepSeconds(2);
    EXPECT_EQ(g->schritte, 3);
}

TEST(Zeitmessung, ATickThatPausesTheClockEndsItUntilTheNextResume) {
    kit::TestApp t;
    auto gs = startWorld(t, ruhig());
    gs->spielModus = "arena";
    auto g = arenaMitKampf(gs, true);
    std::weak_ptr<GameStage> weak = gs;
    g->beimSchritt = [weak] {
        if (auto s = weak.lock()) s->pauseZeitmessung();  // as a notice coming up inside the tick
    };
    gs->startZeitmessung();
    t.stepSeconds(4);
    EXPECT_EQ(g->schritte, 1);
    EXPECT_EQ(gs->STATS->spielzeit_aktuell, 1);
    EXPECT_FALSE(gs->sekundenCounter);
    g->beimSchritt = nullptr;
    gs->resumeZeitmessung();
    t.stepSeconds(2);
    EXPECT_EQ(g->schritte, 3);
}

TEST(Zeitmessung, TheClockKeepsNoHoldOnTheRoot) {
    std::weak_ptr<GameStage> weak;
    {
        kit::TestApp t;
        auto gs = imSpiel(t);
        gs->startZeitmessung();
        weak = gs;
    }
    EXPECT_TRUE(weak.expired());
}

namespace {

KreisObjPtr kreisMitId(const GameStage& gs, const std::string& id) {
    for (const auto& o : gs.kreisArray)
        if (o->navPointID == id) return o;
    return nullptr;
}

// Taps a circle's place as a player does and steps until the cell bumps it.
bool bumpe(kit::TestApp& t, GameStage& gs, const std::string& id) {
    const KreisObjPtr ziel = kreisMitId(gs, id);
    if (!ziel) return false;
    const platform::Point p = gs.kreisContainer->localToGlobal({ziel->kreis->x, ziel->kreis->y});
    t.tap(p.x, p.y);
    return t.stepUntil([&] { return gs.gameOver; }, 600);
}

// What a gladiator's once-a-second step changes.
std::tuple<int, int, int, int, int> gladiatorStand(const Gladiator& g) {
    return {g.frameNummer, g.animationSpeedCounter, g.moveSpeedCounter, g.posX, g.posY};
}

}  // namespace

// The clock in every section, entered through the real change (a bump, 2 s,
// the build), with a notice that lands in the change or comes while playing:
// the clock runs only in a play run and a fight, and never under the notice;
// the notice's close starts it, its first tick a second later.
TEST(Zeitmessung, SectionTableWithANoticeLandingInTheChangeOrWhilePlaying) {
    enum class Meldung { Keine, ImWechsel, ImSpiel };
    struct Case { const char* name; std::string ziel; Meldung meldung; bool laeuft; };
    const std::vector<Case> cases = {
        {"tutorial", "tutorial", Meldung::Keine, false},
        {"tutorial, notice in the change", "tutorial", Meldung::ImWechsel, false},
        {"gallery", "erfolge", Meldung::Keine, false},
        {"gallery, notice in the change", "erfolge", Meldung::ImWechsel, false},
        {"arena navigation", "arena", Meldung::Keine, false},
        {"arena navigation, notice in the change", "arena", Meldung::ImWechsel, false},
        {"play", "spielen", Meldung::Keine, true},
        {"play, notice in the change", "spielen", Meldung::ImWechsel, true},
        {"play, notice while playing", "spielen", Meldung::ImSpiel, true},
        {"fight", "gladiator_1", Meldung::Keine, true},
        {"fight, notice in the change", "gladiator_1", Meldung::ImWechsel, true},
        {"fight, notice while fighting", "gladiator_1", Meldung::ImSpiel, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::TestApp t;
        // the 1,000th tap earns 23, whose notice comes 1 s later: the bump's
        // tap lands it in the 2 s change, a tap after the build in the section
        const int taps = c.meldung == Meldung::ImWechsel ? 999 : c.meldung == Meldung::ImSpiel ? 998 : 0;
        auto gs = startWorld(t, ruhig({{"anzahl_ziel_touches_gesamt", taps}, {"erfolg_galerist", true},
                                       {"erfolg_arena", true}, {"erfolg_nachhilfe", true}, {"tutorial_seen", 5}}));
        const bool kampf = c.ziel.rfind("gladiator_", 0) == 0;
        if (kampf) {
            gs->spielModus = "arena";
            gs->hideLogo();
            gs->showArena();
        }
        t.stepSeconds(1);  // the circles' intros
        ASSERT_TRUE(bumpe(t, *gs, c.ziel));
        auto gebaut = [&] {
            if (kampf) return gs->arena && gs->arena->gladiator != nullptr;
            if (c.ziel == "tutorial") return gs->tutorials != nullptr;
            if (c.ziel == "erfolge") return gs->erfolge != nullptr;
            if (c.ziel == "arena") return gs->arena != nullptr;
            return gs->spielModus == "spielen" && gs->kreisArray.size() > 50;
        };
        ASSERT_TRUE(t.stepUntil(gebaut, 200));
        EXPECT_EQ(gs->erfolgsMeldung != nullptr, c.meldung == Meldung::ImWechsel);
        if (c.meldung == Meldung::ImSpiel) {
            // one tap on the cell's own place, after the section's hint is gone
            t.stepSeconds(3);
            const platform::Point zelle = gs->kreisContainer->localToGlobal({gs->aktiveKreis->x, gs->aktiveKreis->y});
            t.tap(zelle.x, zelle.y);
            ASSERT_TRUE(t.stepUntil([&] { return gs->erfolgsMeldung != nullptr; }, 70));
        }
        if (gs->erfolgsMeldung) {
            EXPECT_EQ(gs->erfolgsMeldung->erfolgsIndex, 23u);
        }

        const int gesamt = gs->STATS->spielzeit_gesamt;
        const int aktuell = gs->STATS->spielzeit_aktuell;
        const std::shared_ptr<Gladiator> g = kampf ? gs->arena->gladiator : nullptr;
        ASSERT_EQ(g != nullptr, kampf);
        const auto stand = g ? gladiatorStand(*g) : std::tuple<int, int, int, int, int>{};
        t.stepSeconds(5);
        if (!gs->erfolgsMeldung) {
            // no notice: five ticks where the clock runs, none elsewhere
            EXPECT_EQ(gs->STATS->spielzeit_gesamt, gesamt + (c.laeuft ? 5 : 0));
            EXPECT_EQ(gs->STATS->spielzeit_aktuell, c.laeuft ? 5 : aktuell);
            continue;
        }
        // under the notice: no tick, and in a fight no gladiator step
        EXPECT_FALSE(gs->sekundenCounter);
        EXPECT_EQ(gs->STATS->spielzeit_gesamt, gesamt);
        EXPECT_EQ(gs->STATS->spielzeit_aktuell, aktuell);
        if (c.meldung == Meldung::ImWechsel && c.laeuft) {
            EXPECT_EQ(aktuell, 0) << "the build started the run's time from 0";
        }
        if (g) {
            EXPECT_EQ(gladiatorStand(*g), stand);
        }

        ASSERT_TRUE(meldungen_test::schliesse(t, gs));
        t.stepFrames(59);
        EXPECT_EQ(gs->STATS->spielzeit_gesamt, gesamt) << "the first tick a full second after the close";
        t.stepFrames(1);
        EXPECT_EQ(gs->STATS->spielzeit_gesamt, gesamt + (c.laeuft ? 1 : 0));
        EXPECT_EQ(gs->STATS->spielzeit_aktuell, aktuell + (c.laeuft ? 1 : 0));
        if (g) {
            EXPECT_NE(gladiatorStand(*g), stand) << "the gladiator steps again with the clock";
        }
    }
}

// The victory notice's two ways out. A replay starts the run's time from 0
// and the clock itself starts with the close of the last notice (66 here,
// which the victory's close brings), its first tick a second after that
// close. A continue offers the next gladiator: the fight flag stays up, but
// no close of a notice, the victory's or a later one, starts the clock while
// that offer stands; the next fight's start does.
TEST(Zeitmessung, AfterAVictoryTheLastNoticeClosingStartsTheClockOnlyForAReplay) {
    struct Case { const char* name; bool replay; bool mit66; };
    for (const Case& c : {Case{"replay, nothing follows", true, false}, Case{"replay, 66 follows", true, true},
                          Case{"next gladiator, nothing follows", false, false},
                          Case{"next gladiator, 66 follows", false, true}}) {
        SCOPED_TRACE(c.name);
        kit::TestApp t;
        auto gs = startWorld(t, ruhig({{"erfolg_arena", true}, {"gladiatoren_done", c.mit66 ? 8 : 2}}));
        gs->spielModus = "arena";
        gs->hideLogo();
        gs->showArena();
        gs->arena->showArena("gladiator_1");
        gs->createGladiatorTracker();
        t.stepSeconds(3.5);
        ASSERT_EQ(gs->STATS->spielzeit_aktuell, 3);
        gs->arena->checkEnde(13);
        ASSERT_TRUE(gs->erfolgsMeldung);
        ASSERT_TRUE(meldungen_test::schliesse(t, gs, c.replay));
        const int aktuell = c.replay ? 0 : 3;
        EXPECT_EQ(gs->STATS->spielzeit_aktuell, aktuell);
        const int gesamt = gs->STATS->spielzeit_gesamt;
        if (c.mit66) {
            ASSERT_TRUE(gs->erfolgsMeldung);
            EXPECT_EQ(gs->erfolgsMeldung->erfolgsIndex, 66u);
            t.stepSeconds(3);
            EXPECT_EQ(gs->STATS->spielzeit_gesamt, gesamt) << "no tick under 66";
            ASSERT_TRUE(meldungen_test::schliesse(t, gs));
        }
        EXPECT_FALSE(gs->erfolgsMeldung);
        t.stepFrames(59);
        EXPECT_EQ(gs->STATS->spielzeit_aktuell, aktuell);
        t.stepFrames(1);
        if (c.replay) {
            EXPECT_EQ(gs->STATS->spielzeit_aktuell, 1);
            EXPECT_EQ(gs->STATS->spielzeit_gesamt, gesamt + 1);
            continue;
        }
        // the offer: the fight flag is still up and the world runs, the clock stands
        t.stepSeconds(4);
        ASSERT_TRUE(gs->arena);
        EXPECT_TRUE(gs->arena->fight);
        EXPECT_TRUE(gs->nextGladiatorModus);
        EXPECT_FALSE(gs->gameOver);
        EXPECT_FALSE(gs->sekundenCounter);
        EXPECT_EQ(gs->STATS->spielzeit_aktuell, aktuell);
        EXPECT_EQ(gs->STATS->spielzeit_gesamt, gesamt);
        // bumping the offered circle starts the next fight, and its clock from 0
        ASSERT_TRUE(bumpe(t, *gs, "gladiator_2"));
        ASSERT_TRUE(t.stepUntil([&] { return gs->arena->gladiator != nullptr; }, 200));
        EXPECT_FALSE(gs->nextGladiatorModus);
        t.stepSeconds(2);
        EXPECT_EQ(gs->STATS->spielzeit_aktuell, 2);
        EXPECT_EQ(gs->STATS->spielzeit_gesamt, gesamt + 2);
    }
}
