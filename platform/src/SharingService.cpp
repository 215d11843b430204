/*
 * Keeps share-complete handlers in registration order under increasing ids, runs them from a
 * snapshot, and turns mail results into lowercase names.
 */
#include <algorithm>
#include <utility>

#include "platform/Services.h"

namespace platform {

int SharingService::addShareCompleteListener(ShareCompleteHandler handler) {
    const int id = nextShareListener_++;
    shareListeners_.emplace_back(id, std::move(handler));
    return id;
}

void SharingService::removeShareCompleteListener(int id) {
    std::erase_if(shareListeners_, [id](const auto& entry) { return entry.first == id; });
}

void SharingService::fireShareComplete() {
    // Handlers may add or remove listeners while running; the copy keeps this loop's iterators
    // valid, and a listener added now waits for the next firing.
    const auto list = shareListeners_;
    for (const auto& [id, handler] : list) {
        // a handler may have taken a later one off the list
        const bool stillListed = std::any_of(shareListeners_.begin(), shareListeners_.end(),
                                             [id = id](const auto& entry) { return entry.first == id; });
        // An empty handler still gets an id when added, but is passed over here.
        if (stillListed && handler) handler();
    }
}

const char* mailResultName(SharingService::MailResult r) {
    switch (r) {
        case SharingService::MailResult::Sent: return "sent";
        case SharingService::MailResult::Saved: return "saved";
        case SharingService::MailResult::Cancelled: return "cancelled";
        case SharingService::MailResult::Failed: return "failed";
    }
    // Reached only by a value outside the enumerators above.
    return "failed";
}

} // namespace platform
