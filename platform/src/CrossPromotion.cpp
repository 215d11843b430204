/*
 * Turns the text of a notification into a badge number, redraws the badge when that number
 * changes, and passes content events on to registered listeners. A report is parsed by badgeCount,
 * stored in count and then shown, unless test mode puts a fixed number in its place. The fire
 * methods each call a copy of their listener list, so a handler may add or remove listeners; the
 * change counts from the next event.
 */
#include <cctype>
#include <charconv>
#include <utility>

#include "platform/Services.h"

namespace platform {

int badgeCount(const PlacementNotification& notification) {
    if (!notification.isBadge || !notification.value) return 0;
    const std::string& text = *notification.value;
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i < text.size() && text[i] == '+') ++i;
    int value = 0;
    const char* first = text.data() + i;
    const char* last = text.data() + text.size();
    // Rejects a sign after the plus, which from_chars would otherwise take: "+-3" gives 0, while "
    // +12 new" gives 12.
    if (first == last || !std::isdigit(static_cast<unsigned char>(*first))) return 0;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    (void)ptr;
    if (ec != std::errc()) return 0;  // out of range
    return value;
}

NotificationBadge::NotificationBadge(std::string placement_, std::shared_ptr<BadgeRenderer> renderer)
    : placement(std::move(placement_)), renderer_(std::move(renderer)) {}

void NotificationBadge::setTestMode(bool on) {
    testMode = on;
    // Forces a redraw even if the number happens to be the same in both modes.
    show(true);
}

void NotificationBadge::report(const PlacementNotification& notification) {
    count = badgeCount(notification);
    show(false);
}

void NotificationBadge::show(bool always) {
    const int value = testMode ? kTestCount : count;
    if (!always && shown_ == value) return;
    shown_ = value;
    if (!renderer_) return;
    BadgeSurface surface;
    renderer_->render(surface, value);
}

void CrossPromotionService::fireContentDismissed(const std::string& reason) {
    const auto handlers = dismissedListeners;
    for (const auto& h : handlers)
        if (h) h(reason);
}

void CrossPromotionService::fireContentDisplayed() {
    const auto handlers = displayedListeners;
    for (const auto& h : handlers)
        if (h) h();
}

void CrossPromotionService::fireContentFailed(const std::string& placement, const std::string& message) {
    const auto handlers = failedListeners;
    for (const auto& h : handlers)
        if (h) h(placement, message);
}

} // namespace platform
