#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Sound.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform {

struct Mixer;

// Sound over SDL2_mixer. A short id (an effect, a note) is decoded whole at its
// first play and kept until it is unregistered; each playback is a mixer channel, so playbacks overlap and each id has
// its own volume. A looping id (a soundtrack) is streamed from its file through the
// mixer's one music stream and loops without end: one looping id sounds at a time,
// and playing another one, or the same one again, starts it over in that stream.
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
        Mix_Chunk* chunk = nullptr;   // short ids, once played
        bool failed = false;          // the file did not decode: silent, logged once
        Mix_Music* music = nullptr;   // looping ids; null: the file did not open (silent)
    };
    int mixVolume(double v) const;
    void applyVolume(const std::string& id);   // to every running playback of id
    void setVolumeQuiet(const std::string& id, double volume);
    void haltId(const std::string& id);
    void freeSound(Sound& s);
    int freeChannel();

    std::map<std::string, Sound> sounds_;
    std::vector<std::string> channelOwner_;    // id playing on each mixer channel ("" none)
    std::string musicOwner_;                   // looping id in the music stream ("" none)
    Fades fades_;
    const Mixer* mix_ = nullptr;  // the opened mixer (no device without it)
    bool deviceOpen_ = false;
    bool muted_ = false;
};

} // namespace platform
