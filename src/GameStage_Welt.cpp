#include "GameStage.h"

void GameStage::createPlayStage() {
    // built with world population
}

bool GameStage::checkQuibboStartPosition(int, int, double) {
    // built with world population
    return false;
}

void GameStage::erzeugeDreiKreiseFuerNavigation(bool) {
    // built with world population
}

void GameStage::createTutorialKreise(const std::string&) {
    // built with world population
}
