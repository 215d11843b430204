/*
 * Turns the counters and times in STATS into earned achievements and their on-screen messages. A
 * check method picks an achievement number from a counter, asks whether its flag is set, and hands
 * a first success to erteileErfolg, which stores flag, best time and order before it announces.
 * Repeats bypass erteileErfolg and show a message at most, some after updating the best time.
 * Several checks compare for equality, so they have to run at each step of their counter. With
 * STATS null nothing is awarded.
 */
#include <memory>

#include "Arena.h"
#include "ErfolgsKatalog.h"
#include "GameStage.h"
#include "platform/App.h"
#include "platform/Log.h"

namespace kat = erfolgskatalog;

namespace {

platform::Juggler& juggler() { return platform::App::current().juggler; }

// The flag of an achievement number; never null for 0 to 69.
bool* flagVon(StatistikObject& s, int nummer) { return s.flagFeld(kat::flagName(nummer)); }

// A number without a flag counts as not earned, so the caller goes on to erteileErfolg, which logs
// it and stops.
bool hat(StatistikObject& s, int nummer) {
    const bool* f = flagVon(s, nummer);
    return f && *f;
}

int* bestzeitVon(StatistikObject& s, int nummer) { return s.intFeld(kat::bestzeitName(nummer)); }

// A repeat that may set a new best: with `auchGleich` an equal time counts as
// one. True when the play time became the new best.
bool neueBestzeit(StatistikObject& s, int nummer, bool auchGleich) {
    int* best = bestzeitVon(s, nummer);
    if (!best) return false;
    const int zeit = s.spielzeit_aktuell;
    // With a best of 40, a time of 39 is stored either way; a time of 40 returns true only with
    // `auchGleich`, and 41 leaves the field alone.
    if (zeit < *best || (auchGleich && zeit == *best)) {
        *best = zeit;
        return true;
    }
    return false;
}

}  // namespace

// Expects that the flag is still unset, which the callers test first: a second call would
// overwrite the best time even with a slower one and pass the number to speichereReihenfolge
// again.
void GameStage::erteileErfolg(int nummer) {
    if (!STATS) return;
    bool* flag = flagVon(*STATS, nummer);
    if (!flag) {
        platform::logError("erteileErfolg: no achievement " + std::to_string(nummer));
        return;
    }
    *flag = true;
    if (kat::hatBestzeit(nummer)) {
        if (int* best = bestzeitVon(*STATS, nummer)) *best = STATS->spielzeit_aktuell;
    }
    STATS->speichereReihenfolge(nummer);
    const bool galerie = kat::galerieAuffrischen(nummer);
    if (galerie && !kat::galerieNachMeldung(nummer)) galerieRefreshCheck();
    const double verzoegerung = kat::meldungsVerzoegerung(nummer);
    if (verzoegerung <= 0) {
        createErfolgsMeldung(nummer);
    } else {
        // The stage may be gone before the delay ends; the weak pointer neither keeps it alive nor
        // lets the call reach a freed object.
        std::weak_ptr<GameStage> weak = weakSelf();
        juggler().delayedCall(verzoegerung, [weak, nummer] {
            if (auto gs = weak.lock()) gs->createErfolgsMeldung(nummer);
        });
    }
    if (galerie && kat::galerieNachMeldung(nummer)) galerieRefreshCheck();
}

bool GameStage::checkZeitPlakette(unsigned int erfolgsIndex) {
    switch (erfolgsIndex) {
        case 7: case 8: case 9: case 10: case 11: case 12: case 22: case 32: case 59: case 70:
            return true;
        default:
            return false;
    }
}

void GameStage::checkSammelErfolge() {
    if (arena || !STATS) return;
    int nummer = -1;
    switch (checkSlaves) {
        case 5: nummer = 7; break;
        case 15: nummer = 8; break;
        case 30: nummer = 9; break;
        case 50: nummer = 10; break;
        case 100: nummer = 11; break;
        default: return;
    }
    if (!hat(*STATS, nummer)) {
        erteileErfolg(nummer);
    } else if (nummer == 11) {
        neueBestzeit(*STATS, nummer, true);
        createErfolgsMeldung(nummer);
    } else if (neueBestzeit(*STATS, nummer, true)) {
        // Reached on a new or equal best: at 30 with a best of 50, a time of 45 stores 45 and
        // shows the message for 9, while a time of 60 falls through to the stream variant.
        createErfolgsMeldung(nummer);
    } else {
        createErfolgsMeldungStream(nummer);
    }
}

