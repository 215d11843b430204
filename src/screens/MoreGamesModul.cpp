/*
 * Turns the cross-promotion client's content events into the game's input lock and sound state,
 * and passes the game's requests on to the client. init registers the listeners; from then on a
 * displayed overlay takes input and sound, and a dismissal or a failure gives them back through
 * overlayZu. Where there is no client, requests and badges are silently left out.
 */
#include "screens/MoreGamesModul.h"

#include "GameStage.h"
#include "SoundManagerQuibbo.h"
#include "screens/MoreGamesSettings.h"
#include "screens/MyBadgeRenderer.h"
#include "platform/App.h"
#include "platform/Log.h"

namespace {

platform::CrossPromotionService* dienst() {
    auto& app = platform::App::current();
    return app.crossPromotion.get();
}

}  // namespace

std::shared_ptr<MoreGamesModul> MoreGamesModul::create(const std::shared_ptr<GameStage>& gameStage_) {
    auto modul = std::make_shared<MoreGamesModul>(gameStage_);
    modul->init();
    return modul;
}

MoreGamesModul::MoreGamesModul(const std::shared_ptr<GameStage>& gameStage_) : gameStage(gameStage_) {}

void MoreGamesModul::init() {
    auto* client = dienst();
    if (!client) return;

    const MoreGamesSettings s = MoreGamesSettings::fromBuild();
    // Only the setting's name goes to the log, never its value.
    const std::pair<const char*, const std::string*> pruefung[] = {
        {"iOS token", &s.iosToken},
        {"iOS secret", &s.iosSecret},
        {"Android token", &s.androidToken},
        {"Android secret", &s.androidSecret},
    };
    // A malformed setting is only reported; the client is still created below with the values as
    // they are.
    for (const auto& [name, wert] : pruefung)
        if (!MoreGamesSettings::hatForm(*wert))
            platform::logWarning(std::string("more games: the cross-promotion ") + name +
                          (wert->empty() ? " is not set in this build"
                                         : " is not 32 lowercase hexadecimal characters"));

    client->create(s.iosToken, s.iosSecret, s.projectNumber, s.androidToken, s.androidSecret);
    client->reportGameOpened();

    // The client keeps these listeners, so they hold the module weakly and do nothing once it is
    // gone.
    std::weak_ptr<MoreGamesModul> weak = weak_from_this();
    client->addContentDismissedListener([weak](const std::string& reason) {
        if (auto m = weak.lock()) m->onContentDismissed(reason);
    });
    client->addContentDisplayedListener([weak] {
        if (auto m = weak.lock()) m->onContentDisplayed();
    });
    client->addContentFailedListener([weak](const std::string& placement, const std::string& message) {
        if (auto m = weak.lock()) m->onContentFailed(placement, message);
    });
}

void MoreGamesModul::callMoreGames() {
    if (auto* client = dienst()) client->requestContent(placementID, true);
}

// The badge is hidden after the refresh, so a count that the refresh draws at once does not stay
// visible.
void MoreGamesModul::onContentDisplayed() {
    auto gs = gameStage.lock();
    if (!gs) return;
    gs->gameOver = true;
    if (gs->SOUND) gs->SOUND->muteSound(true);
    refreshBadge();
    gs->hideBadge();
}

void MoreGamesModul::onContentDismissed(const std::string& reason) {
    platform::log("more games: overlay dismissed (" + reason + ")");
    refreshBadge();
    overlayZu();
}

// A failure ends like a dismissal. Without overlayZu here, content that failed after it had been
// displayed would leave the input locked and the sound muted.
void MoreGamesModul::onContentFailed(const std::string& placement, const std::string& message) {
    platform::logError("more games: content for " + placement + " failed: " + message);
    refreshBadge();
    overlayZu();
}

void MoreGamesModul::createBadge(const KreisPtr& moreGamesKreis) {
    auto gs = gameStage.lock();
    auto* client = dienst();
    badge.reset();  // the earlier home build's badge is never shown again
    // The old badge is already dropped at this point, so a missing circle or client leaves the
    // module without a badge, which refreshBadge tolerates.
    if (!gs || !client || !moreGamesKreis) return;
    badge = client->createBadge(placementID, std::make_shared<MyBadgeRenderer>(gs, moreGamesKreis));
    if (badge) badge->setTestMode(false);
}

void MoreGamesModul::refreshBadge() {
    if (badge) badge->refresh();
}

void MoreGamesModul::overlayZu() {
    auto gs = gameStage.lock();
    if (!gs) return;
    // A section build that is waiting, or a full notice on screen, holds the
    // input itself and frees it when it ends.
    if (!gs->sektionswechselLaeuft && !gs->erfolgsMeldungOnScreen) gs->gameOver = false;
    // sound_on holds the muted state, as PauseMenu also uses it: true keeps the game silent after
    // the overlay, false makes it audible again.
    if (gs->SOUND && gs->STATS) gs->SOUND->muteSound(gs->STATS->sound_on);
}
