// The statistics record: defaults, round trip, damaged records, saving.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "CoreGame.h"
#include "ErfolgsKatalog.h"
#include "kit/LogCapture.h"
#include "platform/Store.h"

using namespace core_test;
using nlohmann::json;

namespace {

// The 13 values of the current game: saved, never restored.
const std::vector<std::string> kAktuell{"spielzeit_aktuell", "anzahl_kollisionen_aktuell", "anzahl_rache_aktuell",
                                        "weg_aktuell", "anzahl_ziel_touches_aktuell", "pingpong_counter",
                                        "rache_counter", "waberKreise", "waberKreiseMax", "linksOben",
                                        "linksUnten", "rechtsOben", "rechtsUnten"};

// Linear search over the 13 names. The round-trip and repeated-key tests use it to single out the
// keys whose saved value must not come back.
bool istAktuell(const std::string& key) { return std::find(kAktuell.begin(), kAktuell.end(), key) != kAktuell.end(); }

}  // namespace

// The counts add up to the whole record: 80 flags, 53 whole numbers, the scheme text and the
// earned-order list make 135 keys. A field added to the record changes the total and one of the
// two counters.
TEST(Statistik, FirstStartWritesEveryKeyWithItsDefaultBeforeTheConstructorReturns) {
    kit::TestApp t;
    StatistikObject stats;
    // No save is called here, so the one write comes from the constructor finding no record. An
    // intact record causes none, as a later test checks.
    EXPECT_EQ(t.store.writes, 1);
    json j = storedRecord(t);
    ASSERT_TRUE(j.is_object());
    EXPECT_EQ(j.size(), 135u);
    int flags = 0, ints = 0;
    for (auto& [key, v] : j.items()) {
        if (v.is_boolean()) {
            ++flags;
            EXPECT_FALSE(v.get<bool>()) << key;
        }
        if (v.is_number_integer()) ++ints;
    }
    EXPECT_EQ(flags, 80);
    EXPECT_EQ(ints, 53);
    // This number starts at 1, not 0, so the damage tests below can tell a fallback to the default
    // from a plain zero.
    EXPECT_EQ(j["gladiatoren_done"], 1);
    EXPECT_EQ(j["lastColorMode"], "light");
    EXPECT_EQ(j["sound_on"], false);
    EXPECT_EQ(j["erfolgsReihenfolge"], json::array());
    EXPECT_TRUE(j.contains("erfolg_mittleilungsbeduerftig"));
    EXPECT_TRUE(j.contains("erfolg_Lass_sie_pulsieren"));
    EXPECT_TRUE(j.contains("gladiator_25_bestzeit"));
}

// Fills one object with values that differ from the defaults, saves it, and compares a second
// object on the same store with the first one's text, key by key.
TEST(Statistik, RoundTripRestoresAllButTheCurrentGame) {
    kit::TestApp t;
    json gespeichert;
    // every flag is set below, so all 70 numbers are earned: an order unlike the ascending one
    std::vector<int> reihe;
    // Descending, because a load that rebuilds the order from the flags appends the lowest number
    // first. Had the stored list been lost, 0 to 69 would come back instead of 69 to 0. A shorter
    // list would be filled up from the flags and no longer match.
    for (int k = 69; k >= 0; --k) reihe.push_back(k);
    {
        StatistikObject a;
        // give every field a value of its own
        json j = json::parse(a.getJASONString());
        // Starts above the defaults 0 and 1 and grows with each field, so two fields swapped in
        // saving or loading show up as a mismatch.
        int n = 2;
        for (auto& [key, v] : j.items()) {
            if (v.is_boolean()) {
                if (bool* f = a.flagFeld(key)) *f = true;
            } else if (v.is_number_integer()) {
                if (int* f = a.intFeld(key)) *f = n++;
            }
        }
        // The running number could fall outside 1 to 26, which a load refuses, so a valid value is
        // set by hand. The scheme and the order are neither flag nor number and need their own
        // lines too.
        a.gladiatoren_done = 7;
        a.lastColorMode = "dark";
        a.erfolgsReihenfolge = reihe;
        a.saveDatasOnDevice();
        // Taken from memory while the current-game values are still set, so the comparison below
        // sees for instance rechtsUnten saved as true and restored as false.
        gespeichert = json::parse(a.getJASONString());
    }
    StatistikObject b;
    json wieder = json::parse(b.getJASONString());
    for (auto& [key, v] : gespeichert.items()) {
        // The expected default follows the type of the saved value: false for a flag, 0 for a
        // number.
        if (istAktuell(key)) EXPECT_EQ(wieder[key], v.is_boolean() ? json(false) : json(0)) << key;
        else EXPECT_EQ(wieder[key], v) << key;
    }
    EXPECT_EQ(b.spielzeit_aktuell, 0);
    EXPECT_FALSE(b.rechtsUnten);
    EXPECT_EQ(b.erfolgsReihenfolge, reihe);
    EXPECT_EQ(b.lastColorMode, "dark");
}

