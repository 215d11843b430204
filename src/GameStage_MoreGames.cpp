#include "GameStage.h"

void GameStage::createMoreGamesModul() {
    // built with the more-games module
}
