#include "GameStage.h"

void GameStage::initTouchEvents() {
    // built with touch input
}

void GameStage::removeTouchEvents() {
    // built with touch input
}

void GameStage::onTouch(platform::TouchEvent&) {
    // built with touch input
}
