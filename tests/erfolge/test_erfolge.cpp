// The grant rules, driven through the game's own tests: each rule missed,
// met, and met again; then the rules with more than one outcome.
#include <algorithm>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "Arena.h"
#include "core/CoreGame.h"

using namespace core_test;

namespace {

// What a second meeting of the condition adds to the lists: `Nichts` leaves them alone, `Klein`
// puts one entry into `erfolgStream`, `Voll` puts a second entry into `erfolgsStack`. None of them
// lengthens the earned order.
enum class Wieder { Nichts, Klein, Voll };

// One row of the rule table. Both functions run on the same stage, the miss first and the hit
// twice after it, so each has to overwrite whatever the run before left in the fields its rule
// depends on.
struct Regel {
    int nummer;
    // Looked up by text in `STATS` through `flagFeld`, so renaming the field there means changing
    // the string here too; the compiler does not connect them.
    const char* flag;
    std::function<void(GameStage&)> verfehlt;  // state and test where the condition misses
    std::function<void(GameStage&)> erfuellt;  // state and test where it holds
    // The test turns this into frames at 60 per second. With 0 the notice has to stand in
    // `erfolgsStack` as soon as the check returns.
    double verzoegerung;                       // seconds until the first full notice
    Wieder wieder;                             // what meeting it again does
};

long anzahl(const std::vector<int>& v, int n) { return std::count(v.begin(), v.end(), n); }

// Makes the earned order `laenge` long: what 18 to 21 appended stays, other numbers fill the rest.
void reihenfolge(GameStage& gs, size_t laenge) {
    // Works on the live vector. Keeping 18 to 21 matters when a rule is met a second time:
    // rebuilding the order would otherwise wipe the entry whose count the test still expects to be
    // 1.
    auto& r = gs.STATS->erfolgsReihenfolge;
    std::erase_if(r, [](int n) { return n < 18 || n > 21; });
    // Without 18 to 21 there are 66 different numbers, so a length of 69 goes round again through
    // `n % 70` and repeats 0, 1 and 2. That is enough for the order rules, which are tested here
    // by length. The skip looks at `n` before the modulo, so past 84 filler entries 18 itself
    // would slip in.
    for (int n = 0; r.size() < laenge; ++n)
        if (n < 18 || n > 21) r.push_back(n % 70);
}

std::function<void(GameStage&)> sammeln(int slaves) {
    return [slaves](GameStage& gs) {
        gs.checkSlaves = slaves;
        gs.checkSammelErfolge();
    };
}
std::function<void(GameStage&)> pingpong(int n) {
    return [n](GameStage& gs) {
        gs.STATS->pingpong_counter = n;
        gs.checkKollisonenErfolge();
    };
}
std::function<void(GameStage&)> rache(int n) {
    return [n](GameStage& gs) {
        gs.STATS->rache_counter = n;
        gs.checkRacheErfolge();
    };
}
std::function<void(GameStage&)> gruppe(int gewonnen) {
    return [gewonnen](GameStage& gs) {
        // The base is set back on every call because the check moves `lastSlaveCount` on. The gain
        // is therefore exactly `gewonnen`: -1 gives 9 held against 10, a loss of one circle.
        gs.lastSlaveCount = 10;
        gs.checkSlaves = 10 + gewonnen;
        gs.checkGruppenSammeln();
    };
}
std::function<void(GameStage&)> verloren(unsigned n) {
    return [n](GameStage& gs) { gs.checkVerlorenErfolge(n); };
}
std::function<void(GameStage&)> waber(int n) {
    return [n](GameStage& gs) {
        gs.STATS->waberKreise = n;
        gs.checkWaberErfolge();
    };
}
std::function<void(GameStage&)> sharings(int n) {
    return [n](GameStage& gs) {
        gs.STATS->anzahl_sharings = n;
        gs.checkSharings();
    };
}
// `vorher`: how many of 18, 19, 20 are already held (their flags only).
std::function<void(GameStage&)> laenge(size_t n, int vorher = 0) {
    return [n, vorher](GameStage& gs) {
        // Held flags keep the lower rules from granting and lengthening the list during the same
        // check. At length 19 with 18 still open, 18 would append itself, make it 20 and so bring
        // 19 as well, and the miss for 19 would fail.
        if (vorher >= 1) gs.STATS->erfolg_praktikant = true;
        if (vorher >= 2) gs.STATS->erfolg_kniffelig = true;
        if (vorher >= 3) gs.STATS->erfolg_es_laeuft_rund = true;
        reihenfolge(gs, n);
        gs.checkReihenfolgeErfolge();
    };
}
std::function<void(GameStage&)> gladiatoren(int done) {
    return [done](GameStage& gs) {
        gs.STATS->gladiatoren_done = done;
        gs.checkGladiatorenErfolge();
    };
}
std::function<void(GameStage&)> taps(int n) {
    return [n](GameStage& gs) {
        gs.STATS->anzahl_ziel_touches_gesamt = n;
        gs.checkTouchErfolge();
    };
}
std::function<void(GameStage&)> weg(int n, const char* modus) {
    return [n, modus](GameStage& gs) {
        // The mode is part of the condition. In the table 42195 misses in "home" and counts in
        // "spielen", while the row for 34 keeps one mode and varies the distance by 1.
        gs.spielModus = modus;
        gs.STATS->weg_gesamt = n;
        gs.checkWegErfolge();
    };
}
std::function<void(GameStage&)> oberchecker(bool pausemenu) {
    return [pausemenu](GameStage& gs) {
        // Three of the four flags are set in both variants, so the outcome hangs on the pause menu
        // flag alone.
        gs.STATS->erfolg_oberchecker_move = true;
        gs.STATS->erfolg_oberchecker_assimilate_little = true;
        gs.STATS->erfolg_oberchecker_assimilate_large = true;
        gs.STATS->erfolg_pausemenu = pausemenu;
        gs.pruefeAufErfolgOberchecker();
    };
}

// The way home from a play run after `sekunden` of play, holding `gehalten`
// circles after `taps` taps.
std::function<void(GameStage&)> heimweg(int sekunden, int gehalten = 0, int taps = 0) {
    return [=](GameStage& gs) {
        // The mode and all three counters are set anew on every run, so the same way home can be
        // played twice on one stage.
        gs.spielModus = "spielen";
        gs.STATS->spielzeit_aktuell = sekunden;
        gs.checkSlaves = gehalten;
        gs.STATS->anzahl_ziel_touches_aktuell = taps;
        gs.backToHome();
    };
}
// One tick of the play clock that ends at `sekunden`, with nothing held or bumped.
std::function<void(GameStage&)> frieden(int sekunden) {
    return [sekunden](GameStage& gs) {
        // The tick moves the clock on before the rules look at it, hence one second less: for 60
        // the clock starts at 59 and the rule sees 60.
        gs.STATS->spielzeit_aktuell = sekunden - 1;
        gs.checkSlaves = 0;
        gs.STATS->anzahl_kollisionen_aktuell = 0;
        gs.sekundenTick();
    };
}
// The cell in `ecken` corner zones, one tick in each, the last tick at `sekunden`
// (with a bounce, so only the tour of 32 counts).
std::function<void(GameStage&)> tour(int ecken, int sekunden) {
    return [=](GameStage& gs) {
        gs.STATS->anzahl_kollisionen_aktuell = 1;
        // One tick per corner, so the start is moved back by their number. `tour(4, 100)` starts
        // at 96 and ticks at 97, 98, 99 and 100; `tour(3, 100)` starts at 97 and ends at 100 as
        // well, so the two differ in the missing corner and not in the end time.
        gs.STATS->spielzeit_aktuell = sekunden - ecken;
        const double zonen[4][2] = {{-1900, -1900}, {-1900, 1900}, {1900, 1900}, {1900, -1900}};
        for (int i = 0; i < ecken; ++i) {
            // The cell is placed directly and the tick called by hand. No frame runs in between
            // that could carry the cell out of the corner before it is counted.
            gs.aktiveKreis->x = zonen[i][0];
            gs.aktiveKreis->y = zonen[i][1];
            gs.sekundenTick();
        }
    };
}

// Mostly the values on both sides of an edge. Where the miss lies above the hit, as 51 against 50
// for 10 or 21 against 20 for 29, the rule is no plain "at least". The hits 9 for 41 and 29 for 62
// are the last values before 42 and 63 take over. Row 7 is `Voll` because the clock stands still
// between its two hits, and an equal time counts as a new best there, unlike in row 32.
const std::vector<Regel>& regeln() {
    // Built on the first call and then shared by reference. The lambdas hold their numbers by
    // value and take the stage as an argument, so nothing of one row's game survives in the table.
    static const std::vector<Regel> r = {
        {7, "erfolg_assimiliert_5", sammeln(4), sammeln(5), 0, Wieder::Voll},
        {8, "erfolg_assimiliert_15", sammeln(14), sammeln(15), 0, Wieder::Voll},
        {9, "erfolg_assimiliert_30", sammeln(29), sammeln(30), 0, Wieder::Voll},
        {10, "erfolg_assimiliert_50", sammeln(51), sammeln(50), 0, Wieder::Voll},
        {11, "erfolg_assimiliert_100", sammeln(99), sammeln(100), 0, Wieder::Voll},
        {14, "erfolg_falsch_sein", heimweg(11), heimweg(10), 0, Wieder::Nichts},
        {17, "erfolg_oberchecker", oberchecker(false), oberchecker(true), 0, Wieder::Nichts},
        {18, "erfolg_praktikant", laenge(9), laenge(10), 0, Wieder::Nichts},
        {19, "erfolg_kniffelig", laenge(19, 1), laenge(20, 1), 0, Wieder::Nichts},
        {20, "erfolg_es_laeuft_rund", laenge(39, 2), laenge(40, 2), 0, Wieder::Nichts},
        {21, "erfolg_majestaet", laenge(67, 3), laenge(69, 3), 0, Wieder::Nichts},
        {23, "erfolg_tausendmal", taps(999), taps(1000), 1, Wieder::Nichts},
        {24, "erfolg_naeher_kommen", taps(1999), taps(2000), 1, Wieder::Nichts},
        {25, "erfolg_frieden", frieden(61), frieden(60), 0, Wieder::Klein},
        {26, "erfolg_tessaron", frieden(299), frieden(300), 0, Wieder::Klein},
        {27, "erfolg_pingpong", pingpong(4), pingpong(5), 0, Wieder::Klein},
        {28, "erfolg_vollkontakt", pingpong(9), pingpong(10), 0, Wieder::Klein},
        {29, "erfolg_dastehichdrauf", pingpong(21), pingpong(20), 0, Wieder::Klein},
        {30, "erfolg_flipperchef", pingpong(39), pingpong(40), 0, Wieder::Klein},
        {31, "erfolg_vellox", pingpong(79), pingpong(80), 0, Wieder::Klein},
        {32, "erfolg_tourist", tour(3, 100), tour(4, 100), 0, Wieder::Klein},  // an equal time is no new best
        {33, "erfolg_marathon", weg(42195, "home"), weg(42195, "spielen"), 1, Wieder::Nichts},
        {34, "erfolg_aquator", weg(40075016, "erfolge"), weg(40075017, "erfolge"), 1, Wieder::Nichts},
        {35, "erfolg_ichmagquibbo", taps(9999), taps(10000), 1, Wieder::Nichts},
        {36, "erfolg_platzanweiser", taps(4999), taps(5000), 1, Wieder::Nichts},
        {37, "erfolg_mittleilungsbeduerftig", sharings(4), sharings(5), 1, Wieder::Nichts},
        {38, "erfolg_sendungsbewusstsein", sharings(9), sharings(10), 1, Wieder::Nichts},
        {39, "erfolg_spamschleuder", sharings(19), sharings(20), 1, Wieder::Nichts},
        {40, "erfolg_flotter_dreier", gruppe(2), gruppe(3), 0, Wieder::Klein},
        {41, "erfolg_5_gehen_auch", gruppe(-1), gruppe(9), 0, Wieder::Klein},
        {42, "erfolg_10_kreiselein", gruppe(9), gruppe(10), 0, Wieder::Klein},
        {43, "erfolg_ringelpietz_mit_anfassen", gruppe(19), gruppe(20), 0, Wieder::Klein},
        {44, "erfolg_rache", rache(4), rache(5), 0, Wieder::Klein},
        {45, "erfolg_erzengel", rache(11), rache(10), 0, Wieder::Klein},
        {46, "erfolg_falsch_angelegt", rache(19), rache(20), 0, Wieder::Klein},
        {47, "erfolg_riecht_nach_aerger", rache(39), rache(40), 0, Wieder::Klein},
        {54, "erfolg_rumgeeiert", heimweg(100, 6, 10), heimweg(100, 7, 10), 0, Wieder::Voll},  // 7 >= 10 / 1.5
        {56, "erfolg_Lass_sie_pulsieren", waber(4), waber(5), 0, Wieder::Nichts},  // once per run
        {57, "erfolg_pulsator", waber(9), waber(10), 0, Wieder::Nichts},
        {58, "erfolg_showmaster", waber(21), waber(20), 0, Wieder::Nichts},
        {60, "erfolg_mundraub", verloren(4), verloren(5), 1, Wieder::Klein},
        {61, "erfolg_holzhammer", verloren(9), verloren(10), 1, Wieder::Klein},
        {62, "erfolg_kopf_an_wand", verloren(0), verloren(29), 1, Wieder::Klein},
        {63, "erfolg_hochmut_fall", verloren(29), verloren(30), 1, Wieder::Klein},
        {64, "erfolg_flash_mervale", pingpong(99), pingpong(100), 0, Wieder::Voll},
        {66, "erfolg_die_glorreichen_sieben", gladiatoren(7), gladiatoren(8), 0, Wieder::Nichts},
        {67, "erfolg_das_dreckige_dutzend", gladiatoren(12), gladiatoren(13), 0, Wieder::Nichts},
        {68, "erfolg_ansturm", gladiatoren(22), gladiatoren(21), 0, Wieder::Nichts},
        {69, "erfolg_koenig_der_arena", gladiatoren(25), gladiatoren(26), 0, Wieder::Nichts},
    };
    return r;
}

}  // namespace