// A key the record does not know and a key that is absent are both ordinary, not damage: nothing
// is kept aside and nothing is rewritten until the next save.
TEST(Statistik, ExtraKeyIsDroppedAndMissingKeyKeepsItsDefault) {
    kit::TestApp t;
    seedRecord(t, R"({"weg_gesamt": 42, "alter_schluessel": 5})");
    StatistikObject s;
    EXPECT_EQ(s.weg_gesamt, 42);
    EXPECT_EQ(s.gladiatoren_done, 1);
    EXPECT_EQ(s.lastColorMode, "light");
    EXPECT_TRUE(t.store.keptAside.empty());
    EXPECT_EQ(t.store.writes, 0);  // an intact record is not rewritten at start
    // A save writes the full set of fields from memory and does not edit the stored text, so the
    // unknown key disappears and the 134 absent ones appear.
    s.saveDatasOnDevice();
    json j = storedRecord(t);
    EXPECT_FALSE(j.contains("alter_schluessel"));
    EXPECT_EQ(j.size(), 135u);
}

// speichereReihenfolge changes only the list in memory. Whoever grants an achievement must also
// call saveDatasOnDevice, or the number and its flag are gone at the next start.
TEST(Statistik, AppendedNumberIsLostWithoutASave) {
    kit::TestApp t;
    {
        StatistikObject a;
        a.erfolg_reihenfolge = true;
        a.speichereReihenfolge(3);
        EXPECT_EQ(a.erfolgsReihenfolge, std::vector<int>{3});
    }
    // Reads the defaults that the first object's constructor stored; its later changes never
    // reached the store.
    StatistikObject b;
    EXPECT_TRUE(b.erfolgsReihenfolge.empty());
    EXPECT_FALSE(b.erfolg_reihenfolge);
}

