/*
 * Answers questions about achievements by their number: flag name, delay, best-time key and
 * several yes-or-no rules. The number is the row's position in a constant table, and the rules
 * below it are lists of the same numbers, so table and lists have to change together. Nothing here
 * keeps state; the functions can be called in any order.
 */
#include "ErfolgsKatalog.h"

#include <array>

namespace erfolgskatalog {

namespace {

// The flag points to a string literal, which lives as long as the program, so callers never free
// it.
struct Eintrag {
    const char* flag;
    double verzoegerung;
};

// Row order is the numbering, counted from 0: row 15 is erfolg_naturtalent with a delay of 0.5. A
// row inserted in the middle would shift all later numbers and make the lists below point at other
// achievements. kAnzahl must match the rows: too many do not compile, and too few leave null flags
// at the end.
constexpr std::array<Eintrag, kAnzahl> kKatalog{{
    {"erfolg_gekauft", 0.5},
    {"erfolg_pausemenu", 1},
    {"erfolg_darkside", 0},
    {"erfolg_reihenfolge", 0},
    {"erfolg_pfadfinder", 0},
    {"erfolg_gelehrter", 1},
    {"erfolg_galerist", 0},
    {"erfolg_assimiliert_5", 0},
    {"erfolg_assimiliert_15", 0},
    {"erfolg_assimiliert_30", 0},
    {"erfolg_assimiliert_50", 0},
    {"erfolg_assimiliert_100", 0},
    {"erfolg_chefssache", 0},
    {"erfolg_kurator", 0},
    {"erfolg_falsch_sein", 0},
    {"erfolg_naturtalent", 0.5},
    {"erfolg_nachhilfe", 0},
    {"erfolg_oberchecker", 0},
    {"erfolg_praktikant", 0},
    {"erfolg_kniffelig", 0},
    {"erfolg_es_laeuft_rund", 0},
    {"erfolg_majestaet", 0},
    {"erfolg_borrimund", 0},
    {"erfolg_tausendmal", 1},
    {"erfolg_naeher_kommen", 1},
    {"erfolg_frieden", 0},
    {"erfolg_tessaron", 0},
    {"erfolg_pingpong", 0},
    {"erfolg_vollkontakt", 0},
    {"erfolg_dastehichdrauf", 0},
    {"erfolg_flipperchef", 0},
    {"erfolg_vellox", 0},
    {"erfolg_tourist", 0},
    {"erfolg_marathon", 1},
    {"erfolg_aquator", 1},
    {"erfolg_ichmagquibbo", 1},
    {"erfolg_platzanweiser", 1},
    {"erfolg_mittleilungsbeduerftig", 1},
    {"erfolg_sendungsbewusstsein", 1},
    {"erfolg_spamschleuder", 1},
    {"erfolg_flotter_dreier", 0},
    {"erfolg_5_gehen_auch", 0},
    {"erfolg_10_kreiselein", 0},
    {"erfolg_ringelpietz_mit_anfassen", 0},
    {"erfolg_rache", 0},
    {"erfolg_erzengel", 0},
    {"erfolg_falsch_angelegt", 0},
    {"erfolg_riecht_nach_aerger", 0},
    {"erfolg_huch_schnell", 1},
    {"erfolg_da_geht_was", 1},
    {"erfolg_stoer_nicht", 1},
    {"erfolg_zeitreise", 1},
    {"erfolg_doppelt_besser", 0},
    {"erfolg_lernresistent", 0},
    {"erfolg_rumgeeiert", 0},
    {"erfolg_maschine", 0},
    {"erfolg_Lass_sie_pulsieren", 0},
    {"erfolg_pulsator", 0},
    {"erfolg_showmaster", 0},
    {"erfolg_nachhaltig_reisen", 0},
    {"erfolg_mundraub", 1},
    {"erfolg_holzhammer", 1},
    {"erfolg_kopf_an_wand", 1},
    {"erfolg_hochmut_fall", 1},
    {"erfolg_flash_mervale", 0},
    {"erfolg_arena", 0.5},
    {"erfolg_die_glorreichen_sieben", 0},
    {"erfolg_das_dreckige_dutzend", 0},
    {"erfolg_ansturm", 0},
    {"erfolg_koenig_der_arena", 0},
}};

bool gueltig(int n) { return n >= 0 && n < kAnzahl; }

}  // namespace

// An unknown number gives an empty string, not null, so the result can go straight into a
// std::string.
const char* flagName(int nummer) { return gueltig(nummer) ? kKatalog[nummer].flag : ""; }

double meldungsVerzoegerung(int nummer) { return gueltig(nummer) ? kKatalog[nummer].verzoegerung : 0; }

bool galerieAuffrischen(int nummer) {
    switch (nummer) {
        case 1: case 2: case 6: case 13: case 17: case 18: case 19: case 20: case 21: case 23: case 24:
        case 33: case 34: case 35: case 36: case 37: case 38: case 39: case 48: case 49: case 50: case 51:
            return true;
        default:
            return false;
    }
}

// Both numbers are also in the list of galerieAuffrischen, so that function returns true for them
// as well.
bool galerieNachMeldung(int nummer) { return nummer == 2 || nummer == 17; }

// The range 7 to 12 runs from erfolg_assimiliert_5 to erfolg_chefssache.
bool hatBestzeit(int nummer) {
    return (nummer >= 7 && nummer <= 12) || nummer == 22 || nummer == 32 || nummer == 59;
}

// The key is built from the number, not the flag: 7 gives "erfolg_7_bestzeit". It does not ask
// hatBestzeit, so callers check that first, and renumbering would change the keys.
std::string bestzeitName(int nummer) { return "erfolg_" + std::to_string(nummer) + "_bestzeit"; }

bool laesstWeltLaufen(int nummer) {
    switch (nummer) {
        case 11: case 12: case 14: case 22: case 54: case 55: case 70:
            return true;
        default:
            return false;
    }
}

}  // namespace erfolgskatalog
