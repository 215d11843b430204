#include <algorithm>

#include "platform/Log.h"
#include "platform/Sound.h"

namespace platform {

void NullSoundService::registerSound(const std::string& id, const std::string& path, bool, bool) {
    double volume = 1;
    if (auto it = sounds_.find(id); it != sounds_.end()) volume = it->second.second;
    sounds_[id] = {path, volume};
}

void NullSoundService::unregisterSound(const std::string& id) {
    sounds_.erase(id);
    fades_.completeOnly(id);  // its fade stops stepping but still completes
}

bool NullSoundService::isRegistered(const std::string& id) const { return sounds_.count(id) != 0; }

void NullSoundService::setVolume(const std::string& id, double volume) {
    auto it = sounds_.find(id);
    if (it == sounds_.end()) {
        logWarning("Sound: setVolume of unknown id \"" + id + "\" ignored");
        return;
    }
    it->second.second = std::clamp(volume, 0.0, 1.0);
}

double NullSoundService::getVolume(const std::string& id) const {
    auto it = sounds_.find(id);
    return it == sounds_.end() ? 0 : it->second.second;
}

void NullSoundService::play(const std::string& id, double) {
    if (!isRegistered(id)) logWarning("Sound: play of unknown id \"" + id + "\" ignored");
}

void NullSoundService::stop(const std::string& id) {
    if (!isRegistered(id)) logWarning("Sound: stop of unknown id \"" + id + "\" ignored");
}

void NullSoundService::fade(const std::string& id, double target, double seconds, std::function<void()> onDone) {
    if (!isRegistered(id)) {
        // Still completes (at the next update) so whoever waits for it goes on.
        logWarning("Sound: fade of unknown id \"" + id + "\"; only its completion runs");
        fades_.start("", 0, 0, 0, std::move(onDone));
        return;
    }
    // A new fade of an id replaces the running one; the replaced one still
    // completes, at the next update, leaving the volume to the new fade.
    fades_.start(id, getVolume(id), std::clamp(target, 0.0, 1.0), seconds, std::move(onDone));
}

void NullSoundService::update(double seconds) {
    fades_.update(seconds, [this](const std::string& id, double volume) {
        if (auto it = sounds_.find(id); it != sounds_.end()) it->second.second = volume;
    });
}

} // namespace platform
