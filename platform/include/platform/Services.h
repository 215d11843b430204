#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Texture.h"

namespace platform {

// Social sharing. Unsupported by default: nothing is shared and no share control
// exists. A service that says it is supported is created once (create), then
// takes share requests on one of two paths, chosen per request:
//  - the share sheet (isShareSheetAvailable): share() gives exactly one
//    share-sheet completion per request, delivered between frames to every
//    current subscriber (addShareCompleteListener);
//  - the mail composer: composeMail() reports exactly one result per request
//    to the listener given with it.
// The service keeps what it needs of the image from the moment of the request.
// Events arrive on the app's one thread.
class SharingService {
public:
    virtual ~SharingService() = default;
    virtual bool isSupported() const { return false; }
    virtual void create() {}
    virtual bool isShareSheetAvailable() const { return false; }

    // The base completes at once: nothing is shared.
    virtual void share(const std::string& subject, const std::string& message, bool flag,
                       std::shared_ptr<ImageData> image, int w, int h) {
        (void)subject; (void)message; (void)flag; (void)image; (void)w; (void)h;
        fireShareComplete();
    }

    using ShareCompleteHandler = std::function<void()>;
    // Returns an id for removeShareCompleteListener (ids are never 0).
    int addShareCompleteListener(ShareCompleteHandler handler);
    void removeShareCompleteListener(int id);  // unknown ids are ignored
    size_t shareCompleteListeners() const { return shareListeners_.size(); }

    enum class MailResult { Sent, Saved, Cancelled, Failed };
    // The base reports Failed at once: there is no mail composer.
    virtual void composeMail(const std::string& subject, const std::string& second, const std::string& message, bool flag,
                             std::shared_ptr<ImageData> image, std::function<void(MailResult)> onResult) {
        (void)subject; (void)second; (void)message; (void)flag; (void)image;
        if (onResult) onResult(MailResult::Failed);
    }

protected:
    // One share-sheet completion to every subscriber of this moment (a copy of
    // the list, so a handler may subscribe or unsubscribe).
    void fireShareComplete();

private:
    std::vector<std::pair<int, ShareCompleteHandler>> shareListeners_;
    int nextShareListener_ = 1;
};

const char* mailResultName(SharingService::MailResult r);

// --- cross-promotion -------------------------------------------------------

// The service's own drawing surface for a badge. The game never puts it on
// screen: its renderer draws the count on a circle of its own.
struct BadgeSurface {};

// Supplied by the game: the badge calls it with the count whenever it changes.
class BadgeRenderer {
public:
    virtual ~BadgeRenderer() = default;
    virtual void render(BadgeSurface& surface, int count) = 0;
};

// What the service reports for a placement: a badge notification carries a value.
struct PlacementNotification {
    bool isBadge = false;
    std::optional<std::string> value;
};

// The count of a report: the badge notification's value read as a whole number
// (leading digits; "3" and "3.9" are 3), else 0. Negative, malformed or too
// large values count as 0.
int badgeCount(const PlacementNotification& notification);

// A notification badge for one placement. It keeps its renderer and calls it
// only when the count changes (a new badge stands at 0), except that switching
// the test mode renders at once. In test mode the badge shows kTestCount
// whatever the service reports.
class NotificationBadge {
public:
    static constexpr int kTestCount = 1;
    NotificationBadge(std::string placement, std::shared_ptr<BadgeRenderer> renderer);
    virtual ~NotificationBadge() = default;
    NotificationBadge(const NotificationBadge&) = delete;
    NotificationBadge& operator=(const NotificationBadge&) = delete;

    const std::string placement;
    int count = 0;          // the service's latest count
    bool testMode = false;

    void setTestMode(bool on);
    // Asks the service for the placement's count again (a service hands the
    // answer to report()); the base asks nobody.
    virtual void refresh() {}
    // The service's answer for this placement.
    void report(const PlacementNotification& notification);

private:
    void show(bool always);
    std::shared_ptr<BadgeRenderer> renderer_;
    int shown_ = 0;  // a new badge stands at 0
};
using NotificationBadgePtr = std::shared_ptr<NotificationBadge>;

// Cross-promotion client for the more-games circle. Unsupported by default:
// this desktop has no such service, so every operation does nothing and no
// badge is made. Events arrive on the app's one thread, between frames.
class CrossPromotionService {
public:
    virtual ~CrossPromotionService() = default;
    virtual bool isSupported() const { return false; }

    // Once for the app's life; the client uses the pair of the platform it runs on.
    virtual void create(const std::string& iosToken, const std::string& iosSecret, const std::string& projectNumber,
                        const std::string& androidToken, const std::string& androidSecret) {
        (void)iosToken; (void)iosSecret; (void)projectNumber; (void)androidToken; (void)androidSecret;
    }
    virtual void reportGameOpened() {}

    // For each request either one content displayed followed by one content
    // dismissed, or one content failed.
    virtual void requestContent(const std::string& placement, bool showOverlay) { (void)placement; (void)showOverlay; }

    using DismissedHandler = std::function<void(const std::string& reason)>;
    using DisplayedHandler = std::function<void()>;
    using FailedHandler = std::function<void(const std::string& placement, const std::string& message)>;
    virtual void addContentDismissedListener(DismissedHandler handler) { dismissedListeners.push_back(std::move(handler)); }
    virtual void addContentDisplayedListener(DisplayedHandler handler) { displayedListeners.push_back(std::move(handler)); }
    virtual void addContentFailedListener(FailedHandler handler) { failedListeners.push_back(std::move(handler)); }

    // A badge for a placement that at once asks for its count; null where the
    // service is not available on the device.
    virtual NotificationBadgePtr createBadge(const std::string& placement, std::shared_ptr<BadgeRenderer> renderer) {
        (void)placement; (void)renderer;
        return nullptr;
    }

protected:
    // A service delivers its events through these (copies, so a handler may subscribe more).
    void fireContentDismissed(const std::string& reason);
    void fireContentDisplayed();
    void fireContentFailed(const std::string& placement, const std::string& message);
    std::vector<DismissedHandler> dismissedListeners;
    std::vector<DisplayedHandler> displayedListeners;
    std::vector<FailedHandler> failedListeners;
};

} // namespace platform
