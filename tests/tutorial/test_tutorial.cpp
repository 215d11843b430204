// The tutorial: its lessons as a player meets them, the marker orders and
// their grants, the counts that end lessons 3 and 5, lesson 4's one feedback,
// the notice and the pause menu around it, and the tear-down on the way home.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "KreisObj.h"
#include "meldungen/MeldungenKit.h"
#include "pause/PauseGame.h"
#include "platform/Stage.h"
#include "screens/PauseMenu.h"
#include "tutorial/TutorialGame.h"

using namespace tutorial_test;

namespace {

// Counts the circles carrying one navPointID. The tests use it on "grosser" to prove that lesson 4
// adds its big circle exactly once and that none is left after the way home.
int anzahl(GameStage& gs, const std::string& id) {
    int n = 0;
    for (const auto& o : gs.kreisArray)
        if (o->navPointID == id) ++n;
    return n;
}

// A point next to a circle, inside the contact band with the cell, on the side towards the centre.
platform::Point nebenKreis(GameStage& gs, const KreisObjPtr& obj) {
    // A scale of 1 is a radius of 512, so the sum of both scales times 512 is the centre distance
    // at which the two bodies just touch, in world units. With a cell of 0.07 and a circle of 0.05
    // that is 61.44.
    const double r = (gs.aktiveKreis->scaleX + obj->kreis->scaleX) * 512;
    const platform::Point k = gs.kreisContainer->localToGlobal({obj->kreis->x, obj->kreis->y});
    // The distance is in world units but the point is in stage pixels, hence the factor of the
    // container's scale. 0.93 keeps the point a little inside touching distance, so the two bodies
    // overlap once the cell stands there.
    return {k.x - 0.93 * r * gs.kreisContainer->scaleX, k.y};
}

}  // namespace

