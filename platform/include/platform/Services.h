#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/Texture.h"

namespace platform {

// Social sharing. A desktop has no native share sheet or mail composer: the
// desktop stand-in writes the share (text + image) into a folder and can start a
// mail client with an argument vector (no shell). Unsupported by default.
class SharingService {
public:
    virtual ~SharingService() = default;
    virtual bool isSupported() const { return false; }
    virtual void create() {}
    virtual bool isShareSheetAvailable() const { return false; }
    // Exactly one completion per request.
    virtual void share(const std::string& subject, const std::string& message, bool flag,
                       std::shared_ptr<ImageData> image, int w, int h, std::function<void()> onComplete) {
        (void)subject; (void)message; (void)flag; (void)image; (void)w; (void)h;
        if (onComplete) onComplete();
    }
    enum class MailResult { Sent, Saved, Cancelled, Failed };
    virtual void composeMail(const std::string& subject, const std::string& second, const std::string& message, bool flag,
                             std::shared_ptr<ImageData> image, std::function<void(MailResult)> onResult) {
        (void)subject; (void)second; (void)message; (void)flag; (void)image;
        if (onResult) onResult(MailResult::Failed);
    }
};

// Cross-promotion client for the more-games circle. Unsupported by default.
class CrossPromotionService {
public:
    virtual ~CrossPromotionService() = default;
    virtual bool isSupported() const { return false; }
};

} // namespace platform