// Each case loads one damaged text and checks four things: the fields that survive, the original
// text kept aside, a log line, and a repaired record in the store that a second start accepts.
TEST(Statistik, DamagedRecordIsKeptAsideAndEachBadKeyFallsBack) {
    struct Case {
        const char* name;
        std::string text;
        std::function<void(const StatistikObject&)> check;
    };
    // Damage has two grades. Text that does not parse gives nothing, so the cut-off record yields
    // weg_gesamt 0 although 10 stands before the break. Text that parses to an object loses only
    // its bad keys or entries: [3, 70, -1, 3, 5, "x", 69] becomes 3, 5, 69, without the two
    // out-of-range numbers, the second 3 and the text.
    const std::vector<Case> cases{
        {"not JSON", "{\"weg_gesamt\": 10, \"erfolg_", [](const StatistikObject& s) { EXPECT_EQ(s.weg_gesamt, 0); }},
        {"not an object", "[1, 2, 3]", [](const StatistikObject& s) { EXPECT_EQ(s.gladiatoren_done, 1); }},
        {"wrong type", R"({"gladiatoren_done": "5", "weg_gesamt": 100, "erfolg_rache": 1, "lastColorMode": 3})",
         [](const StatistikObject& s) {
             EXPECT_EQ(s.gladiatoren_done, 1);
             // The good key among three of the wrong type is still taken. The flag given as 1 is
             // not converted to true.
             EXPECT_EQ(s.weg_gesamt, 100);
             EXPECT_FALSE(s.erfolg_rache);
             EXPECT_EQ(s.lastColorMode, "light");
         }},
        {"gladiatoren_done 0", R"({"gladiatoren_done": 0, "tutorial_seen": 2})",
         [](const StatistikObject& s) {
             EXPECT_EQ(s.gladiatoren_done, 1);
             // Only the value outside 1 to 26 falls back; its neighbour is kept.
             EXPECT_EQ(s.tutorial_seen, 2);
         }},
        {"gladiatoren_done 27", R"({"gladiatoren_done": 27})",
         [](const StatistikObject& s) { EXPECT_EQ(s.gladiatoren_done, 1); }},
        {"number beyond int", R"({"weg_gesamt": 99999999999})",
         [](const StatistikObject& s) { EXPECT_EQ(s.weg_gesamt, 0); }},
        {"negative times", R"({"spielzeit_gesamt": -5, "gladiator_3_bestzeit": -1, "erfolg_7_bestzeit": 12})",
         [](const StatistikObject& s) {
             // Negative times fall back one by one to 0, while the valid best time beside them
             // stays.
             EXPECT_EQ(s.spielzeit_gesamt, 0);
             EXPECT_EQ(s.gladiator_3_bestzeit, 0);
             EXPECT_EQ(s.erfolg_7_bestzeit, 12);
         }},
        {"order out of range and repeated", R"({"erfolgsReihenfolge": [3, 70, -1, 3, 5, "x", 69]})",
         [](const StatistikObject& s) { EXPECT_EQ(s.erfolgsReihenfolge, (std::vector<int>{3, 5, 69})); }},
        {"order not a list", R"({"erfolgsReihenfolge": 4, "erfolg_arena": true})",
         [](const StatistikObject& s) {
             EXPECT_EQ(s.erfolgsReihenfolge, std::vector<int>{65});  // rebuilt from the flag that is held
             EXPECT_TRUE(s.erfolg_arena);
         }},
        {"unknown scheme", R"({"lastColorMode": "blue"})",
         [](const StatistikObject& s) { EXPECT_EQ(s.lastColorMode, "light"); }},
    };
    for (const Case& c : cases) {
        kit::LogCapture log;
        kit::TestApp t;
        seedRecord(t, c.text);
        StatistikObject s;
        c.check(s);
        // An ASSERT, because the next lines read element 0 and must not run on an empty list.
        ASSERT_EQ(t.store.keptAside.size(), 1u) << c.name;
        EXPECT_EQ(t.store.keptAside[0].text, c.text) << c.name;
        EXPECT_EQ(t.store.keptAside[0].store, "statistics") << c.name;
        EXPECT_TRUE(log.contains("statistics:")) << c.name;
        // the repaired record, as the game now holds it, is stored and reads back sound
        json j = storedRecord(t);
        ASSERT_TRUE(j.is_object()) << c.name;
        // The test has not called save, so this equality shows that the constructor itself stored
        // the repaired record.
        EXPECT_EQ(j, json::parse(s.getJASONString())) << c.name;
        kit::LogCapture log2;
        // A second start on the repaired record must not find damage again; otherwise every start
        // would add another copy.
        StatistikObject again;
        EXPECT_EQ(t.store.keptAside.size(), 1u) << c.name;
    }
}

// Values at the edge of what a load accepts: 26 where 27 is refused, and 0 and 69 as the ends of
// the earned order.
TEST(Statistik, SoundRecordWithBoundaryValuesIsNotDamaged) {
    kit::TestApp t;
    // The three flags belong to the numbers 0, 69 and 2, so flags and order already agree and the
    // list comes back unchanged.
    seedRecord(t, R"({"gladiatoren_done": 26, "erfolgsReihenfolge": [0, 69, 2], "erfolg_gekauft": true,
                      "erfolg_koenig_der_arena": true, "erfolg_darkside": true,
                      "lastColorMode": "dark", "weg_gesamt": 40075017})");
    StatistikObject s;
    EXPECT_TRUE(t.store.keptAside.empty());
    EXPECT_EQ(s.gladiatoren_done, 26);
    EXPECT_EQ(s.erfolgsReihenfolge, (std::vector<int>{0, 69, 2}));
    EXPECT_EQ(s.lastColorMode, "dark");
    EXPECT_EQ(s.weg_gesamt, 40075017);
}

TEST(Statistik, FailedSaveKeepsThePreviousRecord) {
    kit::LogCapture log;
    kit::TestApp t;
    StatistikObject s;
    s.weg_gesamt = 10;
    s.saveDatasOnDevice();
    // A copy of the stored text with weg_gesamt 10, to be compared after the write of 20 has
    // failed.
    const std::string vorher = *t.store.get("statistics", "statistics");
    t.store.failWrites = true;
    s.weg_gesamt = 20;
    s.saveDatasOnDevice();
    EXPECT_EQ(*t.store.get("statistics", "statistics"), vorher);
    EXPECT_TRUE(log.contains("statistics:", "previous record")) << log.all();
    EXPECT_EQ(s.weg_gesamt, 20);  // memory is unchanged; the next save writes it
}