// Runs the whole tutorial in one session. Each block starts in the state the block before it left
// behind, so the order of the steps is part of the test.
TEST(Tutorial, PlayerWalkthroughOfEveryLesson) {
    kit::TestApp t;
    auto gs = startHome(t);
    auto tut = betrete(t, *gs);
    ASSERT_TRUE(tut);
    const double W = gs->screenWidth, H = gs->screenHeight;
    const QuibboTexteObj& tx = *gs->TEXTE;

    // lesson 1 sits between the background and the world layer and blocks input until its task is in
    EXPECT_EQ(gs->getChildIndex(tut.get()), 1);
    EXPECT_LT(gs->getChildIndex(tut.get()), gs->getChildIndex(gs->kreisContainer.get()));
    EXPECT_EQ(tut->lektion, 1);
    // gameOver serves as the input lock here: true while a lesson is still building up, false once
    // the player may act.
    EXPECT_TRUE(gs->gameOver);
    ASSERT_TRUE(tut->mainBubble && tut->subBubble && tut->aufgabe);
    EXPECT_EQ(tut->mainBubble->scaleX, 0);
    EXPECT_DOUBLE_EQ(tut->mainBubble->x, W / 2 - 130);
    EXPECT_DOUBLE_EQ(tut->subBubble->y, 250);
    EXPECT_DOUBLE_EQ(tut->aufgabe->y, H - 150);
    EXPECT_EQ(aufgabe(*tut), tx.tutorial_1_Copy);
    EXPECT_DOUBLE_EQ(tut->aufgabeText->boxHeight, 170);
    // 2.4 s is still locked and 2.55 s is open, which brackets the moment at 2.5 s without
    // depending on the exact frame.
    t.stepSeconds(2.4);
    EXPECT_TRUE(gs->gameOver);
    t.stepSeconds(0.15);
    EXPECT_FALSE(gs->gameOver);
    EXPECT_NEAR(tut->aufgabe->scaleX, 1, 1e-9);

    // the long press shows the feedback, continue ends the lesson
    auto menu = pause_test::offenesMenu(t, *gs);
    ASSERT_TRUE(menu);
    // Opening the menu swaps the task for the feedback text, and the text box goes from a height
    // of 170 to 120 with it.
    EXPECT_EQ(aufgabe(*tut), tx.tutorial_1_Hinweis);
    EXPECT_DOUBLE_EQ(tut->aufgabeText->boxHeight, 120);
    const platform::Point weiter = pause_test::punkt(menu->spielenButton);
    t.tap(weiter.x, weiter.y);
    // The lesson number changes some frames after the tap, because lesson 1 has to shrink away
    // first. That is why the test steps up to a limit instead of checking at once.
    ASSERT_TRUE(t.stepUntil([&] { return tut->lektion == 2; }, 120));
    EXPECT_TRUE(gs->gameOver);
    EXPECT_FALSE(gs->pauseMenu);
    ASSERT_EQ(tut->wegPunkteArray.size(), 3u);
    // The check that runs every frame is what notices a reached marker. It has to be on from the
    // start of lesson 2 and is off again once the third marker is in.
    EXPECT_TRUE(tut->onEnterFrameEventRunning);
    t.stepSeconds(3);
    EXPECT_FALSE(gs->gameOver);

    // lesson 2, markers 1-2-3 by taps: achievement 3 at once
    for (int m : {1, 2, 3}) {
        const platform::Point p = Tutorials::zielPlatz(m, W, H);
        t.tap(p.x, p.y);
        // The markers are visited in the order 1, 2, 3, so m is also the number of entries
        // expected after each visit. Waiting for the size makes sure the cell has arrived before
        // the next tap sends it on.
        ASSERT_TRUE(t.stepUntil([&] { return tut->reihenfolgeArray.size() == static_cast<size_t>(m); }, 300)) << m;
        if (m == 1) {
            EXPECT_EQ(aufgabe(*tut), tx.tutorial_2_Hinweis);
        }
    }
    EXPECT_EQ(tut->reihenfolgeArray, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(tut->onEnterFrameEventRunning);
    EXPECT_TRUE(gs->STATS->erfolg_reihenfolge);
    ASSERT_TRUE(gs->erfolgsMeldung);
    EXPECT_EQ(gs->erfolgsStack.front(), 3);

    // lesson 3 builds under the notice; its circles come at 2.5 s
    ASSERT_TRUE(t.stepUntil([&] { return tut->lektion == 3; }, 120));
    EXPECT_TRUE(gs->erfolgsMeldung);
    ASSERT_TRUE(meldungen_test::schliesse(t, gs));
    // Four entries are the cell plus the three small circles of this lesson.
    ASSERT_TRUE(t.stepUntil([&] { return gs->kreisArray.size() == 4; }, 300));
    t.stepFrames(1);
    EXPECT_FALSE(gs->gameOver);

    // three captures; the count is seen in the frame of the capture
    for (int i = 1; i <= 3; ++i) {
        // Looks for a circle that is neither the cell (aktiv) nor already held (slave). The loop
        // has no break, so the last match is taken. It is looked up anew in each round because
        // every capture removes one candidate.
        KreisObjPtr frei;
        for (const auto& o : gs->kreisArray)
            if (!o->aktiv && !o->slave) frei = o;
        ASSERT_TRUE(frei);
        t.stepSeconds(1);  // the cell's last bounce is over
        springe(*gs, nebenKreis(*gs, frei));
        // The cell is put right at the circle, so a short limit is enough. Waiting for exactly i
        // also shows that one touch adds one held circle.
        ASSERT_TRUE(t.stepUntil([&] { return gs->checkSlaves == i; }, 30)) << i;
        if (i == 1) {
            EXPECT_EQ(aufgabe(*tut), tx.tutorial_3_Hinweis);
        }
        // The ending must already be under way in the frame in which the third capture is seen,
        // before anything else is stepped.
        if (i == 3) {
            EXPECT_TRUE(tut->endetGerade());
        }
        // The result is ignored on purpose, since there may be no notice to close. One left open
        // would get in the way of the next capture.
        meldungen_test::schliesse(t, gs);  // a group catch may come up
    }
    ASSERT_TRUE(t.stepUntil([&] { return tut->lektion == 4; }, 120));
    // The lesson number changes before the big circle exists, so its arrival is awaited
    // separately. Without this wait the search below could find nothing.
    ASSERT_TRUE(t.stepUntil([&] { return anzahl(*gs, "grosser") == 1; }, 200));

    // lesson 4: bump into the big circle
    KreisObjPtr gross;
    for (const auto& o : gs->kreisArray)
        if (o->navPointID == "grosser") gross = o;
    t.stepSeconds(1);
    springe(*gs, nebenKreis(*gs, gross));
    // The index is the lesson number less one, so entry 3 belongs to lesson 4.
    ASSERT_TRUE(t.stepUntil([&] { return tut->lektionenStatus[3]; }, 30));
    EXPECT_EQ(aufgabe(*tut), tx.tutorial_4_Hinweis);
    EXPECT_EQ(gs->checkSlaves, 0);  // the bump shook the three loose
    // This limit is larger than the others because the lesson holds on for 4 s after the first
    // bounce, 240 frames at 60 a second, before its closing animation even starts.
    ASSERT_TRUE(t.stepUntil([&] { return tut->lektion == 5; }, 400));

    // lesson 5 ends when all four are held (counted here, caught above); notice 5 after 1 s
    t.stepSeconds(3);
    // The count is written directly instead of catching four circles. The check reads it in the
    // next frame, which is why a single frame is stepped before the ending is tested.
    gs->checkSlaves = 4;
    t.stepFrames(1);
    EXPECT_TRUE(tut->endetGerade());
    EXPECT_TRUE(gs->STATS->erfolg_gelehrter);
    // Together with the next step this brackets the 1 s delay: nothing at 0.9 s, the notice at 1.1
    // s. The achievement flag itself was already set when the lesson ended.
    t.stepSeconds(0.9);
    EXPECT_FALSE(gs->erfolgsMeldung);
    t.stepSeconds(0.2);
    ASSERT_TRUE(gs->erfolgsMeldung);
    EXPECT_EQ(gs->erfolgsStack.front(), 5);
    ASSERT_TRUE(tut->hinweis);
    EXPECT_EQ(aufgabe(*tut), tx.tutorial_success_copy);
    EXPECT_EQ(tut->hinweis->y, 120);
    EXPECT_FALSE(tut->mainBubble);
}

// Covers all six orders of three markers with nothing held, then repeats the three granting orders
// with both flags already set, where nothing may be granted again.
TEST(Tutorial, MarkerOrdersAndTheirGrants) {
    // erfolg is the number of the achievement the order must bring, and -1 stands for none.
    struct Case { std::vector<int> order; bool flagsSchonDa; int erfolg; };
    const std::vector<Case> cases = {
        {{1, 2, 3}, false, 3}, {{3, 2, 1}, false, 3}, {{3, 1, 2}, false, 4},
        {{1, 3, 2}, false, -1}, {{2, 1, 3}, false, -1}, {{2, 3, 1}, false, -1},
        {{1, 2, 3}, true, -1}, {{3, 2, 1}, true, -1}, {{3, 1, 2}, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.order) + (c.flagsSchonDa ? " held" : " not held"));
        kit::TestApp t;
        auto gs = startHome(t, {{"erfolg_reihenfolge", c.flagsSchonDa}, {"erfolg_pfadfinder", c.flagsSchonDa}});
        auto tut = betrete(t, *gs);
        ASSERT_TRUE(tut);
        zuLektion(t, *gs, *tut, 2);
        ASSERT_EQ(tut->lektion, 2);
        // Entering the tutorial may already have added achievements to the list. The state before
        // the markers is kept so that only what the markers add is compared.
        const auto vorher = gs->STATS->erfolgsReihenfolge;
        for (int m : c.order) {
            springe(*gs, Tutorials::zielPlatz(m, gs->screenWidth, gs->screenHeight));
            // One frame is enough for the check to see the cell on the marker. The second frame on
            // the same spot would put a duplicate into reihenfolgeArray if a reached marker were
            // counted again.
            t.stepFrames(1);
            t.stepFrames(1);  // standing on a reached marker counts it once
        }
        EXPECT_EQ(tut->reihenfolgeArray, c.order);
        EXPECT_TRUE(tut->endetGerade());
        auto neu = gs->STATS->erfolgsReihenfolge;
        // Drops the entries that were there before, leaving those appended during lesson 2. This
        // relies on the list growing at its end.
        neu.erase(neu.begin(), neu.begin() + static_cast<long>(vorher.size()));
        if (c.erfolg < 0) {
            EXPECT_TRUE(neu.empty());
            EXPECT_FALSE(gs->erfolgsMeldung);
        } else {
            EXPECT_EQ(neu, std::vector<int>{c.erfolg});
            ASSERT_TRUE(gs->erfolgsMeldung);  // at once
            EXPECT_EQ(gs->erfolgsStack.front(), c.erfolg);
        }
        // Both flags are tested for every order, so a grant of the wrong one shows too. For 3, 1,
        // 2 with nothing held, this one stays false and erfolg_pfadfinder turns true.
        EXPECT_EQ(gs->STATS->erfolg_reihenfolge, c.flagsSchonDa || c.erfolg == 3);
        EXPECT_EQ(gs->STATS->erfolg_pfadfinder, c.flagsSchonDa || c.erfolg == 4);
    }
}

