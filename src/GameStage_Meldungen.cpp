/*
 * Shows achievement notices one at a time and stops and restarts the game around them. The front
 * of erfolgsStack is the number on screen; it is removed only when its notice closes, so a
 * non-empty stack means that new numbers just queue up. backFromErfolgsMeldung then shows the next
 * one or lets the game go on. The stream notices work the same way with a queue of their own, but
 * do not stop the game. A win in the arena goes through the first queue as kSiegMeldung.
 */
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "Arena.h"
#include "ErfolgsKatalog.h"
#include "GameStage.h"
#include "SoundManagerQuibbo.h"
#include "WeltAnsicht.h"
#include "platform/App.h"
#include "platform/Stage.h"
#include "screens/ErfolgsMeldung.h"
#include "screens/ErfolgsMeldungStream.h"

#if __has_include("screens/PauseMenu.h")
#include "screens/PauseMenu.h"
// Defined only when the header is present; without it menuAnzeige returns null and a closing
// notice acts as if no menu were open.
#define QUIBBO_HAT_PAUSEMENU 1
#endif
#if __has_include("screens/ErfolgeGalerie.h")
#include "screens/ErfolgeGalerie.h"
#define QUIBBO_HAT_GALERIE 1
#endif
#if __has_include("gladiators/GladiatorTargetTracker.h")
#include "gladiators/GladiatorTargetTracker.h"
#define QUIBBO_HAT_TRACKER 1
#endif

namespace {

platform::App& app() { return platform::App::current(); }

// One of "erfolg_fx_1" to "erfolg_fx_5", drawn with equal chance.
std::string erfolgsSound() {
    // A draw of 0.5 gives 3. The clamps keep the number within 1 to 5 even if the draw were
    // exactly 1.
    int ziffer = static_cast<int>(std::floor(app().random->next() * 5)) + 1;
    if (ziffer < 1) ziffer = 1;
    if (ziffer > 5) ziffer = 5;
    return "erfolg_fx_" + std::to_string(ziffer);
}

// The pause menu as a display object, or null.
platform::DisplayObject* menuAnzeige(GameStage& gs) {
#ifdef QUIBBO_HAT_PAUSEMENU
    return gs.pauseMenu.get();
#else
    (void)gs;
    return nullptr;
#endif
}

}  // namespace

void GameStage::createErfolgsMeldung(int erfolgsIndex) {
    if (!erfolgsStack.empty()) {
        erfolgsStack.push_back(erfolgsIndex);
        return;
    }
    erfolgsStack.push_back(erfolgsIndex);
    // while the last notice is still closing, the number only waits
    if (!erfolgsMeldung) createNextErfolgsMeldung(erfolgsIndex);
}

// An index of -1 stands for the number at the front of the stack, and does nothing when the stack
// is empty.
void GameStage::createNextErfolgsMeldung(int erfolgsIndex) {
    if (erfolgsIndex == -1) {
        if (erfolgsStack.empty()) return;
        erfolgsIndex = erfolgsStack.front();
    }
    if (SOUND) SOUND->playSound(erfolgsSound(), 1);
    // The clock is resumed in backFromErfolgsMeldung, also only in these modes and without a menu,
    // so change both together.
    if ((spielModus == "spielen" || spielModus == "arena") && !pauseMenu) pauseZeitmessung();

    gameOver = true;
    erfolgsMeldungOnScreen = true;

    if (aktiveKreis && !erfolgskatalog::laesstWeltLaufen(erfolgsIndex)) detachGameTick();

    std::optional<std::string> zeit;
    const int spielzeit = STATS ? STATS->spielzeit_aktuell : 0;
    if (checkZeitPlakette(static_cast<unsigned int>(erfolgsIndex))) {
        // These three show the time just played; the others show their stored best time, or 0 when
        // no such field exists.
        if (erfolgsIndex == 12 || erfolgsIndex == 22 || erfolgsIndex == 70) {
            zeit = std::to_string(spielzeit);
        } else if (STATS) {
            const int* best = STATS->intFeld(erfolgskatalog::bestzeitName(erfolgsIndex));
            zeit = std::to_string(best ? *best : 0);
        }
    }

    platform::TexturePtr schwarz = kreisAtlas ? kreisAtlas->getTexture("kreis_schwarz") : nullptr;
    platform::TexturePtr weiss = kreisAtlas ? kreisAtlas->getTexture("kreis_weiss") : nullptr;
    erfolgsMeldung = std::make_shared<ErfolgsMeldung>(schwarz, weiss, selfPtr(),
                                                      static_cast<unsigned int>(erfolgsIndex), zeit, spielzeit);
    erfolgsMeldung->x = screenWidth / 2.0;
    erfolgsMeldung->y = screenHeight / 2.0;
    addChild(erfolgsMeldung);
    if (kreisContainer) {
        erfolgsMeldung->setBlasenPosition(welt::zurWelt(*kreisContainer, {screenWidth / 2.0, screenHeight / 2.0}));
        erfolgsMeldung->setSkalierung(kreisContainer->scaleX);
    }

    if (auto* menu = menuAnzeige(*this)) {
        menu->visible = false;
        if (aktiveKreis) aktiveKreis->visible = false;
        if (aktiveOutline) aktiveOutline->visible = false;
    }

    // Runs once the notice exists: further achievements granted by these checks then only join the
    // stack instead of opening a second notice.
    pruefeAufErfolgOberchecker();
    checkReihenfolgeErfolge();
    if (STATS) STATS->saveDatasOnDevice();
}