// The same rules on real files: the value 77 survives a restart, then a cut-off text is moved
// aside and the defaults take over.
TEST(Statistik, DamagedFileInTheDataDirectoryIsKeptAndTheGameStartsFromDefaults) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("quibbo-stats-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // Clears what an aborted earlier run may have left; an old damaged file would spoil the count
    // of one below.
    fs::remove_all(dir);
    fs::create_directories(dir);
    kit::TestApp t;
    // From here on, records go to files in this directory and no longer to the kit's store, so the
    // test works through t.app.store.
    t.app.store = std::make_unique<platform::FileStore>(dir.string());
    {
        StatistikObject first;  // empty directory: the defaults are written
        first.weg_gesamt = 77;
        first.saveDatasOnDevice();
    }
    // The temporary object loads the file anew, so 77 can only come from disk.
    EXPECT_EQ(StatistikObject().weg_gesamt, 77);
    // damage the stored text itself
    t.app.store->set("statistics", "statistics", "{\"weg_gesamt\": 5, trunc");
    StatistikObject s;
    // Neither the 5 that stands before the break nor the earlier 77 is taken.
    EXPECT_EQ(s.weg_gesamt, 0);
    int aside = 0;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find("damaged") != std::string::npos) ++aside;
    EXPECT_EQ(aside, 1);
    EXPECT_EQ(StatistikObject().weg_gesamt, 0);
    fs::remove_all(dir);
}

// intFeld and flagFeld look a field up by its key and return a pointer into the object, so writing
// through it changes the member. Each returns null for a name it does not hold, which a caller
// that composes names has to check.
TEST(Statistik, BestTimesByComposedName) {
    kit::TestApp t;
    StatistikObject s;
    ASSERT_TRUE(s.intFeld("gladiator_7_bestzeit"));
    *s.intFeld("gladiator_7_bestzeit") = 33;
    EXPECT_EQ(s.gladiator_7_bestzeit, 33);
    *s.intFeld("erfolg_" + std::to_string(12) + "_bestzeit") = 9;
    EXPECT_EQ(s.erfolg_12_bestzeit, 9);
    // The best times end at 25, although gladiatoren_done may reach 26.
    EXPECT_EQ(s.intFeld("gladiator_26_bestzeit"), nullptr);
    EXPECT_EQ(s.intFeld("erfolg_darkside"), nullptr);  // a flag, not a number
    ASSERT_TRUE(s.flagFeld("erfolg_darkside"));
}

// Of the 13 current-game values only five are cleared by the reset. The four counters checked
// below and the corner flag keep what they hold, so code that needs them cleared must do it
// separately.
TEST(Statistik, ResetZeroesExactlyFiveCurrentValues) {
    kit::TestApp t;
    StatistikObject s;
    s.spielzeit_aktuell = s.anzahl_kollisionen_aktuell = s.anzahl_rache_aktuell = s.weg_aktuell =
        s.anzahl_ziel_touches_aktuell = 4;
    s.pingpong_counter = s.rache_counter = s.waberKreise = s.waberKreiseMax = 4;
    s.linksOben = true;
    s.resetAktuelleSpielstatistik();
    EXPECT_EQ(s.spielzeit_aktuell + s.anzahl_kollisionen_aktuell + s.anzahl_rache_aktuell + s.weg_aktuell +
                  s.anzahl_ziel_touches_aktuell,
              0);
    // Four untouched counters of 4 each.
    EXPECT_EQ(s.pingpong_counter + s.rache_counter + s.waberKreise + s.waberKreiseMax, 16);
    EXPECT_TRUE(s.linksOben);
}

