// Circles: note ids, displayed width, animations, dressings, ownership.
#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "CoreGame.h"
#include "KreisObj.h"
#include "QuibboTexteObj.h"
#include "SoundManagerQuibbo.h"

using namespace core_test;

TEST(KreisNote, NoteIdInDoubleInTheDocumentedOrder) {
    struct Case { double value; int note; };
    // 0.18 / 0.45 * 10 is 3.999... in double (float, or 0.18 / 0.045, would give 4)
    for (Case c : {Case{0.1, 2}, Case{0.18, 3}, Case{0.26, 5}, Case{0.42, 9}, Case{0.05, 1}, Case{0.17, 3},
                   Case{0.09, 1}, Case{0.1 + 0.08 * 3, 7}, Case{0.1 + 0.08 * 4, 9}, Case{0.05 + 0.05 * 2, 3},
                   Case{0.45, 10}}) {
        EXPECT_EQ(noteNummer(c.value), c.note) << c.value;
        EXPECT_EQ(noteId(c.value), "note_" + std::to_string(c.note)) << c.value;
        EXPECT_EQ(SoundManagerQuibbo::noteIdFor(c.value), noteId(c.value)) << c.value;
    }
    EXPECT_EQ(static_cast<int>(std::floor(0.18f / 0.45f * 10.0f)), 4);  // why the record keeps a double
    EXPECT_EQ(noteId(std::nan("")), "note_0");                            // no note, never a crash
    // Converting a double this large to int is undefined in C++, so the range has to be checked
    // before the conversion.
    EXPECT_EQ(noteId(1e300), "note_0");
}

// Gives each test its own started world with the frame update detached. The animations still
// advance with stepFrames, so a size change seen in a test comes from the circle's own animation.
class KreisTest : public ::testing::Test {
protected:
    void SetUp() override {
        gs = startWorld(t);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests may use the cell
        // without checking it again.
        ASSERT_TRUE(gs->aktiveKreis);
        // the circles alone: no frame update moving, zooming or bouncing them
        gs->detachGameTick();
    }
    // The count of pulsating circles is kept in the shared statistics, not in the circle. Tests
    // that reuse the world therefore compare it with a value taken beforehand.
    int waberKreise() const { return gs->STATS->waberKreise; }
    // Members are destroyed in reverse order, so gs lets go of the stage while the test app still
    // exists.
    kit::TestApp t;
    std::shared_ptr<GameStage> gs;
};

// Width means the extent of everything attached to the circle, not just its body. The body is 1024
// units wide, which at scale 0.1 gives 102.4.
TEST_F(KreisTest, DisplayedWidth) {
    struct Case {
        const char* name;
        std::function<void(Kreis&)> dress;
        double expected;  // world units, circle of scale 0.1
    };
    // A badge stretches only the right side: the left half keeps its 512 units and the right
    // reaches 872.56, so the width is 138.456. Turning the square image by 45 degrees widens its
    // bounding box by the root of 2, to about 144.8.
    const std::vector<Case> cases{
        {"plain", [](Kreis&) {}, 102.4},
        {"turned 45 degrees", [](Kreis& k) { k.rotation = M_PI / 4; }, 102.4 * std::sqrt(2.0)},
        {"count badge", [](Kreis& k) { k.createMoreGamesBadge(3); }, (512 + 872.56) * 0.1},
        {"count badge 0", [](Kreis& k) { k.createMoreGamesBadge(0); }, 102.4},
        {"badge replaced by 0", [](Kreis& k) { k.createMoreGamesBadge(7); k.createMoreGamesBadge(0); }, 102.4},
        {"navigation label", [](Kreis& k) { k.createNavPoint("Arena", 430, "erfolge"); }, 102.4},
        {"arena circle", [](Kreis& k) { k.createArenaKreis({{0, 0, 0.3}}, 1, 0.5); }, (512 + 679.2) * 0.1},
        {"hidden body still counts", [](Kreis& k) { k.kreis->visible = false; }, 102.4},
    };
    for (const Case& c : cases) {
        auto k = makeKreis(gs, 0.1, 300, -200);
        c.dress(*k);
        EXPECT_NEAR(k->displayedWidth(), c.expected, 1e-6) << c.name;
        k->removeFromParent(true);
        // The rim is a sibling of the circle in the world layer, not its child, so removing the
        // circle leaves it behind.
        k->outline->removeFromParent(true);
    }
    // The number badge reaches farther to the right under "zh", 704.8 instead of 679.2, which
    // makes the circle 121.68 wide.
    gs->country = "zh";
    auto k = makeKreis(gs, 0.1);
    k->createArenaKreis({{0, 0, 0.3}}, 1, 0.5);
    EXPECT_NEAR(k->displayedWidth(), (512 + 704.8) * 0.1, 1e-6);
}

