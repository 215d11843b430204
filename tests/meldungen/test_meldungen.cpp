// The notice queues: order, world freeze, input hold, first start, the small
// notice, badges, the headline rule and the victory.
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "MeldungenKit.h"
#include "kit/FakeSharing.h"
#include "QuibboTexteObj.h"
#include "TextJoins.h"
#include "platform/Stage.h"
#include "screens/PauseMenu.h"

using namespace core_test;
using namespace meldungen_test;

// Every number gets an app and a world of its own, so neither the queue nor the held input of one
// notice reaches the next. All 71 numbers freeze or run by the same set, and the other
// expectations hold for both groups.
TEST(NoticeFreeze, OnlyElevenTwelveFourteenTwentyTwoFiftyFourFiftyFiveAndSeventyLetTheWorldRun) {
    const std::set<int> laufen{11, 12, 14, 22, 54, 55, 70};
    for (int n = 0; n <= 70; ++n) {
        kit::TestApp t;
        auto gs = startWorld(t);
        ASSERT_TRUE(gs->gameTickAttached());
        // The baseline is read after the world has started, so writes made by the start do not
        // count as the notice's save.
        const int schreibvorgaenge = t.store.writes;
        gs->createErfolgsMeldung(n);
        ASSERT_TRUE(gs->erfolgsMeldung) << n;
        EXPECT_EQ(gs->gameTickAttached(), laufen.count(n) == 1) << n;
        EXPECT_TRUE(gs->gameOver) << n;
        EXPECT_TRUE(gs->erfolgsMeldungOnScreen) << n;
        EXPECT_GT(t.store.writes, schreibvorgaenge) << "every full notice saves the record, " << n;
        // The number on screen stays at the front of the queue; it leaves when its notice closes.
        EXPECT_EQ(gs->erfolgsStack.front(), n);
        // the notice is the topmost child at the stage centre
        EXPECT_EQ(gs->getChildIndex(gs->erfolgsMeldung.get()), gs->numChildren() - 1) << n;
        // Half of the 640 x 960 stage.
        EXPECT_DOUBLE_EQ(gs->erfolgsMeldung->x, 320);
        EXPECT_DOUBLE_EQ(gs->erfolgsMeldung->y, 480);
        // a random "erfolg_fx_" at full volume
        auto plays = t.sound.callsOf("setVolume");
        // The list holds setVolume calls, not plays, and its last entry is the one the notice
        // made. back() on an empty list would be undefined, hence the assertion.
        ASSERT_FALSE(plays.empty());
        EXPECT_EQ(plays.back().id.rfind("erfolg_fx_", 0), 0u) << plays.back().id;
        EXPECT_DOUBLE_EQ(plays.back().value, 1);
    }
}

// Follows two queued notices from the first grant to the empty queue. The point is the handover:
// the world must stay detached from the game tick not just before and after it but in every frame
// between.
TEST(NoticeQueue, FirstInFirstOutOneAtATimeWorldStaysFrozenBetween) {
    kit::TestApp t;
    auto gs = startWorld(t);
    gs->createErfolgsMeldung(6);
    gs->createErfolgsMeldung(13);
    // The queue includes the notice on screen, so 13 waits behind 6 and is not yet shown.
    EXPECT_EQ(gs->erfolgsStack, (std::vector<int>{6, 13}));
    ASSERT_TRUE(gs->erfolgsMeldung);
    EXPECT_EQ(gs->erfolgsMeldung->erfolgsIndex, 6u);
    EXPECT_FALSE(gs->gameTickAttached());

    // the first closes: the second comes up at once, the world never ran in between
    std::weak_ptr<ErfolgsMeldung> erste = gs->erfolgsMeldung;
    // A tap before the notice is armed would be ignored and the wait below would run out.
    ASSERT_TRUE(t.stepUntil([&] { return gs->erfolgsMeldung->armed(); }, 200));
    const platform::Point p = mitte(gs->erfolgsMeldung->spielenButton);
    t.tap(p.x, p.y);
    // The flag gathers over the whole wait. stepUntil calls the predicate before each frame and
    // once after the last, so a world that ran for a single frame would leave it true.
    bool liefZwischendurch = false;
    ASSERT_TRUE(t.stepUntil(
        [&] {
            liefZwischendurch |= gs->gameTickAttached();
            return gs->erfolgsMeldung && gs->erfolgsMeldung->erfolgsIndex == 13;
        },
        120));
    EXPECT_FALSE(liefZwischendurch);
    EXPECT_FALSE(gs->gameTickAttached());
    EXPECT_TRUE(gs->gameOver);
    // The first close removed 6 alone; 13 is now the front entry and stays until its own close.
    EXPECT_EQ(gs->erfolgsStack, (std::vector<int>{13}));
    // The test holds the first notice by a weak pointer, so it does not keep it alive itself. Two
    // more frames give the display side time to drop its last reference.
    t.stepFrames(2);
    EXPECT_TRUE(erste.expired()) << "a closed notice is released";

    ASSERT_TRUE(schliesse(t, gs));
    EXPECT_TRUE(gs->erfolgsStack.empty());
    EXPECT_FALSE(gs->erfolgsMeldung);
    EXPECT_FALSE(gs->erfolgsMeldungOnScreen);
    // With the queue empty the close undoes what the grant did: the game tick is attached again
    // and input is free.
    EXPECT_TRUE(gs->gameTickAttached());
    EXPECT_FALSE(gs->gameOver);
}

