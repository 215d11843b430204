#include "GameStage.h"

bool GameStage::checkZeitPlakette(unsigned int) {
    // built with the achievement rules
    return false;
}

void GameStage::checkSammelErfolge() {
    // built with the achievement rules
}

void GameStage::checkGruppenSammeln() {
    // built with the achievement rules
}

void GameStage::checkKollisonenErfolge() {
    // built with the achievement rules
}

void GameStage::checkRacheErfolge() {
    // built with the achievement rules
}

void GameStage::checkVerlorenErfolge(unsigned int) {
    // built with the achievement rules
}

void GameStage::checkWaberErfolge() {
    // built with the achievement rules
}

void GameStage::checkLevelEndeErfolge() {
    // built with the achievement rules
}

void GameStage::checkSharings() {
    // built with the achievement rules
}

void GameStage::pruefeAufErfolgOberchecker() {
    // built with the achievement rules
}
