/*
 * Fills a table of SDL2_mixer function pointers, either from a library opened at run time or, with
 * QUIBBO_LINK_MIXER, from the linked symbols. openMixer opens the library, binds each function and
 * only then checks the version, because the version is read through one of the bound functions.
 * mixer() does this once and hands the same table to every caller.
 */
#include "Mixer.h"

#include <SDL.h>

#include <tuple>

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

// Looks up name in the library and stores it in fn; false (error set) if it's missing.
template <typename Fn>
bool bind(void* library, Fn& fn, const char* name, std::string& error) {
    fn = reinterpret_cast<Fn>(SDL_LoadFunction(library, name));
    // Keeps the first missing name; later failures don't overwrite it.
    if (!fn && error.empty()) error = std::string("no ") + name + " in it";
    return fn != nullptr;
}

std::string versionText(const SDL_version& v) {
    return std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch);
}

} // namespace

std::string mixerVersionProblem(const SDL_version& found, const SDL_version& built) {
    if (found.major != built.major)
        return "refused: version " + versionText(found) + ", the game was built for " + versionText(built);
    // tie compares minor first, then patch: found 2.0.4 against built 2.6.0 is older, while 2.8.0
    // against 2.6.3 passes.
    if (std::tie(found.minor, found.patch) < std::tie(built.minor, built.patch))
        return "version " + versionText(found) + " is older than the " + versionText(built) + " the game was built for";
    return "";
}

std::unique_ptr<Mixer> openMixer(const std::string& library, std::string& error, std::string& warning) {
    error.clear();
    warning.clear();
    void* handle = SDL_LoadObject(library.c_str());
    if (!handle) {
        error = SDL_GetError();
        return nullptr;
    }
    auto m = std::make_unique<Mixer>();
    bool ok = true;
// bind stands before "&& ok" so that it runs for every function even after one has failed.
#define QUIBBO_MIXER_BIND(name) ok = bind(handle, m->name, "Mix_" #name, error) && ok;
    QUIBBO_MIXER_FUNCTIONS(QUIBBO_MIXER_BIND)
#undef QUIBBO_MIXER_BIND
    if (ok) {
        SDL_version built;
        SDL_MIXER_VERSION(&built);
        const SDL_version* found = m->Linked_Version();
        const std::string problem = found ? mixerVersionProblem(*found, built) : "refused: it gives no version";
        // The prefix, 9 characters long, is what separates a refusal from a mere warning; it must
        // match the texts made above and in mixerVersionProblem.
        if (problem.rfind("refused: ", 0) == 0) {
            error = problem.substr(9);
            ok = false;
        } else {
            warning = problem;
        }
    }
    if (!ok) {
        // The table holds pointers into the library, so it is dropped along with it. On success
        // the handle is deliberately not unloaded.
        SDL_UnloadObject(handle);
        return nullptr;
    }
    return m;
}

const Mixer* mixer() {
    // A static local is initialised once even when several threads call at the same time. A
    // failure is kept as well: later calls return null without trying again.
    static const std::unique_ptr<Mixer> m = [] {
#ifdef QUIBBO_LINK_MIXER
        auto linked = std::make_unique<Mixer>();
#define QUIBBO_MIXER_LINK(name) linked->name = &::Mix_##name;
        QUIBBO_MIXER_FUNCTIONS(QUIBBO_MIXER_LINK)
#undef QUIBBO_MIXER_LINK
        return linked;
#else
        std::string error, warning;
        auto opened = openMixer(kMixerLibrary, error, warning);
        if (!opened) logWarning(std::string("sound: ") + kMixerLibrary + ": " + error + "; running silent");
        else if (!warning.empty()) logWarning(std::string("sound: ") + kMixerLibrary + ": " + warning);
        return opened;
#endif
    }();
    return m.get();
}

} // namespace platform