TEST(Tutorial, MarkerIsReachedStrictlyInsideTheSquare) {
    struct Case { double dx, dy; bool erreicht; };
    // The limit is 120 on each axis by itself. The offset (119, 119) counts although it is about
    // 168 away from the centre, which a round area of radius 120 would refuse, while (120, 0) lies
    // on the edge and does not count.
    for (const Case& c : {Case{120, 0, false}, Case{0, -120, false}, Case{119, 119, true}, Case{-119, 0, true},
                          Case{121, 30, false}}) {
        SCOPED_TRACE(::testing::Message() << c.dx << ", " << c.dy);
        kit::TestApp t;
        auto gs = startHome(t);
        auto tut = betrete(t, *gs);
        zuLektion(t, *gs, *tut, 2);
        // marker 1 stands at (470, 680) on a 640 x 960 stage; the view at exactly 1, where it eases to
        gs->kreisContainer->setScale(1);
        const platform::Point m = Tutorials::zielPlatz(1, gs->screenWidth, gs->screenHeight);
        springe(*gs, {m.x + c.dx, m.y + c.dy});
        t.stepFrames(1);
        // The offsets are in stage pixels and match world units only at a scale of exactly 1. If
        // the view were still easing, 119 and 120 could fall on the other side of the limit, so
        // the test stops here in that case.
        ASSERT_EQ(gs->kreisContainer->scaleX, 1);
        EXPECT_EQ(tut->wegPunkteArray[0].erreicht, c.erreicht);
        EXPECT_EQ(aufgabe(*tut), c.erreicht ? gs->TEXTE->tutorial_2_Hinweis : gs->TEXTE->tutorial_2_Copy);
    }
}

