/*
 * Builds an ordered list of language tags without repeats. Entries of LANGUAGE come first, then
 * the locale from the environment, then the platform's own list.
 */
#include "platform/Locale.h"

#include <algorithm>

namespace platform {

namespace {

bool isPlainLocale(const std::string& name) {  // C, POSIX, C.UTF-8 and the like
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

} // namespace

std::vector<std::string> preferredLanguagesFromEnvironment(const EnvironmentLookup& getenv,
                                                           const std::vector<std::string>& platformList) {
    std::vector<std::string> out;
    auto add = [&](const std::string& tag) {
        if (!tag.empty() && std::find(out.begin(), out.end(), tag) == out.end()) out.push_back(tag);
    };
    std::string locale;
    // The first non-empty variable wins, so LC_ALL hides LANG; an empty value counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getenv(name);
        if (value && *value) {
            locale = value;
            break;
        }
    }
    const char* language = getenv("LANGUAGE");
    // A plain locale such as C switches LANGUAGE off, as in gettext. An unset locale is not plain,
    // so LANGUAGE still applies then.
    if (language && *language && !isPlainLocale(locale)) {
        const std::string list = language;
        std::size_t start = 0;
        while (start <= list.size()) {
            // With no colon left, min cuts npos down to the list size. For "de:en" the parts are 0
            // to 2 and 3 to 5; start then becomes 6 and the loop ends.
            const std::size_t end = std::min(list.find(':', start), list.size());
            add(languageTag(list.substr(start, end - start)));
            start = end + 1;
        }
    }
    add(languageTag(locale));
    for (const std::string& tag : platformList) add(tag);
    return out;
}

} // namespace platform
