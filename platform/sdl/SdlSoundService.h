#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Sound.h"

struct Mix_Chunk;

namespace platform {

// Sound over SDL2_mixer: every id is one decoded chunk; a playback is a mixer
// channel (loops -1 for looping ids), so ids overlap, cross-fade and have their own volume.
class SdlSoundService : public SoundService {
public:
    explicit SdlSoundService(bool openDevice);
    ~SdlSoundService() override;

    void registerSound(const std::string& id, const std::string& path, bool loop, bool permanent) override;
    void unregisterSound(const std::string& id) override;
    bool isRegistered(const std::string& id) const override;
    void setVolume(const std::string& id, double volume) override;
    double getVolume(const std::string& id) const override;
    void play(const std::string& id, double volume) override;
    void stop(const std::string& id) override;
    void fade(const std::string& id, double target, double seconds, std::function<void()> onDone) override;
    void muteAll(bool mute) override;
    bool isMuted() const override { return muted_; }
    int playingCount() const override;
    void update(double seconds) override;

    bool hasDevice() const { return deviceOpen_; }

private:
    struct Sound {
        std::string path;
        bool loop = false;
        bool permanent = false;
        double volume = 1;
        Mix_Chunk* chunk = nullptr;   // null: the file did not load (silent)
    };
    struct Fade {
        std::string id;
        double from, to, total, elapsed;
        std::function<void()> done;
    };
    int mixVolume(double v) const;
    void applyVolume(const std::string& id);   // to every running playback of id
    void setVolumeQuiet(const std::string& id, double volume);
    void haltId(const std::string& id);
    int freeChannel();

    std::map<std::string, Sound> sounds_;
    std::vector<std::string> channelOwner_;    // id playing on each mixer channel ("" none)
    std::vector<Fade> fades_;
    bool deviceOpen_ = false;
    bool muted_ = false;
};

} // namespace platform