// A grant can arrive while the notice on screen is already on its way out. It has to join the
// queue without replacing the closing notice or starting a second one beside it.
TEST(NoticeQueue, AGrantDuringTheCloseWaitsForItsEnd) {
    kit::TestApp t;
    auto gs = startWorld(t);
    gs->createErfolgsMeldung(6);
    ASSERT_TRUE(t.stepUntil([&] { return gs->erfolgsMeldung->armed(); }, 200));
    const platform::Point p = mitte(gs->erfolgsMeldung->spielenButton);
    t.tap(p.x, p.y);
    // Five frames are about 0.08 s, well inside the 0.45 s between the press and the teardown.
    t.stepFrames(5);  // closing
    std::weak_ptr<ErfolgsMeldung> erste = gs->erfolgsMeldung;
    gs->createErfolgsMeldung(13);
    EXPECT_EQ(gs->erfolgsMeldung, erste.lock()) << "no second notice while one closes";
    // 6 is still in the queue because it is removed at the end of the close, not at the press.
    EXPECT_EQ(gs->erfolgsStack, (std::vector<int>{6, 13}));
    // One second of frames covers the rest of the close, after which 13 comes up without another
    // call.
    ASSERT_TRUE(t.stepUntil([&] { return gs->erfolgsMeldung && gs->erfolgsMeldung->erfolgsIndex == 13; }, 60));
}

// Brackets both delays of a notice: a press at 1.0 s is too early and one after 1.6 s counts, then
// the teardown is caught between 0.4 and 0.5 s after the press.
TEST(NoticeQueue, ButtonsWorkOnlyAfterOnePointThreeSeconds) {
    kit::TestApp t;
    auto gs = startWorld(t);
    gs->createErfolgsMeldung(6);
    t.stepSeconds(1.0);
    platform::Point p = mitte(gs->erfolgsMeldung->spielenButton);
    t.tap(p.x, p.y);
    t.stepSeconds(0.6);
    ASSERT_TRUE(gs->erfolgsMeldung);
    // If the early tap had been stored and carried out on arming, the notice would be closing by
    // now.
    EXPECT_FALSE(gs->erfolgsMeldung->closing());
    EXPECT_TRUE(gs->erfolgsMeldung->armed());
    // The centre is read afresh, so the tap does not depend on the button having stood still since
    // the first one.
    p = mitte(gs->erfolgsMeldung->spielenButton);
    t.tap(p.x, p.y);
    // tap() ends with the touch's end and steps no frame after it, so the close begins within the
    // touch itself.
    EXPECT_TRUE(gs->erfolgsMeldung->closing());
    // torn down 0.45 s after the press
    t.stepSeconds(0.4);
    // 24 frames after the press the notice still exists; the six frames below carry it past 0.45
    // s.
    EXPECT_TRUE(gs->erfolgsMeldung);
    t.stepSeconds(0.1);
    EXPECT_FALSE(gs->erfolgsMeldung);
}

// These calls can come when nothing is waiting. The queues are checked along with the notices, so
// a call that pushed its -1 as an entry would be caught as well.
TEST(NoticeQueue, EmptyQueueCallsDoNothing) {
    kit::TestApp t;
    auto gs = startWorld(t);
    gs->createNextErfolgsMeldung(-1);
    gs->createNextErfolgsMeldungStream(-1);
    gs->backFromErfolgsMeldungStream();
    EXPECT_FALSE(gs->erfolgsMeldung);
    EXPECT_FALSE(gs->erfolgsMeldungStream);
    EXPECT_TRUE(gs->erfolgsStack.empty());
    EXPECT_TRUE(gs->erfolgStream.empty());
}

// Walks through the very first start on the bare root instead of a ready world. Both delays of
// half a second are pinned to the frame: nothing after 29 frames, the result after the 30th.
TEST(FirstStart, NoticeZeroAtHalfASecondOverAnEmptyWorldThenHomeHalfASecondAfterTheClose) {
    kit::TestApp t;
    auto gs = startRoot(t);
    t.stepFrames(29);
    EXPECT_FALSE(gs->erfolgsMeldung);
    t.stepFrames(1);
    ASSERT_TRUE(gs->erfolgsMeldung);
    EXPECT_EQ(gs->erfolgsMeldung->erfolgsIndex, 0u);
    // No cell exists yet: the home screen is built after the notice has closed, not behind it.
    EXPECT_FALSE(gs->aktiveKreis);
    EXPECT_TRUE(gs->firstRun);
    // The record is read from the store while the notice is still open, so a player who quits here
    // has it saved already.
    EXPECT_EQ(storedRecord(t)["erfolgsReihenfolge"], nlohmann::json::array({0}));
    EXPECT_EQ(storedRecord(t)["erfolg_gekauft"], true);

    // Clears what the start played, so the count below belongs to the tap.
    t.sound.clear();
    ASSERT_TRUE(t.stepUntil([&] { return gs->erfolgsMeldung->armed(); }, 200));
    const platform::Point p = mitte(gs->erfolgsMeldung->spielenButton);
    t.tap(p.x, p.y);
    EXPECT_EQ(t.sound.count("play", "home_fx"), 1);
    // stepUntil stops in the frame that removes the notice, which makes the 29 + 1 frames below
    // count from exactly that point.
    ASSERT_TRUE(t.stepUntil([&] { return !gs->erfolgsMeldung; }, 60));
    EXPECT_FALSE(gs->firstRun);
    // firstRun has already been cleared here, but the cell is still missing: the two do not change
    // together.
    EXPECT_FALSE(gs->aktiveKreis);
    t.stepFrames(29);
    EXPECT_FALSE(gs->aktiveKreis);
    t.stepFrames(1);
    EXPECT_TRUE(gs->aktiveKreis);
    EXPECT_EQ(gs->spielModus, "home");
}

