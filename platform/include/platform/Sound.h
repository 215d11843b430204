#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Fades.h"

namespace platform {

// The sound service. Unknown ids and missing files are logged and ignored; with no
// audio device everything is silent, never a crash.
class SoundService {
public:
    virtual ~SoundService() = default;
    // Registers a file under an id. loop: plays looping without end (soundtracks), streamed
    // from its file, one looping id sounding at a time; permanent: kept across unregisterAll.
    virtual void registerSound(const std::string& id, const std::string& path, bool loop = false, bool permanent = false) = 0;
    virtual void unregisterSound(const std::string& id) = 0;
    virtual bool isRegistered(const std::string& id) const = 0;
    virtual void setVolume(const std::string& id, double volume) = 0;   // 0..1
    virtual double getVolume(const std::string& id) const = 0;
    // Plays an id; playbacks of one id overlap. Volume < 0 keeps the id's volume.
    virtual void play(const std::string& id, double volume = -1) = 0;
    virtual void stop(const std::string& id) = 0;
    // Fades the id's volume to target over seconds; onDone runs once on the main thread,
    // also when a new fade of the id replaces this one or the id is unregistered first.
    virtual void fade(const std::string& id, double target, double seconds, std::function<void()> onDone = nullptr) = 0;
    virtual void muteAll(bool mute) = 0;   // also silences music
    virtual bool isMuted() const = 0;
    virtual int playingCount() const = 0;
    // Steps fades; called once per frame by the app loop with the frame's seconds.
    virtual void update(double seconds) = 0;
};

// Silent implementation that still keeps ids, volumes and fades (headless runs without audio).
class NullSoundService : public SoundService {
public:
    void registerSound(const std::string& id, const std::string& path, bool loop, bool permanent) override;
    void unregisterSound(const std::string& id) override;
    bool isRegistered(const std::string& id) const override;
    void setVolume(const std::string& id, double volume) override;
    double getVolume(const std::string& id) const override;
    void play(const std::string& id, double volume) override;
    void stop(const std::string& id) override;
    void fade(const std::string& id, double target, double seconds, std::function<void()> onDone) override;
    void muteAll(bool mute) override { muted_ = mute; }
    bool isMuted() const override { return muted_; }
    int playingCount() const override { return 0; }
    void update(double seconds) override;
protected:
    std::map<std::string, std::pair<std::string, double>> sounds_;  // id -> (path, volume)
    Fades fades_;
    bool muted_ = false;
};

} // namespace platform