// Separates the request from its visible effect: a circle that is too small or paused is still
// marked and counted, it just does not change size. The smallest rest scale that pulsates lies
// above 0.08 and no higher than 0.09.
TEST_F(KreisTest, WaberRequests) {
    struct Case {
        const char* name;
        double rest;
        bool paused;
        bool twice;
        bool shrinks;
    };
    for (Case c : {Case{"rest 0.08 keeps its size", 0.08, false, false, false},
                   Case{"rest 0.09 pulsates", 0.09, false, false, true},
                   Case{"asked twice counts once", 0.2, false, true, true},
                   Case{"paused keeps its size", 0.2, true, false, false}}) {
        auto k = makeKreis(gs, c.rest);
        k->pause = c.paused;
        const int vorher = waberKreise();
        k->animate("waber");
        if (c.twice) k->animate("waber");
        EXPECT_TRUE(k->waber) << c.name;
        EXPECT_EQ(waberKreise() - vorher, 1) << c.name;
        // Half a second at 60 frames a second, enough for a pulsation to shrink the circle by more
        // than the 0.01 margin used below.
        t.stepFrames(30);
        EXPECT_EQ(k->scaleX < c.rest - 0.01, c.shrinks) << c.name;
        // a bounce step ends the pulsation and uncounts it
        k->pause = false;
        // The pause had to be lifted first, since a paused circle ignores a bounce and would stay
        // counted.
        k->animate("bounce");
        EXPECT_FALSE(k->waber) << c.name;
        EXPECT_EQ(waberKreise(), vorher) << c.name;
        // One second outlasts the 0.8 s bounce, whose end sets the exact rest scale. That is why
        // the comparison needs no wider tolerance.
        t.stepFrames(60);
        EXPECT_DOUBLE_EQ(k->scaleX, c.rest) << c.name;
        EXPECT_DOUBLE_EQ(k->outline->scaleX, c.rest + 0.05) << c.name;
    }
}

// Follows a capture in the middle of a pulsation: killAnimations freezes the current size and
// refits the rim, then bounce_absorbed takes that size as the new rest.
TEST_F(KreisTest, CaughtMidPulsationKeepsItsSize) {
    auto k = makeKreis(gs, 0.3);
    k->animate("waber");
    t.stepFrames(40);
    const double caught = k->scaleX;
    // The circle must really have shrunk, otherwise the old rest and the caught size would be
    // equal and the test would show nothing.
    ASSERT_LT(caught, 0.3);
    k->killAnimations();
    EXPECT_DOUBLE_EQ(k->outline->scaleX, caught + 0.05);
    k->animate("bounce_absorbed");
    // The caught scale becomes the rest scale unless it falls below the floor of 0.05.
    EXPECT_DOUBLE_EQ(k->currentSkalierung, caught > 0.05 ? caught : 0.05);
    EXPECT_EQ(waberKreise(), 0);
    t.stepFrames(70);
    EXPECT_DOUBLE_EQ(k->scaleX, k->currentSkalierung);
    // finalize never leaves a rest below 0.05
    k->currentSkalierung = 0.01;
    k->finalize();
    // The rest of 0.01 is raised to 0.05, and the rim follows at 0.05 more, which is 0.1.
    EXPECT_DOUBLE_EQ(k->currentSkalierung, 0.05);
    EXPECT_DOUBLE_EQ(k->outline->scaleX, 0.1);
}

