/*
 * Plays sounds by id through SDL2_mixer. Looping ids share the mixer's one music stream, short ids
 * each take a free channel out of 32, and musicOwner_ and channelOwner_ record which id holds
 * what. Halting, volume changes and counting work from those two records, and update clears the
 * entries of playbacks that have ended. Without an audio device the service still keeps
 * registrations, volumes and fades, but plays nothing. Fades move forward only in update, so it
 * has to be called regularly.
 */
#include "SdlSoundService.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Mixer.h"
#include "platform/Log.h"
#include "platform/SdlBackends.h"

namespace platform {

namespace {
constexpr int kChannels = 32;

// Opening the file is the test, so one that exists but may not be read counts as missing too.
bool fileReadable(const std::string& path) {
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        std::fclose(f);
        return true;
    }
    return false;
}
} // namespace

std::unique_ptr<SoundService> makeSdlSoundService(bool openDevice) {
    return std::make_unique<SdlSoundService>(openDevice);
}

// A step that fails undoes the ones before it and leaves deviceOpen_ false, the flag that guards
// the use of mix_ elsewhere.
SdlSoundService::SdlSoundService(bool openDevice) {
    if (!openDevice) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarning(std::string("sound: no audio driver, running silent: ") + SDL_GetError());
        return;
    }
    mix_ = mixer();
    if (!mix_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    mix_->Init(MIX_INIT_MP3);
    if (mix_->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logWarning(std::string("sound: no audio device, running silent: ") + SDL_GetError());
        mix_->Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    deviceOpen_ = true;
    mix_->AllocateChannels(kChannels);
    // The loops over channels run to this vector's size, so it must match the number allocated in
    // the mixer. Without a device it stays empty.
    channelOwner_.assign(kChannels, "");
}

SdlSoundService::~SdlSoundService() {
    if (deviceOpen_) {
        // Playback stops and the loaded data is freed while the mixer is still open; the audio
        // subsystem goes last because the mixer runs on it.
        mix_->HaltMusic();
        mix_->HaltChannel(-1);
        for (auto& [id, s] : sounds_) freeSound(s);
        mix_->CloseAudio();
        mix_->Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// Turns a volume of 0 to 1 into the mixer's 0 to 128: 0.3 gives 38.4, rounded to 38, and 1.5 is
// clamped to 128. Muting acts only here, so stored volumes survive it.
int SdlSoundService::mixVolume(double v) const {
    if (muted_) return 0;
    return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME));
}

void SdlSoundService::registerSound(const std::string& id, const std::string& path, bool loop, bool permanent) {
    // Registering an id again replaces it: its playback halts, its data is freed and its volume is
    // back at 1.
    if (sounds_.count(id)) unregisterSound(id);
    Sound s;
    s.path = path;
    s.loop = loop;
    s.permanent = permanent;
    // A looping file is opened now, so a bad one is logged at registration. Otherwise only its
    // readability is checked, and failed keeps play from trying to load it.
    if (deviceOpen_ && loop) {
        // opens the file and reads its header; the samples are decoded as they play
        s.music = mix_->LoadMUS(path.c_str());
        if (!s.music) logError(path + ": " + SDL_GetError());
    } else if (!fileReadable(path)) {
        logError(path + ": file not found");
        s.failed = true;
    }
    sounds_[id] = std::move(s);
}

void SdlSoundService::freeSound(Sound& s) {
    if (s.chunk) mix_->FreeChunk(s.chunk);
    if (s.music) mix_->FreeMusic(s.music);
    s.chunk = nullptr;
    s.music = nullptr;
}

// One id can hold several channels at once, so the search does not stop at the first match. It
// needs an open device, which the callers check.
void SdlSoundService::haltId(const std::string& id) {
    if (musicOwner_ == id) {
        mix_->HaltMusic();
        musicOwner_.clear();
    }
    for (int ch = 0; ch < static_cast<int>(channelOwner_.size()); ++ch) {
        if (channelOwner_[ch] == id) {
            mix_->HaltChannel(ch);
            channelOwner_[ch].clear();
        }
    }
}

void SdlSoundService::unregisterSound(const std::string& id) {
    auto it = sounds_.find(id);
    if (it == sounds_.end()) {
        logWarning("sound: unregister of unknown id '" + id + "'");
        return;
    }
    if (deviceOpen_) {
        // Playback has to end, and the owner records be cleared, before the data it reads is
        // freed.
        haltId(id);
        freeSound(it->second);
    }
    sounds_.erase(it);
    fades_.completeOnly(id);  // its fade stops stepping but still completes
}

bool SdlSoundService::isRegistered(const std::string& id) const { return sounds_.count(id) != 0; }

void SdlSoundService::applyVolume(const std::string& id) {
    if (!deviceOpen_) return;
    auto it = sounds_.find(id);
    if (it == sounds_.end()) return;
    int v = mixVolume(it->second.volume);
    if (musicOwner_ == id) mix_->VolumeMusic(v);
    for (int ch = 0; ch < static_cast<int>(channelOwner_.size()); ++ch)
        if (channelOwner_[ch] == id) mix_->Volume(ch, v);
}

// Unlike setVolume it gives no warning for an unknown id, because fade steps arrive here and their
// sound may have been unregistered meanwhile.
void SdlSoundService::setVolumeQuiet(const std::string& id, double volume) {
    auto it = sounds_.find(id);
    if (it == sounds_.end()) return;
    it->second.volume = std::clamp(volume, 0.0, 1.0);
    applyVolume(id);
}

void SdlSoundService::setVolume(const std::string& id, double volume) {
    if (!sounds_.count(id)) {
        logWarning("sound: volume of unknown id '" + id + "'");
        return;
    }
    setVolumeQuiet(id, volume);
}

double SdlSoundService::getVolume(const std::string& id) const {
    auto it = sounds_.find(id);
    return it == sounds_.end() ? 0 : it->second.volume;
}

int SdlSoundService::freeChannel() {
    for (int ch = 0; ch < static_cast<int>(channelOwner_.size()); ++ch) {
        if (!mix_->Playing(ch)) {
            // A finished channel can carry its old id until the next update. Clearing it here
            // keeps a failed start from leaving the wrong owner.
            channelOwner_[ch].clear();
            return ch;
        }
    }
    return -1;
}

void SdlSoundService::play(const std::string& id, double volume) {
    auto it = sounds_.find(id);
    if (it == sounds_.end()) {
        logWarning("sound: play of unknown id '" + id + "'");
        return;
    }
    Sound& s = it->second;
    // A negative volume keeps the stored one. The value is stored even without a device, so
    // getVolume still reports it.
    if (volume >= 0) s.volume = std::clamp(volume, 0.0, 1.0);
    if (!deviceOpen_) return;
    if (s.loop) {
        if (!s.music) return;
        if (!musicOwner_.empty() && musicOwner_ != id)
            log("sound: '" + id + "' takes the music stream from '" + musicOwner_ + "'");
        // Cleared before the start, so that a failure leaves the stream without an owner.
        musicOwner_.clear();
        mix_->VolumeMusic(mixVolume(s.volume));
        if (mix_->PlayMusic(s.music, -1) < 0) {
            logError("sound: " + s.path + ": " + SDL_GetError());
            return;
        }
        musicOwner_ = id;
        return;
    }
    if (!s.chunk && !s.failed) {
        // decoded at its first play, so only the sounds heard take memory
        s.chunk = mix_->LoadWAV(s.path.c_str());
        // A failed decode is remembered: the file is tried and logged once, and later plays return
        // silently.
        s.failed = !s.chunk;
        if (s.failed) logError(s.path + ": " + SDL_GetError());
    }
    if (!s.chunk) return;
    int ch = freeChannel();
    if (ch < 0) return;  // every channel busy: this note is dropped
    // A mixer channel keeps the volume of its previous sound, so it is set before playback starts.
    mix_->Volume(ch, mixVolume(s.volume));
    if (mix_->PlayChannel(ch, s.chunk, 0) < 0) {
        logError("sound: " + s.path + ": " + SDL_GetError());
        return;
    }
    channelOwner_[ch] = id;
}

void SdlSoundService::stop(const std::string& id) {
    if (!sounds_.count(id)) {
        logWarning("sound: stop of unknown id '" + id + "'");
        return;
    }
    if (deviceOpen_) haltId(id);
}

void SdlSoundService::fade(const std::string& id, double target, double seconds, std::function<void()> onDone) {
    // An unknown id is only warned about: its fade still starts, from the 0 that getVolume
    // returns.
    if (!sounds_.count(id)) logWarning("sound: fade of unknown id '" + id + "'");
    // the fade it replaces still completes, at the next update
    fades_.start(id, getVolume(id), std::clamp(target, 0.0, 1.0), seconds, std::move(onDone));
}

void SdlSoundService::muteAll(bool mute) {
    // Has to be set before the loop, since mixVolume reads it. Unmuting brings back the stored
    // volumes, including changes made while muted.
    muted_ = mute;
    if (!deviceOpen_) return;
    for (int ch = 0; ch < static_cast<int>(channelOwner_.size()); ++ch) {
        if (channelOwner_[ch].empty()) continue;
        auto it = sounds_.find(channelOwner_[ch]);
        mix_->Volume(ch, it == sounds_.end() ? 0 : mixVolume(it->second.volume));
    }
    auto owner = sounds_.find(musicOwner_);
    mix_->VolumeMusic(owner == sounds_.end() ? 0 : mixVolume(owner->second.volume));
}

int SdlSoundService::playingCount() const {
    if (!deviceOpen_) return 0;
    int n = !musicOwner_.empty() && mix_->PlayingMusic() ? 1 : 0;
    for (int ch = 0; ch < static_cast<int>(channelOwner_.size()); ++ch)
        if (!channelOwner_[ch].empty() && mix_->Playing(ch)) ++n;
    return n;
}

void SdlSoundService::update(double seconds) {
    if (deviceOpen_) {
        for (int ch = 0; ch < static_cast<int>(channelOwner_.size()); ++ch)
            if (!channelOwner_[ch].empty() && !mix_->Playing(ch)) channelOwner_[ch].clear();
        if (!musicOwner_.empty() && !mix_->PlayingMusic()) musicOwner_.clear();
    }

    fades_.update(seconds, [this](const std::string& id, double volume) { setVolumeQuiet(id, volume); });
}

} // namespace platform
