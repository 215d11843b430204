#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Services.h"

namespace kit {

// A sharing service that says it is supported and records every request. The
// test plays the service: completeShare() sends the share sheet's one
// completion to the subscribers, completeMail(result) answers the oldest open
// mail dialog. Nothing completes by itself.
// Install it before the game starts:
//   auto fake = std::make_unique<kit::FakeSharing>(); auto& share = *fake;
//   t.app.sharing = std::move(fake);
class FakeSharing : public platform::SharingService {
public:
    struct Call {
        std::string op;                 // "create", "share", "mail"
        std::vector<std::string> args;  // share: subject, message, flag, w, h; mail: subject, second, message, flag
        std::shared_ptr<platform::ImageData> image;
    };
    std::vector<Call> calls;
    bool supported = true;
    bool sheetAvailable = true;

    int count(const std::string& op) const;
    size_t openMails() const { return mails_.size(); }

    // --- the service's side ---
    void completeShare() { fireShareComplete(); }
    void completeMail(MailResult result);

    // --- the client's side ---
    bool isSupported() const override { return supported; }
    void create() override { calls.push_back({"create", {}, nullptr}); }
    bool isShareSheetAvailable() const override { return sheetAvailable; }
    void share(const std::string& subject, const std::string& message, bool flag,
               std::shared_ptr<platform::ImageData> image, int w, int h) override;
    void composeMail(const std::string& subject, const std::string& second, const std::string& message, bool flag,
                     std::shared_ptr<platform::ImageData> image, std::function<void(MailResult)> onResult) override;

private:
    std::vector<std::function<void(MailResult)>> mails_;
};

} // namespace kit
