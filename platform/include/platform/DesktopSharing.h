#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Services.h"

namespace platform {

// The desktop's sharing service. There is no system share sheet here, so the
// "share sheet" writes each share into a folder of its own under sharesDir
// (message.txt with the subject and the message, image.png with the picture)
// and then signals its one completion. The mail composer is the desktop's
// mail client, started through xdg-email with an argument vector (never a
// shell): subject, body and the picture's path each travel as one argument.
// The mail's picture goes to a fresh private folder under mailFolder (the
// user's temp folder), since the mail path is taken when sharesDir can't be
// made. Completions and mail results arrive between frames on the app's one thread.
class DesktopSharing : public SharingService {
public:
    using PngWriter = std::function<bool(const ImageData& image, const std::string& path)>;
    DesktopSharing(std::filesystem::path sharesDir, PngWriter writePng, std::string mailProgram = "xdg-email",
                   std::filesystem::path mailFolder = {});
    ~DesktopSharing() override;

    bool isSupported() const override { return true; }
    // Makes the shares folder and removes what killed writes left in it.
    void create() override;
    // The share sheet stands while its folder exists or can be made.
    bool isShareSheetAvailable() const override;
    void share(const std::string& subject, const std::string& message, bool flag, std::shared_ptr<ImageData> image,
               int w, int h) override;
    void composeMail(const std::string& subject, const std::string& second, const std::string& message, bool flag,
                     std::shared_ptr<ImageData> image, std::function<void(MailResult)> onResult) override;

    const std::filesystem::path sharesDir;
    const std::filesystem::path mailFolder;  // empty at construction: the temp folder
    std::filesystem::path lastShareFolder;  // where the latest share or mail picture went

    // The mail client's argument vector. `recipients` is the composer's second
    // text: empty leaves the address to the player; a value that starts with
    // "-" is dropped, so no text can pose as an option.
    static std::vector<std::string> mailArguments(const std::string& program, const std::string& subject,
                                                  const std::string& recipients, const std::string& body,
                                                  const std::string& attachment);
    // How long (real time) the game waits for the mail client: exit 0 within it is
    // saved, another exit failed; a client still running then holds the message (saved)
    // and is reaped in the background once it ends.
    double mailWaitMs = 2000;

private:
    // A fresh folder "<prefix>-NNNN" under sharesDir holding message.txt and
    // image.png; empty on failure (logged).
    std::filesystem::path writeShare(const std::string& prefix, const std::string& subject, const std::string& message,
                                     const ImageData* image);
    // Runs fn with this service between frames, unless the service is gone by
    // then: the app owns it through a unique_ptr, so the weak token alive_ stands
    // in for a weak pointer to it. Closures given here never capture the service.
    void later(std::function<void(DesktopSharing&)> fn);
    // Removes share folders left half written by a game killed mid-write (logged).
    void removeStalePartials();
    // The one result of a mail request, reported between frames.
    void reportMail(std::function<void(MailResult)> onResult, MailResult r);
    void watchMail(int pid, std::function<void(MailResult)> onResult);
    // The mail's picture as image.png in a fresh folder of mailFolder; empty on failure (logged).
    std::filesystem::path writeMailPicture(const ImageData& image);

    PngWriter writePng_;
    std::string mailProgram_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace platform
