#pragma once
#include <SDL_mixer.h>

#include <memory>
#include <string>

namespace platform {

// The SDL2_mixer functions the sound service calls, by their names without "Mix_".
#define QUIBBO_MIXER_FUNCTIONS(X)                                                                               \
    X(Linked_Version) X(Init) X(Quit) X(OpenAudio) X(CloseAudio) X(AllocateChannels) X(LoadMUS) X(FreeMusic)     \
    X(LoadWAV_RW) X(FreeChunk) X(PlayChannelTimed) X(PlayMusic) X(HaltChannel) X(HaltMusic) X(Volume)            \
    X(VolumeMusic) X(Playing) X(PlayingMusic)

// The library is opened when the sound starts (after the first frame) instead of
// being linked: with the decoders it brings along (fluidsynth, glib and some twenty
// more libraries) loading and binding it takes about 4.5 ms before main, on the way
// to the first frame. A build with QUIBBO_LINK_MIXER (a platform that links
// statically) links it as usual; the tests run against both.
struct Mixer {
#define QUIBBO_MIXER_MEMBER(name) decltype(&::Mix_##name) name = nullptr;
    QUIBBO_MIXER_FUNCTIONS(QUIBBO_MIXER_MEMBER)
#undef QUIBBO_MIXER_MEMBER

    Mix_Chunk* LoadWAV(const char* path) const { return LoadWAV_RW(SDL_RWFromFile(path, "rb"), 1); }
    int PlayChannel(int channel, Mix_Chunk* chunk, int loops) const { return PlayChannelTimed(channel, chunk, loops, -1); }
};

// The mixer, opened at the first call and kept to the end of the process; null when
// it can't be opened or is of another major version than the headers (logged once;
// the sound then runs silent).
const Mixer* mixer();
// Opens the library of that file name (the default: the system's SDL2_mixer); null
// with error set when it, one of the functions or a version this build can use is
// missing. An opened library stays loaded to the end of the process (an audio
// thread may run its code). A usable library older than the headers sets warning.
std::unique_ptr<Mixer> openMixer(const std::string& library, std::string& error, std::string& warning);

// Whether a library of version `found` serves a build made with the headers of
// version `built`: "" when it does; otherwise what is wrong, after "refused: " when it
// can't be used at all (another major version: another interface).
std::string mixerVersionProblem(const SDL_version& found, const SDL_version& built);

} // namespace platform
