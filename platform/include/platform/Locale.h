#pragma once
// The preferred languages as a desktop states them in its environment.
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Reads one environment variable: its value, or nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;
// The platform's own list of preferred locales ("ll" or "ll-CC"), asked only when needed.
using PlatformLocales = std::function<std::vector<std::string>()>;

// The player's preferred languages, first preferred first, as "ll" or "ll-CC".
// Where the environment sets any of LANGUAGE, LC_ALL, LC_MESSAGES or LANG (an
// empty value counts as unset), it is the whole answer: the entries of LANGUAGE
// (a colon-separated list), then the locale from LC_ALL, LC_MESSAGES and LANG
// (the first of them that is set; codeset and modifier dropped). A C or POSIX
// locale names no language, and LANGUAGE does not count beside it (gettext's
// rule), so such an environment gives an empty list. Only where none of the
// four is set is the platform's own list asked. "pt_BR.UTF-8" becomes "pt-BR";
// "C", "POSIX" and empty entries are skipped, and a language already listed is
// not listed again.
std::vector<std::string> preferredLanguagesFromEnvironment(const EnvironmentLookup& getenv,
                                                           const PlatformLocales& platformList);

// The desktop's preferred languages: the process's environment as above, with
// SDL's preferred locales as the platform's list (platform/sdl/SdlLocale.cpp).
std::vector<std::string> desktopPreferredLanguages();

} // namespace platform
