// The pause menu: opening and closing by continue and home, one menu at a
// time, the button rule (a touch that began on a button acts where it ends),
// the sections' buttons, the sound and colour buttons and the drift.
#include <cmath>

#include <gtest/gtest.h>

#include "QuibboTexteObj.h"
#include "Quibbo.h"
#include "pause/PauseGame.h"
#include "platform/Filter.h"

using namespace core_test;
using namespace pause_test;

namespace {

// Counts only direct children of the stage, so a menu that stayed in the display tree after
// gs.pauseMenu was cleared would still show up here.
int anzahlMenues(const GameStage& gs) {
    int n = 0;
    for (const auto& c : gs.children())
        if (std::dynamic_pointer_cast<PauseMenu>(c)) ++n;
    return n;
}

}  // namespace

TEST(PauseMenuOpening, LongPressOpensArmsAfterTheTitleAndContinueClosesAt07s) {
    kit::TestApp t;
    auto gs = startWorld(t, ruhig());
    langerDruck(t, *gs);
    auto menu = gs->pauseMenu;
    ASSERT_TRUE(menu);
    EXPECT_EQ(anzahlMenues(*gs), 1);
    EXPECT_EQ(gs->getChildIndex(menu.get()), gs->numChildren() - 1);  // on top
    EXPECT_TRUE(gs->gameOver);
    EXPECT_TRUE(gs->pauseMenuDa);
    EXPECT_TRUE(gs->aktiveKreis->pause);  // "pausemenuIN"
    // The opening leaves the bounce counter at its full delay.
    EXPECT_EQ(gs->autoBounce, GameStage::autoBounceFrameDelay);
    EXPECT_EQ(t.sound.count("play", "menu_fx_1"), 1);
    EXPECT_EQ(gs->zielX, 0);  // home: the world point under the stage centre
    EXPECT_EQ(gs->zielY, 0);
    // home screen: continue, sound and colour only
    t.stepSeconds(0.3);
    ASSERT_TRUE(menu->spielenButton);
    EXPECT_FALSE(menu->homeButton->visible);
    EXPECT_FALSE(menu->arenaButton->visible);
    EXPECT_TRUE(menu->statistikButton->visible);
    EXPECT_TRUE(menu->colorSwapButton->visible);

    // before the title has popped in (0.75 s) no button reacts
    t.stepSeconds(0.2);
    // Button positions are read right before the tap, because the buttons move while the menu is
    // up.
    const platform::Point weiter = punkt(menu->spielenButton);
    t.tap(weiter.x, weiter.y);
    EXPECT_EQ(t.sound.count("play", "menu_fx_out"), 0);
    ASSERT_TRUE(t.stepUntil([&] { return menu->touchListenerAktiv(); }, 30));

    // From here the test must hold no strong reference, or the weak pointer could never expire.
    // That is why the menu is reached through gs->pauseMenu below.
    std::weak_ptr<PauseMenu> weak = menu;
    menu.reset();
    const platform::Point p = punkt(gs->pauseMenu->spielenButton);
    t.tap(p.x, p.y);
    EXPECT_EQ(t.sound.count("play", "menu_fx_out"), 1);
    EXPECT_FALSE(gs->pauseMenuDa);         // OutlineBack at the press
    EXPECT_FALSE(gs->aktiveKreis->pause);  // "pausemenuOUT"
    EXPECT_TRUE(gs->gameOver);
    // At 0.6 s the menu must still exist. The flags for an open menu were cleared at the press,
    // while gameOver keeps input shut until the closing animation has ended.
    t.stepSeconds(0.6);
    EXPECT_TRUE(gs->pauseMenu);
    EXPECT_EQ(gs->pauseMenu->homeButton->scaleX, 0);  // every other button shrunk away
    t.stepSeconds(0.12);
    EXPECT_FALSE(gs->pauseMenu);
    EXPECT_FALSE(gs->gameOver);
    EXPECT_EQ(anzahlMenues(*gs), 0);
    // A callback may hold its reference a little past the removal, so ownership is checked two
    // frames later.
    t.stepFrames(2);
    EXPECT_TRUE(weak.expired());
}