TEST_F(KreisTest, AReturnFromPulsationThatCompletesClearsItsMark) {
    auto k = makeKreis(gs, 0.2);
    k->animate("waber");
    t.stepFrames(20);
    k->animate("waberOff");
    // The request ends the pulsation and uncounts it at once, while the mark for the way back
    // stays until the tween is done.
    EXPECT_TRUE(k->waberOffAnimation);
    EXPECT_FALSE(k->waber);
    EXPECT_EQ(waberKreise(), 0);
    // The return lasts 60 frames: after 59 the mark still stands, and the next frame clears it.
    t.stepFrames(59);
    EXPECT_TRUE(k->waberOffAnimation);
    t.stepFrames(1);
    EXPECT_FALSE(k->waberOffAnimation);
    EXPECT_DOUBLE_EQ(k->scaleX, 0.2);
    EXPECT_DOUBLE_EQ(k->outline->scaleX, 0.25);
}

TEST_F(KreisTest, AReturnCutShortKeepsItsMark) {
    struct Case { const char* name; std::function<void(Kreis&)> schnitt; bool waberDanach; };
    const std::vector<Case> cases = {
        {"bounce", [](Kreis& k) { k.animate("bounce"); }, false},
        {"capture", [](Kreis& k) { k.killAnimations(); k.animate("bounce_absorbed"); }, false},
        {"new pulsation", [](Kreis& k) { k.animate("waber"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto k = makeKreis(gs, 0.2);
        k->animate("waber");
        t.stepFrames(20);
        k->animate("waberOff");
        t.stepFrames(10);
        c.schnitt(*k);
        EXPECT_TRUE(k->waberOffAnimation) << "cleared only when the return completes";
        EXPECT_EQ(k->waber, c.waberDanach);
        // Two seconds exceed the one-second return, so a tween that had survived the cut would
        // have cleared the mark by now.
        t.stepSeconds(2);
        EXPECT_TRUE(k->waberOffAnimation) << "a return that was cut short never completes";
        // while the mark stands, a later pulsation has no return
        if (!k->waber) k->animate("waber");
        const int gezaehlt = waberKreise();
        // The leftover mark makes the circle take this request for one already running, so it
        // keeps pulsating and stays counted.
        k->animate("waberOff");
        EXPECT_TRUE(k->waber);
        EXPECT_EQ(waberKreise(), gezaehlt);
        k->animate("bounce");  // ends that pulsation, uncounted
        EXPECT_EQ(waberKreise(), gezaehlt - 1);
        k->removeFromParent(true);
        if (k->outline) k->outline->removeFromParent(true);
    }
}

TEST_F(KreisTest, PausedCellIgnoresBouncesAndReturnsAfterwards) {
    auto cell = gs->aktiveKreis;
    t.stepFrames(60);
    // The world layer is zoomed by z, so a scale of 0.53 / z inside it shows as 0.53 on the stage.
    const double z = gs->zielSkalierung;  // the menu size is fixed when the zoom starts
    cell->animate("pausemenuIN");
    EXPECT_TRUE(cell->pause);
    t.stepFrames(10);
    // Neither call may touch the menu tween. If one stopped it, the cell would be stuck at the
    // size reached after 10 frames.
    cell->animate("bounce");
    cell->killAnimations();
    t.stepFrames(60);
    EXPECT_NEAR(cell->scaleX, 0.53 / z, 1e-9);
    EXPECT_NEAR(cell->outline->scaleX, 0.56 / z, 1e-9);
    cell->animate("pausemenuOUT");
    EXPECT_FALSE(cell->pause);
    t.stepFrames(12);  // 0.2 s delay: still at the menu size
    EXPECT_NEAR(cell->scaleX, 0.53 / z, 1e-9);
    // Together with the delay this makes 44 frames, enough for the cell to be back at its rest of
    // 0.07 with the rim at 0.12.
    t.stepFrames(32);
    EXPECT_NEAR(cell->scaleX, 0.07, 1e-9);  // no finalize follows: the tween's own end
    EXPECT_NEAR(cell->outline->scaleX, 0.12, 1e-9);
}

TEST_F(KreisTest, RestChangedDuringABounceShowsAtItsEnd) {
    auto cell = gs->aktiveKreis;
    t.stepFrames(60);
    cell->animate("bounce");
    t.stepFrames(1);
    // The new rest lies far from the old 0.07, so a look at the scale tells which of the two the
    // bounce is heading for.
    cell->currentSkalierung = 1.2;
    t.stepFrames(40);
    EXPECT_LT(cell->scaleX, 0.2);  // springs towards the old rest
    // That makes 51 frames since the bounce began, past the 48 frames that 0.8 s take.
    t.stepFrames(10);               // 0.8 s: finalize snaps to the new one
    EXPECT_DOUBLE_EQ(cell->scaleX, 1.2);
    EXPECT_DOUBLE_EQ(cell->outline->scaleX, 1.25);
}

TEST_F(KreisTest, DelayedRequestsForARemovedCircleDoNothing) {
    std::weak_ptr<Kreis> weak;
    {
        // The inner block drops the test's own reference, so the weak pointer can show whether
        // anything else keeps the circle.
        auto k = makeKreis(gs, 0.2);
        weak = k;
        k->animateLater(0.5, "waber");
        k->animateLater(0.2, "intro");
        k->removeFromParent(true);
        k->outline->removeFromParent(true);
    }
    // Both delays, 12 and 30 frames, have run out by now, so the requests have had their chance to
    // act.
    t.stepFrames(60);
    EXPECT_EQ(waberKreise(), 0);
    EXPECT_TRUE(weak.expired());

    // a closure that keeps the circle itself still finds it removed
    auto k = makeKreis(gs, 0.2);
    // This closure owns the circle, so here the object is alive when the call comes. Being out of
    // the world must be enough to refuse the pulsation, or the count would rise for a circle
    // nobody sees.
    t.app.juggler.delayedCall(0.3, [k] { k->animate("waber"); });
    gs->kreisContainer->removeChild(k);
    gs->kreisContainer->removeChild(k->outline);
    t.stepFrames(30);
    EXPECT_FALSE(k->waber);
    EXPECT_EQ(waberKreise(), 0);
}

TEST_F(KreisTest, RemovedPulsatingCircleIsFreed) {
    std::weak_ptr<Kreis> weak;
    std::weak_ptr<platform::Image> rim;
    {
        auto k = makeKreis(gs, 0.2);
        weak = k;
        rim = k->outline;
        k->animate("waber");
        t.stepFrames(5);
        gs->kreisContainer->removeChild(k);
        gs->kreisContainer->removeChild(k->outline);
    }
    // Neither the running pulsation nor the link between circle and rim may hold them beyond this.
    // Two objects owning each other would never be freed.
    t.stepFrames(2);
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(rim.expired());
}

TEST_F(KreisTest, NavigationDressingsAndTheirRetirement) {
    auto k = makeKreis(gs, 0.14);
    k->createNavPoint("Erfolge", 370, "erfolge");
    EXPECT_FALSE(k->kreis->visible);
    ASSERT_TRUE(k->textLabel);
    // The label sits 70 units above the upper edge of the body, at -582.
    EXPECT_DOUBLE_EQ(k->textLabel->y, -512 - 70);
    k->createErfolgsCounter(3, 300);
    // A second call replaces the counter instead of adding another one, which the count of text
    // fields confirms.
    k->createErfolgsCounter(5, 300);
    ASSERT_TRUE(k->textLabelCounter);
    EXPECT_EQ(k->textLabelCounter->text, "5/70");
    EXPECT_DOUBLE_EQ(k->textLabelCounter->y + 512, 220);
    int felder = 0;
    for (auto& c : k->children()) felder += std::dynamic_pointer_cast<platform::TextField>(c) != nullptr;
    EXPECT_EQ(felder, 2);  // one label, one counter

    // The rim grows to scale 2 within about a second, and by its end the label and the counter are
    // gone.
    k->showTransition();
    t.stepFrames(62);
    EXPECT_NEAR(k->outline->scaleX, 2, 1e-9);
    EXPECT_FALSE(k->textLabel);
    EXPECT_FALSE(k->textLabelCounter);
    EXPECT_FALSE(k->outline->visible);
    EXPECT_TRUE(k->visible);                          // the circle itself stays
    EXPECT_EQ(k->parent(), gs->kreisContainer.get());  // until its owner removes it
    k->hideLabel();                                   // a second call finds nothing
    // Only the body is left as a child.
    EXPECT_EQ(k->numChildren(), 1);

    auto j = makeKreis(gs, 0.14);
    j->createNavPoint("Spielen", 430, "spielen");
    j->hideNavPoint(0.5);
    // The delay of 0.5 s is 30 frames, so one frame earlier the label must still be there.
    t.stepFrames(29);
    EXPECT_TRUE(j->textLabel);
    t.stepFrames(33);
    EXPECT_NEAR(j->outline->scaleX, 0, 1e-9);
    EXPECT_FALSE(j->textLabel);
}

// With 3 gladiators unlocked, number 3 is the last open one and 4 the first locked one. A plaque
// needs both an open gladiator and a best time other than 0, so the stray 12 on number 5 stays
// hidden.
TEST_F(KreisTest, ArenaCircleLockAndPlaque) {
    gs->STATS->gladiatoren_done = 3;
    struct Case {
        const char* name;
        int index;
        int bestzeit;
        bool locked;
        bool plaque;
    };
    for (Case c : {Case{"open, no best time", 3, 0, false, false}, Case{"open, best time", 2, 41, false, true},
                   Case{"locked", 4, 0, true, false}, Case{"locked with a stray time", 5, 12, true, false}}) {
        *gs->STATS->intFeld("gladiator_" + std::to_string(c.index) + "_bestzeit") = c.bestzeit;
        auto k = makeKreis(gs, 0.2);
        k->createArenaKreis({{0, 0, 0.5}, {200, 0, 0.3}}, c.index, 0.6);
        ASSERT_TRUE(k->icon && k->zeitPlakette && k->gladiatornummer && k->gladiatornummerBG) << c.name;
        EXPECT_FALSE(k->kreis->visible) << c.name;
        // A locked icon begins with the "?" text field. An open one holds just the two discs
        // passed in, so the cast gives null.
        auto frage = std::dynamic_pointer_cast<platform::TextField>(k->icon->getChildAt(0));
        EXPECT_EQ(frage != nullptr, c.locked) << c.name;
        if (frage) EXPECT_EQ(frage->text, gs->TEXTE->fragezeichen) << c.name;
        else EXPECT_EQ(k->icon->numChildren(), 2) << c.name;
        EXPECT_EQ(k->zeitPlakette->visible, c.plaque) << c.name;
        EXPECT_TRUE(k->icon->isFlattened()) << c.name;
    }
}

TEST_F(KreisTest, NumberBadgeWordOrderByLanguage) {
    // Read once before the country changes: the texts stay the same throughout the loop, and only
    // the order and the font size depend on the country.
    const std::string kurz = gs->TEXTE->nummer_short;
    struct Case { const char* country; std::string text; double size; };
    for (Case c : {Case{"de", kurz + "7", 340}, Case{"ko", "7" + kurz, 340}, Case{"zh", kurz + "7号\n ", 230},
                   Case{"ja", kurz + "7", 220}, Case{"pt", kurz + "7", 280}}) {
        gs->country = c.country;
        auto k = makeKreis(gs, 0.2);
        k->createArenaKreis({}, 7, 1);
        std::shared_ptr<platform::TextField> feld;
        // The badge has children of different types, so its text is found by type and not by
        // position.
        for (auto& ch : k->gladiatornummer->children())
            if (auto tf = std::dynamic_pointer_cast<platform::TextField>(ch)) feld = tf;
        ASSERT_TRUE(feld) << c.country;
        EXPECT_EQ(feld->text, c.text) << c.country;
        EXPECT_EQ(feld->fontSize, c.size) << c.country;
    }
}