// The feedback depends on a frame with exactly one held circle. Going straight to 2 skips it for
// good, yet the lesson still ends at 3, and a jump from 1 to 3 ends it as well.
TEST(Tutorial, LessonThreeCountsExactlyOneForItsFeedbackAndThreeForItsEnd) {
    struct Case { std::vector<int> counts; bool feedback; };
    for (const Case& c : {Case{{1, 2, 3}, true}, Case{{2, 3}, false}, Case{{1, 3}, true}}) {
        SCOPED_TRACE(::testing::PrintToString(c.counts));
        kit::TestApp t;
        auto gs = startHome(t);
        auto tut = betrete(t, *gs);
        zuLektion(t, *gs, *tut, 3);
        ASSERT_EQ(tut->lektion, 3);
        EXPECT_EQ(gs->kreisArray.size(), 4u);  // the three small circles are in
        for (int n : c.counts) {
            // Tested before each new count, so every value ahead of the last one is shown not to
            // end the lesson.
            EXPECT_FALSE(tut->endetGerade());
            gs->checkSlaves = n;
            t.stepFrames(1);
        }
        EXPECT_EQ(tut->hinweisGezeigt, c.feedback);
        EXPECT_TRUE(tut->endetGerade());
        EXPECT_FALSE(tut->onEnterFrameEventRunning);
        ASSERT_TRUE(t.stepUntil([&] { return tut->lektion == 4; }, 60));
    }
}