TEST(GrantRules, MissedMetAndMetAgain) {
    for (const Regel& r : regeln()) {
        SCOPED_TRACE("achievement " + std::to_string(r.nummer));
        // A new app for every row, since flags, earned order and notices from one rule would spoil
        // the counts of the next.
        kit::TestApp t;
        auto gs = startWorld(t);
        bool* flag = gs->STATS->flagFeld(r.flag);
        // A null field ends the whole test here, not just this row, so the rows after it are not
        // tried.
        ASSERT_TRUE(flag) << r.flag;

        r.verfehlt(*gs);
        // Longer than the longest delay in the table, 1 second. The zero counts below then mean
        // that no notice comes, not that it is still on its way.
        t.stepSeconds(1.1);
        EXPECT_FALSE(*flag);
        EXPECT_EQ(anzahl(gs->STATS->erfolgsReihenfolge, r.nummer), 0);
        EXPECT_EQ(anzahl(gs->erfolgsStack, r.nummer), 0);
        EXPECT_EQ(anzahl(gs->erfolgStream, r.nummer), 0);

        r.erfuellt(*gs);
        EXPECT_TRUE(*flag);
        EXPECT_EQ(anzahl(gs->STATS->erfolgsReihenfolge, r.nummer), 1);
        if (r.verzoegerung > 0) {
            // flag and order at once, the notice later
            EXPECT_EQ(anzahl(gs->erfolgsStack, r.nummer), 0);
            // For a delay of 1 second this is 59 frames without a notice; the 60th, stepped below,
            // has to bring it.
            t.stepFrames(static_cast<int>(r.verzoegerung * 60) - 1);
            EXPECT_EQ(anzahl(gs->erfolgsStack, r.nummer), 0);
            t.stepFrames(1);
        }
        EXPECT_EQ(anzahl(gs->erfolgsStack, r.nummer), 1);
        // A first grant is announced by the full notice alone; the small list is for repeats.
        EXPECT_EQ(anzahl(gs->erfolgStream, r.nummer), 0);

        // No state is reset in between, so this is a true repeat. The wait after it lets delayed
        // repeats, such as those of 60 to 63, arrive before counting.
        r.erfuellt(*gs);
        t.stepSeconds(1.1);
        EXPECT_EQ(anzahl(gs->STATS->erfolgsReihenfolge, r.nummer), 1) << "appended only once";
        EXPECT_EQ(anzahl(gs->erfolgStream, r.nummer), r.wieder == Wieder::Klein ? 1 : 0);
        // Counts the first notice too, which is still in the stack: `Voll` gives 1 + 1 = 2, the
        // other two kinds stay at 1.
        EXPECT_EQ(anzahl(gs->erfolgsStack, r.nummer), r.wieder == Wieder::Voll ? 2 : 1);
    }
}