TEST(Statistik, HostileRecordsAreKeptAsideAndLoggedOnce) {
    // The record's own text, as a hostile file would hold it: each starts the
    // record from what can be trusted, keeps the text aside and says so once.
    const std::string tief = std::string(60000, '[') + std::string(60000, ']');
    // 100000 entries outside 0 to 69, to show that the log does not grow with the number of bad
    // entries.
    std::string langeListe = R"({"erfolgsReihenfolge": [)";
    for (int i = 0; i < 100000; ++i) langeListe += i ? ",99" : "99";
    langeListe += "], \"weg_gesamt\": 12}";
    // wegGesamt tells whether the record as a whole was refused. The first nested text is
    // well-formed, yet its depth costs even the good value 12, hence 0. In the other rows only the
    // offending key is dropped and 12 stays.
    struct Case { const char* name; std::string text; int wegGesamt; } cases[] = {
        {"nested 60000 deep", R"({"weg_gesamt": 12, "x": )" + tief + "}", 0},
        {"nested 60000 deep, unclosed", R"({"weg_gesamt": 12, "x": )" + std::string(60000, '{'), 0},
        {"a key twice", R"({"weg_gesamt": 12, "gladiatoren_done": 4, "gladiatoren_done": 5})", 12},
        {"100000 bad order entries", langeListe, 12},
        {"a fraction", R"({"weg_gesamt": 12, "gladiatoren_done": 5.5})", 12},
        {"a float beyond int", R"({"weg_gesamt": 12, "tutorial_seen": 3e9})", 12},
    };
    for (const auto& c : cases) {
        kit::LogCapture log;
        kit::TestApp t;
        seedRecord(t, c.text);
        StatistikObject s;
        EXPECT_EQ(s.weg_gesamt, c.wegGesamt) << c.name;
        // A key given twice counts as neither of its values: not 4, not 5, but the default 1. The
        // fraction 5.5 is not rounded either.
        EXPECT_EQ(s.gladiatoren_done, 1) << c.name;
        EXPECT_TRUE(s.erfolgsReihenfolge.empty()) << c.name;
        ASSERT_EQ(t.store.keptAside.size(), 1u) << c.name;
        EXPECT_EQ(t.store.keptAside[0].text, c.text) << c.name;
        EXPECT_EQ(log.count("kept aside"), 2) << c.name << log.all();  // the store's line and the record's
        EXPECT_LE(log.all().size(), 1000u) << c.name;                  // a few lines, not one per entry
        // the repaired record is stored: every field, with what was kept of the text
        EXPECT_EQ(storedRecord(t), json::parse(s.getJASONString())) << c.name;
    }
}

// A number written as a float is accepted when it is whole and fits an int: 5.0 loads as 5 and
// 2147483647.0 as the maximum, while 5.5 and 3e9 count as damage in the test above.
TEST(Statistik, WholeNumbersAsFloatsAndTotalsAtTheMaximumAreSound) {
    kit::TestApp t;
    seedRecord(t, R"({"gladiatoren_done": 5.0, "tutorial_seen": 3.0, "erfolgsReihenfolge": [0.0, 7.0],
                      "erfolg_gekauft": true, "erfolg_assimiliert_5": true,
                      "weg_gesamt": 2147483647, "spielzeit_gesamt": 2147483647.0, "anzahl_sharings": 2147483647})");
    StatistikObject s;
    EXPECT_TRUE(t.store.keptAside.empty());
    EXPECT_EQ(s.gladiatoren_done, 5);
    EXPECT_EQ(s.tutorial_seen, 3);
    EXPECT_EQ(s.erfolgsReihenfolge, (std::vector<int>{0, 7}));
    EXPECT_EQ(s.weg_gesamt, 2147483647);
    EXPECT_EQ(s.spielzeit_gesamt, 2147483647);
    // one more second, step or share stays at the top, and is saved and read back so
    zaehleHoch(s.spielzeit_gesamt);
    zaehleHoch(s.weg_gesamt, 600);
    zaehleHoch(s.anzahl_sharings);
    s.saveDatasOnDevice();
    StatistikObject wieder;
    EXPECT_EQ(wieder.spielzeit_gesamt, 2147483647);
    EXPECT_EQ(wieder.weg_gesamt, 2147483647);
    EXPECT_EQ(wieder.anzahl_sharings, 2147483647);
    EXPECT_TRUE(t.store.keptAside.empty());
}

// zaehleHoch stops at the limits of int in both directions. 2147483000 plus 1000 would pass the
// maximum by 353 and gives 2147483647.
TEST(Statistik, CountersSaturateInsteadOfWrapping) {
    // The smallest int is written as a difference because 2147483648 does not fit an int.
    struct Case { int von, um, bis; } cases[] = {
        {0, 1, 1}, {2147483646, 1, 2147483647}, {2147483647, 1, 2147483647},
        {2147483000, 1000, 2147483647}, {5, -2, 3}, {-2147483647 - 1, -1, -2147483647 - 1},
    };
    for (auto c : cases) {
        // A variable of its own, since zaehleHoch changes its argument in place.
        int feld = c.von;
        zaehleHoch(feld, c.um);
        EXPECT_EQ(feld, c.bis) << c.von << " + " << c.um;
    }
}