// Time is counted from the first bounce: three rounds of 1 s, then 1.05 s, make 4.05 s when the
// ending is seen, and 0.7 s later lesson 5 stands.
TEST(Tutorial, LessonFourShowsOneFeedbackAndEndsFourSecondsAfterTheFirstBounce) {
    kit::TestApp t;
    auto gs = startHome(t);
    auto tut = betrete(t, *gs);
    zuLektion(t, *gs, *tut, 4);
    ASSERT_EQ(tut->lektion, 4);
    EXPECT_EQ(anzahl(*gs, "grosser"), 1);
    EXPECT_TRUE(tut->onEnterFrameEventRunning);
    // Four held circles would end lesson 5, but must do nothing here. The count goes back to 0
    // below, as otherwise lesson 5 would end as soon as it began.
    gs->checkSlaves = 4;  // lesson 4's check tests nothing
    t.stepFrames(2);
    EXPECT_FALSE(tut->endetGerade());
    gs->checkSlaves = 0;

    tut->checkForFeedback("waber");  // not this lesson's
    EXPECT_EQ(aufgabe(*tut), gs->TEXTE->tutorial_4_Copy);
    tut->checkForFeedback("abprallen");
    EXPECT_EQ(aufgabe(*tut), gs->TEXTE->tutorial_4_Hinweis);
    // Keeps the text object itself. A second feedback would show the same words, so comparing the
    // text could not reveal it, but a rebuilt field would be another object.
    auto feld = tut->aufgabeText;
    for (int i = 0; i < 3; ++i) {
        t.stepSeconds(1);
        // The bounces at 1, 2 and 3 s must not restart the wait. If they did, the ending would
        // come at 7 s and the check after 4.05 s would fail.
        tut->checkForFeedback("abprallen");
    }
    EXPECT_EQ(tut->aufgabeText, feld);  // one feedback
    EXPECT_FALSE(tut->endetGerade());
    t.stepSeconds(1.05);
    EXPECT_TRUE(tut->endetGerade());
    t.stepSeconds(0.7);
    EXPECT_EQ(tut->lektion, 5);
    EXPECT_TRUE(tut->onEnterFrameEventRunning);  // still the one check, into lesson 5
    EXPECT_FALSE(gs->gameOver);                  // lesson 5 leaves input open
}

TEST(Tutorial, LessonFiveEndsAtFourHeldAndGrantsFiveOnlyTheFirstTime) {
    for (bool schonGelehrt : {false, true}) {
        SCOPED_TRACE(schonGelehrt ? "5 held" : "5 not held");
        kit::TestApp t;
        auto gs = startHome(t, {{"erfolg_gelehrter", schonGelehrt}});
        auto tut = betrete(t, *gs);
        zuLektion(t, *gs, *tut, 5);
        ASSERT_EQ(tut->lektion, 5);
        // the big circle caught as the fourth: feedback and end in one frame, the feedback never shows
        gs->checkSlaves = 4;
        // The feedback is asked for before the frame is stepped, so the text has been swapped when
        // the check then sees four held and ends the lesson.
        tut->checkForFeedback("waber");
        EXPECT_EQ(aufgabe(*tut), gs->TEXTE->tutorial_5_Hinweis);
        t.stepFrames(1);
        EXPECT_TRUE(tut->endetGerade());
        // Records the largest scale the task reaches while it carries the feedback text. A result
        // of 0 after 50 frames means the player never saw it.
        double groesste = 0;
        for (int i = 0; i < 50; ++i) {
            // The task is taken down and replaced by the end lines during these frames, so both
            // pointers are tested each time before they are used.
            if (tut->aufgabe && tut->aufgabeText && tut->aufgabeText->text == gs->TEXTE->tutorial_5_Hinweis)
                groesste = std::max(groesste, tut->aufgabe->scaleX);
            t.stepFrames(1);
        }
        EXPECT_EQ(groesste, 0);
        ASSERT_TRUE(tut->hinweis);
        EXPECT_EQ(aufgabe(*tut), gs->TEXTE->tutorial_success_copy);
        // With the frames already stepped this is well past the 1 s delay of notice 5, so a
        // missing notice means that none was due.
        t.stepSeconds(1);
        EXPECT_EQ(gs->erfolgsMeldung != nullptr, !schonGelehrt);
        EXPECT_TRUE(gs->STATS->erfolg_gelehrter);
        // the end lines stay
        t.stepSeconds(5);
        EXPECT_NEAR(tut->hinweis->scaleX, 1, 1e-9);
        EXPECT_NEAR(tut->aufgabe->scaleX, 1, 1e-9);
    }
}