TEST(NoticeTwelve, HomeLabelHomeSoundAndTheCloseReturnsHome) {
    kit::TestApp t;
    auto gs = startWorld(t);
    gs->spielModus = "spielen";
    // The play time has to be set before the grant, or the return home could bring another
    // achievement into the queue.
    gs->STATS->spielzeit_aktuell = 30;  // past the 10 s of achievement 14
    gs->createErfolgsMeldung(12);
    ASSERT_TRUE(gs->erfolgsMeldung);
    ASSERT_TRUE(gs->erfolgsMeldung->spielenLabel);
    EXPECT_EQ(gs->erfolgsMeldung->spielenLabel->text, gs->TEXTE->pauseHomeButtonLabel);
    // a notice queued behind 12 comes up over the home screen
    gs->createErfolgsMeldung(18);
    // Drops the sounds of the two grants, so the count covers the close.
    t.sound.clear();
    // schliesse() also returns true when another notice takes the closed one's place, so 18 can be
    // expected right after it, with no further frames.
    ASSERT_TRUE(schliesse(t, gs));
    EXPECT_EQ(t.sound.count("play", "home_fx_short"), 1);
    EXPECT_EQ(gs->spielModus, "home");
    ASSERT_TRUE(gs->erfolgsMeldung);
    EXPECT_EQ(gs->erfolgsMeldung->erfolgsIndex, 18u);
    EXPECT_EQ(gs->erfolgsStack, (std::vector<int>{18}));
}

// Passes the input hold back and forth: the test opens input under a notice, the long press opens
// a menu that takes it, and closing that menu must leave it with the notice until the notice
// itself closes.
TEST(NoticeInput, UnderANoticeWithInputOpenATapMovesNothingALongPressOpensTheMenu) {
    kit::TestApp t;
    auto gs = startWorld(t, {{"erfolg_pausemenu", true}});
    gs->createErfolgsMeldung(22);  // the world runs behind this one
    t.stepFrames(1);
    // something opens input under the notice (a lesson does): the notice does not take it back
    gs->gameOver = false;
    // Two frames with the notice still up show that it sets the hold once and does not renew it in
    // every frame.
    t.stepFrames(2);
    EXPECT_FALSE(gs->gameOver);

    // Taken just before the tap, so whatever the start counted or aimed at does not matter.
    const int taps = gs->STATS->anzahl_ziel_touches_gesamt;
    const int zielX = gs->zielX, zielY = gs->zielY;
    t.tap(100, 100);
    // The touch point is still noted although the target and the counter stay as they were, so a
    // missing touch cannot pass for an ignored one.
    EXPECT_EQ(gs->lastTouchEnd.x, 100);
    EXPECT_EQ(gs->lastTouchEnd.y, 100);
    EXPECT_EQ(gs->zielX, zielX);
    EXPECT_EQ(gs->zielY, zielY);
    EXPECT_EQ(gs->STATS->anzahl_ziel_touches_gesamt, taps) << "a tap under a notice is not counted";

    // The cell's position is in world units, while press() takes stage pixels.
    const platform::Point zelle = gs->kreisContainer->localToGlobal({gs->aktiveKreis->x, gs->aktiveKreis->y});
    // 800 ms are 48 frames with the finger down.
    t.press(zelle.x, zelle.y, 800);
    ASSERT_TRUE(gs->pauseMenu);
    EXPECT_TRUE(gs->gameOver);
    // The long press that opened the menu is no tap on a target either.
    EXPECT_EQ(gs->STATS->anzahl_ziel_touches_gesamt, taps);

    // the menu closed under the notice leaves input held: the notice gives it back
    auto menu = gs->pauseMenu;
    // The menu takes touches some time after it appears. The local copy keeps the object alive, so
    // it can still be asked even after the root lets go of it.
    ASSERT_TRUE(t.stepUntil([&] { return menu->touchListenerAktiv(); }, 120));
    const platform::Point weiter = menu->spielenButton->localToGlobal({0, 0});
    t.tap(weiter.x, weiter.y);
    ASSERT_TRUE(t.stepUntil([&] { return !gs->pauseMenu; }, 120));
    // Closing the menu must not free input, as the notice is still on screen.
    EXPECT_TRUE(gs->gameOver);
    ASSERT_TRUE(schliesse(t, gs));
    EXPECT_FALSE(gs->gameOver);
}

