#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Services.h"

namespace kit {

// A cross-promotion service that says it is supported and records every call.
// The test plays the service: display(), dismiss(reason), fail(placement,
// message) fire the content events; reportCount(...) answers the badges'
// count requests (every live badge of the placement hears it).
// Install it before the game starts:
//   auto fake = std::make_unique<kit::FakeCrossPromotion>(); auto& xp = *fake;
//   t.app.crossPromotion = std::move(fake);
// Its badges call back into it: keep the TestApp alive as long as the game.
class FakeCrossPromotion : public platform::CrossPromotionService {
public:
    struct Call {
        std::string op;                 // "create", "opened", "request", "badge", "refresh"
        std::vector<std::string> args;  // create: the five settings; request: placement, "true"/"false"; badge: placement
    };
    std::vector<Call> calls;
    bool supported = true;
    bool badgesAvailable = true;        // false: createBadge gives none (service absent on the device)

    int count(const std::string& op) const;
    std::vector<std::string> ops() const;
    size_t listeners() const { return dismissedListeners.size() + displayedListeners.size() + failedListeners.size(); }

    // --- the service's side ---
    void display() { fireContentDisplayed(); }
    void dismiss(const std::string& reason = "closed") { fireContentDismissed(reason); }
    void fail(const std::string& placement = "more_games", const std::string& message = "no fill") {
        fireContentFailed(placement, message);
    }
    // The service's answer to the badges of a placement.
    void reportCount(const platform::PlacementNotification& n, const std::string& placement = "more_games");
    void reportCount(int value, const std::string& placement = "more_games") {
        reportCount(platform::PlacementNotification{true, std::to_string(value)}, placement);
    }
    // The badges made so far that are still alive.
    std::vector<platform::NotificationBadgePtr> liveBadges() const;

    // --- the client's side ---
    bool isSupported() const override { return supported; }
    void create(const std::string& iosToken, const std::string& iosSecret, const std::string& projectNumber,
                const std::string& androidToken, const std::string& androidSecret) override;
    void reportGameOpened() override { calls.push_back({"opened", {}}); }
    void requestContent(const std::string& placement, bool showOverlay) override;
    void addContentDismissedListener(DismissedHandler h) override;
    void addContentDisplayedListener(DisplayedHandler h) override;
    void addContentFailedListener(FailedHandler h) override;
    platform::NotificationBadgePtr createBadge(const std::string& placement,
                                               std::shared_ptr<platform::BadgeRenderer> renderer) override;

private:
    class Badge;
    std::vector<std::weak_ptr<platform::NotificationBadge>> badges_;
};

} // namespace kit
