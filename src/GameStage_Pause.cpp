#include "GameStage.h"

void GameStage::showPauseMenu(bool) {
    // built with the pause menu's opening and closing
}

void GameStage::OutlineBack() {
    // built with the pause menu's opening and closing
}

void GameStage::checkTutorialActions() {
    // built with the pause menu's opening and closing
}

void GameStage::removePauseMenu() {
    // built with the pause menu's opening and closing
}
