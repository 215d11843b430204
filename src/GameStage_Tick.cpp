#include "GameStage.h"

void GameStage::gameTick() {
    // built with the per-frame update
}

void GameStage::moveKreisToPosition(platform::Point, bool, bool) {
    // built with the per-frame update
}

void GameStage::checkBehavior(const KreisObjPtr&) {
    // built with the per-frame update
}

void GameStage::checkBehaviorGladiator(const KreisObjPtr&) {
    // built with the per-frame update
}

void GameStage::rotatiereSklaven() {
    // built with the per-frame update
}

void GameStage::checkVisibilityGaleriePanels() {
    // built with the per-frame update
}
