// The desktop's preferred languages: the environment, else SDL's preferred locales.
#include <SDL.h>

#include <cstdlib>

#include "platform/Locale.h"

namespace platform {

namespace {

// The list ends at an entry with a null language, and a null list gives an empty result. Language
// "en" with country "US" becomes "en-US"; without a country it stays "en".
std::vector<std::string> sdlPreferredLocales() {
    std::vector<std::string> out;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    for (SDL_Locale* l = locales; l && l->language; ++l) {
        std::string code = l->language;
        if (l->country && *l->country) code += std::string("-") + l->country;
        out.push_back(code);
    }
    SDL_free(locales);
    return out;
}

} // namespace

// SDL's list goes in as a function, so nothing is asked of SDL here.
std::vector<std::string> desktopPreferredLanguages() {
    return preferredLanguagesFromEnvironment([](const char* name) { return std::getenv(name); }, sdlPreferredLocales);
}

} // namespace platform
