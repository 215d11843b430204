// The desktop's preferred languages with SDL's own list of preferred locales,
// under an environment the test sets (SDL reads the same variables itself).
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "LanguageCode.h"
#include "platform/Locale.h"

namespace {

// Sets the variables a case names, unsets the others, and puts back what was there.
class Environment {
public:
    Environment() {
        for (const char* name : kNames) {
            const char* v = std::getenv(name);
            saved_[name] = v ? std::optional<std::string>(v) : std::nullopt;
        }
    }
    ~Environment() {
        for (const auto& [name, v] : saved_) {
            if (v) setenv(name.c_str(), v->c_str(), 1);
            else unsetenv(name.c_str());
        }
    }
    void set(const std::map<std::string, std::string>& env) {
        for (const char* name : kNames) unsetenv(name);
        for (const auto& [name, v] : env) setenv(name.c_str(), v.c_str(), 1);
    }
    // SDL_PREFERRED_LOCALES is SDL's hint, read from the environment: it stands in
    // for a platform (Windows, macOS, Android) that reports a list of its own.
    static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "SDL_PREFERRED_LOCALES"};

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace

TEST(DesktopLocale, AnEnvironmentThatSetsALanguageVariableIsTheWholeAnswer) {
    struct Case {
        std::map<std::string, std::string> env;
        std::vector<std::string> languages;
        std::string country;
    };
    const std::vector<Case> cases = {
        // a C or POSIX locale names no language: the English texts of the default branch
        {{{"LC_ALL", "C"}, {"LANG", "fr_FR.UTF-8"}}, {}, ""},
        {{{"LANG", "C"}, {"LANGUAGE", "fr"}}, {}, ""},
        {{{"LC_ALL", "POSIX"}, {"LANG", "de_DE.UTF-8"}}, {}, ""},
        {{{"LANG", "C.UTF-8"}}, {}, ""},
        {{{"LANG", "C.UTF-8"}, {"SDL_PREFERRED_LOCALES", "tr_TR"}}, {}, ""},
        // a language without a table
        {{{"LANG", "sv_SE.UTF-8"}}, {"sv-SE"}, "sv"},
        {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "de:en"}}, {"de", "en", "fr-FR"}, "de"},
        {{{"LANG", "pl_PL.UTF-8"}, {"SDL_PREFERRED_LOCALES", "it_IT"}}, {"pl-PL"}, "pl"},
        // none set: SDL's own list, which on Linux is empty
        {{}, {}, ""},
        {{{"SDL_PREFERRED_LOCALES", "tr_TR,en"}}, {"tr-TR", "en"}, "tr"},
    };
    Environment environment;
    for (const Case& c : cases) {
        environment.set(c.env);
        std::string shown;
        for (const auto& [k, v] : c.env) shown += k + "=" + v + " ";
        const auto languages = platform::desktopPreferredLanguages();
        EXPECT_EQ(languages, c.languages) << shown;
        EXPECT_EQ(countryFromPreferredLanguages(languages), c.country) << shown;
    }
}