TEST(Statistik, EarnedOrderSetsItsFlagsSoNoNumberIsAppendedTwice) {
    kit::LogCapture log;
    kit::TestApp t;
    // 70 numbers listed, every flag false: once the fault that let the home counter read "74/70"
    nlohmann::json alle = nlohmann::json::array();
    for (int n = 0; n < 70; ++n) alle.push_back(n);
    // The record holds nothing but the order; the absent flags start at their default false and
    // are set from the list during the load.
    seedRecord(t, nlohmann::json({{"erfolgsReihenfolge", alle}}).dump());
    StatistikObject s;
    // A listed number without its flag is mended and logged, but does not count as damage.
    EXPECT_TRUE(t.store.keptAside.empty());
    EXPECT_TRUE(s.erfolg_gekauft);
    EXPECT_TRUE(s.erfolg_reihenfolge);        // 3
    EXPECT_TRUE(s.erfolg_naeher_kommen);      // 24
    EXPECT_TRUE(s.erfolg_koenig_der_arena);   // 69
    EXPECT_TRUE(log.contains("statistics:", "flag")) << log.all();
    // Granting numbers from both ends and the middle again must leave the list at 70.
    for (int n : {0, 3, 24, 69}) s.speichereReihenfolge(n);
    EXPECT_EQ(s.erfolgsReihenfolge.size(), 70u);
}

// After a load every number 0 to 69 is in the earned order exactly when its
// flag is set: numbers listed get their flag, flags held get their number
// (after the stored order, lowest first), repeats and numbers outside 0..69
// are dropped. A second start finds nothing more to mend.
TEST(Statistik, FlagsAndEarnedOrderAgreeAfterLoad) {
    // angehaengt and beschaedigt are independent: filling a gap between flags and order only logs
    // a line, whereas dropping a repeat or an out-of-range entry also keeps the text aside.
    struct Case {
        const char* name;
        std::string text;
        std::vector<int> reihenfolge;
        bool angehaengt;  // one line for the flags whose numbers were missing
        bool beschaedigt;
    };
    // In the row "both", 5 and 3 keep their stored places and get their flags, even the one stored
    // as false; then 0 and 69 follow from their flags. In the last row the second 3 and the 70 are
    // dropped and the flag of 1 appends it, giving 3, 0, 1.
    const std::vector<Case> cases{
        {"listed number whose flag is false", R"({"erfolg_gekauft": true, "erfolgsReihenfolge": [0, 3]})", {0, 3},
         false, false},
        // 31's flag stands before 30's in the record; skill, tutorial and reserved flags are no achievements
        {"held flags missing from the order",
         R"({"erfolg_gekauft": true, "erfolg_vellox": true, "erfolg_flipperchef": true, "erfolg_naeher_kommen": true,
             "erfolg_oberchecker_move": true, "im_tutorial_gewesen": true, "erfolg_total_mager": true,
             "erfolgsReihenfolge": [0]})",
         {0, 24, 30, 31}, true, false},
        {"both", R"({"erfolgsReihenfolge": [5, 3], "erfolg_reihenfolge": false, "erfolg_koenig_der_arena": true,
                     "erfolg_gekauft": true})",
         {5, 3, 0, 69}, true, false},
        {"held flags and no order at all", R"({"erfolg_gekauft": true, "erfolg_arena": true})", {0, 65}, true, false},
        {"repeats in the stored order", R"({"erfolg_gekauft": true, "erfolg_assimiliert_5": true,
                                            "erfolgsReihenfolge": [7, 0, 7, 0, 7]})",
         {7, 0}, false, true},
        {"numbers outside 0..69", R"({"erfolg_gekauft": true, "erfolg_darkside": true,
                                      "erfolgsReihenfolge": [70, -1, 2, 1000, 0, 69.5]})",
         {2, 0}, false, true},
        {"repeats and out of range beside a held flag missing",
         R"({"erfolg_gekauft": true, "erfolg_pausemenu": true, "erfolgsReihenfolge": [3, 3, 70, 0]})", {3, 0, 1}, true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::LogCapture log;
        kit::TestApp t;
        seedRecord(t, c.text);
        StatistikObject s;
        EXPECT_EQ(s.erfolgsReihenfolge, c.reihenfolge);
        // Checks both directions for each number: a listed one has its flag set, an unlisted one
        // has it false.
        for (int n = 0; n < 70; ++n) {
            const bool gelistet =
                std::find(c.reihenfolge.begin(), c.reihenfolge.end(), n) != c.reihenfolge.end();
            const bool* flag = s.flagFeld(erfolgskatalog::flagName(n));
            ASSERT_TRUE(flag) << n;
            EXPECT_EQ(*flag, gelistet) << n;
        }
        // One line in total, however many numbers were appended.
        EXPECT_EQ(log.count("missing from the earned order"), c.angehaengt ? 1 : 0) << log.all();
        EXPECT_EQ(t.store.keptAside.size(), c.beschaedigt ? 1u : 0u);
        // a grant of a number already there appends nothing
        for (int n : c.reihenfolge) s.speichereReihenfolge(n);
        EXPECT_EQ(s.erfolgsReihenfolge, c.reihenfolge);
        // the mended record, saved, comes back as it is
        s.saveDatasOnDevice();
        kit::LogCapture log2;
        StatistikObject wieder;
        EXPECT_EQ(wieder.erfolgsReihenfolge, c.reihenfolge);
        // The second start must log nothing at all under this prefix, which shows that the mended
        // record needs no further mending.
        EXPECT_EQ(log2.count("statistics:"), 0) << log2.all();
    }
}

