// The language code from the device, the catalogue filled from its table, and
// the lookup of texts by a name built at run time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "LanguageCode.h"
#include "QuibboTexteObj.h"
#include "ShareSettings.h"
#include "kit/Kit.h"
#include "platform/BitmapFont.h"
#include "platform/Locale.h"
#include "platform/Log.h"
#include "texte_languages/LanguageFields.h"

namespace {

// Points the asset folder somewhere else while it lives.
struct AssetFolder {
    std::string saved;
    // Tells an unset variable from one set to an empty string, since the destructor must put back
    // exactly the state it found.
    bool had;
    explicit AssetFolder(const std::string& path) {
        const char* before = std::getenv("QUIBBO_ASSETS");
        had = before != nullptr;
        // The value is copied before setenv runs, because the pointer from getenv may no longer be
        // valid once the variable is changed.
        if (had) saved = before;
        setenv("QUIBBO_ASSETS", path.c_str(), 1);
    }
    ~AssetFolder() {
        if (had) setenv("QUIBBO_ASSETS", saved.c_str(), 1);
        else unsetenv("QUIBBO_ASSETS");
    }
};

// Returns the table by reference, so the tests can compare addresses and not just texts. A code
// without a table here, such as "sv", "EN" or the empty string, falls through to English.
const LanguageTable& ownTable(const std::string& code) {
    if (code == "de") return Language_de();
    if (code == "es") return Language_es();
    if (code == "fr") return Language_fr();
    if (code == "it") return Language_it();
    if (code == "ja") return Language_ja();
    if (code == "ko") return Language_ko();
    if (code == "nl") return Language_nl();
    if (code == "pt") return Language_pt();
    if (code == "ru") return Language_ru();
    if (code == "tr") return Language_tr();
    if (code == "zh") return Language_zh();
    return Language_en();
}

}  // namespace

TEST(LanguageCode, FromPreferredLanguagesToTableAndFont) {
    struct Case {
        std::vector<std::string> preferred;
        // Keeps the code even when no table exists for it: "sv-SE" gives "sv" here, while the
        // table column says "en".
        std::string country;   // as GameStage keeps it
        const char* table;     // the table the catalogue takes
        const char* font;
    };
    const std::vector<Case> cases = {
        {{"pt-BR", "en-US"}, "pt", "pt", FontXmlLatin},
        {{"pt_BR"}, "pt", "pt", FontXmlLatin},          // desktop locales write an underscore
        {{"zh-Hans"}, "zh", "zh", FontXmlChinesisch},
        {{"zh-Hant-TW"}, "zh", "zh", FontXmlChinesisch},
        {{"ru-RU"}, "ru", "ru", FontXmlRussisch},
        {{"ja-JP"}, "ja", "ja", FontXmlJapanisch},
        {{"ko_KR.UTF-8"}, "ko", "ko", FontXmlKoreanisch},
        {{"de"}, "de", "de", FontXmlLatin},
        {{"en"}, "en", "en", FontXmlLatin},
        {{"sv-SE", "de-DE"}, "sv", "en", FontXmlLatin},  // only the first counts
        {{"xx"}, "xx", "en", FontXmlLatin},
        {{"EN"}, "EN", "en", FontXmlLatin},              // no change of case: not ours
        {{""}, "", "en", FontXmlLatin},
        {{}, "", "en", FontXmlLatin},
    };
    for (const Case& c : cases) {
        // A label for failure messages only; front() must not be called on the empty list of the
        // last case.
        const std::string first = c.preferred.empty() ? "(none)" : c.preferred.front();
        const std::string country = countryFromPreferredLanguages(c.preferred);
        EXPECT_EQ(country, c.country) << first;
        // A code is known exactly when it names its own table. "de" equals "de" and must be known;
        // "sv" and "EN" differ from "en" and must not be.
        EXPECT_EQ(isKnownLanguageCode(country), country == c.table) << first;
        // Comparing addresses proves that the very same table was chosen, which equal contents
        // would not.
        EXPECT_EQ(&languageTableFor(country), &ownTable(c.table)) << first;
        EXPECT_STREQ(fontXmlFor(country), c.font) << first;
        EXPECT_EQ(QuibboTexteObj(country).OBJ, &ownTable(c.table)) << first;
    }
}

