#include "GameStage.h"

void GameStage::startZeitmessung() {
    // built with the play clock
}

void GameStage::pauseZeitmessung() {
    // built with the play clock
}

void GameStage::resumeZeitmessung() {
    // built with the play clock
}

void GameStage::sekundenTick() {
    // built with the play clock
}
