/*
 * Records share and mail requests together with their images, and keeps the mail callbacks in a
 * queue until the test answers them, oldest first.
 */
#include "kit/FakeSharing.h"

#include <algorithm>
#include <utility>

namespace kit {

int FakeSharing::count(const std::string& op) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.op == op; }));
}

void FakeSharing::share(const std::string& subject, const std::string& message, bool flag,
                        std::shared_ptr<platform::ImageData> image, int w, int h) {
    calls.push_back({"share", {subject, message, flag ? "true" : "false", std::to_string(w), std::to_string(h)},
                     std::move(image)});
}

void FakeSharing::composeMail(const std::string& subject, const std::string& second, const std::string& message,
                              bool flag, std::shared_ptr<platform::ImageData> image,
                              std::function<void(MailResult)> onResult) {
    calls.push_back({"mail", {subject, second, message, flag ? "true" : "false"}, std::move(image)});
    mails_.push_back(std::move(onResult));
}

void FakeSharing::completeMail(MailResult result) {
    if (mails_.empty()) return;
    // The callback leaves the queue before it runs, so it may open another mail dialog without
    // disturbing the erase. With mails A and B open, the first call answers A. An empty callback
    // still takes its turn.
    auto listener = std::move(mails_.front());
    mails_.erase(mails_.begin());
    if (listener) listener(result);
}

} // namespace kit
