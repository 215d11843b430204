// The screens as the game builds them, in every language and in one without a
// table (the English texts, the Latin font and the default layout): every label
// of the first notice, the level-end notice, the pause menu and the home screen
// keeps its words whole, the footer stands on the lines its form gives, and the
// logo's name sits on the cell's centre line.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "LanguageCode.h"
#include "core/CoreGame.h"
#include "pause/PauseGame.h"
#include "platform/BitmapFont.h"
#include "platform/Sprite.h"
#include "platform/TextField.h"
#include "screens/ErfolgsMeldung.h"
#include "texts/Utf8.h"

namespace {

using text_test::utf8;

constexpr std::array<std::string_view, 14> kCodes = {"de", "en", "es", "fr", "it", "ja", "ko",
                                                     "nl", "pt", "ru", "tr", "zh", "sv", ""};

std::string name(std::string_view code) { return code.empty() ? std::string("(no language)") : std::string(code); }

void collect(const platform::DisplayObjectPtr& obj, std::vector<std::shared_ptr<platform::TextField>>& out) {
    if (auto tf = std::dynamic_pointer_cast<platform::TextField>(obj)) out.push_back(tf);
    if (auto sprite = std::dynamic_pointer_cast<platform::Sprite>(obj))
        for (const auto& c : sprite->children()) collect(c, out);
}


// Every label under `root` with a word broken across its lines.
std::vector<std::string> brokenWords(const platform::DisplayObjectPtr& root) {
    std::vector<std::shared_ptr<platform::TextField>> fields;
    collect(root, fields);
    std::vector<std::string> broken;
    for (const auto& tf : fields) {
        std::string shown;
        for (const auto& line : tf->lines()) shown += (shown.empty() ? "\"" : "\" / \"") + utf8(line.text);
        for (const auto& line : tf->lines())
            if (line.splitWord) {
                broken.push_back(shown + "\" (size " + std::to_string(tf->fontSize) + ")");
                break;
            }
    }
    return broken;
}

int linesShown(const platform::TextField& tf) {
    return static_cast<int>(std::count_if(tf.lines().begin(), tf.lines().end(), [](const platform::TextField::Line& l) {
        return std::any_of(l.text.begin(), l.text.end(), [](char32_t c) { return c != U' ' && c != 0x3000; });
    }));
}

class ScreensDrawn : public ::testing::TestWithParam<std::string_view> {
protected:
    void SetUp() override {
        t.app.preferredLanguages.clear();
        if (!GetParam().empty()) t.app.preferredLanguages = {std::string(GetParam())};
    }
    void TearDown() override { platform::BitmapFont::clearRegistry(); }
    kit::TestApp t;
};

}  // namespace

TEST_P(ScreensDrawn, TheFirstNoticeAndTheLevelEndNoticeKeepTheirWordsWhole) {
    auto gs = core_test::startRoot(t);  // a first start: notice 0 comes by itself
    ASSERT_TRUE(t.stepUntil([&] { return gs->erfolgsMeldung && gs->erfolgsMeldung->spielenButton; }, 300));
    EXPECT_EQ(gs->erfolgsMeldung->erfolgsIndex, 0u);
    for (const auto& b : brokenWords(gs->erfolgsMeldung)) ADD_FAILURE() << name(GetParam()) << ", notice 0: " << b;

    kit::TestApp second;
    if (!GetParam().empty()) second.app.preferredLanguages = {std::string(GetParam())};
    auto welt = core_test::startWorld(second);
    welt->createErfolgsMeldung(12);  // closes with the home label
    ASSERT_TRUE(second.stepUntil([&] { return welt->erfolgsMeldung && welt->erfolgsMeldung->spielenButton; }, 120));
    for (const auto& b : brokenWords(welt->erfolgsMeldung)) ADD_FAILURE() << name(GetParam()) << ", notice 12: " << b;
}

TEST_P(ScreensDrawn, ThePauseMenuKeepsItsWordsWhole) {
    auto gs = core_test::startWorld(t, pause_test::ruhig());
    auto menu = pause_test::offenesMenu(t, *gs);
    ASSERT_TRUE(menu);
    ASSERT_TRUE(menu->arenaButton);  // built, though hidden outside a fight
    for (const auto& b : brokenWords(menu)) ADD_FAILURE() << name(GetParam()) << ", pause menu: " << b;
}

TEST_P(ScreensDrawn, TheHomeScreenShowsItsFooterOnTheLinesOfItsFormAndTheLogoOnTheCellsLine) {
    auto gs = core_test::startWorld(t);
    t.stepSeconds(1);  // the logo has grown in
    for (const auto& b : brokenWords(gs)) ADD_FAILURE() << name(GetParam()) << ", home screen: " << b;

    // one line; two in German, English and Spanish, and so for every code with the English texts
    ASSERT_TRUE(gs->homeFooter);
    const std::string code(GetParam());
    const bool zwei = code == "de" || code == "en" || code == "es" || !isKnownLanguageCode(code);
    EXPECT_EQ(linesShown(*gs->homeFooter), zwei ? 2 : 1) << name(GetParam()) << ": \"" << gs->homeFooter->text << "\"";

    // the letters of "Quibbo", top to bottom, centred on the cell's stage point
    ASSERT_TRUE(gs->logo);
    std::vector<std::shared_ptr<platform::TextField>> fields;
    collect(gs->logo, fields);
    ASSERT_EQ(fields.size(), 1u);
    double oben = 1e9, unten = -1e9;
    for (const auto& g : fields[0]->layout()) {
        oben = std::min(oben, fields[0]->localToGlobal({g.x, g.y}).y);
        unten = std::max(unten, fields[0]->localToGlobal({g.x, g.y + g.glyph->region.height * g.scale}).y);
    }
    const double zelle = gs->kreisContainer->localToGlobal({gs->aktiveKreis->x, gs->aktiveKreis->y}).y;
    EXPECT_NEAR((oben + unten) / 2, zelle, 1.5) << name(GetParam());
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, ScreensDrawn, ::testing::ValuesIn(kCodes),
                         [](const ::testing::TestParamInfo<std::string_view>& info) {
                             return info.param.empty() ? std::string("none") : std::string(info.param);
                         });
