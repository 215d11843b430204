#include "GameStage.h"

void GameStage::checkKollisionen() {
    // built with the contact pass
}

bool GameStage::checkRelease(const KreisPtr&) {
    // built with the contact pass
    return false;
}

void GameStage::checkCompleteAbsorb(const KreisPtr&) {
    // built with the contact pass
}