// A notice granted over the open menu hides the menu and the cell with its rim, and the close has
// to restore them without handing the game back.
TEST(NoticeInput, ANoticeOverThePauseMenuHidesItAndGivesItBackOnClose) {
    kit::TestApp t;
    auto gs = startWorld(t, {{"erfolg_pausemenu", true}});
    gs->showPauseMenu(true);
    ASSERT_TRUE(gs->pauseMenu);
    // Lets the menu finish opening, so that the scale read next is the cell's resting one in the
    // menu.
    t.stepSeconds(1.5);
    const double zellenSkalierung = gs->aktiveKreis->scaleX;
    gs->createErfolgsMeldung(6);
    EXPECT_FALSE(gs->pauseMenu->visible);
    EXPECT_FALSE(gs->aktiveKreis->visible);
    EXPECT_FALSE(gs->aktiveOutline->visible);
    ASSERT_TRUE(schliesse(t, gs));
    // Visibility is back as soon as the notice is gone, but the scales get another 1.1 s, or 66
    // frames, before they are compared.
    EXPECT_TRUE(gs->pauseMenu->visible);
    EXPECT_TRUE(gs->aktiveKreis->visible);
    EXPECT_TRUE(gs->gameOver) << "the open menu still holds the game";
    t.stepSeconds(1.1);
    EXPECT_NEAR(gs->pauseMenu->scaleX, 1, 1e-9);
    EXPECT_NEAR(gs->aktiveKreis->scaleX, zellenSkalierung, 1e-9);
}

// The three rings live in two containers: one inside the notice, two in the world, one below and
// one above everything there. Index 0 is the bottom of a container and the highest index its top.
TEST(NoticeRings, FrontInTheNoticeMiddleOnTopOfTheWorldOuterAtItsBottom) {
    kit::TestApp t;
    auto gs = startWorld(t);
    gs->createErfolgsMeldung(6);
    // This reference is good while the root holds the notice; after the close the test uses the
    // weak pointer alone.
    auto& m = *gs->erfolgsMeldung;
    EXPECT_EQ(m.getChildAt(0), m.vordergrund);
    EXPECT_EQ(gs->kreisContainer->getChildAt(0), m.hintergrundSchwarz);
    EXPECT_EQ(gs->kreisContainer->getChildAt(gs->kreisContainer->numChildren() - 1), m.hintergrundWeiss);
    EXPECT_EQ(m.vordergrund->id, "front");
    EXPECT_EQ(m.hintergrundWeiss->id, "middle");
    EXPECT_EQ(m.hintergrundSchwarz->id, "out");
    EXPECT_EQ(m.hintergrundWeiss->kreisTexture, gs->kreisAtlas->getTexture("kreis_weiss"));
    EXPECT_EQ(m.hintergrundSchwarz->kreisTexture, gs->kreisAtlas->getTexture("kreis_schwarz"));
    // the world rings keep their screen size at the world's zoom
    EXPECT_DOUBLE_EQ(m.hintergrundWeiss->scaleX, 1 / gs->kreisContainer->scaleX);
    t.stepSeconds(1.3);
    // By now the last rim of each ring has reached its final scale. The sizes fall from the lowest
    // layer to the highest, 0.2, 0.16 and 0.127.
    EXPECT_NEAR(m.hintergrundSchwarz->kreisRandArray.back()->scaleX, 0.2, 1e-9);
    EXPECT_NEAR(m.hintergrundWeiss->kreisRandArray.back()->scaleX, 0.16, 1e-9);
    EXPECT_NEAR(m.vordergrund->kreisRandArray.back()->scaleX, 0.127, 1e-9);
    std::weak_ptr<ErfolgsBlase> ring = m.hintergrundSchwarz;
    ASSERT_TRUE(schliesse(t, gs));
    // The world rings are children of the world's container, not of the notice, so they would stay
    // behind if the close did not take them out.
    t.stepFrames(1);
    EXPECT_TRUE(ring.expired()) << "the world rings leave with the notice";
}

// The rings sit in the world yet must look fixed to the screen, so they are placed again as the
// world moves. While the gallery shares, this has to pause, and it must resume afterwards without
// a new notice.
TEST(NoticeRings, FollowTheRunningWorldButRestWhileTheGalleryShares) {
    kit::TestApp t;
    auto gs = startWorld(t);
    gs->createErfolgsMeldung(22);  // the world runs behind this one
    auto& m = *gs->erfolgsMeldung;
    // Maps the ring's world position to the stage and compares it with the stage centre. The
    // tolerance covers rounding in the conversion.
    auto ringImZentrum = [&] {
        const platform::Point p = gs->kreisContainer->localToGlobal({m.hintergrundWeiss->x, m.hintergrundWeiss->y});
        return std::abs(p.x - gs->screenWidth / 2.0) < 1e-6 && std::abs(p.y - gs->screenHeight / 2.0) < 1e-6;
    };
    // Moving the pivot pans the world by 200 units and would carry the ring off centre; one frame
    // must bring it back.
    gs->kreisContainer->pivotX += 200;
    t.stepFrames(1);
    EXPECT_TRUE(ringImZentrum());

    gs->erfolgsGalerieTeiltGerade = true;
    const double x = m.hintergrundWeiss->x, s = m.hintergrundWeiss->scaleX;
    gs->kreisContainer->pivotX += 200;
    // Pan and zoom change together, so both the position and the scale would differ if the ring
    // still followed.
    gs->kreisContainer->setScale(gs->kreisContainer->scaleX * 2);
    t.stepFrames(3);
    // Compared exactly: the values must be left alone, not computed anew to nearly the same
    // result.
    EXPECT_EQ(m.hintergrundWeiss->x, x);
    EXPECT_EQ(m.hintergrundWeiss->scaleX, s);

    gs->erfolgsGalerieTeiltGerade = false;
    // A single frame makes up for the whole pan and zoom missed during the pause.
    t.stepFrames(1);
    EXPECT_TRUE(ringImZentrum());
}