void GameStage::checkGruppenSammeln() {
    // while an arena exists the window stays as it is
    if (arena || !STATS) return;
    // Counts what was gained since the last call: from 12 to 19 gives 7 and number 41. After
    // checkSlaves was reset the difference can be negative, which awards nothing and only moves
    // the baseline.
    const int gewonnen = checkSlaves - lastSlaveCount;
    lastSlaveCount = checkSlaves;
    int nummer = -1;
    if (gewonnen >= 20) nummer = 43;
    else if (gewonnen >= 10) nummer = 42;
    else if (gewonnen >= 5) nummer = 41;
    else if (gewonnen >= 3) nummer = 40;
    if (nummer >= 0) {
        if (!hat(*STATS, nummer)) erteileErfolg(nummer);
        else createErfolgsMeldungStream(nummer);
    }
    gruppenSammelDelay = false;
}

void GameStage::checkKollisonenErfolge() {
    // Goes by spielModus, not by `arena`: gotoGameSection sets the mode two seconds before
    // showArena can create the object.
    if (spielModus == "arena" || !STATS) return;
    int nummer = -1;
    switch (STATS->pingpong_counter) {
        case 5: nummer = 27; break;
        case 10: nummer = 28; break;
        case 20: nummer = 29; break;
        case 40: nummer = 30; break;
        case 80: nummer = 31; break;
        case 100: nummer = 64; break;
        default: return;
    }
    if (!hat(*STATS, nummer)) erteileErfolg(nummer);
    else if (nummer == 64) createErfolgsMeldung(nummer);
    else createErfolgsMeldungStream(nummer);
}

void GameStage::checkRacheErfolge() {
    if (arena || !STATS) return;
    int nummer = -1;
    switch (STATS->rache_counter) {
        case 5: nummer = 44; break;
        case 10: nummer = 45; break;
        case 20: nummer = 46; break;
        case 40: nummer = 47; break;
        default: return;
    }
    if (!hat(*STATS, nummer)) erteileErfolg(nummer);
    else createErfolgsMeldungStream(nummer);
}

void GameStage::checkVerlorenErfolge(unsigned int verloren) {
    if (arena || !STATS) return;
    int nummer = -1;
    // Tested from the top down, so one call awards a single rank: 25 gives 62, and 60 and 61 are
    // not made up for.
    if (verloren >= 30) nummer = 63;
    else if (verloren >= 20) nummer = 62;
    else if (verloren >= 10) nummer = 61;
    else if (verloren >= 5) nummer = 60;
    else return;
    if (!hat(*STATS, nummer)) erteileErfolg(nummer);
    else createErfolgsMeldungStream(nummer);
}

void GameStage::checkWaberErfolge() {
    if (arena || !STATS) return;
    int nummer = -1;
    int schwelle = STATS->waberKreise;
    switch (schwelle) {
        case 5: nummer = 56; break;
        case 10: nummer = 57; break;
        case 20: nummer = 58; break;
        default: return;
    }
    if (!hat(*STATS, nummer)) {
        // The maximum is set here too, otherwise the next call at the same count would find the
        // flag set and report the threshold a second time.
        STATS->waberKreiseMax = schwelle;
        erteileErfolg(nummer);
    } else if (STATS->waberKreiseMax < schwelle) {
        // each threshold once per run, and none after a higher one
        STATS->waberKreiseMax = schwelle;
        createErfolgsMeldungStream(nummer);
    }
}

void GameStage::checkLevelEndeErfolge() {
    if (!STATS) return;
    StatistikObject& s = *STATS;
    if (s.anzahl_kollisionen_aktuell == 0) {
        if (!s.erfolg_borrimund) {
            erteileErfolg(22);
        } else {
            neueBestzeit(s, 22, true);
            createErfolgsMeldung(22);
        }
    }
    if (checkSlaves >= s.anzahl_ziel_touches_aktuell / 1.5) {
        // full every time, entered in the earned order only the first time
        if (!s.erfolg_maschine) erteileErfolg(55);
        else createErfolgsMeldung(55);
        // Zeroed so that backToHome, which wants checkSlaves > 0, does not also grant 54 for the
        // same level.
        checkSlaves = 0;
    }
    if (!s.erfolg_chefssache) {
        erteileErfolg(12);
    } else {
        neueBestzeit(s, 12, true);
        createErfolgsMeldung(12);
    }
}