void GameStage::backFromErfolgsMeldungToHome() {
    if (!erfolgsStack.empty()) erfolgsStack.erase(erfolgsStack.begin());
    erfolgsMeldungOnScreen = false;
    // the notice is released here, from inside its own call back: hold it until the end
    const std::shared_ptr<ErfolgsMeldung> alte = erfolgsMeldung;
    if (erfolgsMeldung) erfolgsMeldung->removeFromParent(true);
    erfolgsMeldung.reset();

    // The notice is gone by now, so a grant inside backToHome with an empty stack shows its own
    // notice at once. The test below keeps that one from being doubled.
    backToHome();

    if (!erfolgsStack.empty() && !erfolgsMeldung) createNextErfolgsMeldung(-1);
}

void GameStage::backFromErfolgsMeldung() {
    const std::shared_ptr<ErfolgsMeldung> alte = erfolgsMeldung;
    if (spielModus == "home" && erfolgsKreis && STATS) {
        erfolgsKreis->createErfolgsCounter(static_cast<int>(STATS->erfolgsReihenfolge.size()), country == "zh" ? 250 : 300);
    }
    if (!erfolgsStack.empty()) erfolgsStack.erase(erfolgsStack.begin());

    // Has to run between removing the closed number and testing the stack: a grant from here only
    // queues, because the old notice still exists, and is shown by the last lines of this method.
    checkGladiatorenErfolge();

    if (erfolgsStack.empty()) {
        erfolgsMeldungOnScreen = false;
        if (aktiveKreis) attachGameTick();
        if (erfolgsMeldung) erfolgsMeldung->removeFromParent(true);
        erfolgsMeldung.reset();

        platform::DisplayObject* menu = menuAnzeige(*this);
        if (!menu) {
            if (!firstRun && aktiveKreis) {
                aktiveKreis->animate("bounce");
                aktiveKreis->visible = true;
                if (aktiveOutline) aktiveOutline->visible = true;
            }
            // Cleared only without a menu; with one open the game stays stopped after the notice.
            gameOver = false;
        } else {
            // the open menu still holds the game: menu, cell and rim grow back
            std::vector<std::pair<platform::DisplayObjectPtr, double>> teile;
            teile.emplace_back(menu->shared_from_this(), 1.0);
            // The present scale is stored as the target before the loop sets it to 0, so the cell
            // grows back to its own size.
            if (aktiveKreis) teile.emplace_back(aktiveKreis, aktiveKreis->scaleX);
            if (aktiveOutline) teile.emplace_back(aktiveOutline, aktiveOutline->scaleX);
            for (auto& [teil, ziel] : teile) {
                teil->visible = true;
                app().juggler.removeTweens(teil.get());
                teil->setScale(0);
                app().juggler.tween(teil, 1, "easeOutElastic")->scaleTo(ziel);
            }
        }
        if (firstRun) {
            firstRun = false;
            std::weak_ptr<GameStage> weak = weakSelf();
            app().juggler.delayedCall(0.5, [weak] {
                if (auto gs = weak.lock()) gs->jetztGehtsLos();
            });
        }
        if ((spielModus == "spielen" || spielModus == "arena") && !menu && !nextGladiatorModus) resumeZeitmessung();
        return;
    }

    // createNextErfolgsMeldung detaches the tick again if the next number calls for it, so each
    // notice starts from a running world.
    if (aktiveKreis) attachGameTick();
    if (erfolgsMeldung) erfolgsMeldung->removeFromParent(true);
    erfolgsMeldung.reset();
    createNextErfolgsMeldung(-1);
}

