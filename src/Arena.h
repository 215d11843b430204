#pragma once
#include <memory>
#include <string>

class GameStage;
class Gladiator;
class GladiatorData;

// The arena controller: the navigation spiral of gladiator circles, the fight
// start, victory, next and replay. Held in GameStage::arena while the arena
// section is open.
class Arena {
public:
    // Keeps the root, makes its GladiatorData and builds the navigation at once.
    explicit Arena(const std::shared_ptr<GameStage>& gameStage_);

    bool fight = false;                    // true from showArena until backToArena
    std::shared_ptr<Gladiator> gladiator;  // the current gladiator, or null

    void checkEnde(int anzahlSlaves);
    void showArena(const std::string& galdiatorID);
    void buildArenaNavigation();
    void killGladiator();
    void killAll();
    void replayGladiator();
    void createNextGladiatorButtonAfterVictory();

    std::weak_ptr<GameStage> gameStage;
    std::shared_ptr<GladiatorData> gladiatorData;
};
