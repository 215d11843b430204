#pragma once
// The preferred languages as a desktop states them in its environment.
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Reads one environment variable: its value, or nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The player's preferred languages, first preferred first, as "ll" or "ll-CC":
// the entries of LANGUAGE (a colon-separated list; ignored while the locale is
// C or POSIX), then the locale from LC_ALL, LC_MESSAGES and LANG (the first of
// them that is set; codeset and modifier dropped), then the platform's own list.
// "pt_BR.UTF-8" becomes "pt-BR"; "C", "POSIX" and empty entries are skipped,
// and a language already listed is not listed again.
std::vector<std::string> preferredLanguagesFromEnvironment(const EnvironmentLookup& getenv,
                                                           const std::vector<std::string>& platformList);

} // namespace platform
