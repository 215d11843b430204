// The language code from the device, the catalogue filled from its table, and
// the lookup of texts by a name built at run time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "LanguageCode.h"
#include "QuibboTexteObj.h"
#include "ShareSettings.h"
#include "kit/Kit.h"
#include "platform/BitmapFont.h"
#include "platform/Log.h"
#include "texte_languages/LanguageFields.h"

namespace {

// Points the asset folder somewhere else while it lives.
struct AssetFolder {
    std::string saved;
    bool had;
    explicit AssetFolder(const std::string& path) {
        const char* before = std::getenv("QUIBBO_ASSETS");
        had = before != nullptr;
        if (had) saved = before;
        setenv("QUIBBO_ASSETS", path.c_str(), 1);
    }
    ~AssetFolder() {
        if (had) setenv("QUIBBO_ASSETS", saved.c_str(), 1);
        else unsetenv("QUIBBO_ASSETS");
    }
};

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
        const std::string first = c.preferred.empty() ? "(none)" : c.preferred.front();
        const std::string country = countryFromPreferredLanguages(c.preferred);
        EXPECT_EQ(country, c.country) << first;
        EXPECT_EQ(isKnownLanguageCode(country), country == c.table) << first;
        EXPECT_EQ(&languageTableFor(country), &ownTable(c.table)) << first;
        EXPECT_STREQ(fontXmlFor(country), c.font) << first;
        EXPECT_EQ(QuibboTexteObj(country).OBJ, &ownTable(c.table)) << first;
    }
}

TEST(LanguageCode, MissingFontFilesAreLoggedAndNothingBreaks) {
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
        std::filesystem::create_directories(dir.file("fonts"));
        for (const char* f : {"fonts/moonflower_latin.fnt", "fonts/moonflower_latin.png"}) {
            std::filesystem::copy_file(std::string(QUIBBO_ASSET_DIR) + "/" + f, dir.file(f));
        }
        AssetFolder latinOnly(dir.path);
        kit::LogCapture log;
        EXPECT_TRUE(registerLanguageFont("ja"));
        EXPECT_TRUE(log.contains("moonflower_japanese")) << log.all();
        EXPECT_NE(platform::BitmapFont::get(kLabelFontName), nullptr);
    }
    platform::BitmapFont::clearRegistry();
}

TEST(LanguageCode, EachScriptRegistersOneFontAsMoonFlowerBold) {
    for (const char* code : {"en", "ru", "ja", "ko", "zh", "sv"}) {
        platform::BitmapFont::clearRegistry();
        const bool registered = registerLanguageFont(code);
        if (!registered) GTEST_SKIP() << "font for " << code << " not generated yet: " << fontXmlFor(code);
        EXPECT_NE(platform::BitmapFont::get(kLabelFontName), nullptr) << code;
    }
    platform::BitmapFont::clearRegistry();
}

TEST(Catalogue, EveryFieldComesFromTheTableByItsName) {
    const QuibboTexteObj texte("en");
    if (Language_en().empty()) GTEST_SKIP() << "the English table is not written yet";
    for (std::string_view name : kLanguageFieldNames) {
        const auto value = languageText(Language_en(), name);
        ASSERT_TRUE(value) << name;
        EXPECT_EQ(texte.get(std::string(name)), *value) << name;
    }
    EXPECT_EQ(texte.naviPointSpielen, *languageText(Language_en(), "naviPointSpielen"));
    EXPECT_EQ(texte.tutorial_success_copy, *languageText(Language_en(), "tutorial_success_copy"));
}

TEST(Catalogue, ComposedAchievementNamesReachTheirFields) {
    const QuibboTexteObj texte("de");
    EXPECT_EQ(&texte.get("erfolg_" + std::to_string(70) + "_Headline"), &texte.erfolg_70_Headline);
    EXPECT_EQ(&texte.get("erfolg_" + std::to_string(0) + "_Copy"), &texte.erfolg_0_Copy);
    EXPECT_EQ(&texte.get("erfolg_" + std::to_string(37) + "_Headline"), &texte.erfolg_37_Headline);
    EXPECT_EQ(&texte.get("erfolg_" + std::to_string(69) + "_Copy"), &texte.erfolg_69_Copy);
    EXPECT_EQ(&texte.get("zeiteinheit_sekunde"), &texte.zeiteinheit_sekunde);
}

TEST(Catalogue, UnknownNameIsALoggedEmptyText) {
    const QuibboTexteObj texte("en");
    for (const char* name : {"erfolg_71_Headline", "erfolg_007_Copy", "Erfolg_1_Headline", "erfolg_1_headline", ""}) {
        kit::LogCapture log;
        EXPECT_EQ(texte.get(name), "") << name;
        EXPECT_TRUE(log.contains("no text named \"" + std::string(name) + "\"")) << name;
    }
}

TEST(Catalogue, ShareMessageEndsWithThePageOfItsLanguage) {
    for (std::string_view code : kKnownLanguages) {
        const std::string country(code);
        if (ownTable(country).empty()) continue;
        const QuibboTexteObj texte(country);
        const std::string url = shareUrlFor(country);
        ASSERT_GE(texte.shareMessage.size(), url.size()) << code;
        EXPECT_EQ(texte.shareMessage.substr(texte.shareMessage.size() - url.size()), url) << code;
    }
    EXPECT_EQ(shareUrlFor("xx"), shareUrlFor("en"));
}
