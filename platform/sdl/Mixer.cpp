#include "Mixer.h"

#include <SDL.h>

#include <map>
#include <memory>
#include <mutex>

#include "platform/Log.h"

namespace platform {

namespace {

#if defined(_WIN32)
constexpr const char* kMixerLibrary = "SDL2_mixer.dll";
#elif defined(__APPLE__)
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.0.dylib";
#else
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";
#endif

#ifdef QUIBBO_LINK_MIXER
Mixer linked() {
    Mixer m;
    m.Init = &::Mix_Init;
    m.Quit = &::Mix_Quit;
    m.OpenAudio = &::Mix_OpenAudio;
    m.CloseAudio = &::Mix_CloseAudio;
    m.AllocateChannels = &::Mix_AllocateChannels;
    m.LoadMUS = &::Mix_LoadMUS;
    m.FreeMusic = &::Mix_FreeMusic;
    m.LoadWAV_RW = &::Mix_LoadWAV_RW;
    m.FreeChunk = &::Mix_FreeChunk;
    m.PlayChannelTimed = &::Mix_PlayChannelTimed;
    m.PlayMusic = &::Mix_PlayMusic;
    m.HaltChannel = &::Mix_HaltChannel;
    m.HaltMusic = &::Mix_HaltMusic;
    m.Volume = &::Mix_Volume;
    m.VolumeMusic = &::Mix_VolumeMusic;
    m.Playing = &::Mix_Playing;
    m.PlayingMusic = &::Mix_PlayingMusic;
    return m;
}
#endif

// Looks up name in the library and stores it in fn; false (error set) if it's missing.
template <typename Fn>
bool bind(void* library, Fn& fn, const char* name, std::string& error) {
    fn = reinterpret_cast<Fn>(SDL_LoadFunction(library, name));
    if (!fn && error.empty()) error = std::string("no ") + name + " in it";
    return fn != nullptr;
}

} // namespace

const Mixer* openMixer(const std::string& library, std::string& error) {
    // Opened libraries stay loaded to the end (the audio thread runs their code).
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<Mixer>> opened;
    std::lock_guard<std::mutex> lock(mutex);
    if (auto it = opened.find(library); it != opened.end()) return it->second.get();
    void* handle = SDL_LoadObject(library.c_str());
    if (!handle) {
        error = SDL_GetError();
        return nullptr;
    }
    auto m = std::make_unique<Mixer>();
    error.clear();
    bool ok = bind(handle, m->Init, "Mix_Init", error);
    ok = bind(handle, m->Quit, "Mix_Quit", error) && ok;
    ok = bind(handle, m->OpenAudio, "Mix_OpenAudio", error) && ok;
    ok = bind(handle, m->CloseAudio, "Mix_CloseAudio", error) && ok;
    ok = bind(handle, m->AllocateChannels, "Mix_AllocateChannels", error) && ok;
    ok = bind(handle, m->LoadMUS, "Mix_LoadMUS", error) && ok;
    ok = bind(handle, m->FreeMusic, "Mix_FreeMusic", error) && ok;
    ok = bind(handle, m->LoadWAV_RW, "Mix_LoadWAV_RW", error) && ok;
    ok = bind(handle, m->FreeChunk, "Mix_FreeChunk", error) && ok;
    ok = bind(handle, m->PlayChannelTimed, "Mix_PlayChannelTimed", error) && ok;
    ok = bind(handle, m->PlayMusic, "Mix_PlayMusic", error) && ok;
    ok = bind(handle, m->HaltChannel, "Mix_HaltChannel", error) && ok;
    ok = bind(handle, m->HaltMusic, "Mix_HaltMusic", error) && ok;
    ok = bind(handle, m->Volume, "Mix_Volume", error) && ok;
    ok = bind(handle, m->VolumeMusic, "Mix_VolumeMusic", error) && ok;
    ok = bind(handle, m->Playing, "Mix_Playing", error) && ok;
    ok = bind(handle, m->PlayingMusic, "Mix_PlayingMusic", error) && ok;
    if (!ok) {
        SDL_UnloadObject(handle);
        return nullptr;
    }
    return (opened[library] = std::move(m)).get();
}

const Mixer* mixer() {
#ifdef QUIBBO_LINK_MIXER
    static const Mixer m = linked();
    return &m;
#else
    static const Mixer* const m = [] {
        std::string error;
        const Mixer* opened = openMixer(kMixerLibrary, error);
        if (!opened) log(std::string("sound: ") + kMixerLibrary + ": " + error + "; running silent");
        return opened;
    }();
    return m;
#endif
}

} // namespace platform