TEST(GrantRules, OutsideTheArenaOnly) {
    // One case from each family of checks, with values that do grant in the table above, so the
    // arena is the only reason left for nothing to happen.
    const std::vector<std::pair<int, std::function<void(GameStage&)>>> faelle = {
        {7, sammeln(5)}, {40, gruppe(3)}, {44, rache(5)}, {56, waber(5)}, {60, verloren(5)},
    };
    for (const auto& [nummer, pruefe] : faelle) {
        kit::TestApp t;
        auto gs = startWorld(t);
        gs->arena = std::make_shared<Arena>(gs);
        // Opened by hand so that the group case can show that it stays open; outside the arena the
        // same count closes it.
        gs->gruppenSammelDelay = true;
        // A new game already has entries in its order, so the test compares with a copy instead of
        // expecting an empty list.
        const std::vector<int> vorher = gs->STATS->erfolgsReihenfolge;
        pruefe(*gs);
        t.stepSeconds(1.1);
        EXPECT_EQ(gs->STATS->erfolgsReihenfolge, vorher) << nummer;
        EXPECT_TRUE(gs->erfolgsStack.empty()) << nummer;
        // in the arena the group count leaves the window open
        EXPECT_TRUE(gs->gruppenSammelDelay) << nummer;
    }
    // the bounce counts only outside the arena section
    kit::TestApp t;
    auto gs = startWorld(t);
    // Here the mode alone blocks the rule; no arena object exists on this stage yet.
    gs->spielModus = "arena";
    pingpong(5)(*gs);
    EXPECT_FALSE(gs->STATS->erfolg_pingpong);
    // the distance counts in a running fight
    gs->arena = std::make_shared<Arena>(gs);
    // The mode stays "arena", yet the distance counts once an arena exists and its fight is
    // running.
    gs->arena->fight = true;
    weg(42195, "arena")(*gs);
    EXPECT_TRUE(gs->STATS->erfolg_marathon);
}

