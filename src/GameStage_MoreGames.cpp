/*
 * Creates the screen on first call; later calls keep the existing one.
 */
#include "GameStage.h"
#include "screens/MoreGamesModul.h"

void GameStage::createMoreGamesModul() {
    if (!moreGamesModul) moreGamesModul = MoreGamesModul::create(selfPtr());
}
