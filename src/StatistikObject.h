#pragma once
#include <climits>
#include <string>
#include <vector>

// Adds to a counter of the record without passing INT_MAX (or INT_MIN): a total
// that has reached the top stays there instead of wrapping to a negative number.
inline void zaehleHoch(int& feld, int um = 1) {
    int summe = 0;
    feld = __builtin_add_overflow(feld, um, &summe) ? (um > 0 ? INT_MAX : INT_MIN) : summe;
}

// The game's one record of statistics, achievement flags, best times, the
// earned order and the two settings. Every field is public; other classes read
// and write them directly. The record restores itself in its constructor from
// the local store "statistics" (key "statistics") and saves itself on request.
class StatistikObject {
public:
    StatistikObject();

    // --- values of the current game (saved, never restored) ---
    int spielzeit_aktuell = 0;
    int anzahl_kollisionen_aktuell = 0;
    int anzahl_rache_aktuell = 0;
    int weg_aktuell = 0;
    int anzahl_ziel_touches_aktuell = 0;
    int pingpong_counter = 0;
    int rache_counter = 0;
    int waberKreise = 0;
    int waberKreiseMax = 0;
    bool linksOben = false;
    bool linksUnten = false;
    bool rechtsOben = false;
    bool rechtsUnten = false;

    // --- settings, totals, flags and best times (restored) ---
    bool sound_on = false;  // true: the player muted the sound
    int spielzeit_gesamt = 0;
    int anzahl_kollisionen_gesamt = 0;
    int anzahl_rache_gesamt = 0;
    int weg_gesamt = 0;
    int anzahl_ziel_touches_gesamt = 0;
    int anzahl_sharings = 0;
    int tutorial_seen = 0;
    int gladiatoren_done = 1;
    std::string lastColorMode = "light";
    bool erfolg_gekauft = false;
    bool erfolg_pausemenu = false;
    bool erfolg_darkside = false;
    bool erfolg_reihenfolge = false;
    bool erfolg_pfadfinder = false;
    bool erfolg_gelehrter = false;
    bool erfolg_doppelt_besser = false;
    bool erfolg_lernresistent = false;
    bool erfolg_assimiliert_5 = false;
    int erfolg_7_bestzeit = 0;
    bool erfolg_assimiliert_15 = false;
    int erfolg_8_bestzeit = 0;
    bool erfolg_assimiliert_30 = false;
    int erfolg_9_bestzeit = 0;
    bool erfolg_assimiliert_50 = false;
    int erfolg_10_bestzeit = 0;
    bool erfolg_assimiliert_100 = false;
    int erfolg_11_bestzeit = 0;
    bool erfolg_chefssache = false;
    int erfolg_12_bestzeit = 0;
    bool erfolg_galerist = false;
    bool erfolg_kurator = false;
    int erfolg_kurator_counter = 0;
    bool erfolg_falsch_sein = false;
    bool erfolg_naturtalent = false;
    bool erfolg_nachhilfe = false;
    bool erfolg_oberchecker = false;
    bool erfolg_oberchecker_move = false;
    bool erfolg_oberchecker_assimilate_little = false;
    bool erfolg_oberchecker_assimilate_large = false;
    bool im_tutorial_gewesen = false;
    bool erfolg_praktikant = false;
    bool erfolg_kniffelig = false;
    bool erfolg_es_laeuft_rund = false;
    bool erfolg_majestaet = false;
    bool erfolg_borrimund = false;
    int erfolg_22_bestzeit = 0;
    bool erfolg_tausendmal = false;
    bool erfolg_total_mager = false;
    int erfolg_24_bestzeit = 0;
    bool erfolg_frieden = false;
    bool erfolg_tessaron = false;
    bool erfolg_pingpong = false;
    bool erfolg_vollkontakt = false;
    bool erfolg_dastehichdrauf = false;
    bool erfolg_vellox = false;
    bool erfolg_flipperchef = false;
    bool erfolg_flash_mervale = false;
    bool erfolg_tourist = false;
    int erfolg_32_bestzeit = 0;
    bool erfolg_nachhaltig_reisen = false;
    int erfolg_59_bestzeit = 0;
    bool erfolg_ichmagquibbo = false;
    bool erfolg_marathon = false;
    bool erfolg_aquator = false;
    bool erfolg_platzanweiser = false;
    bool erfolg_mittleilungsbeduerftig = false;
    bool erfolg_sendungsbewusstsein = false;
    bool erfolg_spamschleuder = false;
    bool erfolg_flotter_dreier = false;
    bool erfolg_5_gehen_auch = false;
    bool erfolg_10_kreiselein = false;
    bool erfolg_ringelpietz_mit_anfassen = false;
    bool erfolg_rache = false;
    bool erfolg_erzengel = false;
    bool erfolg_falsch_angelegt = false;
    bool erfolg_riecht_nach_aerger = false;
    bool erfolg_huch_schnell = false;
    bool erfolg_da_geht_was = false;
    bool erfolg_stoer_nicht = false;
    bool erfolg_zeitreise = false;
    bool erfolg_naeher_kommen = false;
    bool erfolg_rumgeeiert = false;
    bool erfolg_maschine = false;
    bool erfolg_Lass_sie_pulsieren = false;
    bool erfolg_pulsator = false;
    bool erfolg_showmaster = false;
    bool erfolg_mundraub = false;
    bool erfolg_holzhammer = false;
    bool erfolg_kopf_an_wand = false;
    bool erfolg_hochmut_fall = false;
    bool erfolg_arena = false;
    int gladiator_1_bestzeit = 0;
    int gladiator_2_bestzeit = 0;
    int gladiator_3_bestzeit = 0;
    int gladiator_4_bestzeit = 0;
    int gladiator_5_bestzeit = 0;
    int gladiator_6_bestzeit = 0;
    int gladiator_7_bestzeit = 0;
    int gladiator_8_bestzeit = 0;
    int gladiator_9_bestzeit = 0;
    int gladiator_10_bestzeit = 0;
    int gladiator_11_bestzeit = 0;
    int gladiator_12_bestzeit = 0;
    int gladiator_13_bestzeit = 0;
    int gladiator_14_bestzeit = 0;
    int gladiator_15_bestzeit = 0;
    int gladiator_16_bestzeit = 0;
    int gladiator_17_bestzeit = 0;
    int gladiator_18_bestzeit = 0;
    int gladiator_19_bestzeit = 0;
    int gladiator_20_bestzeit = 0;
    int gladiator_21_bestzeit = 0;
    int gladiator_22_bestzeit = 0;
    int gladiator_23_bestzeit = 0;
    int gladiator_24_bestzeit = 0;
    int gladiator_25_bestzeit = 0;
    bool erfolg_die_glorreichen_sieben = false;
    bool erfolg_das_dreckige_dutzend = false;
    bool erfolg_ansturm = false;
    bool erfolg_koenig_der_arena = false;
    std::vector<int> erfolgsReihenfolge;

