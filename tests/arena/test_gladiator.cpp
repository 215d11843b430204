// The gladiator skeleton on gladiator 1: lay-out, clock steps, walk clamp,
// victory test, replay, end, fight hint; the half-step it hosts; the factory.
#include <gtest/gtest.h>

#include "ArenaKit.h"
#include "QuibboTexteObj.h"
#include "gladiators/GladiatorParameter.h"
#include "gladiators/Gladiator_1.h"
#include "kit/LogCapture.h"

using namespace arena_test;

namespace {

// World place of body i in the given keyframe. The first two table columns are offsets from the
// gladiator's current posX and posY, so the result changes when it walks; take it after the step
// under test, not before.
platform::Point slot(const Gladiator& g, int keyframe, size_t i) {
    const auto& e = Gladiator_1::keyframes()[static_cast<size_t>(keyframe)][i];
    return {g.posX + e[0], g.posY + e[1]};
}

}  // namespace

// Starting the fight already takes one step: the bodies stand at keyframe 1 while their targets
// and frameNummer are at keyframe 2.
TEST(Gladiator1, FightStartLaysOutKeyframeOneAndAimsAtKeyframeTwo) {
    kit::TestApp t;
    auto gs = arenaWelt(t);
    gs->detachGameTick();
    auto g = kampf(*gs, 1);
    ASSERT_TRUE(g);

    EXPECT_EQ(g->posX, 300);
    EXPECT_EQ(g->posY, -300);
    EXPECT_EQ(g->frameNummer, 2);
    EXPECT_DOUBLE_EQ(gs->spielDaempfer, 1.25);
    EXPECT_DOUBLE_EQ(gs->skalierungsBremse, 1.25);
    ASSERT_EQ(gs->kreisArray.size(), 14u);
    const int zellenIndex = gs->kreisContainer->getChildIndex(gs->aktiveKreis.get());
    for (size_t i = 0; i < 13; ++i) {
        SCOPED_TRACE(i);
        // Entry 0 is the cell, so body i of the table is entry 1 + i, and 13 bodies make 14
        // entries.
        const auto& o = gs->kreisArray[1 + i];
        // The third table column is the scale. The rim is 0.05 larger in scale than its body, not
        // in pixels.
        const double s = Gladiator_1::keyframes()[1][i][2];
        EXPECT_EQ(o->kreis->x, slot(*g, 1, i).x);
        EXPECT_EQ(o->kreis->y, slot(*g, 1, i).y);
        EXPECT_EQ(o->positionsZiel.x, slot(*g, 2, i).x);
        EXPECT_EQ(o->positionsZiel.y, slot(*g, 2, i).y);
        EXPECT_DOUBLE_EQ(o->kreis->scaleX, s);
        EXPECT_DOUBLE_EQ(o->kreis->currentSkalierung, s);
        EXPECT_DOUBLE_EQ(o->kreisOutline->scaleX, s + 0.05);
        EXPECT_TRUE(o->partOfGladiator);
        EXPECT_EQ(o->navPointID, "");
        EXPECT_GE(o->animationsSpeed, 41);
        EXPECT_LE(o->animationsSpeed, 60);
        EXPECT_EQ(o->animationsSpeedFree, o->animationsSpeed);
        EXPECT_EQ(o->animationsSpeedSlave, o->animationsSpeed);
        // This is the record's own value, not the circle's currentSkalierung checked above: that
        // one equals the table scale, this one only has to lie from 0.1 up to, but not including,
        // 0.45.
        EXPECT_GE(o->currentSkalierung, 0.1);
        EXPECT_LT(o->currentSkalierung, 0.45);
        EXPECT_LT(gs->kreisContainer->getChildIndex(o->kreis.get()), zellenIndex) << "bodies lie under the cell";
        EXPECT_LT(gs->kreisContainer->getChildIndex(o->kreisOutline.get()),
                  gs->kreisContainer->getChildIndex(gs->kreisArray[1]->kreis.get()))
            << "rims lie under every body";
    }
}