// The limit is inclusive: 30 units still get the large size. Both kinds of notice share it and
// differ in their font sizes.
TEST(NoticeHeadline, ThirtyUnitsIsTheLargeSizeThirtyOneTheSmallOne) {
    const std::string dreissig(30, 'a');
    const std::string einunddreissig(31, 'a');
    EXPECT_EQ(ErfolgsMeldung::headlineSize(dreissig), 55);
    EXPECT_EQ(ErfolgsMeldung::headlineSize(einunddreissig), 48);
    EXPECT_EQ(ErfolgsMeldungStream::headlineSize(dreissig), 100);
    EXPECT_EQ(ErfolgsMeldungStream::headlineSize(einunddreissig), 75);
    // counted in UTF-16 units: 30 Japanese characters are 30 units (90 bytes)
    std::string japanisch;
    // Each round adds three bytes but one unit. Counting bytes would see 90 and give 48 instead of
    // 55.
    for (int i = 0; i < 30; ++i) japanisch += "\xE3\x81\x82";
    EXPECT_EQ(ErfolgsMeldung::headlineSize(japanisch), 55);
}

TEST(NoticeHeadline, TheVictoryPrefixDoesNotCount) {
    kit::TestApp t;
    auto gs = startWorld(t);
    // Set by hand because the notice is created directly; createArenaSiegMeldung() would otherwise
    // fill it in.
    gs->besiegterGladiator = 7;
    gs->createErfolgsMeldung(70);
    ASSERT_TRUE(gs->erfolgsMeldung);
    const std::string katalog = gs->TEXTE->get("erfolg_70_Headline");
    EXPECT_EQ(gs->erfolgsMeldung->headline->text, victoryHeadline(gs->TEXTE->nummer_short, 7, katalog));
    // The size is measured on the catalogue text, while the headline shows the longer joined text.
    // Measuring the shown text could push a headline near the limit into the small size.
    EXPECT_EQ(gs->erfolgsMeldung->headline->fontSize, ErfolgsMeldung::headlineSize(katalog));
    EXPECT_EQ(gs->erfolgsMeldung->label->text, gs->TEXTE->victory);
    EXPECT_TRUE(gs->erfolgsMeldung->replaybutton);
}

// Which time a notice shows, and whether it carries the record mark, depends on its number, the
// stored best and this run's play time. Each row sets these before the grant and states the badges
// expected.
TEST(NoticeBadges, TimeAndRecordByNumberBestAndPlayTime) {
    struct Fall {
        int nummer;
        int bestzeit;      // stored best of that number (gladiator 1 for 70)
        int spielzeit;     // this run's play time
        bool siegBestzeit; // gladiatorBestzeit for 70
        const char* zeit;  // "" for none
        bool record;
    };
    // A run equal to the stored best counts as the record, as in the rows with 30 against 30 for
    // 11 and 22. 32 behaves like 7: 40 is shown and marked although the run took 50. 12 shows the
    // run's time without a mark, and 13 shows nothing despite its 5.
    const Fall faelle[] = {
        {0, 0, 30, false, "", false},
        {7, 20, 30, false, "20", true},    // 7 to 10 always carry the mark
        {11, 20, 30, false, "20", false},  // slower: the stored best, no mark
        {11, 30, 30, false, "30", true},
        {22, 20, 30, false, "30", false},  // slower: this run's time, no mark
        {22, 30, 30, false, "30", true},
        {12, 20, 30, false, "30", false},
        {32, 40, 50, false, "40", true},
        {70, 10, 30, false, "30", false},  // the fight did not beat the gladiator's best
        {70, 30, 30, true, "30", true},
        {13, 5, 30, false, "", false},
    };
    for (const Fall& f : faelle) {
        kit::TestApp t;
        auto gs = startWorld(t);
        // intFeld() gives null when there is no such field, and the row's best is then left out.
        if (int* feld = gs->STATS->intFeld("erfolg_" + std::to_string(f.nummer) + "_bestzeit")) *feld = f.bestzeit;
        gs->STATS->spielzeit_aktuell = f.spielzeit;
        // For 70 this flag decides about the mark: the two rows have the same play time of 30 and
        // differ in the mark through it.
        gs->gladiatorBestzeit = f.siegBestzeit;
        gs->createErfolgsMeldung(f.nummer);
        ASSERT_TRUE(gs->erfolgsMeldung);
        const auto& m = *gs->erfolgsMeldung;
        // An absent time reads as "", which is how the table writes it.
        EXPECT_EQ(m.zeit.value_or(""), f.zeit) << f.nummer;
        // The badge and the text must agree: there is a badge exactly when the row names a time.
        EXPECT_EQ(m.zeitPlakette != nullptr, std::string(f.zeit) != "") << f.nummer;
        EXPECT_EQ(m.recordPlakette != nullptr, f.record) << f.nummer << " best " << f.bestzeit;
    }
}