TEST(GrantRules, TheGroupWindowClosesAfterItsCount) {
    kit::TestApp t;
    auto gs = startWorld(t);
    gs->gruppenSammelDelay = true;
    gruppe(3)(*gs);
    EXPECT_FALSE(gs->gruppenSammelDelay);
    // The count becomes the new base: 10 + 3 = 13, so a later gain is measured from there.
    EXPECT_EQ(gs->lastSlaveCount, 13);
    // a gain of 5 earns 41 only
    gruppe(5)(*gs);
    EXPECT_TRUE(gs->STATS->erfolg_5_gehen_auch);
    // 40 is already held from the gain of 3, so granting it again would show up here as a small
    // notice. The empty count proves that a gain of 5 does not also count as one of 3.
    EXPECT_EQ(anzahl(gs->erfolgStream, 40), 0);
}

TEST(BestTimes, HoldingFiveAgainAtTheSameOrALowerTimeIsANewBestASlowerOneASmallNotice) {
    struct Fall { int zeit; int bestDanach; bool voll; };
    // The first time is 40 in every case. An equal 40 and a faster 30 bring a second full notice;
    // 41 leaves the best at 40 and brings a small one.
    for (Fall f : {Fall{40, 40, true}, Fall{30, 30, true}, Fall{41, 40, false}}) {
        kit::TestApp t;
        auto gs = startWorld(t);
        gs->STATS->spielzeit_aktuell = 40;
        sammeln(5)(*gs);
        EXPECT_EQ(gs->STATS->erfolg_7_bestzeit, 40);
        gs->STATS->spielzeit_aktuell = f.zeit;
        sammeln(5)(*gs);
        EXPECT_EQ(gs->STATS->erfolg_7_bestzeit, f.bestDanach) << f.zeit;
        // The first holding accounts for one entry. The second lands either here or in
        // `erfolgStream`, not in both.
        EXPECT_EQ(anzahl(gs->erfolgsStack, 7), f.voll ? 2 : 1) << f.zeit;
        EXPECT_EQ(anzahl(gs->erfolgStream, 7), f.voll ? 0 : 1) << f.zeit;
    }
}

