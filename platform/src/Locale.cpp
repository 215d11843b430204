/*
 * Builds an ordered list of language tags without repeats from the locale variables, falling back
 * to the platform's own list when they say nothing.
 */
#include "platform/Locale.h"

#include <algorithm>

namespace platform {

namespace {

bool isPlainLocale(const std::string& name) {  // C, POSIX, C.UTF-8 and the like
    // With neither mark present, find_first_of gives npos and the whole name is kept. An empty
    // name is not plain.
    const std::string base = name.substr(0, name.find_first_of(".@"));
    return base == "C" || base == "POSIX";
}

// "pt_BR.UTF-8@euro" -> "pt-BR"; "" for an entry that names no language.
std::string languageTag(const std::string& entry) {
    if (entry.empty() || isPlainLocale(entry)) return "";
    std::string tag = entry.substr(0, entry.find_first_of(".@"));
    std::replace(tag.begin(), tag.end(), '_', '-');
    return tag;
}

// A variable's value, "" when it is unset or empty.
std::string valueOf(const EnvironmentLookup& getenv, const char* name) {
    const char* value = getenv(name);
    return value ? std::string(value) : std::string();
}

} // namespace

std::vector<std::string> preferredLanguagesFromEnvironment(const EnvironmentLookup& getenv,
                                                           const PlatformLocales& platformList) {
    std::vector<std::string> out;
    auto add = [&](const std::string& tag) {
        // A repeated tag keeps its first, more preferred place.
        if (!tag.empty() && std::find(out.begin(), out.end(), tag) == out.end()) out.push_back(tag);
    };
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = valueOf(getenv, name);
        if (!locale.empty()) break;
    }
    const std::string language = valueOf(getenv, "LANGUAGE");
    if (locale.empty() && language.empty()) {
        if (platformList)
            for (const std::string& tag : platformList()) add(languageTag(tag));
        return out;
    }
    // A plain locale switches LANGUAGE off too, so the result is empty.
    if (isPlainLocale(locale)) return out;
    std::size_t start = 0;
    while (start < language.size()) {
        // The last piece has no colon, so npos is cut to the size and the loop ends. An empty
        // piece, as in "de::en", is dropped by add.
        const std::size_t end = std::min(language.find(':', start), language.size());
        add(languageTag(language.substr(start, end - start)));
        start = end + 1;
    }
    // The locale comes last: LANGUAGE "de:en_US" with LANG "pt_BR.UTF-8" gives de, en-US, pt-BR.
    add(languageTag(locale));
    return out;
}

} // namespace platform