// Keyframes change every 5 calls and the walk comes every 10, both counted from the creating call.
// That call takes a keyframe step, so the next is at 5; for the walk it is merely the first of
// ten, so the walk falls on 9, 19 and so on.
TEST(Gladiator1, ClockStepsComeAtTheirSecondsAndTheLastKeyframeWrapsToZero) {
    kit::TestApp t;
    auto gs = arenaWelt(t);
    gs->detachGameTick();
    auto g = kampf(*gs, 1);  // the creating call is call 0
    std::vector<int> keyframeSchritte{0}, walkSchritte, frames{2};
    // Forty calls make eight more steps, one full round of the eight keyframes: from 2 up to 7,
    // over 0 and 1, back to 2.
    for (int call = 1; call <= 40; ++call) {
        const int vorher = g->frameNummer;
        g->triggerAction();
        if (g->frameNummer != vorher) keyframeSchritte.push_back(call), frames.push_back(g->frameNummer);
        // A counter back at 0 right after a call means that the walk happened in this call.
        if (g->moveSpeedCounter == 0) walkSchritte.push_back(call);
    }
    EXPECT_EQ(keyframeSchritte, (std::vector<int>{0, 5, 10, 15, 20, 25, 30, 35, 40}));
    EXPECT_EQ(walkSchritte, (std::vector<int>{9, 19, 29, 39}));
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 4, 5, 6, 7, 0, 1, 2}));
}

TEST(Gladiator1, WalkDrawsXThenYAndClampsEachAxis) {
    // Expected values, first case: x 1400 + 99 = 1499 is cut to 1448, y -1448 - 200 = -1648 is cut
    // to -1448. The third case stays inside the limits and shows the bare draws; the fourth draws
    // 0 on the limit and stays there.
    struct Case { int x, y; double rx, ry; int erwartetX, erwartetY; };
    // -200 + floor(r * 400): r 0.7476 draws +99, r 0 draws -200, r 0.5 draws 0
    for (const Case& c : {Case{1400, -1448, 0.7476, 0.0, 1448, -1448}, Case{-1448, 1400, 0.0, 0.7476, -1448, 1448},
                          Case{0, 0, 0.7476, 0.0, 99, -200}, Case{1448, 1448, 0.5, 0.5, 1448, 1448}}) {
        SCOPED_TRACE(c.x);
        kit::TestApp t;
        auto gs = arenaWelt(t);
        gs->detachGameTick();
        auto g = kampf(*gs, 1);
        for (int i = 0; i < 8; ++i) g->triggerAction();  // calls 1 to 8
        // Placed only now, so that call 9 alone moves it from here.
        g->posX = c.x;
        g->posY = c.y;
        // Scripted after the build and the first eight calls, so none of their draws can use up
        // the two values or add to the count.
        auto& r = t.scriptRandom({c.rx, c.ry});
        g->triggerAction();  // call 9: the walk
        EXPECT_EQ(r.draws, 2);
        EXPECT_EQ(g->posX, c.erwartetX);
        EXPECT_EQ(g->posY, c.erwartetY);
        // The walk re-aims every body at once around the new position. Call 9 is no keyframe step,
        // so the targets belong to the keyframe already current since call 5.
        for (size_t i = 0; i < 13; ++i) {
            EXPECT_EQ(gs->kreisArray[1 + i]->positionsZiel.x, slot(*g, g->frameNummer, i).x);
            EXPECT_EQ(gs->kreisArray[1 + i]->positionsZiel.y, slot(*g, g->frameNummer, i).y);
        }
    }
}

// checkEnde gets the number of circles held. With 12 of 13 nothing changes; with 13 the victory is
// booked and gladiatoren_done goes from 1 to 2, the number beaten plus one.
TEST(Gladiator1, CheckEndeReportsOnlyTheWholeFormation) {
    kit::TestApp t;
    auto gs = arenaWelt(t);
    gs->detachGameTick();
    auto g = kampf(*gs, 1);
    gs->arena->checkEnde(12);
    EXPECT_FALSE(gs->gameOver);
    EXPECT_EQ(gs->besiegterGladiator, 0);
    EXPECT_TRUE(gs->gladiatorTracker);
    gs->arena->checkEnde(13);
    EXPECT_EQ(gs->besiegterGladiator, 1);
    EXPECT_EQ(gs->STATS->gladiatoren_done, 2);
    EXPECT_TRUE(gs->gameOver);
    EXPECT_FALSE(gs->gladiatorTracker) << "the victory takes the tracker";
    EXPECT_EQ(gs->arena->gladiator, g) << "the gladiator stays for a replay";
    EXPECT_TRUE(gs->arena->fight);
}