TEST(BestTimes, HundredHeldShowsAFullNoticeEveryTimeAndKeepsTheBetterBest) {
    kit::TestApp t;
    auto gs = startWorld(t);
    gs->STATS->spielzeit_aktuell = 200;
    sammeln(100)(*gs);
    // Slower than the 200 before it: the best stays, but unlike with 7 the notice is still a full
    // one.
    gs->STATS->spielzeit_aktuell = 250;
    sammeln(100)(*gs);
    EXPECT_EQ(gs->STATS->erfolg_11_bestzeit, 200);
    gs->STATS->spielzeit_aktuell = 150;
    sammeln(100)(*gs);
    EXPECT_EQ(gs->STATS->erfolg_11_bestzeit, 150);
    EXPECT_EQ(anzahl(gs->erfolgsStack, 11), 3);
    EXPECT_TRUE(gs->erfolgStream.empty());
}

TEST(LevelEnd, TwentyTwoFiftyFiveTwelveInOrderThenNoFiftyFourOnTheWayHome) {
    // `erwartet` is the complete stack in order. 22 drops out with the first bounce, 55 drops out
    // when fewer than taps / 1.5 circles are held (10 / 1.5 = 6.67, so 6 miss and 7 hold), and 12
    // comes in every case.
    struct Fall { int kollisionen, slaves, taps; std::vector<int> erwartet; };
    const Fall faelle[] = {
        {0, 7, 10, {22, 55, 12}},  // 10 taps need 7 held circles
        {0, 6, 10, {22, 12}},
        {1, 7, 10, {55, 12}},
        {2, 0, 0, {55, 12}},       // no taps: 0 held is enough
    };
    for (const Fall& f : faelle) {
        kit::TestApp t;
        auto gs = startWorld(t);
        gs->spielModus = "spielen";
        gs->STATS->spielzeit_aktuell = 90;
        gs->STATS->anzahl_kollisionen_aktuell = f.kollisionen;
        gs->STATS->anzahl_ziel_touches_aktuell = f.taps;
        gs->checkSlaves = f.slaves;
        gs->checkLevelEndeErfolge();
        // Comparing whole vectors checks the order as well, and that nothing else was announced.
        EXPECT_EQ(gs->erfolgsStack, f.erwartet) << f.slaves << " held, " << f.kollisionen << " bounces";
        EXPECT_TRUE(gs->STATS->erfolg_chefssache);
        EXPECT_EQ(gs->STATS->erfolg_12_bestzeit, 90);
        if (f.erwartet.size() == 3) {
            // The way home grants 54 by the same ratio of held circles to taps. With the count set
            // to 0, 0 against 6.67 misses, so the same run is not rewarded twice.
            EXPECT_EQ(gs->checkSlaves, 0);
            // the world runs behind all three
            EXPECT_TRUE(gs->gameTickAttached());
        }
    }
    // a later, slower win: the bests stay, the full notices come again
    kit::TestApp t;
    // All three are held from the start, with bests of 50, so the win at 60 can neither grant
    // anything new nor improve a time.
    auto gs = startWorld(t, {{"erfolg_borrimund", true}, {"erfolg_22_bestzeit", 50},
                             {"erfolg_chefssache", true}, {"erfolg_12_bestzeit", 50}, {"erfolg_maschine", true}});
    gs->STATS->spielzeit_aktuell = 60;
    gs->checkSlaves = 10;
    // Copied after the start, so that entries the loaded record brings along belong to the
    // baseline.
    const std::vector<int> vorher = gs->STATS->erfolgsReihenfolge;
    gs->checkLevelEndeErfolge();
    EXPECT_EQ(gs->erfolgsStack, (std::vector<int>{22, 55, 12}));
    EXPECT_EQ(gs->STATS->erfolg_22_bestzeit, 50);
    EXPECT_EQ(gs->STATS->erfolg_12_bestzeit, 50);
    EXPECT_EQ(gs->STATS->erfolgsReihenfolge, vorher) << "repeats append nothing";
}

