#include <cmath>
#include <optional>

#include "GameStage.h"
#include "WeltAnsicht.h"
#include "screens/ErfolgeGalerie.h"

namespace {

// A touch held longer than this on the cell opens the pause menu.
constexpr double kLangerDruckMs = 500;
// ... when it ends within this many stage pixels of the cell on both axes.
constexpr double kLangerDruckAbstand = 100;

}  // namespace

void GameStage::initTouchEvents() {
    if (touchListenerId_ != 0) return;
    std::weak_ptr<GameStage> weak = weakSelf();
    touchListenerId_ = addTouchListener([weak](platform::TouchEvent& e) {
        if (auto gs = weak.lock()) gs->onTouch(e);
    });
}

void GameStage::removeTouchEvents() {
    if (touchListenerId_ == 0) return;
    removeTouchListener(touchListenerId_);
    touchListenerId_ = 0;
}

void GameStage::onTouch(platform::TouchEvent& e) {
    if (e.phase == platform::TouchPhase::Moved) return;
    if (e.phase == platform::TouchPhase::Began) {
        touchBeganZeit = e.timestampMs;
        return;
    }

    // Ended. The start belongs to this touch only: an end that comes without
    // a start of its own must never look like a long press.
    const std::optional<double> beganZeit = touchBeganZeit;
    touchBeganZeit.reset();
    if (gameOver) return;

    const platform::Point p{e.globalX, e.globalY};
    lastTouchEnd = p;

    bool gezaehlt = false;
    if (!erfolgsMeldung) {
        moveKreisToPosition(p);
        hideHinweis();
        if (!gruppenSammelDelay) {
            gruppenSammelDelay = true;
            lastSlaveCount = checkSlaves;
            startGruppenDelay = true;
        }
        if (STATS) {
            zaehleHoch(STATS->anzahl_ziel_touches_aktuell);
            zaehleHoch(STATS->anzahl_ziel_touches_gesamt);
            STATS->pingpong_counter = 0;
            gezaehlt = true;
            checkTouchErfolge();  // 23, 24, 36 and 35, in that order
            if (!STATS->erfolg_oberchecker_move && (spielModus == "spielen" || spielModus == "erfolge")) {
                STATS->erfolg_oberchecker_move = true;
                STATS->saveDatasOnDevice();
                pruefeAufErfolgOberchecker();
            }
        }
    }

    if (!aktiveKreis || !kreisContainer) return;
    const platform::Point w = welt::zurWelt(*kreisContainer, p);
    const double s = kreisContainer->scaleX != 0 ? kreisContainer->scaleX : 1;
    const double grenze = kLangerDruckAbstand / s;
    if (std::abs(aktiveKreis->x - w.x) < grenze && std::abs(aktiveKreis->y - w.y) < grenze) {
        if (beganZeit && e.timestampMs - *beganZeit > kLangerDruckMs) {
            // a long press takes back only a tap that was counted
            if (gezaehlt && STATS) STATS->anzahl_ziel_touches_aktuell -= 1;
            showPauseMenu(spielModus == "home");
        }
    } else if (erfolge) {
        // away from the cell in the gallery: the share-icon test
        erfolge->checkTrefferSharButton(w, false);
    }
}