// Tries both ways in, the long press and the direct call, while a menu is up. The pointer, the
// child count and the single opening sound together show that neither attempt built or replaced
// anything.
TEST(PauseMenuOpening, AtMostOneMenu) {
    kit::TestApp t;
    auto gs = startWorld(t, ruhig());
    gs->showPauseMenu(true);
    auto erstes = gs->pauseMenu;
    t.stepSeconds(0.5);
    // With gameOver still set, the press could be refused for that alone and would say nothing
    // about an already open menu.
    gs->gameOver = false;  // as a lesson may open input under the menu
    langerDruck(t, *gs);
    gs->showPauseMenu(false);
    EXPECT_EQ(gs->pauseMenu, erstes);
    EXPECT_EQ(anzahlMenues(*gs), 1);
    EXPECT_EQ(t.sound.count("play", "menu_fx_1"), 1);
}

// Only the place where a touch begins decides the button. The first touch starts on the sound
// button and ends 200 to the right and 300 below it; the second does the reverse.
TEST(PauseMenuButtons, ATouchActsWhereverItEndsIfItBeganOnTheButton) {
    kit::TestApp t;
    auto gs = startWorld(t, ruhig());
    auto menu = offenesMenu(t, *gs);
    ASSERT_TRUE(menu);
    const platform::Point ton = punkt(menu->statistikButton);
    const platform::Point weg{ton.x + 200, ton.y + 300};

    // began on the sound button, lifted far away: it acts
    t.down(ton.x, ton.y);
    t.stepFrames(1);
    t.move(weg.x, weg.y);
    t.up(weg.x, weg.y);
    // sound_on is true when the sound is muted, so one accepted tap on a fresh record turns it
    // from false to true.
    EXPECT_TRUE(gs->STATS->sound_on);

    // began on the menu's middle, lifted on the button: nothing
    const platform::Point mitte = punkt(menu);
    // Had this touch counted, the setting would have flipped back to false.
    t.down(mitte.x, mitte.y);
    t.stepFrames(1);
    t.up(ton.x, ton.y);
    EXPECT_TRUE(gs->STATS->sound_on);
    EXPECT_TRUE(gs->pauseMenu);
}

// Two taps go through a full cycle: sound_on becomes true with the off icon and a muted player,
// then false with the on icon and an audible one. The setting, both icons and the player must
// agree after each tap.
TEST(PauseMenuButtons, SoundToggleFollowsTheSettingAndSavesNothing) {
    kit::TestApp t;
    auto gs = startWorld(t, ruhig());
    auto menu = offenesMenu(t, *gs);
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->soundOnIcon->visible);
    EXPECT_FALSE(menu->soundOffIcon->visible);
    // The baseline is taken with the menu already open, so writes made by starting or opening are
    // not blamed on the toggle.
    const int writes = t.store.writes;
    for (bool stumm : {true, false}) {
        SCOPED_TRACE(stumm ? "muted" : "audible");
        const platform::Point p = punkt(menu->statistikButton);
        t.tap(p.x, p.y);
        EXPECT_EQ(gs->STATS->sound_on, stumm);
        EXPECT_EQ(menu->soundOffIcon->visible, stumm);
        EXPECT_EQ(menu->soundOnIcon->visible, !stumm);
        EXPECT_EQ(t.sound.isMuted(), stumm);
        // The tolerance accepts 0.1 to 0.5, which tells a restarted pop from a button resting at
        // scale 1 and leaves room for a little progress.
        EXPECT_NEAR(menu->statistikButton->scaleX, 0.3, 0.2);  // pops again from 0.3
        // A tap lifts the menu to the top of the stage and the button to the top of the menu, so
        // the growing button is not covered by its neighbours.
        EXPECT_EQ(gs->getChildIndex(menu.get()), gs->numChildren() - 1);
        EXPECT_EQ(menu->getChildIndex(menu->statistikButton.get()), menu->numChildren() - 1);
        // The pop has to finish before the next round reads the button's position and taps it
        // again.
        t.stepSeconds(1);
        EXPECT_DOUBLE_EQ(menu->statistikButton->scaleX, 1);
    }
    EXPECT_EQ(t.store.writes, writes);
    EXPECT_TRUE(gs->pauseMenu);  // the menu stays armed
    EXPECT_TRUE(menu->touchListenerAktiv());
}

// The icons must come from the stored setting when the menu is built, not only from a tap: true in
// the record means muted from the start.
TEST(PauseMenuButtons, ASavedMuteShowsTheSoundOffIcon) {
    kit::TestApp t;
    auto gs = startWorld(t, ruhig({{"sound_on", true}}));
    auto menu = offenesMenu(t, *gs);
    ASSERT_TRUE(menu);
    EXPECT_FALSE(menu->soundOnIcon->visible);
    EXPECT_TRUE(menu->soundOffIcon->visible);
}