TEST(LanguageCode, MissingFontFilesAreLoggedAndNothingBreaks) {
    // The registry outlives a single test, so a font left in it would make the nullptr check below
    // fail.
    platform::BitmapFont::clearRegistry();
    {
        AssetFolder none("/nonexistent/quibbo-assets");
        kit::LogCapture log;
        EXPECT_FALSE(registerLanguageFont("ja"));
        EXPECT_TRUE(log.contains("moonflower_japanese")) << "the missing file is named\n" << log.all();
        EXPECT_TRUE(log.contains("moonflower_latin")) << "the Latin font is tried in its place\n" << log.all();
        EXPECT_EQ(platform::BitmapFont::get(kLabelFontName), nullptr);
    }
    {
        // Only the Latin font is there: Japanese labels get it rather than nothing.
        kit::TempDir dir;
        // copy_file does not create parent folders, so the fonts folder has to exist first.
        std::filesystem::create_directories(dir.file("fonts"));
        for (const char* f : {"fonts/moonflower_latin.fnt", "fonts/moonflower_latin.png"}) {
            std::filesystem::copy_file(std::string(QUIBBO_ASSET_DIR) + "/" + f, dir.file(f));
        }
        // Declared after dir, so it is destroyed before it: the variable is restored before the
        // temporary folder object goes away.
        AssetFolder latinOnly(dir.path);
        kit::LogCapture log;
        EXPECT_TRUE(registerLanguageFont("ja"));
        EXPECT_TRUE(log.contains("moonflower_japanese")) << log.all();
        EXPECT_NE(platform::BitmapFont::get(kLabelFontName), nullptr);
    }
    platform::BitmapFont::clearRegistry();
}

TEST(LanguageCode, EachScriptRegistersOneFontAsMoonFlowerBold) {
    // A letter only the script's own font draws: a Latin fallback would lack it.
    struct Case { const char* code; char32_t own; char32_t foreign; } cases[] = {
        {"en", U'A', U'\u0416'}, {"sv", U'A', U'\u0416'}, {"ru", U'\u0416', U'\u30C1'},
        {"ja", U'\u30C1', U'\uD29C'}, {"ko", U'\uD29C', U'\u30C1'}, {"zh", U'\u6559', U'\uD29C'},
    };
    for (const Case& c : cases) {
        // Every script registers under the same name, so without this a font from the previous
        // round could be found in place of the new one.
        platform::BitmapFont::clearRegistry();
        kit::LogCapture log;
        // Success alone is not enough, since registration also returns true when only the Latin
        // font loads. The log and the two glyph checks below tell the cases apart.
        ASSERT_TRUE(registerLanguageFont(c.code)) << c.code;
        EXPECT_FALSE(log.contains("instead")) << c.code << ": the script's font did not load\n" << log.all();
        const auto font = platform::BitmapFont::get(kLabelFontName);
        ASSERT_NE(font, nullptr) << c.code;
        EXPECT_EQ(font->face, kLabelFontName) << c.code;
        EXPECT_TRUE(font->hasGlyph(static_cast<int>(c.own))) << c.code;
        // The second letter belongs to another script, so a font that covered everything would
        // fail here.
        EXPECT_FALSE(font->hasGlyph(static_cast<int>(c.foreign))) << c.code;
    }
    platform::BitmapFont::clearRegistry();
}

TEST(Catalogue, EveryFieldComesFromTheTableByItsName) {
    const QuibboTexteObj texte("en");
    if (Language_en().empty()) GTEST_SKIP() << "the English table is not written yet";
    for (std::string_view name : kLanguageFieldNames) {
        // The lookup may come back without a value, so this stops the test before the value is
        // dereferenced.
        const auto value = languageText(Language_en(), name);
        ASSERT_TRUE(value) << name;
        EXPECT_EQ(texte.get(std::string(name)), *value) << name;
    }
    // Reads two members directly, so the fields themselves are checked against the table as well
    // as the lookup by name.
    EXPECT_EQ(texte.naviPointSpielen, *languageText(Language_en(), "naviPointSpielen"));
    EXPECT_EQ(texte.tutorial_success_copy, *languageText(Language_en(), "tutorial_success_copy"));
}

TEST(Catalogue, ComposedAchievementNamesReachTheirFields) {
    const QuibboTexteObj texte("de");
    // The addresses must match: get hands out the member itself. Comparing texts could pass by
    // chance if two fields held the same words.
    EXPECT_EQ(&texte.get("erfolg_" + std::to_string(70) + "_Headline"), &texte.erfolg_70_Headline);
    EXPECT_EQ(&texte.get("erfolg_" + std::to_string(0) + "_Copy"), &texte.erfolg_0_Copy);
    EXPECT_EQ(&texte.get("erfolg_" + std::to_string(37) + "_Headline"), &texte.erfolg_37_Headline);
    EXPECT_EQ(&texte.get("erfolg_" + std::to_string(69) + "_Copy"), &texte.erfolg_69_Copy);
    EXPECT_EQ(&texte.get("zeiteinheit_sekunde"), &texte.zeiteinheit_sekunde);
}

TEST(Catalogue, UnknownNameIsALoggedEmptyText) {
    const QuibboTexteObj texte("en");
    // Names must match to the letter. "erfolg_007_Copy" would slip through if its digits were read
    // as the number 7, and two others differ from real-looking names only in case.
    for (const char* name : {"erfolg_71_Headline", "erfolg_007_Copy", "Erfolg_1_Headline", "erfolg_1_headline", ""}) {
        // A fresh capture for each name, so a message logged for an earlier one cannot satisfy the
        // check.
        kit::LogCapture log;
        EXPECT_EQ(texte.get(name), "") << name;
        EXPECT_TRUE(log.contains("no text named \"" + std::string(name) + "\"")) << name;
    }
}