// In lesson 1 the long press and the menu's continue drive the lesson. Lesson 3 must ignore both:
// same task text, same lesson number, no ending.
TEST(Tutorial, PauseMenuOutsideLessonOneChangesNothing) {
    kit::TestApp t;
    auto gs = startHome(t);
    auto tut = betrete(t, *gs);
    zuLektion(t, *gs, *tut, 3);
    auto menu = pause_test::offenesMenu(t, *gs);
    ASSERT_TRUE(menu);
    EXPECT_EQ(aufgabe(*tut), gs->TEXTE->tutorial_3_Copy);
    const platform::Point weiter = pause_test::punkt(menu->spielenButton);
    t.tap(weiter.x, weiter.y);
    // Long enough for a lesson change to show, had the continue button wrongly started one.
    t.stepSeconds(2);
    EXPECT_FALSE(gs->pauseMenu);
    EXPECT_EQ(tut->lektion, 3);
    EXPECT_FALSE(tut->endetGerade());
    EXPECT_EQ(aufgabe(*tut), gs->TEXTE->tutorial_3_Copy);
}

// Each record makes a different notice come up on entering. Notice and menu then both hold the
// input, and it must stay locked until the last of them is gone.
TEST(Tutorial, LessonOneOpensInputUnderTheEntryNoticeAndALongPressThereOpensTheMenu) {
    struct Case { int nummer; nlohmann::json record; };
    const std::vector<Case> cases = {
        {16, {{"erfolg_naturtalent", true}}},  // played before the first lesson
        {52, {{"tutorial_seen", 1}}},          // the second visit
        {53, {{"tutorial_seen", 2}}},          // the third
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nummer);
        kit::TestApp t;
        auto gs = startHome(t, c.record);
        auto tut = betrete(t, *gs);
        ASSERT_TRUE(tut);
        ASSERT_TRUE(gs->erfolgsMeldung);
        EXPECT_EQ(gs->erfolgsMeldung->erfolgsIndex, static_cast<unsigned>(c.nummer));
        // lesson 1 goes on behind the notice and opens input at 2.5 s
        t.stepSeconds(2.45);
        EXPECT_TRUE(gs->gameOver);
        t.stepSeconds(0.1);
        EXPECT_FALSE(gs->gameOver);
        ASSERT_TRUE(gs->erfolgsMeldung);
        EXPECT_NEAR(tut->aufgabe->scaleX, 1, 1e-9);

        pause_test::langerDruck(t, *gs);
        ASSERT_TRUE(gs->pauseMenu) << "the long press works under the notice";
        EXPECT_TRUE(gs->erfolgsMeldung);
        t.stepSeconds(0.3);
        EXPECT_EQ(aufgabe(*tut), gs->TEXTE->tutorial_1_Hinweis) << "lesson 1's feedback";

        // the menu closed under the notice leaves input to the notice, whose close gives it back
        auto menu = gs->pauseMenu;
        // The menu does not take touches from its first frame. A tap before its listener is active
        // would be lost and the menu would stay open.
        ASSERT_TRUE(t.stepUntil([&] { return menu->touchListenerAktiv(); }, 120));
        const platform::Point weiter = pause_test::punkt(menu->spielenButton);
        t.tap(weiter.x, weiter.y);
        ASSERT_TRUE(t.stepUntil([&] { return !gs->pauseMenu; }, 120));
        // The menu is gone but the notice is still up, so the lock must remain. Releasing it here
        // would let taps reach the world behind the notice.
        EXPECT_TRUE(gs->gameOver);
        ASSERT_TRUE(meldungen_test::schliesse(t, gs));
        EXPECT_FALSE(gs->gameOver);
        EXPECT_EQ(tut->lektion, 2) << "the menu's continue led on to lesson 2";
    }
}