// Dark mode exists as a filter on the stage, light mode as its absence. lastColorMode has to
// change together with it in both directions.
TEST(PauseMenuButtons, ColourButtonSwapsTheScheme) {
    kit::TestApp t;
    auto gs = startWorld(t, ruhig());
    auto menu = offenesMenu(t, *gs);
    ASSERT_TRUE(menu);
    const platform::Point p = punkt(menu->colorSwapButton);
    t.tap(p.x, p.y);
    EXPECT_TRUE(gs->filter);
    EXPECT_EQ(gs->STATS->lastColorMode, "dark");
    t.stepSeconds(1);
    t.tap(p.x, p.y);
    EXPECT_FALSE(gs->filter);
    EXPECT_EQ(gs->STATS->lastColorMode, "light");
    EXPECT_TRUE(gs->pauseMenu);
}

// Starts through startQuibbo on a seeded store instead of the short start, so that the deactivate
// handling of the real program is in place.
TEST(PauseMenuButtons, SoundSettingSurvivesClosingTheWindowWithTheMenuOpen) {
    kit::TestApp t;
    seedRecord(t, gespeichert(ruhig()));
    startQuibbo(t.app);
    auto gs = std::dynamic_pointer_cast<GameStage>(t.app.root);
    ASSERT_TRUE(gs);
    // The cell is not there at once after the start, and the long press needs its position, so up
    // to 200 frames are stepped until it appears.
    ASSERT_TRUE(t.stepUntil([&] { return gs->aktiveKreis != nullptr; }, 200));
    auto menu = offenesMenu(t, *gs);
    ASSERT_TRUE(menu);
    const platform::Point p = punkt(menu->statistikButton);
    t.tap(p.x, p.y);
    // The toggle itself writes nothing to the store; the setting reaches the record only through
    // the save made on deactivation.
    t.deactivate();  // what a quit does first
    EXPECT_EQ(storedRecord(t)["sound_on"], true);
}

// The home button is hidden only when the menu is opened from home, and the arena button shows
// only while a fight is on. An arena without a fight therefore looks like the play section.
TEST(PauseMenuButtons, ButtonsBySection) {
    struct Case { const char* name; bool home; bool arena; bool fight; bool homeSichtbar; bool arenaSichtbar; };
    for (const Case& c : {Case{"home", true, false, false, false, false}, Case{"play", false, false, false, true, false},
                          Case{"arena navigation", false, true, false, true, false},
                          Case{"fight", false, true, true, true, true}}) {
        SCOPED_TRACE(c.name);
        kit::TestApp t;
        auto gs = startWorld(t, ruhig());
        // The arena has to stand before the menu opens, so that the menu finds the state of the
        // fight.
        if (c.arena) arenaMitKampf(gs, c.fight);
        gs->showPauseMenu(c.home);
        auto menu = gs->pauseMenu;
        ASSERT_TRUE(menu);
        // 0.8 s is past the arming at 0.75 s, so a tap without effect below is due to the hidden
        // button and not to a menu that is still deaf.
        t.stepSeconds(0.8);
        EXPECT_EQ(menu->homeButton->visible, c.homeSichtbar);
        EXPECT_EQ(menu->arenaButton->visible, c.arenaSichtbar);
        // a hidden button cannot be touched
        const platform::Point h = punkt(menu->homeButton);
        t.tap(h.x, h.y);
        // The home sound comes about 0.2 s after the tap, so 0.3 s is enough to hear it or to be
        // sure it stays out.
        t.stepSeconds(0.3);
        EXPECT_EQ(t.sound.count("play", "home_fx"), c.homeSichtbar ? 1 : 0);
    }
}