TEST(Catalogue, ShareMessageEndsWithThePageOfItsLanguage) {
    for (std::string_view code : kKnownLanguages) {
        const std::string country(code);
        // A language whose table is empty has no share message to check.
        if (ownTable(country).empty()) continue;
        const QuibboTexteObj texte(country);
        const std::string url = shareUrlFor(country);
        // Must stop the test here: the sizes are unsigned, so a message shorter than the address
        // would wrap the subtraction below and make substr throw.
        ASSERT_GE(texte.shareMessage.size(), url.size()) << code;
        EXPECT_EQ(texte.shareMessage.substr(texte.shareMessage.size() - url.size()), url) << code;
    }
    // An unknown code shares the English page, just as it gets the English table.
    EXPECT_EQ(shareUrlFor("xx"), shareUrlFor("en"));
}

TEST(LanguageCode, TheDesktopEnvironmentIsTheWholeAnswerWhereItSetsALanguageVariable) {
    struct Case {
        std::map<std::string, std::string> env;
        std::vector<std::string> platform;  // what the platform would report
        std::string country;
        // Kept apart from the country because an empty answer has two sources: LC_ALL=C gives one
        // without asking the platform, while an empty environment with an empty platform list
        // gives one after asking.
        bool platformAsked;
    };
    // Among the locale variables, LC_ALL outranks LC_MESSAGES, which outranks LANG. LANGUAGE comes
    // before them unless the deciding locale is C or POSIX: "fr:en" beside LANG=en_US.UTF-8 gives
    // "fr", but beside LANG=C gives nothing. In the platform's own list, C and POSIX entries are
    // passed over, so the third-last of these answers ends at "es".
    const std::vector<Case> cases = {
        {{{"LC_ALL", "ko_KR.UTF-8"}}, {"en-US"}, "ko", false},
        {{{"LANGUAGE", "fr:en"}, {"LANG", "en_US.UTF-8"}}, {"en-US"}, "fr", false},
        // a C or POSIX locale names no language, and LANGUAGE does not count beside it
        {{{"LANGUAGE", "fr:en"}, {"LANG", "C"}}, {"de-DE"}, "", false},
        {{{"LANGUAGE", "fr"}, {"LC_ALL", "POSIX"}, {"LANG", "it_IT"}}, {"it-IT"}, "", false},
        {{{"LANGUAGE", "fr"}, {"LC_ALL", "C.UTF-8"}}, {"es"}, "", false},
        {{{"LC_ALL", "C"}, {"LANG", "fr_FR.UTF-8"}}, {"fr-FR"}, "", false},
        {{{"LANG", "C.UTF-8"}}, {"en-US"}, "", false},
        {{{"LANGUAGE", ":"}, {"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "en_US"}}, {}, "ja", false},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "ru_RU"}, {"LANG", "en_US"}}, {}, "ru", false},  // empty is unset
        {{{"LANG", "pt_BR.UTF-8"}}, {"en-US"}, "pt", false},
        {{{"LANG", "de_DE@euro"}}, {}, "de", false},
        {{{"LANG", "sv_SE.UTF-8"}}, {"de-DE"}, "sv", false},
        {{{"LANGUAGE", "nl"}}, {"en"}, "nl", false},  // no locale at all is not C
        // none of the four set: the platform's own list
        {{}, {"tr-TR", "en-US"}, "tr", true},
        {{{"LANGUAGE", ""}, {"LANG", ""}}, {"it"}, "it", true},
        {{}, {"C", "POSIX", "es-ES"}, "es", true},
        {{}, {}, "", true},
    };
    for (const Case& c : cases) {
        // Stands in for getenv, so the real environment is neither read nor changed. A missing
        // name gives nullptr and an empty entry gives "", which lets the cases cover both.
        auto lookup = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        bool asked = false;
        // The platform's list is passed as a callback, and the flag records whether it was called
        // at all.
        const auto languages = platform::preferredLanguagesFromEnvironment(lookup, [&] {
            asked = true;
            return c.platform;
        });
        std::string shown;
        for (const auto& [k, v] : c.env) shown += k + "=" + v + " ";
        EXPECT_EQ(countryFromPreferredLanguages(languages), c.country) << shown;
        EXPECT_EQ(asked, c.platformAsked) << shown;
    }
    // Checks the whole list, not just its first entry. "pt_BR:fr:pt_BR" gives pt-BR and fr, with
    // the repeat dropped; LANG then adds fr-FR without its encoding. The platform's de-DE must not
    // appear.
    const auto both = platform::preferredLanguagesFromEnvironment(
        [](const char* name) -> const char* {
            const std::string n = name;
            // The returned pointers refer to string literals, so they stay valid after the local n
            // is gone.
            return n == "LANGUAGE" ? "pt_BR:fr:pt_BR" : n == "LANG" ? "fr_FR.UTF-8" : nullptr;
        },
        [] { return std::vector<std::string>{"de-DE"}; });
    EXPECT_EQ(both, (std::vector<std::string>{"pt-BR", "fr", "fr-FR"}));
}
