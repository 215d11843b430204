/*
 * Stands in for the cross-promotion service by appending client requests to one shared call list,
 * so tests can check both what was asked and in which order. Listener subscriptions are recorded
 * and then handed to the base class, whose fire methods the test triggers later. Badges are held
 * weakly: their users own them, and a count sent by the test reaches those still alive.
 */
#include "kit/FakeCrossPromotion.h"

#include <algorithm>

namespace kit {

// A badge whose refresh is recorded; the test answers with reportCount.
class FakeCrossPromotion::Badge : public platform::NotificationBadge {
public:
    Badge(FakeCrossPromotion& owner, std::string placement, std::shared_ptr<platform::BadgeRenderer> renderer)
        : NotificationBadge(std::move(placement), std::move(renderer)), owner_(owner) {}
    void refresh() override { owner_.calls.push_back({"refresh", {placement}}); }

private:
    // Each refresh writes to the owner's call list, so the fake must outlive its badges.
    FakeCrossPromotion& owner_;
};

int FakeCrossPromotion::count(const std::string& op) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.op == op; }));
}

std::vector<std::string> FakeCrossPromotion::ops() const {
    std::vector<std::string> out;
    for (const auto& c : calls) out.push_back(c.op);
    return out;
}

void FakeCrossPromotion::reportCount(const platform::PlacementNotification& n, const std::string& placement) {
    // liveBadges() returns strong pointers in a separate vector, so a badge dropped or created
    // while report() runs cannot upset this loop; one created meanwhile misses this report.
    for (const auto& b : liveBadges())
        if (b->placement == placement) b->report(n);
}

std::vector<platform::NotificationBadgePtr> FakeCrossPromotion::liveBadges() const {
    std::vector<platform::NotificationBadgePtr> out;
    for (const auto& w : badges_)
        if (auto b = w.lock()) out.push_back(b);
    return out;
}

void FakeCrossPromotion::create(const std::string& iosToken, const std::string& iosSecret,
                                const std::string& projectNumber, const std::string& androidToken,
                                const std::string& androidSecret) {
    calls.push_back({"create", {iosToken, iosSecret, projectNumber, androidToken, androidSecret}});
}

void FakeCrossPromotion::requestContent(const std::string& placement, bool showOverlay) {
    calls.push_back({"request", {placement, showOverlay ? "true" : "false"}});
}

void FakeCrossPromotion::addContentDismissedListener(DismissedHandler h) {
    // The three subscriptions share the op "subscribe"; the argument tells them apart.
    calls.push_back({"subscribe", {"dismissed"}});
    CrossPromotionService::addContentDismissedListener(std::move(h));
}

void FakeCrossPromotion::addContentDisplayedListener(DisplayedHandler h) {
    calls.push_back({"subscribe", {"displayed"}});
    CrossPromotionService::addContentDisplayedListener(std::move(h));
}

void FakeCrossPromotion::addContentFailedListener(FailedHandler h) {
    calls.push_back({"subscribe", {"failed"}});
    CrossPromotionService::addContentFailedListener(std::move(h));
}

platform::NotificationBadgePtr FakeCrossPromotion::createBadge(const std::string& placement,
                                                               std::shared_ptr<platform::BadgeRenderer> renderer) {
    // Recorded before the availability check, so a refused request still shows up as "badge", but
    // with no "refresh" of its own.
    calls.push_back({"badge", {placement}});
    if (!badgesAvailable) return nullptr;
    auto b = std::make_shared<Badge>(*this, placement, std::move(renderer));
    badges_.push_back(b);
    b->refresh();  // a new badge asks for its count at once
    return b;
}

} // namespace kit
