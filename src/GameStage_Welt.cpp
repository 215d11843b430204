/*
 * Fills the world with circles for a play run, the three navigation circles and two tutorial
 * lessons. Each builder works out positions and scales, puts them in a KreisBauplan and hands it
 * to baueKreis. Positions are world coordinates with the origin at the world's centre, so a field
 * of length L runs from -L/2 to L/2.
 */
#include <cmath>
#include <string>

#include "GameStage.h"
#include "KreisBau.h"
#include "platform/App.h"
#include "platform/Log.h"

namespace {

double zufall() { return platform::App::current().random->next(); }

// Draws per circle before a placement gives up and takes the last draw. With
// the cell near the world's middle almost every draw is accepted; the bound
// only matters if the cell has grown across most of the world.
constexpr int kMaxPlatzierungsVersuche = 10000;

}  // namespace

void GameStage::createPlayStage() {
    startZeitmessung();

    checkSlaves = 0;
    // gameTick multiplies its zoom target by these two factors: a cell scale of 0.1 gives 0.07 /
    // 0.1 * 1.25 * 1 = 0.875, unless the minimum scale is larger.
    spielDaempfer = 1.25;
    skalierungsBremse = 1;
    spielfeldGroesseWidth = spielfeldLaenge;
    spielfeldGroesseHeight = spielfeldLaenge;

    STATS->waberKreise = 0;
    STATS->waberKreiseMax = 0;
    STATS->clearEcken();
    // sekundenTick grants the peace achievements only while this count and checkSlaves are both 0,
    // so a leftover from an earlier run would block them.
    STATS->anzahl_kollisionen_aktuell = 0;

    const int L = spielfeldLaenge;
    for (int i = 0; i < anzahlZellen; ++i) {
        // A draw of 0.5 gives s = 0.275: the rim takes 0.275, the body 0.225.
        const double s = 0.1 + zufall() * 0.35;
        int x = 0;
        int y = 0;
        int versuche = 0;
        do {
            x = -L / 2 + static_cast<int>(zufall() * L);
            y = -L / 2 + static_cast<int>(zufall() * L);
            // Tested before the position check, so the last draw is kept even if it lies too close
            // to the cell.
            if (++versuche >= kMaxPlatzierungsVersuche) {
                platform::logWarning("createPlayStage: no free place for circle " + std::to_string(i) + " after " +
                              std::to_string(versuche) + " draws; placed at (" + std::to_string(x) + ", " +
                              std::to_string(y) + ")");
                break;
            }
        } while (!checkQuibboStartPosition(x, y, s));

        KreisBauplan plan;
        plan.position = {static_cast<double>(x), static_cast<double>(y)};
        plan.randSkalierung = s;
        plan.koerperSkalierung = s - 0.05;
        plan.ruheSkalierung = s - 0.05;
        plan.notenWert = s;
        plan.unterDerZelle = true;
        baueKreis(*this, plan);
    }

    STATS->rache_counter = 0;
}

// Stricter than a plain overlap test: the circle must clear the cell on both axes, so one straight
// above it is refused at any distance. With the cell at (0, 0), scale 0.05 and skalierung 0.1,
// both half sizes are 51.2, so x and y must each be more than 102.4 away. Other circles are not
// looked at, and without a cell every place is free.
bool GameStage::checkQuibboStartPosition(int posX, int posY, double skalierung) {
    if (!aktiveKreis || !aktiveOutline) return true;
    const double cx = aktiveOutline->x;
    const double cy = aktiveOutline->y;
    const double h = (aktiveKreis->currentSkalierung + 0.05) * 512;
    const double k = 512 * skalierung;
    const bool freiX = posX + k < cx - h || posX - k > cx + h;
    const bool freiY = posY + k < cy - h || posY - k > cy + h;
    return freiX && freiY;
}

void GameStage::erzeugeDreiKreiseFuerNavigation(bool arenaDa) {
    if (nextGladiatorModus) return;

    const bool pauseMenuGesehen = STATS->erfolg_pausemenu;
    platform::Point punkte[3];
    if (!arenaDa) {
        punkte[0] = {-96, -168};
        punkte[1] = {150, -225};
        punkte[2] = pauseMenuGesehen ? platform::Point{-40, 200} : platform::Point{20, -150};
    } else {
        // Until the pause menu has been found its hint stands above the cell,
        // so the circles sit 130 px higher, above it.
        const double hoeher = pauseMenuGesehen ? 0 : -130;
        const double px = aktiveKreis ? aktiveKreis->x : 0;
        const double py = aktiveKreis ? aktiveKreis->y : 0;
        // With the cell at (10.5, 0) and the pause menu not yet found, this gives (-85, -298).
        punkte[0] = {std::trunc(px - 96), std::trunc(py - 168 + hoeher)};
        punkte[1] = {std::trunc(px + 150), std::trunc(py - 225 + hoeher)};
        punkte[2] = {std::trunc(px + 20), std::trunc(py - 150 + hoeher)};
    }

    for (int i = 0; i < 3; ++i) {
        KreisBauplan plan;
        plan.position = punkte[i];
        plan.randSkalierung = 0;
        plan.koerperSkalierung = 0;
        plan.ruheSkalierung = 0.05;
        plan.notenWert = 0.05 + 0.05 * i;
        plan.navPointID = arenaDa ? "zoomer" : "";
        auto obj = baueKreis(*this, plan);
        obj->kreis->setZoomer();
        obj->kreis->animateLater(i * 0.2, "intro");
    }
}

void GameStage::createTutorialKreise(const std::string& id) {
    // A cell exactly at x = 0 counts as standing on the right.
    const bool zelleRechts = !aktiveKreis || aktiveKreis->x >= 0;
    if (id == "lektion3") {
        // Shifts stage coordinates so that the stage's top left corner falls on the world's. In a
        // world as large as the stage, a cell on the right puts the circles at x = -150 and y = 0,
        // 130 and 260.
        const double links = -spielfeldGroesseWidth / 2.0;
        const double oben = -spielfeldGroesseHeight / 2.0;
        const double stageX = screenWidth / 2.0 + (zelleRechts ? -150 : 150);
        for (int i = 0; i < 3; ++i) {
            const double stageY = screenHeight / 2.0 + 130 * i;
            KreisBauplan plan;
            plan.position = {std::trunc(links + stageX), std::trunc(oben + stageY)};
            plan.randSkalierung = 0.1;
            plan.koerperSkalierung = 0.05;
            plan.ruheSkalierung = 0.05;
            plan.notenWert = 0.05 + 0.05 * i;
            baueKreis(*this, plan)->kreis->animate("bounce");
        }
    } else if (id == "lektion4") {
        KreisBauplan plan;
        // The circle appears on the side away from the cell.
        plan.position = {zelleRechts ? -200.0 : 200.0, 100};
        plan.randSkalierung = 0.22;
        plan.koerperSkalierung = 0.17;
        plan.ruheSkalierung = 0.17;
        plan.notenWert = 0.17;
        plan.navPointID = "grosser";
        baueKreis(*this, plan)->kreis->animate("bounce");
    }
}
