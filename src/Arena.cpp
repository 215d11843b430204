#include "Arena.h"

#include "GameStage.h"
#include "gladiators/Gladiator.h"

Arena::Arena(const std::shared_ptr<GameStage>& gameStage_) : gameStage(gameStage_) {
    // the arena is built with its own issue
}

void Arena::checkEnde(int) {
    // the arena is built with its own issue
}

void Arena::showArena(const std::string&) {
    // the arena is built with its own issue
}

void Arena::buildArenaNavigation() {
    // the arena is built with its own issue
}

void Arena::killGladiator() {
    // the arena is built with its own issue
}

void Arena::killAll() {
    // the arena is built with its own issue
}

void Arena::replayGladiator() {
    // the arena is built with its own issue
}

void Arena::createNextGladiatorButtonAfterVictory() {
    // the arena is built with its own issue
}
