#include <memory>

#include "Arena.h"
#include "GameStage.h"
#include "SoundManagerQuibbo.h"
#include "platform/App.h"
#include "screens/PauseMenu.h"
#include "screens/Tutorials.h"

void GameStage::showPauseMenu(bool home_) {
    // One menu at a time: a long press that reaches the cell under an open
    // menu (a lesson may open input there) does nothing.
    if (pauseMenu) return;

    const bool spiel = spielModus == "spielen" || spielModus == "arena";
    if (spiel) pauseZeitmessung();

    // The pause-menu hint has done its job; a marked fight keeps its hints.
    if (hinweisLabel1 && !(arena && arena->fight)) {
        platform::App::current().juggler.removeTweens(hinweisLabel1.get());
        hinweisLabel1->removeFromParent(true);
        hinweisLabel1.reset();
    }

    pauseMenuDa = true;

    if (STATS && !STATS->erfolg_pausemenu) erteileErfolg(1);

    autoBounce = autoBounceFrameDelay;
    gameOver = true;

    pauseMenu = std::make_shared<PauseMenu>(kreisAtlas ? kreisAtlas->getTexture("kreis_schwarz") : nullptr,
                                            kreisAtlas ? kreisAtlas->getTexture("kreis_weiss") : nullptr, selfPtr(),
                                            TEXTE, home_);
    addChild(pauseMenu);

    moveKreisToPosition({screenWidth / 2.0, screenHeight / 2.0});
    if (tutorials) tutorials->checkForFeedback("pausemenu");
    if (SOUND) SOUND->playSound("menu_fx_1", 0.5);
    if (aktiveKreis) aktiveKreis->animate("pausemenuIN");
}

void GameStage::OutlineBack() {
    if (aktiveKreis) aktiveKreis->animate("pausemenuOUT");
    pauseMenuDa = false;
}

void GameStage::checkTutorialActions() {
    if (tutorials) tutorials->checkForFeedback("gotoLektion2");
}

void GameStage::removePauseMenu() {
    // A full notice on screen holds the game itself: it frees input and
    // restarts the clock when it closes.
    const bool meldungOffen = erfolgsMeldungOnScreen || erfolgsMeldung != nullptr;
    if (!meldungOffen) gameOver = false;

    if (pauseMenu) {
        const std::shared_ptr<PauseMenu> menu = std::move(pauseMenu);
        pauseMenu.reset();
        menu->removeFromParent(true);
    }

    if (!meldungOffen && (spielModus == "spielen" || spielModus == "arena")) {
        if (!arena || (arena->fight && !nextGladiatorModus)) resumeZeitmessung();
    }

    moveKreisToPosition(lastTouchEnd, false);
}
