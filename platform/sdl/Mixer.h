#pragma once
#include <SDL_mixer.h>

#include <string>

namespace platform {

// The SDL2_mixer functions the sound service calls. The library is opened when the
// sound starts (after the first frame) instead of being linked: with the decoders it
// brings along (fluidsynth, glib and some twenty more libraries) loading and binding
// it took about 7 ms before main, on the way to the first frame. A build with
// QUIBBO_LINK_MIXER (platforms that link statically) links it as usual.
struct Mixer {
    decltype(&::Mix_Init) Init = nullptr;
    decltype(&::Mix_Quit) Quit = nullptr;
    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_LoadMUS) LoadMUS = nullptr;
    decltype(&::Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&::Mix_PlayMusic) PlayMusic = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_HaltMusic) HaltMusic = nullptr;
    decltype(&::Mix_Volume) Volume = nullptr;
    decltype(&::Mix_VolumeMusic) VolumeMusic = nullptr;
    decltype(&::Mix_Playing) Playing = nullptr;
    decltype(&::Mix_PlayingMusic) PlayingMusic = nullptr;

    Mix_Chunk* LoadWAV(const char* path) const { return LoadWAV_RW(SDL_RWFromFile(path, "rb"), 1); }
    int PlayChannel(int channel, Mix_Chunk* chunk, int loops) const { return PlayChannelTimed(channel, chunk, loops, -1); }
};

// The mixer, opened at the first call and kept to the end of the process; null when
// it can't be opened (logged once, the sound then runs silent).
const Mixer* mixer();
// Opens the library of that file name (the default: the system's SDL2_mixer); null
// with error set when it or one of the functions is missing.
const Mixer* openMixer(const std::string& library, std::string& error);

} // namespace platform
