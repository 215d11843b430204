#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Kreis.h"
#include "platform/Geometry.h"

class GameStage;
class Gladiator;
class GladiatorData;

// The arena controller: the navigation spiral of gladiator circles, the fight
// start, victory, next and replay. Held in GameStage::arena while the arena
// section is open. The circles it makes belong to GameStage once built.
class Arena {
public:
    // One row of the gladiator table: what one navigation circle shows and where.
    struct GladiatorZeile {
        Kreis::IconArray dna;           // icon shape
        platform::Point position;       // offset from the cell at build time
        double randSkalierung = 0;      // rim scale (the body rests 0.05 smaller)
        std::string id;                 // navigation id "gladiator_<n>"
        double iconSkalierung = 1;
        int nummer = 0;
    };

    // Keeps the root, makes its GladiatorData and builds the navigation at once.
    explicit Arena(const std::shared_ptr<GameStage>& gameStage_);

    std::weak_ptr<GameStage> gameStage;
    bool fight = false;                    // true from showArena until backToArena
    std::shared_ptr<Gladiator> gladiator;  // the current gladiator, or null

    // Hands the held count to the current gladiator's victory test.
    void checkEnde(int anzahlSlaves);
    // Starts the fight against "gladiator_1" to "gladiator_25".
    void showArena(const std::string& galdiatorID);
    // Refills the tables and lays one circle per gladiator row around the cell, then the hints.
    void buildArenaNavigation();
    // Refills the spiral and gladiator tables from scratch by gladiatoren_done.
    void createNavigationLogik();
    void killGladiator();
    void killAll();
    void replayGladiator();
    // Lays one circle of the gladiator after the one just beaten below the cell
    // (after gladiator 25: back to the navigation).
    void createNextGladiatorButtonAfterVictory();

    // The spiral: 26 rows [dx, dy, rim scale] around the cell.
    static const std::array<std::array<double, 3>, 26> spirale;

    std::vector<std::array<double, 3>> navigationKreisData;
    std::vector<GladiatorZeile> gladiatorenArray;
    std::shared_ptr<GladiatorData> gladiatorData;

private:
    // One arena circle of a row at a world point, dressed and appended to kreisArray.
    std::shared_ptr<Kreis> baueArenaKreis(GameStage& gs, const GladiatorZeile& zeile, platform::Point position);
};