TEST(EarnedOrder, TwentyOneWhenEveryOtherAchievementThatCanStillBeEarnedIsHeld) {
    // The three flags say which of 15, 16 and 17 are still open, whatever numbers the filled list
    // contains. All held needs 70 - 1 = 69, since 21 does not count itself; with 17 open 68 will
    // do, with all three open 66. The last case has 67 with all three open and misses, so a longer
    // list is not automatically enough.
    struct Fall { size_t laenge; bool mit15, mit16, mit17; bool erwartet; };
    const Fall faelle[] = {
        {69, true, true, true, true},
        {68, true, true, false, true},
        {68, true, true, true, false},
        {66, false, false, false, true},
        {66, true, false, false, false},
        {67, false, false, false, false},
    };
    for (const Fall& f : faelle) {
        kit::TestApp t;
        auto gs = startWorld(t);
        gs->STATS->erfolg_naturtalent = f.mit15;
        gs->STATS->erfolg_nachhilfe = f.mit16;
        gs->STATS->erfolg_oberchecker = f.mit17;
        // Marks 18 to 20 as held, so the length under test is not changed by their own appends.
        laenge(f.laenge, 3)(*gs);
        EXPECT_EQ(gs->STATS->erfolg_majestaet, f.erwartet) << f.laenge;
    }
    // 18 to 21 are tested in order, each seeing the appends before it
    kit::TestApp t;
    auto gs = startWorld(t);
    // Gives 0 to 17 and 22, one short of the 20 that 19 needs.
    reihenfolge(*gs, 19);
    // The order check is not called here: creating a full notice runs it. The notices it causes
    // queue up behind the 6.
    gs->createErfolgsMeldung(6);
    EXPECT_TRUE(gs->STATS->erfolg_praktikant);
    EXPECT_TRUE(gs->STATS->erfolg_kniffelig) << "18 made it 20";
    EXPECT_EQ(gs->erfolgsStack, (std::vector<int>{6, 18, 19}));
}