    // Restores the record from the store; writes the defaults when nothing is
    // stored. A damaged text is kept aside and logged; each bad key keeps its
    // default. Afterwards flags and earned order agree: every number of the
    // order has its flag set, and every set flag missing from the order is
    // appended to it in number order. A store that can't
    // be read, or a damaged text that could not be kept aside, turns saving off for
    // this run so nothing is written over it. Only the constructor calls it.
    void readDatasFromDevice();
    // Writes the whole record as one JSON text in a single store write (nothing
    // while saving is off, see readDatasFromDevice).
    void saveDatasOnDevice();
    // Zeroes spielzeit_aktuell, anzahl_kollisionen_aktuell, anzahl_rache_aktuell,
    // weg_aktuell and anzahl_ziel_touches_aktuell, nothing else.
    void resetAktuelleSpielstatistik();
    // Clears the four corner flags of the play clock's zone sampling.
    void clearEcken() { linksOben = linksUnten = rechtsOben = rechtsUnten = false; }
    // Appends an achievement number to the earned order unless it is already
    // there (no save).
    void speichereReihenfolge(int erfolgsnummer);
    // Writes a few current-game counters to the trace log.
    void traceStatistiks() const;

    // Access by composed name, e.g. "erfolg_" + n + "_bestzeit" or
    // "gladiator_" + n + "_bestzeit". nullptr for an unknown name or a field of another type.
    int* intFeld(const std::string& name);
    const int* intFeld(const std::string& name) const;
    bool* flagFeld(const std::string& name);
    const bool* flagFeld(const std::string& name) const;

    // The JSON object of the whole record (all fields), as text.
    std::string getJASONString() const;

    static constexpr const char* storeName = "statistics";
    static constexpr const char* storeKey = "statistics";

private:
    // Restores every field but the current-game values from the JSON text.
    // Returns false when the text is damaged in any way (the good keys are
    // still taken).
    bool setStatistiksFromJSON(const std::string& JSON_);
    // Every number of the earned order gets its flag set, so no achievement in
    // the order can be granted (and appended) again; every set flag whose
    // number is missing is appended after the stored order, lowest first.
    void gleicheFlagsUndReihenfolgeAb();

    bool speichernAus_ = false;          // the stored record must not be overwritten this run
    bool speichernAusGemeldet_ = false;
    std::string schaden_;                // why the stored text as a whole was unusable
};