void GameStage::createErfolgsMeldungStream(int erfolgsIndex) {
    if (!erfolgStream.empty()) {
        erfolgStream.push_back(erfolgsIndex);
        return;
    }
    erfolgStream.push_back(erfolgsIndex);
    if (!erfolgsMeldungStream) createNextErfolgsMeldungStream(erfolgsIndex);
}

void GameStage::createNextErfolgsMeldungStream(int erfolgsIndex) {
    if (erfolgsIndex == -1) {
        if (erfolgStream.empty()) return;
        erfolgsIndex = erfolgStream.front();
    }
    if (SOUND) SOUND->playSound(erfolgsSound(), 0.3);
    platform::TexturePtr schwarz = kreisAtlas ? kreisAtlas->getTexture("kreis_schwarz") : nullptr;
    platform::TexturePtr weiss = kreisAtlas ? kreisAtlas->getTexture("kreis_weiss") : nullptr;
    erfolgsMeldungStream = std::make_shared<ErfolgsMeldungStream>(schwarz, weiss, selfPtr(),
                                                                  static_cast<unsigned int>(erfolgsIndex));
    erfolgsMeldungStream->x = screenWidth - 150.0;
    erfolgsMeldungStream->y = screenHeight - 150.0;
    addChild(erfolgsMeldungStream);
    erfolgsMeldungStream->setScale(0.4);
}

void GameStage::backFromErfolgsMeldungStream() {
    if (!erfolgStream.empty()) erfolgStream.erase(erfolgStream.begin());
    // released from inside its own call back: hold it until the end
    const std::shared_ptr<ErfolgsMeldungStream> alte = erfolgsMeldungStream;
    if (erfolgsMeldungStream) erfolgsMeldungStream->removeFromParent(true);
    erfolgsMeldungStream.reset();
    if (!erfolgStream.empty()) createNextErfolgsMeldungStream(-1);
}

void GameStage::galerieRefreshCheck() {
    if (!erfolge) return;
#ifdef QUIBBO_HAT_GALERIE
    // The argument is false here, while backToHome passes true; the gallery stays and init is run
    // on it again.
    erfolge->killAll(false);
    erfolge->init();
#endif
}

void GameStage::createArenaSiegMeldung(int gladiatorIndex) {
    if (!STATS) return;
    besiegterGladiator = gladiatorIndex;
    // Winning against 3 with the value at 3 or 4 gives 4; winning against 2 again at 4 changes
    // nothing. Once 26 is reached it stays.
    if (gladiatorIndex + 1 >= STATS->gladiatoren_done && STATS->gladiatoren_done != 26)
        STATS->gladiatoren_done = gladiatorIndex + 1;
    gameOver = true;
    if (gladiatorTracker) {
#ifdef QUIBBO_HAT_TRACKER
        gladiatorTracker->killAll();
        gladiatorTracker->removeFromParent(true);
#endif
        gladiatorTracker.reset();
    }
    int* best = STATS->intFeld("gladiator_" + std::to_string(gladiatorIndex) + "_bestzeit");
    // A stored 0 stands for no time yet, so a first win sets the best time. An equal time counts
    // as one too.
    if (best && (*best >= STATS->spielzeit_aktuell || *best == 0)) {
        *best = STATS->spielzeit_aktuell;
        gladiatorBestzeit = true;
    } else {
        gladiatorBestzeit = false;
    }
    // May only queue if another notice is open; gameOver was set above, so contacts have already
    // stopped in the meantime.
    createErfolgsMeldung(erfolgskatalog::kSiegMeldung);
}