void GameStage::checkSharings() {
    if (!STATS) return;
    // Three separate tests, so a count of 20 catches up in one call on all that are still open.
    if (!STATS->erfolg_mittleilungsbeduerftig && STATS->anzahl_sharings >= 5) erteileErfolg(37);
    if (!STATS->erfolg_sendungsbewusstsein && STATS->anzahl_sharings >= 10) erteileErfolg(38);
    if (!STATS->erfolg_spamschleuder && STATS->anzahl_sharings >= 20) erteileErfolg(39);
}

void GameStage::pruefeAufErfolgOberchecker() {
    if (!STATS) return;
    const StatistikObject& s = *STATS;
    // im_tutorial_gewesen bars number 17, and createTutorial sets it; checkReihenfolgeErfolge
    // accepts an order without 17.
    if (s.erfolg_oberchecker_assimilate_large && s.erfolg_oberchecker_assimilate_little &&
        s.erfolg_oberchecker_move && s.erfolg_pausemenu && !s.erfolg_oberchecker && !s.im_tutorial_gewesen) {
        erteileErfolg(17);
    }
}

void GameStage::checkReihenfolgeErfolge() {
    if (!STATS) return;
    StatistikObject& s = *STATS;
    // Measured anew at each test, because an award just made may have lengthened the list through
    // speichereReihenfolge.
    auto laenge = [&s] { return s.erfolgsReihenfolge.size(); };
    if (!s.erfolg_praktikant && laenge() >= 10) erteileErfolg(18);
    if (!s.erfolg_kniffelig && laenge() >= 20) erteileErfolg(19);
    if (!s.erfolg_es_laeuft_rund && laenge() >= 40) erteileErfolg(20);
    if (!s.erfolg_majestaet) {
        const size_t n = laenge();
        // Of the numbers 0 to 69 only 21 itself is still open, which leaves 69. Missing 17 as well
        // leaves 68, and missing 15, 16 and 17 leaves 66; the flag tests tie the shorter lengths
        // to exactly those gaps.
        const bool alleAnderen = n == 69;
        const bool ohne17 = n == 68 && !s.erfolg_oberchecker;
        const bool ohne15bis17 = n == 66 && !s.erfolg_naturtalent && !s.erfolg_nachhilfe && !s.erfolg_oberchecker;
        if (alleAnderen || ohne17 || ohne15bis17) erteileErfolg(21);
    }
}

void GameStage::checkGladiatorenErfolge() {
    if (!STATS) return;
    const int done = STATS->gladiatoren_done;
    if (done == 26 && !STATS->erfolg_koenig_der_arena) erteileErfolg(69);
    if (done == 21 && !STATS->erfolg_ansturm) erteileErfolg(68);
    if (done == 13 && !STATS->erfolg_das_dreckige_dutzend) erteileErfolg(67);
    if (done == 8 && !STATS->erfolg_die_glorreichen_sieben) erteileErfolg(66);
}

void GameStage::checkTouchErfolge() {
    if (!STATS) return;
    const int n = STATS->anzahl_ziel_touches_gesamt;
    if (n == 1000 && !STATS->erfolg_tausendmal) erteileErfolg(23);
    if (n == 2000 && !STATS->erfolg_naeher_kommen) erteileErfolg(24);
    if (n == 5000 && !STATS->erfolg_platzanweiser) erteileErfolg(36);
    if (n == 10000 && !STATS->erfolg_ichmagquibbo) erteileErfolg(35);
}

void GameStage::checkWegErfolge() {
    if (!STATS) return;
    const bool imAbschnitt = arena ? arena->fight : (spielModus == "spielen" || spielModus == "erfolge");
    if (!imAbschnitt) return;
    // Unlike the touch totals, a limit passed while the check was blocked still counts at the next
    // permitted call.
    if (!STATS->erfolg_marathon && STATS->weg_gesamt >= 42195) erteileErfolg(33);
    if (!STATS->erfolg_aquator && STATS->weg_gesamt >= 40075017) erteileErfolg(34);
}
