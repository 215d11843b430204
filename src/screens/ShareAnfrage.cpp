/*
 * Captures the stage and hands the picture, with subject and message, to the app's sharing service
 * by one of two routes.
 */
#include "screens/ShareAnfrage.h"

#include <string>
#include <utility>

#include "QuibboTexteObj.h"
#include "platform/App.h"
#include "platform/Log.h"

namespace shareAnfrage {

bool unterstuetzt() {
    auto& app = platform::App::current();
    return app.sharing && app.sharing->isSupported();
}

// The capture comes before the check for a service, so `screenshot` is replaced even when nothing
// can be sent; `onMailResult` does not run in that case. Without a catalogue the subject and
// message go out empty.
void sendeAnfrage(const QuibboTexteObj* texte, std::shared_ptr<platform::ImageData>& screenshot,
                  std::function<void()> onMailResult) {
    auto& app = platform::App::current();
    screenshot = app.captureStage();
    const std::string subject = texte ? texte->shareSubject : std::string();
    const std::string message = texte ? texte->shareMessage : std::string();
    if (!app.sharing) return;
    // the service may complete inside the call: hold the picture for it
    const std::shared_ptr<platform::ImageData> bild = screenshot;
    if (app.sharing->isShareSheetAvailable()) {
        app.sharing->share(subject, message, false, bild, 384, 800);
    } else {
        app.sharing->composeMail(subject, "", message, false, bild,
                                 [fertig = std::move(onMailResult)](platform::SharingService::MailResult r) {
                                     // A failed mail is logged as an error and any other result as
                                     // information. Both then reach the callback, which may be
                                     // empty.
                                     platform::log(r == platform::SharingService::MailResult::Failed
                                                       ? platform::LogLevel::Error
                                                       : platform::LogLevel::Info,
                                                   std::string("share by mail: ") + platform::mailResultName(r));
                                     if (fertig) fertig();
                                 });
    }
}

}  // namespace shareAnfrage
