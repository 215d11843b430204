#pragma once
#include <memory>
#include <string>

#include "Kreis.h"
#include "platform/Services.h"

class GameStage;

// Joins the home screen's more-games circle to the cross-promotion service:
// creates the client once and reports the game open, opens the service's
// overlay when the cell bumps the circle (input blocked and sound muted while
// it shows) and keeps a count badge on the circle. GameStage makes one in its
// initialisation where the service is supported and keeps it for the app's life.
class MoreGamesModul : public std::enable_shared_from_this<MoreGamesModul> {
public:
    static inline const std::string placementID = "more_games";

    // Makes the module and runs init at once (its handlers need the module's own
    // shared pointer, so init runs right after the constructor).
    static std::shared_ptr<MoreGamesModul> create(const std::shared_ptr<GameStage>& gameStage_);
    explicit MoreGamesModul(const std::shared_ptr<GameStage>& gameStage_);

    std::weak_ptr<GameStage> gameStage;
    // The badge of the latest home build; none where the service gives none.
    platform::NotificationBadgePtr badge;

    // Asks for the placement's content with the overlay shown at once.
    void callMoreGames();
    // A new badge for the home build's more-games circle; it shows nothing until
    // the service reports a count above 0.
    void createBadge(const KreisPtr& moreGamesKreis);

    // internal: client creation and the three content events
    void init();
    void onContentDisplayed();
    void onContentDismissed(const std::string& reason);
    void onContentFailed(const std::string& placement, const std::string& message);

private:
    void refreshBadge();
    // The overlay is gone: input and the player's sound setting come back.
    void overlayZu();
};