// A replay puts the keyframe back to 1 but leaves the clock counter alone. With 2 calls already
// counted, the next step comes after 3 more, not after 5.
TEST(Gladiator1, ReplayTakesNoStepAndKeepsCounting) {
    kit::TestApp t;
    auto gs = arenaWelt(t);
    gs->detachGameTick();
    auto g = kampf(*gs, 1);
    g->triggerAction();
    g->triggerAction();
    ASSERT_EQ(g->animationSpeedCounter, 2);
    // The old formation is cleared first; the count of 14 below is then the cell and one rebuilt
    // formation.
    gs->removeAllKreise();
    gs->arena->replayGladiator();
    EXPECT_EQ(g->frameNummer, 1);
    ASSERT_EQ(gs->kreisArray.size(), 14u);
    EXPECT_EQ(gs->kreisArray[1]->positionsZiel.x, slot(*g, 1, 0).x) << "no step at once";
    g->triggerAction();
    g->triggerAction();
    EXPECT_EQ(g->frameNummer, 1);
    g->triggerAction();  // the third tick
    EXPECT_EQ(g->frameNummer, 2);
    EXPECT_EQ(gs->kreisArray[1]->positionsZiel.x, slot(*g, 2, 0).x);
}

// Killing only logs and lets go of the gladiator; its circles stay until removeAllKreise is
// called. Without a gladiator, a second kill and even a full checkEnde do nothing, hence the
// single log entry.
TEST(Gladiator1, KillWritesItsTraceAndRemovesNothing) {
    kit::TestApp t;
    auto gs = arenaWelt(t);
    auto g = kampf(*gs, 1);
    kit::LogCapture log;
    gs->arena->killGladiator();
    EXPECT_TRUE(log.contains("Kill Gladiator 1"));
    EXPECT_FALSE(gs->arena->gladiator);
    EXPECT_EQ(gs->kreisArray.size(), 14u);
    gs->arena->killGladiator();  // without a gladiator: nothing
    gs->arena->checkEnde(13);
    EXPECT_EQ(log.count("Kill Gladiator"), 1);
}

TEST(Gladiator1, FightHintByLanguage) {
    struct Case { std::string country; std::string vorne, hinten; };
    for (const Case& c : {Case{"ko", "1", ""}, Case{"zh", "", "1 号 ！\n "}, Case{"fr", "", "1 !"},
                          Case{"xx", "", "1 !"}}) {
        SCOPED_TRACE(c.country);
        kit::TestApp t;
        auto gs = arenaWelt(t);
        gs->detachGameTick();
        // Set before the fight starts, because the hint is put together then. Korean gets the
        // number in front, Chinese its own ending, and every other code here, even the unknown xx,
        // gets the number and an exclamation mark behind.
        gs->country = c.country;
        kampf(*gs, 1);
        ASSERT_TRUE(gs->hinweisLabel);
        const std::string& text = gs->TEXTE->firstFightHinweis;
        EXPECT_EQ(gs->hinweisLabel->text, c.vorne + text + c.hinten);
    }
}

// The half-step the skeleton hosts, on gladiator 1's table.
namespace {

struct HalbschrittGladiator final : Gladiator {
    // Gladiator 1's row with the clock set so that every triggerAction is a step, which leaves the
    // half-step as the only other source of keyframe changes.
    static Parameter zeile() {
        Parameter p = gladiatorParameter(1);
        p.animationSpeed = 1;
        p.animationSpeedCounter = 1;
        p.moveSpeed = 0;
        p.halbschritt = true;
        return p;
    }
    explicit HalbschrittGladiator(const std::shared_ptr<GameStage>& gs)
        : Gladiator(gs, Gladiator_1::keyframes(), zeile()) {}
};

}  // namespace