// Every flag held but only part of the order stored: the count reaches 70
// and stays there.
TEST(Statistik, AllFlagsHeldGiveTheFullCount) {
    kit::LogCapture log;
    kit::TestApp t;
    json j = json::object();
    for (int n = 0; n < 70; ++n) j[erfolgskatalog::flagName(n)] = true;
    // Three of the 70 are stored, so the load has to append 67.
    j["erfolgsReihenfolge"] = {12, 0, 40};
    seedRecord(t, j.dump());
    StatistikObject s;
    ASSERT_EQ(s.erfolgsReihenfolge.size(), 70u);
    // The stored numbers come first, then the missing ones ascending; 0 and 12 are already listed
    // and are skipped, so 1 and 2 follow.
    EXPECT_EQ((std::vector<int>(s.erfolgsReihenfolge.begin(), s.erfolgsReihenfolge.begin() + 5)),
              (std::vector<int>{12, 0, 40, 1, 2}));
    EXPECT_EQ(s.erfolgsReihenfolge.back(), 69);
    for (int n = 0; n < 70; ++n) s.speichereReihenfolge(n);
    EXPECT_EQ(s.erfolgsReihenfolge.size(), 70u);
    EXPECT_EQ(log.count("missing from the earned order"), 1) << log.all();
}

// A store that fails to read is not the same as an empty one. Writing defaults, as on a first
// start, would destroy the stored 77, so the object runs from defaults and its saves write
// nothing.
TEST(Statistik, AStoreThatCannotBeReadIsNeverWrittenThisRun) {
    kit::LogCapture log;
    kit::TestApp t;
    seedRecord(t, gespeichert({{"weg_gesamt", 77}}));
    t.store.failReads = true;
    StatistikObject s;
    EXPECT_EQ(s.weg_gesamt, 0);
    s.weg_gesamt = 5;
    s.saveDatasOnDevice();
    // The second save checks that the refusal is not logged again; one line is expected for the
    // whole run.
    s.saveDatasOnDevice();
    EXPECT_EQ(t.store.writes, 0);
    // Reading is switched back on only so that the test itself can look at the store.
    t.store.failReads = false;
    EXPECT_EQ(storedRecord(t)["weg_gesamt"], 77);  // the progress is still there for the next start
    EXPECT_EQ(log.count("statistics:"), 1) << log.all();
    EXPECT_TRUE(log.contains("cannot be read")) << log.all();
}

// The damaged text may be replaced only once a copy exists. Without one, the stored text is the
// last trace of the bad values and must stay.
TEST(Statistik, ARecordThatCouldNotBeKeptAsideIsNotOverwritten) {
    kit::LogCapture log;
    kit::TestApp t;
    const std::string damaged = R"({"erfolg_gekauft": true, "weg_gesamt": "viel", "spielzeit_gesamt": 900})";
    seedRecord(t, damaged);
    t.store.failKeepAside = true;
    StatistikObject s;
    EXPECT_EQ(s.spielzeit_gesamt, 900);  // the good keys are still taken
    s.saveDatasOnDevice();
    // Covers both writes that could have happened: the constructor's repair and the explicit save.
    EXPECT_EQ(t.store.writes, 0);
    EXPECT_EQ(*t.store.get("statistics", "statistics"), damaged);
    EXPECT_TRUE(log.contains("could not be kept aside")) << log.all();
    EXPECT_FALSE(log.contains("was kept aside")) << log.all();
    EXPECT_FALSE(log.contains("it was kept aside")) << log.all();
}