TEST(Achievement17, NotAfterTheTutorialAndTestedAgainWhenNoticeOneComes) {
    kit::TestApp t;
    auto gs = startWorld(t, {{"im_tutorial_gewesen", true}});
    // All four flags are set, so the tutorial entry alone stands in the way.
    oberchecker(true)(*gs);
    EXPECT_FALSE(gs->STATS->erfolg_oberchecker);

    kit::TestApp t2;
    auto gs2 = startWorld(t2);
    oberchecker(false)(*gs2);
    // Set directly, without a check, so the condition now holds but has gone unnoticed until the
    // notice below tests it again.
    gs2->STATS->erfolg_pausemenu = true;
    gs2->createErfolgsMeldung(1);
    EXPECT_TRUE(gs2->STATS->erfolg_oberchecker);
    EXPECT_EQ(gs2->erfolgsStack, (std::vector<int>{1, 17}));
}

TEST(Pulsation, EachThresholdOncePerRunAndNotAfterAHigherOne) {
    kit::TestApp t;
    // Both are already held, so every hit that counts leaves a small notice and the order of hits
    // can be read from `erfolgStream`.
    auto gs = startWorld(t, {{"erfolg_Lass_sie_pulsieren", true}, {"erfolg_pulsator", true}});
    waber(10)(*gs);
    EXPECT_EQ(gs->erfolgStream, (std::vector<int>{57}));
    // 5 lies below the 10 already reached in this run, and the 10 that follows only equals it, so
    // neither adds anything.
    waber(5)(*gs);
    waber(10)(*gs);
    EXPECT_EQ(gs->erfolgStream, (std::vector<int>{57}));
    // a new run starts from zero
    gs->STATS->waberKreiseMax = 0;
    waber(5)(*gs);
    EXPECT_EQ(gs->erfolgStream, (std::vector<int>{57, 56}));
}

