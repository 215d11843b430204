/*
 * Sends touches with chosen timestamps through the stage to the game's touch handler and checks
 * what a tap or a long press leaves behind. A begin stores its time; the end sets the target,
 * counts the tap and, if the press was long and near enough to the cell, opens the pause menu. The
 * game-over state and an open notice each stop the end at a different point, and several tests pin
 * down that order. Since time comes only from the injected milliseconds, nothing here waits.
 */
#include <optional>

#include "kollision/KleineWelt.h"

namespace {

class Tippen : public KleineWelt {
protected:
    // The base has to run first: it provides the gs on which the handler is then registered.
    void SetUp() override {
        KleineWelt::SetUp();
        gs->initTouchEvents();
    }

    void phase(platform::TouchPhase p, double x, double y, double ms) { t.app.stage->injectTouch(p, x, y, ms); }
    void druck(double x, double y, double vonMs, double bisMs) {
        phase(platform::TouchPhase::Began, x, y, vonMs);
        phase(platform::TouchPhase::Ended, x, y, bisMs);
    }

    // A long press opens the pause menu.
    bool langerDruck() const { return gs->pauseMenuDa; }

    // A full notice on screen: only its presence is read by the touch handler
    // and the pause menu's opening, so a handle that owns no notice stands in.
    std::shared_ptr<int> platzhalter = std::make_shared<int>(0);
    void meldungOffen() {
        // The aliasing constructor shares the int's ownership and only borrows its address, so no
        // ErfolgsMeldung is ever destroyed. The pointer may be tested for null but must not be
        // dereferenced.
        gs->erfolgsMeldung =
            std::shared_ptr<ErfolgsMeldung>(platzhalter, reinterpret_cast<ErfolgsMeldung*>(platzhalter.get()));
    }
    // Drops the handle while gs still exists, so that the world's own teardown finds no notice.
    void TearDown() override { gs->erfolgsMeldung.reset(); }
};

TEST_F(Tippen, ATapAtTheLargestTotalKeepsIt) {
    // The largest 32-bit int: adding one would overflow, so the total stays put while the current
    // game's count goes on by itself.
    gs->STATS->anzahl_ziel_touches_gesamt = 2147483647;
    druck(320 + 100, 480 - 50, 0, 100);
    EXPECT_EQ(gs->STATS->anzahl_ziel_touches_gesamt, 2147483647);
    EXPECT_EQ(gs->STATS->anzahl_ziel_touches_aktuell, 1);
}

TEST_F(Tippen, ATapSetsTheTargetAndCounts) {
    gs->STATS->pingpong_counter = 4;
    druck(320 + 100, 480 - 50, 0, 100);
    EXPECT_EQ(gs->zielX, 100);
    EXPECT_EQ(gs->zielY, -50);
    EXPECT_DOUBLE_EQ(gs->lastTouchEnd.x, 420);
    EXPECT_EQ(gs->STATS->anzahl_ziel_touches_aktuell, 1);
    EXPECT_EQ(gs->STATS->anzahl_ziel_touches_gesamt, 1);
    // Starts from 4 above, so the 0 shows that a tap resets the counter.
    EXPECT_EQ(gs->STATS->pingpong_counter, 0);
    EXPECT_NEAR(gs->aktiveKreis->scaleX, 0.02, 1e-12);  // the cell bounces
    EXPECT_TRUE(gs->STATS->erfolg_oberchecker_move);
}

TEST_F(Tippen, MoveSkillCountsOnlyInPlayAndGallery) {
    welt("home", 640, 960);
    druck(400, 400, 0, 10);
    EXPECT_FALSE(gs->STATS->erfolg_oberchecker_move);
    welt("erfolge", 4096, 4096);
    // Taken after the world is built, so that writes made while building it do not count as the
    // tap's save.
    const int schreiben = t.store.writes;
    druck(400, 400, 20, 30);
    EXPECT_TRUE(gs->STATS->erfolg_oberchecker_move);
    EXPECT_GT(t.store.writes, schreiben);  // saved at once
}

struct Dauer {
    double ms;
    bool lang;
};
inline void PrintTo(const Dauer& d, std::ostream* os) { *os << d.ms << " ms" << (d.lang ? ", long press" : ", tap"); }

class DruckDauer : public Tippen, public ::testing::WithParamInterface<Dauer> {};

// The limit is strict: 500 ms is still a tap, 501 ms is a long press.
TEST_P(DruckDauer, LongerThanFiveHundredMsOnTheCell) {
    druck(320, 480, 1000, 1000 + GetParam().ms);
    EXPECT_EQ(langerDruck(), GetParam().lang);
    // the tap counts in total; a long press takes it back from the current game
    EXPECT_EQ(gs->STATS->anzahl_ziel_touches_gesamt, 1);
    // On a long press the count goes up to 1 with the tap and back to 0 when the menu opens; the
    // total keeps its 1.
    EXPECT_EQ(gs->STATS->anzahl_ziel_touches_aktuell, GetParam().lang ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Faelle, DruckDauer,
                         ::testing::Values(Dauer{500, false}, Dauer{501, true}, Dauer{0, false}, Dauer{2000, true}));

struct Abstand {
    double zoom;
    double dx, dy;  // stage pixels from the cell
    bool lang;
};
inline void PrintTo(const Abstand& a, std::ostream* os) {
    *os << "zoom " << a.zoom << ", " << a.dx << "/" << a.dy << " px" << (a.lang ? ", long press" : ", none");
}

class DruckAbstand : public Tippen, public ::testing::WithParamInterface<Abstand> {};

// The distance is taken in stage pixels, so zoom has no influence: at 0.5, 90 px are 180 world
// units and still count. Each axis is compared on its own, which lets 99/-99 pass although it is
// 140 px away.
TEST_P(DruckAbstand, WithinAHundredStagePixelsOnBothAxes) {
    const Abstand a = GetParam();
    gs->kreisContainer->setScale(a.zoom);
    // 600 ms is over the time limit, so the distance alone decides.
    druck(320 + a.dx, 480 + a.dy, 0, 600);
    EXPECT_EQ(langerDruck(), a.lang);
}

INSTANTIATE_TEST_SUITE_P(Faelle, DruckAbstand,
                         ::testing::Values(Abstand{1, 90, 0, true}, Abstand{1, 110, 0, false},
                                           Abstand{1, 99, -99, true} /* a square, not a circle */,
                                           Abstand{1, 0, 100, false} /* strict */, Abstand{0.5, 90, 0, true},
                                           Abstand{0.5, 110, 0, false}, Abstand{2, -95, 0, true}));

TEST_F(Tippen, ALongPressIsAlsoATapThatBouncesTheCell) {
    druck(320 + 50, 480, 0, 800);
    EXPECT_TRUE(langerDruck());
    EXPECT_EQ(gs->STATS->pingpong_counter, 0);
    // Set by the tap's part of the handler, which shows that the long press did not replace it.
    EXPECT_TRUE(gs->gruppenSammelDelay);
}

TEST_F(Tippen, AnEndWithoutItsOwnStartIsNoLongPress) {
    // (the stage hands such ends only to itself; the handler gets them directly)
    platform::TouchEvent ende;
    ende.phase = platform::TouchPhase::Ended;
    ende.globalX = 320;
    ende.globalY = 480;
    ende.timestampMs = 5000;
    // Without a stored begin there is no duration to measure, yet the end still counts as a tap.
    gs->onTouch(ende);  // nothing began
    EXPECT_FALSE(langerDruck());
    EXPECT_EQ(gs->STATS->anzahl_ziel_touches_aktuell, 1);

    druck(320, 480, 6000, 6100);  // a tap
    ende.timestampMs = 9000;
    // This comes 3000 ms after the begin at 6000. It would pass for a long press if the first end
    // had not used up the stored time.
    gs->onTouch(ende);  // a second end of it
    EXPECT_FALSE(langerDruck());
    EXPECT_EQ(gs->STATS->anzahl_ziel_touches_aktuell, 3);
    EXPECT_EQ(gs->STATS->anzahl_ziel_touches_gesamt, 3);
}

TEST_F(Tippen, MovedChangesNothing) {
    phase(platform::TouchPhase::Began, 320, 480, 0);
    phase(platform::TouchPhase::Moved, 500, 500, 10);
    EXPECT_EQ(gs->zielX, 0);
    EXPECT_EQ(gs->STATS->anzahl_ziel_touches_gesamt, 0);
    phase(platform::TouchPhase::Ended, 320, 480, 20);  // (an open touch would keep the stage alive)
}

// The game-over check comes before lastTouchEnd is stored, so even that stays unchanged. The begin
// has no such check.
TEST_F(Tippen, WhileGameOverAnEndLeavesNoTraceButABeginStillStamps) {
    gs->gameOver = true;
    const platform::Point vorher = gs->lastTouchEnd;
    druck(400, 300, 0, 700);
    EXPECT_EQ(gs->zielX, 0);
    EXPECT_DOUBLE_EQ(gs->lastTouchEnd.x, vorher.x);
    EXPECT_EQ(gs->STATS->anzahl_ziel_touches_gesamt, 0);
    EXPECT_FALSE(gs->gruppenSammelDelay);

    phase(platform::TouchPhase::Began, 320, 480, 1000);
    EXPECT_EQ(gs->touchBeganZeit, std::optional<double>(1000));
    phase(platform::TouchPhase::Ended, 320, 480, 1010);
}

// The handler stores the end point, then looks for a notice, then sets the target and counts.
// Moving the notice check would change which of these survive.
TEST_F(Tippen, WithAFullNoticeOpenATapNeitherMovesNorCounts) {
    meldungOffen();
    druck(420, 480, 0, 100);
    EXPECT_EQ(gs->zielX, 0);
    EXPECT_DOUBLE_EQ(gs->lastTouchEnd.x, 420);  // stored before the notice check
    EXPECT_EQ(gs->STATS->anzahl_ziel_touches_gesamt, 0);
    EXPECT_FALSE(gs->gruppenSammelDelay);
}

TEST_F(Tippen, ALongPressOverAFullNoticeTakesBackNoTapThatWasNeverCounted) {
    // Any count above 0 would do: an unpaired subtraction would show as 6.
    gs->STATS->anzahl_ziel_touches_aktuell = 7;
    meldungOffen();
    druck(320, 480, 0, 900);
    EXPECT_TRUE(langerDruck());  // the menu still opens over the notice
    EXPECT_EQ(gs->STATS->anzahl_ziel_touches_aktuell, 7);
    EXPECT_EQ(gs->STATS->anzahl_ziel_touches_gesamt, 0);
}

// The first tap opens the window and records checkSlaves; a second tap while the window is open
// must not overwrite that 3 with 5.
TEST_F(Tippen, TheGroupWindowKeepsItsStartingCount) {
    gs->checkSlaves = 3;
    druck(400, 400, 0, 10);
    EXPECT_TRUE(gs->gruppenSammelDelay);
    EXPECT_TRUE(gs->startGruppenDelay);
    EXPECT_EQ(gs->lastSlaveCount, 3);
    gs->checkSlaves = 5;
    // Cleared by hand, so that a second start by the next tap would be seen.
    gs->startGruppenDelay = false;
    druck(400, 400, 20, 30);
    EXPECT_EQ(gs->lastSlaveCount, 3);
    EXPECT_FALSE(gs->startGruppenDelay);
}

TEST_F(Tippen, RemovedHandlerHearsNothing) {
    gs->removeTouchEvents();
    druck(400, 400, 0, 10);
    EXPECT_EQ(gs->STATS->anzahl_ziel_touches_gesamt, 0);
    gs->initTouchEvents();
    gs->initTouchEvents();  // at most one subscription
    druck(400, 400, 20, 30);
    // Two subscriptions would have counted this single tap twice.
    EXPECT_EQ(gs->STATS->anzahl_ziel_touches_gesamt, 1);
}

}  // namespace
