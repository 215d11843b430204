#pragma once
#include <string>
#include <vector>

#include "platform/Sound.h"

namespace kit {

// A sound service that records every call (and still keeps ids, volumes and
// fades like the silent service: fades step in update() and complete there).
class RecordingSound : public platform::NullSoundService {
public:
    struct Call {
        std::string op;   // "register", "unregister", "setVolume", "play", "stop", "fade", "mute"
        std::string id;   // "" for "mute"
        double value = 0; // volume / fade target / 1 or 0 for mute; play: the volume passed (-1 = the id's)
        double seconds = 0;  // fade duration
        bool loop = false, permanent = false;  // register
        std::string path;    // register
    };
    std::vector<Call> calls;

    // Calls of one kind (and id, if given).
    std::vector<Call> callsOf(const std::string& op, const std::string& id = "") const;
    int count(const std::string& op, const std::string& id = "") const;
    std::vector<std::string> played() const;  // ids of every play, in order
    void clear() { calls.clear(); }

    void registerSound(const std::string& id, const std::string& path, bool loop = false, bool permanent = false) override;
    void unregisterSound(const std::string& id) override;
    void setVolume(const std::string& id, double volume) override;
    void play(const std::string& id, double volume = -1) override;
    void stop(const std::string& id) override;
    void fade(const std::string& id, double target, double seconds, std::function<void()> onDone = nullptr) override;
    void muteAll(bool mute) override;
};

} // namespace kit
