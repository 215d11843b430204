#include <memory>

#include "Arena.h"
#include "GameStage.h"
#include "gladiators/Gladiator.h"
#include "platform/App.h"

namespace {

platform::App& app() { return platform::App::current(); }

// The four corner zones begin beyond this distance from the world's centre.
constexpr double kEckZone = 1800;

// A timed achievement whose best only a strictly shorter time beats (the corner tours).
void pruefeTour(GameStage& gs, bool& flag, int& bestzeit, int nummer) {
    const int zeit = gs.STATS->spielzeit_aktuell;
    if (!flag) {
        gs.erteileErfolg(nummer);
    } else if (zeit < bestzeit) {
        bestzeit = zeit;
        gs.createErfolgsMeldung(nummer);
    } else {
        gs.createErfolgsMeldungStream(nummer);
    }
}

// Time without a held circle and without a bounce: first a full notice, later a small one.
void pruefeFrieden(GameStage& gs, bool& flag, int nummer) {
    if (!flag) gs.erteileErfolg(nummer);
    else gs.createErfolgsMeldungStream(nummer);
}

// The clock is one endless 1 s delayed call; it holds the root weakly.
platform::DelayedCallPtr neueSekundenUhr(GameStage& gs) {
    std::weak_ptr<GameStage> weak = gs.weakSelf();
    return app().juggler.delayedCall(1, [weak] {
        if (auto g = weak.lock()) g->sekundenTick();
    }, 0);
}

}  // namespace

void GameStage::startZeitmessung() {
    if (sekundenCounter) sekundenCounter->cancel();
    sekundenCounter.reset();
    if (STATS) STATS->spielzeit_aktuell = 0;
    // A run or fight built while a full notice or the pause menu holds the
    // game only starts from 0: the close of the last notice, or of the menu,
    // starts the clock.
    const bool unterMeldung = erfolgsMeldungOnScreen || erfolgsMeldung != nullptr;
    if (unterMeldung || pauseMenu) return;
    sekundenCounter = neueSekundenUhr(*this);
}

void GameStage::pauseZeitmessung() {
    // Going to the background remembers whether a clock was running, so the
    // return starts only a clock that this stopped.
    if (platform::App::hasCurrent() && !app().isActive() && !zeitmessungImHintergrund) {
        zeitmessungImHintergrund = true;
        zeitmessungLiefVorHintergrund = sekundenCounter != nullptr;
    }
    if (!sekundenCounter) return;
    sekundenCounter->cancel();
    sekundenCounter.reset();
}

void GameStage::resumeZeitmessung() {
    if (zeitmessungImHintergrund && platform::App::hasCurrent() && app().isActive()) {
        // back from the background: time in the pause menu, under a notice or
        // at home was not play time before and is not now
        zeitmessungImHintergrund = false;
        if (!zeitmessungLiefVorHintergrund) return;
    }
    const bool imSpiel = spielModus == "spielen" || (spielModus == "arena" && !gameOver);
    if (!imSpiel) return;
    if (arena && !arena->fight) return;
    if (sekundenCounter) sekundenCounter->cancel();
    sekundenCounter = neueSekundenUhr(*this);
}

void GameStage::sekundenTick() {
    if (!STATS) return;
    StatistikObject& s = *STATS;
    zaehleHoch(s.spielzeit_aktuell);
    zaehleHoch(s.spielzeit_gesamt);

    // total play time
    if (!s.erfolg_huch_schnell && s.spielzeit_gesamt >= 3600) erteileErfolg(48);
    if (!s.erfolg_da_geht_was && s.spielzeit_gesamt >= 7200) erteileErfolg(49);
    if (!s.erfolg_stoer_nicht && s.spielzeit_gesamt >= 10800) erteileErfolg(50);
    if (!s.erfolg_zeitreise && s.spielzeit_gesamt >= 14200) erteileErfolg(51);

    // peace: nothing held, nothing bumped
    if (checkSlaves == 0 && s.anzahl_kollisionen_aktuell == 0) {
        if (s.spielzeit_aktuell == 60) pruefeFrieden(*this, s.erfolg_frieden, 25);
        if (s.spielzeit_aktuell == 300) pruefeFrieden(*this, s.erfolg_tessaron, 26);
    }

    // corner zones of the world
    if (aktiveKreis) {
        const double x = aktiveKreis->x;
        const double y = aktiveKreis->y;
        if (x < -kEckZone && y < -kEckZone) s.linksOben = true;
        if (x < -kEckZone && y > kEckZone) s.linksUnten = true;
        if (x > kEckZone && y < -kEckZone) s.rechtsOben = true;
        if (x > kEckZone && y > kEckZone) s.rechtsUnten = true;
    }
    if (s.linksOben && s.linksUnten && s.rechtsOben && s.rechtsUnten) {
        s.linksOben = s.linksUnten = s.rechtsOben = s.rechtsUnten = false;
        pruefeTour(*this, s.erfolg_tourist, s.erfolg_32_bestzeit, 32);
        if (s.anzahl_kollisionen_aktuell == 0)
            pruefeTour(*this, s.erfolg_nachhaltig_reisen, s.erfolg_59_bestzeit, 59);
    }

    // the gladiator's once-a-second step; a notice above may have paused the
    // clock meanwhile, which holds from the next tick on
    if (arena && arena->fight && arena->gladiator) {
        const std::shared_ptr<Gladiator> gladiator = arena->gladiator;
        gladiator->triggerAction();
    }
}