// A triggerAction steps at once and books one more step 0.5 s later. That later step must not book
// another, or the formation would go on without a clock.
TEST(GladiatorHalbschritt, StepsTwicePerSecondAndNothingAfterTheEnd) {
    kit::TestApp t;
    auto gs = arenaWelt(t);
    gs->detachGameTick();
    // Clears the navigation circles, so that the formation begins at entry 1.
    gs->removeAllKreise();
    // Built directly and without a tracker, so it still stands at keyframe 1, where a fight
    // started by kampf is already at 2.
    auto g = Gladiator::erzeuge<HalbschrittGladiator>(gs);
    EXPECT_EQ(g->frameNummer, 1);
    g->triggerAction();
    EXPECT_EQ(g->frameNummer, 2);
    t.stepSeconds(0.5);
    EXPECT_EQ(g->frameNummer, 3) << "the half-step 0.5 s later";
    t.stepSeconds(1);
    EXPECT_EQ(g->frameNummer, 3) << "the half-step schedules nothing";

    // a replay leaves a pending half-step to step the rebuilt formation
    g->triggerAction();
    gs->removeAllKreise();
    g->replay();
    // The pending half-step works on the keyframe current when it fires: the replay has set it
    // back to 1, so it goes to 2, whatever it was when the step was booked.
    EXPECT_EQ(g->frameNummer, 1);
    t.stepSeconds(0.5);
    EXPECT_EQ(g->frameNummer, 2);
    EXPECT_EQ(gs->kreisArray[1]->positionsZiel.x, g->posX + Gladiator_1::keyframes()[2][0][0]);

    // ended with a half-step pending: no target of the next world changes
    g->triggerAction();
    gs->removeAllKreise();
    // The test still holds g, so the pending half-step cannot fail merely because the object is
    // gone; the kill itself has to stop it. Otherwise the frame would go from 3 to 4 and the
    // targets of the navigation built next would be overwritten.
    g->killGladiator();
    gs->arena->buildArenaNavigation();
    std::vector<platform::Point> ziele;
    for (const auto& o : gs->kreisArray) ziele.push_back(o->positionsZiel);
    const int frame = g->frameNummer;
    t.stepSeconds(1);
    EXPECT_EQ(g->frameNummer, frame);
    for (size_t i = 0; i < ziele.size(); ++i) EXPECT_EQ(gs->kreisArray[i]->positionsZiel.x, ziele[i].x);
}

TEST(GladiatorFactory, KnowsItsNumbersAndLogsTheRest) {
    kit::TestApp t;
    auto gs = arenaWelt(t);
    gs->detachGameTick();
    // A number from 1 to 25 may lack a class. Then the factory returns null and logs the number,
    // and the keyframe lookup must lack it too, so both lists have to be extended together.
    for (int n = 1; n <= 25; ++n) {
        SCOPED_TRACE(n);
        // Each build adds to kreisArray, so the world is emptied to check the size as the cell
        // plus one formation.
        gs->removeAllKreise();
        kit::LogCapture log;
        auto g = createGladiator(n, gs);
        if (!g) {
            EXPECT_TRUE(log.contains("Gladiator " + std::to_string(n)));
            EXPECT_EQ(gladiatorKeyframes(n), nullptr);
            continue;
        }
        EXPECT_EQ(g->nummer, n);
        ASSERT_NE(gladiatorKeyframes(n), nullptr);
        EXPECT_EQ(gs->kreisArray.size(), 1 + (*gladiatorKeyframes(n))[0].size());
        g->killGladiator();
    }
    EXPECT_TRUE(createGladiator(1, gs));
    // Numbers outside 1 to 25 also give null, but with a log text of their own.
    for (int n : {0, 26, -1}) {
        kit::LogCapture log;
        EXPECT_FALSE(createGladiator(n, gs));
        EXPECT_TRUE(log.contains("does not exist"));
    }
}