// Measured from the tap, the checks fall at 0.19 s (silent), 0.22 s (sound played), 1.17 s (still
// in play, disc growing) and 1.27 s (home, menu gone), which encloses the two moments at 0.2 s and
// 1.25 s.
TEST(PauseMenuClosing, HomeWipesAndLeavesAt125s) {
    kit::TestApp t;
    auto gs = startWorld(t, ruhig());
    gs->spielModus = "spielen";
    gs->showLevel();
    t.stepSeconds(0.5);
    gs->showPauseMenu(false);
    auto menu = gs->pauseMenu;
    ASSERT_TRUE(t.stepUntil([&] { return menu->touchListenerAktiv(); }, 60));
    std::weak_ptr<PauseMenu> weak = menu;
    const platform::Point p = punkt(menu->homeButton);
    t.tap(p.x, p.y);
    EXPECT_FALSE(menu->spielenLabel->visible);
    EXPECT_FALSE(menu->soundOnIcon->visible);
    // Touches are shut off at the tap, so no second button can act during the wipe.
    EXPECT_FALSE(menu->touchListenerAktiv());
    // The home button must be the topmost child, since its disc has to cover the other buttons as
    // it grows.
    EXPECT_EQ(menu->getChildIndex(menu->homeButton.get()), menu->numChildren() - 1);
    t.stepSeconds(0.19);
    EXPECT_EQ(t.sound.count("play", "home_fx"), 0);
    t.stepSeconds(0.03);
    EXPECT_EQ(t.sound.count("play", "home_fx"), 1);
    t.stepSeconds(0.95);
    EXPECT_EQ(gs->spielModus, "spielen");
    EXPECT_GT(menu->homeScheibe->scaleX, 1);  // the white disc is wiping over the stage
    // Dropped before the menu leaves, so that only the game's own references decide whether it is
    // freed.
    menu.reset();
    t.stepSeconds(0.1);
    EXPECT_EQ(gs->spielModus, "home");
    EXPECT_FALSE(gs->pauseMenu);
    EXPECT_FALSE(gs->gameOver);
    EXPECT_EQ(anzahlMenues(*gs), 0);
    t.stepFrames(2);
    EXPECT_TRUE(weak.expired());
}

// Two timelines overlap here. The notice comes 1 s after opening, while a continue tapped between
// 0.75 s and 1 s ends the closing between 1.45 s and 1.7 s. The closing normally releases input
// and restarts the clock, and must do neither while the notice is up.
TEST(PauseMenuClosing, TheFirstOpeningsNoticeHoldsTheGameWhenContinueCameJustBeforeIt) {
    kit::TestApp t;
    auto gs = startWorld(t, ruhig({{"erfolg_pausemenu", false}}));
    gs->spielModus = "spielen";
    gs->showLevel();
    // The clock is started first, so the empty sekundenCounter below proves that the opening
    // stopped it.
    gs->startZeitmessung();
    auto menu = offenesMenu(t, *gs);
    ASSERT_TRUE(menu);
    // The achievement is recorded at the opening, before its notice is queued; erfolgsStack stays
    // empty until the 1 s mark.
    EXPECT_TRUE(gs->STATS->erfolg_pausemenu);
    EXPECT_EQ(gs->STATS->erfolgsReihenfolge.back(), 1);
    EXPECT_FALSE(gs->sekundenCounter);
    EXPECT_TRUE(gs->erfolgsStack.empty());
    const platform::Point p = punkt(menu->spielenButton);
    t.tap(p.x, p.y);  // between 0.75 s and 1 s
    ASSERT_TRUE(t.stepUntil([&] { return !gs->erfolgsStack.empty(); }, 30));
    EXPECT_EQ(gs->erfolgsStack.front(), 1);
    ASSERT_TRUE(t.stepUntil([&] { return !gs->pauseMenu; }, 60));  // the menu finishes closing under the notice
    EXPECT_TRUE(gs->erfolgsMeldungOnScreen);
    EXPECT_TRUE(gs->gameOver);          // the notice still holds input
    EXPECT_FALSE(gs->sekundenCounter);  // and the clock
}