TEST(Sharing, OneCallCanGrantAllThreeEachASecondLater) {
    kit::TestApp t;
    auto gs = startWorld(t);
    // 25 passes the thresholds 5, 10 and 20 together. Flags and order follow at once in ascending
    // order, and the three notices arrive together after the same second.
    sharings(25)(*gs);
    EXPECT_EQ(gs->STATS->erfolgsReihenfolge, (std::vector<int>{0, 37, 38, 39}));  // after the stored 0
    EXPECT_TRUE(gs->erfolgsStack.empty());
    t.stepSeconds(1);
    EXPECT_EQ(gs->erfolgsStack, (std::vector<int>{37, 38, 39}));
}

// The tap and distance rules reached from a real tap and the frame update.
TEST(GrantRules, TheThousandthTapAndTheMarathonComeFromPlay) {
    kit::TestApp t;
    // One tap and five units short, so a single tap and a short stretch of movement are enough to
    // cross both thresholds.
    auto gs = startWorld(t, {{"anzahl_ziel_touches_gesamt", 999}, {"weg_gesamt", 42190}});
    gs->spielModus = "spielen";
    gs->spielfeldGroesseWidth = gs->spielfeldGroesseHeight = GameStage::spielfeldLaenge;
    t.tap(600, 100);
    EXPECT_EQ(gs->STATS->anzahl_ziel_touches_gesamt, 1000);
    EXPECT_TRUE(gs->STATS->erfolg_tausendmal);
    t.stepFrames(3);  // the cell's first steps cover the last few units
    // At least, not exactly: the distance grows by whole steps of the cell and may overshoot the
    // mark.
    EXPECT_GE(gs->STATS->weg_gesamt, 42195);
    EXPECT_TRUE(gs->STATS->erfolg_marathon);
}
