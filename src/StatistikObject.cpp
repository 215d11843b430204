/*
 * Loads, checks, repairs and saves the player's record as one JSON text in the app's store. The
 * table in felder() ties each JSON key to a member, and loading, saving and the lookup by name all
 * go through it. The constructor reads the record; readDatasFromDevice() lets
 * setStatistiksFromJSON() check it value by value and then decides whether the result may replace
 * what is stored. After loading, the achievement flags and the earned order are brought into
 * agreement. Once speichernAus_ is set, saveDatasOnDevice() writes nothing, which protects a
 * record that could not be read or kept aside.
 */
#include "StatistikObject.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <variant>

#include <nlohmann/json.hpp>

#include "ErfolgsKatalog.h"
#include "platform/App.h"
#include "platform/JsonGuard.h"
#include "platform/Log.h"

namespace {

using IntFeld = int StatistikObject::*;
using FlagFeld = bool StatistikObject::*;
using TextFeld = std::string StatistikObject::*;
using ListeFeld = std::vector<int> StatistikObject::*;

// One row of the table: the JSON key and a pointer to the member it stands for. The kind of member
// pointer held in the variant selects the check a stored value has to pass.
struct Feld {
    const char* name;
    std::variant<IntFeld, FlagFeld, TextFeld, ListeFeld> member;
    bool aktuell;  // a value of the current game: saved, never restored
};

// Every field of the record, in declaration order.
const std::vector<Feld>& felder() {
    // Built once, on first use. A member without a row is neither saved nor restored nor found by
    // name. The names are the keys in the stored text, so renaming one makes the old value
    // unreachable: the load finds no such key and leaves the default. The last column decides
    // whether a stored value is read back.
    static const std::vector<Feld> liste{
        {"spielzeit_aktuell", &StatistikObject::spielzeit_aktuell, true},
        {"anzahl_kollisionen_aktuell", &StatistikObject::anzahl_kollisionen_aktuell, true},
        {"anzahl_rache_aktuell", &StatistikObject::anzahl_rache_aktuell, true},
        {"weg_aktuell", &StatistikObject::weg_aktuell, true},
        {"anzahl_ziel_touches_aktuell", &StatistikObject::anzahl_ziel_touches_aktuell, true},
        {"pingpong_counter", &StatistikObject::pingpong_counter, true},
        {"rache_counter", &StatistikObject::rache_counter, true},
        {"waberKreise", &StatistikObject::waberKreise, true},
        {"waberKreiseMax", &StatistikObject::waberKreiseMax, true},
        {"linksOben", &StatistikObject::linksOben, true},
        {"linksUnten", &StatistikObject::linksUnten, true},
        {"rechtsOben", &StatistikObject::rechtsOben, true},
        {"rechtsUnten", &StatistikObject::rechtsUnten, true},
        {"sound_on", &StatistikObject::sound_on, false},
        {"spielzeit_gesamt", &StatistikObject::spielzeit_gesamt, false},
        {"anzahl_kollisionen_gesamt", &StatistikObject::anzahl_kollisionen_gesamt, false},
        {"anzahl_rache_gesamt", &StatistikObject::anzahl_rache_gesamt, false},
        {"weg_gesamt", &StatistikObject::weg_gesamt, false},
        {"anzahl_ziel_touches_gesamt", &StatistikObject::anzahl_ziel_touches_gesamt, false},
        {"anzahl_sharings", &StatistikObject::anzahl_sharings, false},
        {"tutorial_seen", &StatistikObject::tutorial_seen, false},
        {"gladiatoren_done", &StatistikObject::gladiatoren_done, false},
        {"lastColorMode", &StatistikObject::lastColorMode, false},
        {"erfolg_gekauft", &StatistikObject::erfolg_gekauft, false},
        {"erfolg_pausemenu", &StatistikObject::erfolg_pausemenu, false},
        {"erfolg_darkside", &StatistikObject::erfolg_darkside, false},
        {"erfolg_reihenfolge", &StatistikObject::erfolg_reihenfolge, false},
        {"erfolg_pfadfinder", &StatistikObject::erfolg_pfadfinder, false},
        {"erfolg_gelehrter", &StatistikObject::erfolg_gelehrter, false},
        {"erfolg_doppelt_besser", &StatistikObject::erfolg_doppelt_besser, false},
        {"erfolg_lernresistent", &StatistikObject::erfolg_lernresistent, false},
        {"erfolg_assimiliert_5", &StatistikObject::erfolg_assimiliert_5, false},
        {"erfolg_7_bestzeit", &StatistikObject::erfolg_7_bestzeit, false},
        {"erfolg_assimiliert_15", &StatistikObject::erfolg_assimiliert_15, false},
        {"erfolg_8_bestzeit", &StatistikObject::erfolg_8_bestzeit, false},
        {"erfolg_assimiliert_30", &StatistikObject::erfolg_assimiliert_30, false},
        {"erfolg_9_bestzeit", &StatistikObject::erfolg_9_bestzeit, false},
        {"erfolg_assimiliert_50", &StatistikObject::erfolg_assimiliert_50, false},
        {"erfolg_10_bestzeit", &StatistikObject::erfolg_10_bestzeit, false},
        {"erfolg_assimiliert_100", &StatistikObject::erfolg_assimiliert_100, false},
        {"erfolg_11_bestzeit", &StatistikObject::erfolg_11_bestzeit, false},
        {"erfolg_chefssache", &StatistikObject::erfolg_chefssache, false},
        {"erfolg_12_bestzeit", &StatistikObject::erfolg_12_bestzeit, false},
        {"erfolg_galerist", &StatistikObject::erfolg_galerist, false},
        {"erfolg_kurator", &StatistikObject::erfolg_kurator, false},
        {"erfolg_kurator_counter", &StatistikObject::erfolg_kurator_counter, false},
        {"erfolg_falsch_sein", &StatistikObject::erfolg_falsch_sein, false},
        {"erfolg_naturtalent", &StatistikObject::erfolg_naturtalent, false},
        {"erfolg_nachhilfe", &StatistikObject::erfolg_nachhilfe, false},
        {"erfolg_oberchecker", &StatistikObject::erfolg_oberchecker, false},
        {"erfolg_oberchecker_move", &StatistikObject::erfolg_oberchecker_move, false},
        {"erfolg_oberchecker_assimilate_little", &StatistikObject::erfolg_oberchecker_assimilate_little, false},
        {"erfolg_oberchecker_assimilate_large", &StatistikObject::erfolg_oberchecker_assimilate_large, false},
        {"im_tutorial_gewesen", &StatistikObject::im_tutorial_gewesen, false},
        {"erfolg_praktikant", &StatistikObject::erfolg_praktikant, false},
        {"erfolg_kniffelig", &StatistikObject::erfolg_kniffelig, false},
        {"erfolg_es_laeuft_rund", &StatistikObject::erfolg_es_laeuft_rund, false},
        {"erfolg_majestaet", &StatistikObject::erfolg_majestaet, false},
        {"erfolg_borrimund", &StatistikObject::erfolg_borrimund, false},
        {"erfolg_22_bestzeit", &StatistikObject::erfolg_22_bestzeit, false},
        {"erfolg_tausendmal", &StatistikObject::erfolg_tausendmal, false},
        {"erfolg_total_mager", &StatistikObject::erfolg_total_mager, false},
        {"erfolg_24_bestzeit", &StatistikObject::erfolg_24_bestzeit, false},
        {"erfolg_frieden", &StatistikObject::erfolg_frieden, false},
        {"erfolg_tessaron", &StatistikObject::erfolg_tessaron, false},
        {"erfolg_pingpong", &StatistikObject::erfolg_pingpong, false},
        {"erfolg_vollkontakt", &StatistikObject::erfolg_vollkontakt, false},
        {"erfolg_dastehichdrauf", &StatistikObject::erfolg_dastehichdrauf, false},
        {"erfolg_vellox", &StatistikObject::erfolg_vellox, false},
        {"erfolg_flipperchef", &StatistikObject::erfolg_flipperchef, false},
        {"erfolg_flash_mervale", &StatistikObject::erfolg_flash_mervale, false},
        {"erfolg_tourist", &StatistikObject::erfolg_tourist, false},
        {"erfolg_32_bestzeit", &StatistikObject::erfolg_32_bestzeit, false},
        {"erfolg_nachhaltig_reisen", &StatistikObject::erfolg_nachhaltig_reisen, false},
        {"erfolg_59_bestzeit", &StatistikObject::erfolg_59_bestzeit, false},
        {"erfolg_ichmagquibbo", &StatistikObject::erfolg_ichmagquibbo, false},
        {"erfolg_marathon", &StatistikObject::erfolg_marathon, false},
        {"erfolg_aquator", &StatistikObject::erfolg_aquator, false},
        {"erfolg_platzanweiser", &StatistikObject::erfolg_platzanweiser, false},
        {"erfolg_mittleilungsbeduerftig", &StatistikObject::erfolg_mittleilungsbeduerftig, false},
        {"erfolg_sendungsbewusstsein", &StatistikObject::erfolg_sendungsbewusstsein, false},
        {"erfolg_spamschleuder", &StatistikObject::erfolg_spamschleuder, false},
        {"erfolg_flotter_dreier", &StatistikObject::erfolg_flotter_dreier, false},
        {"erfolg_5_gehen_auch", &StatistikObject::erfolg_5_gehen_auch, false},
        {"erfolg_10_kreiselein", &StatistikObject::erfolg_10_kreiselein, false},
        {"erfolg_ringelpietz_mit_anfassen", &StatistikObject::erfolg_ringelpietz_mit_anfassen, false},
        {"erfolg_rache", &StatistikObject::erfolg_rache, false},
        {"erfolg_erzengel", &StatistikObject::erfolg_erzengel, false},
        {"erfolg_falsch_angelegt", &StatistikObject::erfolg_falsch_angelegt, false},
        {"erfolg_riecht_nach_aerger", &StatistikObject::erfolg_riecht_nach_aerger, false},
        {"erfolg_huch_schnell", &StatistikObject::erfolg_huch_schnell, false},
        {"erfolg_da_geht_was", &StatistikObject::erfolg_da_geht_was, false},
        {"erfolg_stoer_nicht", &StatistikObject::erfolg_stoer_nicht, false},
        {"erfolg_zeitreise", &StatistikObject::erfolg_zeitreise, false},
        {"erfolg_naeher_kommen", &StatistikObject::erfolg_naeher_kommen, false},
        {"erfolg_rumgeeiert", &StatistikObject::erfolg_rumgeeiert, false},
        {"erfolg_maschine", &StatistikObject::erfolg_maschine, false},
        {"erfolg_Lass_sie_pulsieren", &StatistikObject::erfolg_Lass_sie_pulsieren, false},
        {"erfolg_pulsator", &StatistikObject::erfolg_pulsator, false},
        {"erfolg_showmaster", &StatistikObject::erfolg_showmaster, false},
        {"erfolg_mundraub", &StatistikObject::erfolg_mundraub, false},
        {"erfolg_holzhammer", &StatistikObject::erfolg_holzhammer, false},
        {"erfolg_kopf_an_wand", &StatistikObject::erfolg_kopf_an_wand, false},
        {"erfolg_hochmut_fall", &StatistikObject::erfolg_hochmut_fall, false},
        {"erfolg_arena", &StatistikObject::erfolg_arena, false},
        {"gladiator_1_bestzeit", &StatistikObject::gladiator_1_bestzeit, false},
        {"gladiator_2_bestzeit", &StatistikObject::gladiator_2_bestzeit, false},
        {"gladiator_3_bestzeit", &StatistikObject::gladiator_3_bestzeit, false},
        {"gladiator_4_bestzeit", &StatistikObject::gladiator_4_bestzeit, false},
        {"gladiator_5_bestzeit", &StatistikObject::gladiator_5_bestzeit, false},
        {"gladiator_6_bestzeit", &StatistikObject::gladiator_6_bestzeit, false},
        {"gladiator_7_bestzeit", &StatistikObject::gladiator_7_bestzeit, false},
        {"gladiator_8_bestzeit", &StatistikObject::gladiator_8_bestzeit, false},
        {"gladiator_9_bestzeit", &StatistikObject::gladiator_9_bestzeit, false},
        {"gladiator_10_bestzeit", &StatistikObject::gladiator_10_bestzeit, false},
        {"gladiator_11_bestzeit", &StatistikObject::gladiator_11_bestzeit, false},
        {"gladiator_12_bestzeit", &StatistikObject::gladiator_12_bestzeit, false},
        {"gladiator_13_bestzeit", &StatistikObject::gladiator_13_bestzeit, false},
        {"gladiator_14_bestzeit", &StatistikObject::gladiator_14_bestzeit, false},
        {"gladiator_15_bestzeit", &StatistikObject::gladiator_15_bestzeit, false},
        {"gladiator_16_bestzeit", &StatistikObject::gladiator_16_bestzeit, false},
        {"gladiator_17_bestzeit", &StatistikObject::gladiator_17_bestzeit, false},
        {"gladiator_18_bestzeit", &StatistikObject::gladiator_18_bestzeit, false},
        {"gladiator_19_bestzeit", &StatistikObject::gladiator_19_bestzeit, false},
        {"gladiator_20_bestzeit", &StatistikObject::gladiator_20_bestzeit, false},
        {"gladiator_21_bestzeit", &StatistikObject::gladiator_21_bestzeit, false},
        {"gladiator_22_bestzeit", &StatistikObject::gladiator_22_bestzeit, false},
        {"gladiator_23_bestzeit", &StatistikObject::gladiator_23_bestzeit, false},
        {"gladiator_24_bestzeit", &StatistikObject::gladiator_24_bestzeit, false},
        {"gladiator_25_bestzeit", &StatistikObject::gladiator_25_bestzeit, false},
        {"erfolg_die_glorreichen_sieben", &StatistikObject::erfolg_die_glorreichen_sieben, false},
        {"erfolg_das_dreckige_dutzend", &StatistikObject::erfolg_das_dreckige_dutzend, false},
        {"erfolg_ansturm", &StatistikObject::erfolg_ansturm, false},
        {"erfolg_koenig_der_arena", &StatistikObject::erfolg_koenig_der_arena, false},
        {"erfolgsReihenfolge", &StatistikObject::erfolgsReihenfolge, false},
    };
    return liste;
}

// Linear search for the exact name. The returned pointer leads into the static table and stays
// valid as long as the program runs.
const Feld* findeFeld(const std::string& name) {
    for (const Feld& f : felder())
        if (name == f.name) return &f;
    return nullptr;
}

// A repaired value or a skipped save is a warning; a record that can't be read
// or written is an error.
void melde(const std::string& text, platform::LogLevel level = platform::LogLevel::Warning) {
    platform::log(level, "statistics: " + text);
}

// Reads a whole number that fits an int; a float with no fraction (5.0) counts.
std::optional<int> alsInt(const nlohmann::json& v) {
    // Unsigned values come first because the library's is_number_integer() is true for them as
    // well, and reading a huge one as long long could turn it negative. 3000000000 is above the
    // int maximum of 2147483647 and gives no value.
    if (v.is_number_unsigned()) {
        auto u = v.get<unsigned long long>();
        if (u > static_cast<unsigned long long>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(u);
    }
    if (v.is_number_integer()) {
        auto i = v.get<long long>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(i);
    }
    if (v.is_number_float()) {
        double d = v.get<double>();
        // 5.0 passes and becomes 5, 5.5 fails the trunc test. The range is tested before the cast
        // because casting a double that doesn't fit an int is undefined.
        if (!std::isfinite(d) || d != std::trunc(d) || d < std::numeric_limits<int>::min() ||
            d > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(d);
    }
    // Texts, booleans, null, lists and objects end here: nothing is converted to a number.
    return std::nullopt;
}

}  // namespace

// The members are already initialised when the body runs, so the load only replaces those for
// which it finds a good value.
StatistikObject::StatistikObject() { readDatasFromDevice(); }

// With an app there are four outcomes. Nothing stored: the defaults are saved. Stored but
// unreadable: saving is turned off. Sound: the values are taken and nothing is written. Damaged:
// the old text is kept aside and the repaired record saved, or, if keeping it aside fails, saving
// is turned off.
void StatistikObject::readDatasFromDevice() {
    if (!platform::App::hasCurrent()) {
        melde("no app runtime; the record keeps its defaults");
        return;
    }
    auto& store = *platform::App::current().store;
    std::optional<std::string> text = store.get(storeName, storeKey);
    // Another game owns the store and keeps it; the store has said so.
    if (store.readOnly()) speichernAus_ = speichernAusGemeldet_ = true;
    // No text can mean a first start or a record that could not be read. They must be told apart,
    // because saving the defaults is right for the first and would overwrite the second.
    if (!text) {
        if (store.unreadable(storeName)) {
            // Something is stored that we can't read: it is not a first start.
            melde("the stored record cannot be read; it stays as it is and this run saves nothing",
                  platform::LogLevel::Error);
            // Both flags are set together: the reason has just been logged, so later saves are
            // skipped silently.
            speichernAus_ = speichernAusGemeldet_ = true;
            return;
        }
        // Writes the defaults as the first record. If the store is read-only, speichernAus_ is
        // already set and this call writes nothing.
        saveDatasOnDevice();
        return;
    }
    // Emptied so that it tells the two kinds of damage apart afterwards: it is filled when the
    // whole text was unusable and stays empty when only single values were bad.
    schaden_.clear();
    // A sound record is not written back. Flags, order or colour mode adjusted during the load
    // reach the store with the next save.
    if (setStatistiksFromJSON(*text)) return;
    const std::string grund = schaden_.empty() ? "bad values fell back to their defaults"
                                               : schaden_ + "; the record starts from its defaults";
    // Keep the damaged text where nothing overwrites it, then store the
    // repaired record so the next start reads a sound one.
    if (store.keepAside(storeName, storeKey, *text)) {
        melde("the stored record was damaged (" + grund + "); it was kept aside", platform::LogLevel::Error);
        // Only after keepAside() has succeeded, since this save replaces the damaged text under
        // its own key.
        saveDatasOnDevice();
    } else {
        melde("the stored record was damaged (" + grund +
              ") and could not be kept aside; it stays as it is and this run saves nothing",
              platform::LogLevel::Error);
        speichernAus_ = speichernAusGemeldet_ = true;
    }
}

// Takes over each good value on its own, so one bad key doesn't cost the rest of the record. False
// means that something was damaged, not that nothing was loaded; only a text that isn't a JSON
// object is refused as a whole, before any member is touched.
bool StatistikObject::setStatistiksFromJSON(const std::string& JSON_) {
    std::string fehler;
    std::set<std::string> doppelt;  // keys written twice: neither copy is trusted
    std::optional<nlohmann::json> gelesen = platform::parseGuardedJson(JSON_, fehler, platform::kMaxJsonDepth, &doppelt);
    if (!gelesen || !gelesen->is_object()) {
        // A text such as "[1,2]" parses but is no object and gets the first message; a text that
        // doesn't parse carries the parser's own reason.
        schaden_ = gelesen ? "stored JSON is not an object" : "stored text is not usable JSON: " + fehler;
        return false;
    }
    const nlohmann::json& daten = *gelesen;
    bool heil = true;
    // Logs the reason and marks the record as damaged. It assigns nothing, so the caller has to
    // continue with the next field for the default to stay.
    auto falsch = [&](const std::string& name, const std::string& warum) {
        melde("key \"" + name + "\" " + warum + "; it keeps its default");
        heil = false;
    };
    // The loop walks the table, not the JSON. A key in the text that no row names is ignored, and
    // it disappears with the next save because saving writes only the table's fields.
    for (const Feld& f : felder()) {
        // Skipped before any check, so a bad or repeated value of a current-game field doesn't
        // count as damage.
        if (f.aktuell) continue;
        auto it = daten.find(f.name);
        if (it == daten.end()) continue;  // a record from before this field: default
        const nlohmann::json& v = *it;
        const std::string name = f.name;
        if (doppelt.count(name)) { falsch(name, "occurs more than once"); continue; }
        // get_if gives null unless the variant holds exactly this kind of member pointer, so one
        // branch runs per field.
        if (auto* m = std::get_if<IntFeld>(&f.member)) {
            std::optional<int> wert = alsInt(v);
            if (!wert) { falsch(name, "is not a whole number"); continue; }
            if (name == "gladiatoren_done") {
                // This number starts at 1: 0, which the other numbers may hold, is refused here,
                // and so is 27.
                if (*wert < 1 || *wert > 26) { falsch(name, "is outside 1..26"); continue; }
            } else if (*wert < 0) {
                falsch(name, "is negative");
                continue;
            }
            // m points to the member pointer inside the variant: the inner star fetches it, and
            // ->* applies it to this object.
            this->*(*m) = *wert;
        } else if (auto* m = std::get_if<FlagFeld>(&f.member)) {
            // Numbers are refused as well, so a stored 1 doesn't count as true. The test also
            // keeps get<bool>() from throwing on a value of another type.
            if (!v.is_boolean()) { falsch(name, "is not true or false"); continue; }
            this->*(*m) = v.get<bool>();
        } else if (auto* m = std::get_if<TextFeld>(&f.member)) {
            if (!v.is_string()) { falsch(name, "is not a text"); continue; }
            std::string wert = v.get<std::string>();
            // Only this text has fixed values; another text field would accept whatever string is
            // stored.
            if (name == "lastColorMode" && wert != "light" && wert != "dark") {
                falsch(name, "is neither \"light\" nor \"dark\"");
                continue;
            }
            this->*(*m) = wert;
        } else if (auto* m = std::get_if<ListeFeld>(&f.member)) {
            if (!v.is_array()) { falsch(name, "is not a list"); continue; }
            // Collected in a local list, with the first copy of each number kept in its place. [3,
            // 3, 70, "x", 5] becomes [3, 5], with two entries counted as outside the range and one
            // as repeated.
            std::vector<int> liste;
            std::set<int> gesehen;
            size_t ausserhalb = 0, wiederholt = 0;
            for (const auto& e : v) {
                std::optional<int> n = alsInt(e);
                // The empty result is tested first, because reading *n without a value is
                // undefined.
                if (!n || *n < 0 || *n >= erfolgskatalog::kAnzahl) { ++ausserhalb; continue; }
                if (!gesehen.insert(*n).second) { ++wiederholt; continue; }
                liste.push_back(*n);
            }
            if (ausserhalb + wiederholt > 0) {
                // One line for the key, however long the list.
                melde("key \"" + name + "\" holds " + std::to_string(ausserhalb) + " entries that are not 0..69 and " +
                      std::to_string(wiederholt) + " repeated; they were dropped, the other " +
                      std::to_string(liste.size()) + " kept");
                // Unlike the other kinds of field, a damaged list keeps its good entries instead
                // of falling back to the default. It still counts as damage, so the caller keeps
                // the original text aside.
                heil = false;
            }
            this->*(*m) = std::move(liste);
        }
    }
    // Needs the flags and the order both loaded, hence after the loop. It must also run before the
    // colour check below, because an order that lists achievement 2 can still set the flag that
    // check reads.
    gleicheFlagsUndReihenfolgeAb();
    // The dark scheme can only have been stored by a colour swap, which grants
    // achievement 2. A record that says otherwise starts light, so no notice is
    // asked for before the game has built its atlases.
    if (lastColorMode == "dark" && !erfolg_darkside) {
        melde("\"dark\" is stored without achievement 2; starting with \"light\"");
        lastColorMode = "light";
    }
    // The adjustments made after the loop don't change this result: a record whose values are all
    // well formed but disagree with each other is put right in memory and still reported as sound.
    return heil;
}

// Works in two passes: the order first sets missing flags, then set flags complete the order. If
// the order is [4], flag 4 is false and flag 7 is true, flag 4 becomes true and the order ends as
// [4, 7]. Neither pass clears a flag or removes an entry.
void StatistikObject::gleicheFlagsUndReihenfolgeAb() {
    // The load has already dropped repeats and numbers outside 0..69.
    int gesetzt = 0;
    // Marks which numbers the order already holds, so the second pass needs no search through the
    // list for each achievement.
    std::vector<bool> gelistet(erfolgskatalog::kAnzahl, false);
    for (int n : erfolgsReihenfolge) {
        // The range is tested again here because writing outside the vector would be undefined.
        if (n >= 0 && n < erfolgskatalog::kAnzahl) gelistet[n] = true;
        // flagFeld() gives null when the name belongs to no flag in the table; such a number stays
        // in the order and sets nothing.
        bool* flag = flagFeld(erfolgskatalog::flagName(n));
        if (flag && !*flag) {
            *flag = true;
            ++gesetzt;
        }
    }
    if (gesetzt > 0)
        melde("the earned order lists " + std::to_string(gesetzt) +
              " achievements whose flag was false; their flags are set, so none is earned twice");
    // A flag that is set but missing from the order could never be earned
    // again, so the count would stay short for good: append it.
    std::string angehaengt;
    int anzahl = 0;
    // Counts upwards, so appended achievements stand in the order of their numbers, after those
    // whose place was stored.
    for (int n = 0; n < erfolgskatalog::kAnzahl; ++n) {
        const bool* flag = flagFeld(erfolgskatalog::flagName(n));
        if (!flag || !*flag || gelistet[n]) continue;
        erfolgsReihenfolge.push_back(n);
        // The count before the increment decides on the separator: the first number gets none,
        // later ones get a comma, as in "7, 12".
        angehaengt += (anzahl++ ? ", " : "") + std::to_string(n);
    }
    if (anzahl > 0)
        melde("held achievements missing from the earned order were appended (" + std::to_string(anzahl) +
              "): " + angehaengt);
}

std::string StatistikObject::getJASONString() const {
    // The ordered variant keeps the keys as they are inserted, so the text follows the table; the
    // library's plain json would sort them by name.
    nlohmann::ordered_json daten = nlohmann::ordered_json::object();
    // No field is skipped here, so the current-game values are written too, although the load
    // passes over them.
    for (const Feld& f : felder()) {
        // The generic lambda is compiled for each of the four kinds of member pointer, so number,
        // flag, text and list each become the matching JSON type without a branch of their own.
        std::visit([&](auto m) { daten[f.name] = this->*m; }, f.member);
    }
    return daten.dump();
}

void StatistikObject::saveDatasOnDevice() {
    if (!platform::App::hasCurrent()) {
        melde("no app runtime; the record is not saved");
        return;
    }
    // Tested before the store is touched: with saving off, the stored text has to survive every
    // later call in this run.
    if (speichernAus_) {
        // The load sets both flags together when the reason is already logged. This message is for
        // the case where it isn't, and the next line keeps it from repeating.
        if (!speichernAusGemeldet_) melde("saving is off for this run; the stored record stays as it is");
        speichernAusGemeldet_ = true;
        return;
    }
    auto& store = *platform::App::current().store;
    store.excludeFromBackup = true;
    // One write of the whole text: the store replaces the old record only once
    // the new one is complete, so a failed write leaves the previous record.
    if (!store.set(storeName, storeKey, getJASONString()))
        melde("saving failed; the previous record stays stored", platform::LogLevel::Error);
}

// Zeroes these five counters only. Other fields marked as current-game values, such as
// pingpong_counter, rache_counter and waberKreise, keep what they hold, the totals are untouched,
// and nothing is saved.
void StatistikObject::resetAktuelleSpielstatistik() {
    spielzeit_aktuell = 0;
    anzahl_kollisionen_aktuell = 0;
    anzahl_rache_aktuell = 0;
    weg_aktuell = 0;
    anzahl_ziel_touches_aktuell = 0;
}

// Appends a number only if it isn't listed yet, so the list keeps the order of first calls and has
// no repeats. It neither sets the achievement's flag nor saves; if a listed number is stored
// without its flag, the next load sets it.
void StatistikObject::speichereReihenfolge(int erfolgsnummer) {
    if (std::find(erfolgsReihenfolge.begin(), erfolgsReihenfolge.end(), erfolgsnummer) == erfolgsReihenfolge.end())
        erfolgsReihenfolge.push_back(erfolgsnummer);
}

// Logs directly instead of through melde(), so these lines lack the "statistics: " prefix and
// aren't raised as warnings.
void StatistikObject::traceStatistiks() const {
    platform::log("spielzeit_aktuell: " + std::to_string(spielzeit_aktuell));
    platform::log("anzahl_kollisionen_aktuell: " + std::to_string(anzahl_kollisionen_aktuell));
    platform::log("weg_aktuell: " + std::to_string(weg_aktuell));
    platform::log("weg_gesamt: " + std::to_string(weg_gesamt));
    platform::log("anzahl_ziel_touches_aktuell: " + std::to_string(anzahl_ziel_touches_aktuell));
}

// Gives the address of the member itself, so a write through it changes the record at once,
// without the range checks of the load and without saving. Null means an unknown name or a field
// of another kind: "gladiatoren_done" gives an address, "lastColorMode" gives null. The pointer is
// valid only as long as this object lives.
int* StatistikObject::intFeld(const std::string& name) {
    const Feld* f = findeFeld(name);
    if (!f) return nullptr;
    auto* m = std::get_if<IntFeld>(&f->member);
    return m ? &(this->*(*m)) : nullptr;
}

const int* StatistikObject::intFeld(const std::string& name) const {
    // The cast only lets both versions share one lookup, which changes nothing itself; the result
    // is const again for the caller.
    return const_cast<StatistikObject*>(this)->intFeld(name);
}

// The same lookup for flags, with null for an unknown name or a field that is no flag.
// gleicheFlagsUndReihenfolgeAb() relies on that null to skip achievements without a flag, so
// callers have to test the result before using it.
bool* StatistikObject::flagFeld(const std::string& name) {
    const Feld* f = findeFeld(name);
    if (!f) return nullptr;
    auto* m = std::get_if<FlagFeld>(&f->member);
    return m ? &(this->*(*m)) : nullptr;
}

const bool* StatistikObject::flagFeld(const std::string& name) const {
    // As with intFeld(), the shared lookup doesn't modify the object, and the caller gets read
    // access only.
    return const_cast<StatistikObject*>(this)->flagFeld(name);
}