// Compares the bounds of every part with a table of centres and sizes, measured from the notice's
// centre. Parts that 7 and 70 have in common are listed once; each case adds its own.
TEST(NoticeLayout, EveryPartWhereItBelongsForANoticeAndTheVictory) {
    // centre and size of each part relative to the notice's centre, once it has popped in
    struct Teil { const char* name; std::function<platform::DisplayObjectPtr(const ErfolgsMeldung&)> von;
                  double x, y, w, h; };
    // The discs are 1024 units wide, so a scale of 0.4 gives 409.6 px and a button's 0.11 gives
    // 112.64 px.
    auto kreis = [](double s) { return 1024 * s; };
    const std::vector<Teil> gemeinsam = {
        {"disc", [](const ErfolgsMeldung& m) { return m.kreisVorne; }, 0, 0, kreis(0.4), kreis(0.4)},
        {"title", [](const ErfolgsMeldung& m) { return m.label; }, 0, -150, 420, 420},
        {"continue", [](const ErfolgsMeldung& m) { return m.spielenButton; }, 106, 171, kreis(0.11), kreis(0.11)},
        {"share", [](const ErfolgsMeldung& m) { return m.teilenButton; }, -16, 197, kreis(0.11), kreis(0.11)},
        {"time badge", [](const ErfolgsMeldung& m) { return m.zeitPlakette->getChildAt(0); }, -200, -200,
         kreis(0.17), kreis(0.17)},
        {"record badge", [](const ErfolgsMeldung& m) { return m.recordPlakette->getChildAt(0); }, 40, -280,
         kreis(0.15), kreis(0.15)},
        // the copy's field starts at the block's top, 50 px in from the headline's left edge
        {"copy", [](const ErfolgsMeldung& m) { return m.copy; }, 0, 40, 400, 300},
    };
    struct Fall { int nummer; std::vector<Teil> eigen; };
    // The copy is 300 px high around y 40, so it runs from -110 to 190 in both cases. The headline
    // is 100 px high: around -60 it starts at -110 as well, around -35 it starts at -85.
    const std::vector<Fall> faelle = {
        // headline and copy start at one top: the block is the copy's 300 px, centred on y 40
        {7, {{"headline", [](const ErfolgsMeldung& m) { return m.headline; }, 0, -60, 500, 100}}},
        // the victory's copy starts 25 px above the headline: the block of 325 px centred on y 40
        {70, {{"headline", [](const ErfolgsMeldung& m) { return m.headline; }, 0, -35, 500, 100},
              {"replay", [](const ErfolgsMeldung& m) { return m.replaybutton; }, -132, 152, kreis(0.11), kreis(0.11)}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nummer);
        kit::TestApp t;
        // A notice has no share button where sharing is unsupported, so the fake goes in before
        // the world starts.
        t.app.sharing.reset(new kit::FakeSharing);
        auto gs = startWorld(t);
        // Best and play time are equal, which gives 7 its time and its mark; gladiatorBestzeit
        // below does the same for 70.
        gs->STATS->erfolg_7_bestzeit = 12;
        gs->STATS->spielzeit_aktuell = 12;
        gs->gladiatorBestzeit = true;
        gs->besiegterGladiator = 3;
        gs->createErfolgsMeldung(f.nummer);
        ASSERT_TRUE(gs->erfolgsMeldung);
        // The parts pop in, and their bounds are final only after that.
        t.stepSeconds(2);
        const ErfolgsMeldung& m = *gs->erfolgsMeldung;
        // The table's functions reach into both badges without a check, so a missing badge has to
        // stop the test here.
        ASSERT_TRUE(m.zeitPlakette && m.recordPlakette && m.teilenButton);
        // A copy, so that the parts of one case are not carried into the next.
        std::vector<Teil> teile = gemeinsam;
        teile.insert(teile.end(), f.eigen.begin(), f.eigen.end());
        for (const Teil& teil : teile) {
            SCOPED_TRACE(teil.name);
            const platform::DisplayObjectPtr obj = teil.von(m);
            ASSERT_TRUE(obj);
            // The bounds are taken in the notice's own coordinates, whose origin is its centre;
            // the position on the stage is checked separately at the end.
            const platform::Rectangle b = obj->getBounds(&m);
            EXPECT_NEAR(b.x + b.width / 2, teil.x, 1e-6);
            EXPECT_NEAR(b.y + b.height / 2, teil.y, 1e-6);
            EXPECT_NEAR(b.width, teil.w, 1e-6);
            EXPECT_NEAR(b.height, teil.h, 1e-6);
        }
        // the notice itself stands at the stage centre
        const platform::Point mitteDerMeldung = m.localToGlobal({0, 0});
        EXPECT_DOUBLE_EQ(mitteDerMeldung.x, gs->screenWidth / 2.0);
        EXPECT_DOUBLE_EQ(mitteDerMeldung.y, gs->screenHeight / 2.0);
    }
}

TEST(NoticeShare, NoShareButtonWhereSharingIsUnsupported) {
    kit::TestApp t;
    auto gs = startWorld(t);
    // Makes sure that the test app's default service really is the unsupported one, without which
    // the missing button would prove nothing.
    ASSERT_FALSE(t.app.sharing->isSupported());
    gs->createErfolgsMeldung(6);
    EXPECT_FALSE(gs->erfolgsMeldung->teilenButton);
}

namespace {

// A sharing service that is supported and completes each request at once.
struct TeilenDa : platform::SharingService {
    int shares = 0;
    bool isSupported() const override { return true; }
    bool isShareSheetAvailable() const override { return true; }
    void share(const std::string&, const std::string&, bool flag, std::shared_ptr<platform::ImageData>, int w,
               int h) override {
        ++shares;
        EXPECT_FALSE(flag);
        EXPECT_EQ(w, 384);
        EXPECT_EQ(h, 800);
        // Completion is reported from inside share(), so the caller sees the whole share finish
        // within one call and the tests need no extra frames for it.
        fireShareComplete();
    }
};

}  // namespace

// The share is sent about a second after its press, not at once. The first half finds that moment,
// the second presses continue inside the same second and expects the pending share to be dropped.
TEST(NoticeShare, ShareStartsWhenItsPopEndsAndACloseMeanwhileCancelsIt) {
    kit::TestApp t;
    // The app owns the service; this plain pointer is kept to read the counter and is good while
    // the app holds it.
    auto* teilen = new TeilenDa;
    t.app.sharing.reset(teilen);
    auto gs = startWorld(t);
    gs->createErfolgsMeldung(6);
    ASSERT_TRUE(gs->erfolgsMeldung->teilenButton);
    ASSERT_TRUE(t.stepUntil([&] { return gs->erfolgsMeldung->armed(); }, 200));

    platform::Point p = mitte(gs->erfolgsMeldung->teilenButton);
    t.tap(p.x, p.y);
    // 54 frames after the press nothing is sent yet; the 12 frames below take it past the full
    // second.
    t.stepSeconds(0.9);
    EXPECT_EQ(teilen->shares, 0);
    t.stepSeconds(0.2);
    EXPECT_EQ(teilen->shares, 1);
    EXPECT_EQ(gs->STATS->anzahl_sharings, 1);
    EXPECT_TRUE(gs->erfolgsMeldung->spielenButton->visible);

    // share pressed, then continue within the second: nothing is sent
    t.stepSeconds(1.1);
    p = mitte(gs->erfolgsMeldung->teilenButton);
    t.tap(p.x, p.y);
    // No time is stepped between the two presses apart from the one frame within each tap, so the
    // share is still pending.
    p = mitte(gs->erfolgsMeldung->spielenButton);
    t.tap(p.x, p.y);
    // Longer than the share's second and the close's 0.45 s together, so a share that survived the
    // close would have raised the counter to 2.
    t.stepSeconds(1.5);
    EXPECT_EQ(teilen->shares, 1);
    EXPECT_FALSE(gs->erfolgsMeldung);
}

// The small notices have a queue of their own and need no press: each stays for 2.5 s and then
// gives way to the next.
TEST(SmallNotice, CornerQuarterScaleSelfClosingOneAfterTheOther) {
    kit::TestApp t;
    auto gs = startWorld(t);
    t.sound.clear();
    gs->createErfolgsMeldungStream(27);
    gs->createErfolgsMeldungStream(44);
    ASSERT_TRUE(gs->erfolgsMeldungStream);
    auto& s = *gs->erfolgsMeldungStream;
    EXPECT_EQ(s.erfolgsIndex, 27u);
    // The centre lies 150 px in from the right and bottom edges, at (490, 810).
    EXPECT_DOUBLE_EQ(s.x, 640 - 150);
    EXPECT_DOUBLE_EQ(s.y, 960 - 150);
    EXPECT_DOUBLE_EQ(s.scaleX, 0.4);
    EXPECT_EQ(gs->erfolgStream, (std::vector<int>{27, 44}));
    // Two grants but one sound: the waiting notice stays silent until its turn.
    ASSERT_EQ(t.sound.callsOf("play").size(), 1u);
    EXPECT_EQ(t.sound.callsOf("play")[0].id.rfind("erfolg_fx_", 0), 0u);
    // Looks up the volume of the very sound that was played, since the choice is random. It is 0.3
    // here against 1 for a full notice.
    EXPECT_DOUBLE_EQ(t.sound.callsOf("setVolume", t.sound.callsOf("play")[0].id).back().value, 0.3);
    // no freeze, no hold, no save
    EXPECT_TRUE(gs->gameTickAttached());
    EXPECT_FALSE(gs->gameOver);
    EXPECT_FALSE(gs->erfolgsMeldungOnScreen);
    EXPECT_EQ(s.headline->text, gs->TEXTE->get("erfolg_27_Headline"));

    std::weak_ptr<ErfolgsMeldungStream> erste = gs->erfolgsMeldungStream;
    t.stepSeconds(2.4);
    // 144 frames in, the first is still up; six more complete its 2.5 s, and the second has
    // replaced it by then.
    EXPECT_EQ(gs->erfolgsMeldungStream, erste.lock());
    t.stepSeconds(0.1);
    ASSERT_TRUE(gs->erfolgsMeldungStream);
    EXPECT_EQ(gs->erfolgsMeldungStream->erfolgsIndex, 44u);
    EXPECT_TRUE(erste.expired());
    // The second notice gets its full time from its own appearance, not from the moment it was
    // queued.
    t.stepSeconds(2.5);
    EXPECT_FALSE(gs->erfolgsMeldungStream);
    EXPECT_TRUE(gs->erfolgStream.empty());
}

// Unlike a full notice, the small one takes no touches: a tap on its centre is counted as a target
// touch of the game.
TEST(SmallNotice, ATapOnItReachesTheGame) {
    kit::TestApp t;
    auto gs = startWorld(t);
    gs->createErfolgsMeldungStream(27);
    // The notice stands for 2.5 s, so it is still on screen when the tap comes.
    t.stepSeconds(1.5);
    const int vorher = gs->STATS->anzahl_ziel_touches_gesamt;
    t.tap(640 - 150, 960 - 150);
    EXPECT_EQ(gs->STATS->anzahl_ziel_touches_gesamt, vorher + 1);
}

// The table covers what a victory writes at once: the next gladiator, the best time and its mark.
// The part after the loop covers what follows when the victory notice closes.
TEST(Victory, UnlockingBestTimesAndTheArenaAchievementOnClose) {
    struct Fall {
        int done, sieger, best, spielzeit;
        int doneDanach;
        int bestDanach;
        bool markiert;
    };
    // The next gladiator opens when the beaten one is the highest open: 7 beating 7 gives 8, while
    // 3 beaten at 6 leaves 6. A best of 0 means no time yet, or 40 could not replace it.
    const Fall faelle[] = {
        {7, 7, 0, 40, 8, 40, true},     // first victory over the highest: the next opens
        {6, 3, 50, 40, 6, 40, true},    // an earlier one: nothing opens
        {6, 3, 40, 40, 6, 40, true},    // equal time: rewritten, marked
        {6, 3, 30, 40, 6, 30, false},   // slower
        {26, 25, 0, 40, 26, 40, true},  // all beaten stays 26
    };
    for (const Fall& f : faelle) {
        kit::TestApp t;
        auto gs = startWorld(t);
        gs->STATS->gladiatoren_done = f.done;
        *gs->STATS->intFeld("gladiator_" + std::to_string(f.sieger) + "_bestzeit") = f.best;
        gs->STATS->spielzeit_aktuell = f.spielzeit;
        gs->createArenaSiegMeldung(f.sieger);
        EXPECT_EQ(gs->besiegterGladiator, f.sieger);
        EXPECT_EQ(gs->STATS->gladiatoren_done, f.doneDanach) << f.done << " beat " << f.sieger;
        EXPECT_EQ(*gs->STATS->intFeld("gladiator_" + std::to_string(f.sieger) + "_bestzeit"), f.bestDanach);
        // An equal time is marked too, so the mark means "not slower", not "faster".
        EXPECT_EQ(gs->gladiatorBestzeit, f.markiert);
        ASSERT_TRUE(gs->erfolgsMeldung);
        EXPECT_EQ(gs->erfolgsMeldung->erfolgsIndex, 70u);
        EXPECT_TRUE(gs->gameTickAttached()) << "the victory does not freeze the world";
        EXPECT_TRUE(gs->nextGladiatorModus);
        // Notice 70 can come up again with each victory and must not enter the list of earned
        // achievements, where number 0 was stored at the first start.
        EXPECT_TRUE(std::find(gs->STATS->erfolgsReihenfolge.begin(), gs->STATS->erfolgsReihenfolge.end(), 70) ==
                    gs->STATS->erfolgsReihenfolge.end());
    }
    // seven beaten: when the victory notice closes, 66 follows at once
    kit::TestApp t;
    auto gs = startWorld(t);
    // Beating 7 at a count of 7 moves it on to 8, so seven gladiators are beaten when the notice
    // closes.
    gs->STATS->gladiatoren_done = 7;
    gs->createArenaSiegMeldung(7);
    t.stepSeconds(0.6);
    EXPECT_DOUBLE_EQ(gs->spielDaempfer, 0.85);
    // schliesse() stops as soon as another notice replaces the victory, so 66 must already be up
    // when it returns.
    ASSERT_TRUE(schliesse(t, gs));
    ASSERT_TRUE(gs->erfolgsMeldung);
    EXPECT_EQ(gs->erfolgsMeldung->erfolgsIndex, 66u);
    EXPECT_TRUE(gs->STATS->erfolg_die_glorreichen_sieben);
}