// Leaves the tutorial at four moments when something is still due: circles to come, a running
// wait, a closing animation and the end sequence.
TEST(Tutorial, WayHomeLeavesNothingOfTheTutorialPending) {
    // lektion is the lesson to go to, vorher an action that sets something going there, and nach
    // the seconds to let pass before leaving.
    struct Case { const char* wann; int lektion; double nach; std::function<void(Tutorials&)> vorher; };
    const std::vector<Case> cases = {
        {"during lesson 3's pop-in", 3, 0, nullptr},
        {"inside lesson 4's 4 s wait", 4, 1, [](Tutorials& tut) { tut.checkForFeedback("abprallen"); }},
        {"while lesson 1 shrinks", 1, 0.3, [](Tutorials& tut) { tut.checkForFeedback("gotoLektion2"); }},
        {"at the end", 5, 2, [](Tutorials& tut) { tut.checkForFeedback("waber"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wann);
        kit::TestApp t;
        // With achievement 5 already held, the case at the end brings no notice that would disturb
        // the way home.
        auto gs = startHome(t, {{"erfolg_gelehrter", true}});
        auto tut = betrete(t, *gs);
        if (c.lektion == 3) {
            // zuLektion would return with lesson 3's circles already in, too late for this case.
            // So lesson 2 is played out here, in the order 2, 1, 3, which grants nothing and thus
            // brings no notice.
            zuLektion(t, *gs, *tut, 2);
            for (int m : {2, 1, 3}) {
                springe(*gs, Tutorials::zielPlatz(m, gs->screenWidth, gs->screenHeight));
                t.stepFrames(1);
            }
            ASSERT_TRUE(t.stepUntil([&] { return tut->lektion == 3; }, 60));
            t.stepSeconds(1);  // lesson 3 pops in; its circles are 1.5 s away
        } else {
            if (c.lektion > 1) zuLektion(t, *gs, *tut, c.lektion);
            if (c.lektion == 5) gs->checkSlaves = 4;
            if (c.vorher) c.vorher(*tut);
            t.stepSeconds(c.nach);
        }
        std::weak_ptr<Tutorials> weg = tut;
        // The test's own pointer has to go first, otherwise the object would live on and the check
        // for expiry below could not succeed.
        tut.reset();
        gs->backToHome();
        EXPECT_FALSE(gs->tutorials);
        // Expiry shows that no timer, animation or listener still owns the tutorial after the way
        // home.
        EXPECT_TRUE(weg.expired());
        const size_t kreise = gs->kreisArray.size();
        // Far longer than the lessons' waits, the 4 s of lesson 4 included. A leftover call would
        // add circles or lock the input within this time.
        t.stepSeconds(10);
        EXPECT_EQ(gs->spielModus, "home");
        EXPECT_EQ(gs->kreisArray.size(), kreise);
        EXPECT_EQ(anzahl(*gs, "grosser"), 0);
        EXPECT_FALSE(gs->gameOver);
        for (const auto& kind : gs->children()) EXPECT_FALSE(std::dynamic_pointer_cast<Tutorials>(kind));
    }
}