namespace {

// A record in which every restored field holds a value of its own: whole numbers
// counting up from 100 (gladiatoren_done 5), the scheme "dark", achievements 33, 2
// and 17 earned in that order with their flags, every other flag false. Written
// in the record's own key order.
nlohmann::ordered_json eigenerRecord() {
    // A separate app with an empty store, so the template starts from the defaults.
    kit::TestApp t;
    StatistikObject s;
    // Parsed as ordered_json to keep the order of the text; plain json would sort the keys, and
    // the position of a repeat relative to its neighbours is what the test varies.
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(s.getJASONString());
    int n = 100;
    for (auto& [key, v] : j.items()) {
        if (istAktuell(key)) continue;
        if (v.is_number_integer()) v = n++;
    }
    // The running number from 100 up lies outside 1 to 26 and would count as damage.
    j["gladiatoren_done"] = 5;
    j["lastColorMode"] = "dark";
    j["erfolgsReihenfolge"] = {33, 2, 17};
    // Without these flags the load would have something to mend, and the result would differ from
    // the template for a reason other than the repeat.
    for (int a : {33, 2, 17}) j[erfolgskatalog::flagName(a)] = true;
    return j;
}

// The record's text with `repeat` inserted right after the member `after` ("" : at the end).
std::string mitWiederholung(const nlohmann::ordered_json& j, const std::string& after, const std::string& repeat) {
    // Put together by hand, because a JSON object in memory cannot hold the same key twice. The
    // record must have at least one member, and an `after` that names none of them inserts
    // nothing.
    std::string text = "{";
    for (auto& [key, v] : j.items()) {
        if (text.size() > 1) text += ",";
        text += nlohmann::json(key).dump() + ":" + v.dump();
        if (key == after) text += "," + repeat;
    }
    if (after.empty()) text += "," + repeat;
    return text + "}";
}

}  // namespace

// Repeats one key at different places in an otherwise sound record. That key falls back, every
// other restored key must keep its own value, and the log names just the repeated one.
TEST(Statistik, AKeyRepeatedAnywhereDistrustsOnlyThatKey) {
    // Once a repeat's value went into the key read just before it: 20 for
    // gladiatoren_done, and a repeated order at the end lost achievement 33.
    const nlohmann::ordered_json eigen = eigenerRecord();
    // Most repeats are valid values of the right type, so the repetition alone is what costs the
    // key. For erfolg_rache the record holds false and the repeat true; the expected result is the
    // default false.
    struct Case { const char* name; std::string key, after, repeat; } cases[] = {
        {"right after its key", "weg_gesamt", "weg_gesamt", R"("weg_gesamt":20)"},
        {"keys between", "weg_gesamt", "gladiatoren_done", R"("weg_gesamt":20)"},
        {"a flag, keys between", "erfolg_rache", "erfolg_kurator_counter", R"("erfolg_rache":true)"},
        {"a text, keys between", "lastColorMode", "tutorial_seen", R"("lastColorMode":"light")"},
        {"the order at the end", "erfolgsReihenfolge", "", R"("erfolgsReihenfolge":[33])"},
        {"the order first, keys between", "erfolgsReihenfolge", "spielzeit_aktuell", R"("erfolgsReihenfolge":[5,6])"},
        {"a list as the repeat", "gladiator_4_bestzeit", "gladiator_3_bestzeit", R"("gladiator_4_bestzeit":[1,{"a":2}])"},
    };
    kit::TestApp defaults;
    // Read from an object on an empty store, so the expected fallbacks follow the defaults in the
    // code.
    const nlohmann::json standard = nlohmann::json::parse(StatistikObject().getJASONString());
    for (const auto& c : cases) {
        const std::string text = mitWiederholung(eigen, c.after, c.repeat);
        kit::LogCapture log;
        kit::TestApp t;
        seedRecord(t, text);
        StatistikObject s;
        const nlohmann::json geladen = nlohmann::json::parse(s.getJASONString());
        for (auto& [key, v] : eigen.items()) {
            if (istAktuell(key)) continue;
            if (key == c.key) {
                // The order does not fall back to an empty list: it was 33, 2, 17 and returns as
                // 2, 17, 33, because the flags hand back their numbers lowest first.
                if (key == "erfolgsReihenfolge")  // rebuilt from the flags that are held, 33 included
                    EXPECT_EQ(s.erfolgsReihenfolge, (std::vector<int>{2, 17, 33})) << c.name;
                else
                    EXPECT_EQ(geladen[key], standard[key]) << c.name << ": " << key;
                continue;
            }
            // The distinct values make a slip visible: if the repeated value landed in a
            // neighbouring key, that key would differ here. The conversion turns the ordered value
            // into the sorted type for the comparison.
            EXPECT_EQ(geladen[key], nlohmann::json(v)) << c.name << ": " << key;
        }
        EXPECT_EQ(log.count("key \""), 1) << c.name << log.all();
        EXPECT_TRUE(log.contains("key \"" + c.key + "\"", "more than once")) << c.name << log.all();
        ASSERT_EQ(t.store.keptAside.size(), 1u) << c.name;
        EXPECT_EQ(t.store.keptAside[0].text, text) << c.name;
    }
}