// A button takes one draw to decide whether it gets a new target, and on a hit two more for x and
// y. The seven scripted draws are thus three for continue and one for each of the other four. The
// offset is -25 + 50 * draw: 0.31 gives -9.5 and 0.999 gives 24.95.
TEST(PauseMenuDrift, TargetsFromTheDrawsCutTowardZero) {
    kit::TestApp t;
    auto gs = startWorld(t, ruhig());
    gs->showPauseMenu(true);
    auto menu = gs->pauseMenu;
    t.stepSeconds(0.3);
    ASSERT_EQ(menu->buttonArray.size(), 5u);
    gs->detachGameTick();  // nothing else draws now
    // The buttons have already drifted for a while, so positions and targets are put back to get
    // exact results.
    for (auto& e : menu->buttonArray) {
        e.button->x = e.heimat.x;
        e.button->y = e.heimat.y;
        e.ziel = e.heimat;
    }
    // continue (home -50, 130): a new target; the four others keep theirs
    t.scriptRandom({0.005, 0.31, 0.999, 0.5, 0.5, 0.5, 0.5}, 0.5);
    t.stepFrames(1);
    menu->randomMovementNavPoints();
    const auto& e = menu->buttonArray[0];
    // Rounding down would give -60 here, so this value tells the cut from a floor.
    EXPECT_EQ(e.ziel.x, -59);  // -50 - 25 + 15.5 = -59.5, cut toward zero
    EXPECT_EQ(e.ziel.y, 154);  // 130 - 25 + 49.95
    // One call moves a button a fiftieth of the way to its target: 9 / 50 = 0.18 to the left and
    // 24 / 50 = 0.48 down.
    EXPECT_DOUBLE_EQ(menu->spielenButton->x, -50 + (-9.0) / 50);
    EXPECT_DOUBLE_EQ(menu->spielenButton->y, 130 + 24.0 / 50);
    for (size_t i = 1; i < 5; ++i) EXPECT_EQ(menu->buttonArray[i].ziel.x, menu->buttonArray[i].heimat.x);
    // a draw of 0 is no hit (ceil(0) = 0)
    t.scriptRandom({0.0, 0.0, 0.0, 0.0, 0.0}, 0.5);
    t.stepFrames(1);
    menu->randomMovementNavPoints();
    EXPECT_EQ(menu->buttonArray[1].ziel.x, menu->buttonArray[1].heimat.x);
}

// Targets lie at most 25 from home on each axis and a step covers only a fiftieth of the remaining
// way, so a button cannot overshoot. The limit of 26 leaves one unit of slack.
TEST(PauseMenuDrift, ButtonsStayNearTheirPlaces) {
    kit::TestApp t;
    auto gs = startWorld(t, ruhig());
    t.seedRandom(7);
    gs->showPauseMenu(false);
    auto menu = gs->pauseMenu;
    t.stepSeconds(2);
    // 3000 frames are 50 s of drifting, and the fixed seed makes each run the same.
    for (int i = 0; i < 3000; ++i) {
        t.stepFrames(1);
        for (const auto& e : menu->buttonArray) {
            ASSERT_LE(std::abs(e.button->x - e.heimat.x), 26);
            ASSERT_LE(std::abs(e.button->y - e.heimat.y), 26);
        }
    }
    // the buttons did move
    double weg = 0;
    for (const auto& e : menu->buttonArray) weg += std::abs(e.button->x - e.heimat.x);
    // Without this check a menu whose buttons stand still would pass the limits above.
    EXPECT_GT(weg, 0);
}

// After the tap the fight must still run at 1.2 s and be over at 1.3 s, around the 1.25 s this
// exit shares with the home button.
TEST(PauseMenuClosing, ArenaButtonEndsTheFightAt125s) {
    kit::TestApp t;
    auto gs = startWorld(t, ruhig());
    gs->spielModus = "arena";
    arenaMitKampf(gs, true);
    gs->startZeitmessung();
    gs->showPauseMenu(false);
    auto menu = gs->pauseMenu;
    ASSERT_TRUE(t.stepUntil([&] { return menu->touchListenerAktiv(); }, 60));
    ASSERT_TRUE(menu->arenaButton->visible);
    std::weak_ptr<PauseMenu> weak = menu;
    const platform::Point p = punkt(menu->arenaButton);
    t.tap(p.x, p.y);
    EXPECT_FALSE(menu->homeLabel->visible);  // the other exit's label goes at once
    EXPECT_TRUE(menu->arenaLabel->visible);
    menu.reset();
    t.stepSeconds(1.2);
    EXPECT_TRUE(gs->arena->fight);
    t.stepSeconds(0.1);
    EXPECT_FALSE(gs->arena->fight);
    EXPECT_FALSE(gs->pauseMenu);
    // The clock was started before the menu opened, so an empty counter here means the closing did
    // not start it again.
    EXPECT_FALSE(gs->sekundenCounter);  // the navigation runs no clock
    EXPECT_EQ(t.sound.count("play", "home_fx"), 1);
    t.stepFrames(2);
    EXPECT_TRUE(weak.expired());
}
