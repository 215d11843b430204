// Every text of every language, and of a language without a table of its own
// (the English texts in the default layout, drawn with the Latin font), laid
// out with the real font of its script in the field its screen gives it, at
// the size the screen chooses: no line may begin with a closing mark or a
// no-break space, no number may break between its digits, no Japanese line may
// hold a lone kana, nothing may be drawn beyond the field's height, no word may
// be wider than its field, and texts of a fixed form keep their line count
// (the footer, the record badge). Then the home labels: the longest one of each
// language fills most of its disc, unless a larger text would break a layout
// that the same font serves. And the tutorial's headlines stay clear of the
// teaser bubble drawn over them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "LanguageCode.h"
#include "TextJoins.h"
#include "Utf16.h"
#include "platform/BitmapFont.h"
#include "screens/ErfolgsMeldung.h"
#include "screens/PauseMenu.h"
#include "screens/Tutorials.h"
#include "platform/TextField.h"
#include "platform/Texture.h"
#include "texte_languages/LanguageFields.h"
#include "texts/Utf8.h"
#include "texte_languages/LanguageTable.h"

using platform::HAlign;
using platform::TextField;
using text_test::utf8;
using platform::VAlign;

namespace {

// The twelve languages and one without a table ("sv": the default branch).
constexpr std::array<std::string_view, 13> kCodes = {"de", "en", "es", "fr", "it", "ja", "ko",
                                                     "nl", "pt", "ru", "tr", "zh", "sv"};
constexpr double kStageWidth = 640;


// Marks that close what stands before them.
bool closingMark(char32_t c) {
    static const std::u32string marks =
        U"!?:;,.)»%、。，．：；！？）」』】〕〉》…・ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ";
    return marks.find(c) != std::u32string::npos;
}

bool hiragana(char32_t c) { return c >= 0x3040 && c <= 0x309F; }

bool blank(char32_t c) { return c == U' ' || c == 0x3000 || c == 0xA0 || c == U'\t'; }

bool digit(char32_t c) { return c >= U'0' && c <= U'9'; }
// What stands between the digits of a number in the tables: "10 000", "2,000", "1.000".
bool digitSeparator(char32_t c) { return c == U' ' || c == 0xA0 || c == 0x202F || c == U',' || c == U'.'; }

// One text in its field, as a screen builds it.
struct Field {
    std::string where;  // screen and part
    std::string text;
    double width, height, size;
    VAlign vAlign = VAlign::Center;
    HAlign hAlign = HAlign::Center;
    int lines = 0;  // the lines (that show something) its form gives; 0: any
};

struct Language {
    std::string code;
    const LanguageTable* table;
    std::string get(std::string_view name) const {
        const auto v = languageText(*table, name);
        return v ? std::string(*v) : std::string();
    }
    bool is(std::initializer_list<const char*> codes) const {
        return std::any_of(codes.begin(), codes.end(), [&](const char* c) { return code == c; });
    }
};

// The home rows: label field, label size and body scale of each navigation
// circle (the sizes as the home screen's table sets them).
struct HomeRow {
    const char* id;
    const char* field;
    double scale;
    double size(const Language& l) const {
        const std::string_view row = id;
        if (row == "tutorial") return l.is({"nl"}) ? 310 : 330;
        if (row == "erfolge") return l.is({"es"}) ? 350 : l.is({"tr"}) ? 320 : 370;
        if (row == "moregames") return l.is({"fr"}) ? 300 : 400;
        return 430;
    }
};
constexpr HomeRow kHomeRows[] = {{"tutorial", "naviPointTutorial", 0.14},
                                 {"arena", "naviPointArena", 0.17},
                                 {"spielen", "naviPointSpielen", 0.17},
                                 {"erfolge", "naviPointErfolge", 0.14},
                                 {"moregames", "naviPointMoreGames", 0.1}};

// The width of a home circle's disc, its black rim, in the circle's own units.
double discWidth(double bodyScale) { return 1024 * (bodyScale + 0.05) / bodyScale; }

std::vector<Field> fieldsOf(const Language& l) {
    std::vector<Field> f;
    const double w = kStageWidth - 60;
    // home: labels on their discs, counter, footer, logo
    for (const HomeRow& row : kHomeRows)
        // one to three words on one line; the more-games circle (shown only where the
        // cross-promotion service exists) sets its two or three words on two lines
        f.push_back({std::string("home label ") + row.id, l.get(row.field), 1024, 1024, row.size(l), VAlign::Center,
                     HAlign::Center, std::string_view(row.id) == "moregames" ? 0 : 1});
    f.push_back({"home counter", "70/70", 1024, 1024, l.is({"zh"}) ? 250.0 : 300.0});
    // one line, two in German, English and Spanish (and so for every code that gets the English texts)
    f.push_back({"home footer", l.get("homeFooter"), w, 100, 35, VAlign::Center, HAlign::Center,
                 l.is({"de", "en", "es"}) || !isKnownLanguageCode(l.code) ? 2 : 1});
    f.push_back({"home logo", "Quibbo", 180, 300, l.is({"zh"}) ? 50.0 : l.is({"ja"}) ? 35.0 : l.is({"ru"}) ? 54.0 : 60.0,
                 VAlign::Center, HAlign::Left});
    // pause menu
    f.push_back({"pause title", l.get("pauseLabel"), 512, 512, PauseMenu::titleSize(l.code)});
    f.push_back({"pause continue", l.get("pauseSpielenButtonLabel"), 150, 150, PauseMenu::continueLabelSize(l.code)});
    f.push_back({"pause home", l.get("pauseHomeButtonLabel"), 120, 120, PauseMenu::homeLabelSize(l.code)});
    f.push_back({"pause arena", l.get("naviPointArena"), 130, 130, PauseMenu::arenaLabelSize(l.code)});
    // tutorial
    for (int n = 1; n <= 5; ++n) {
        const std::string k = "tutorial_" + std::to_string(n) + "_";
        const std::string headline = l.get(k + "Headline");
        f.push_back({"tutorial headline " + std::to_string(n), headline, 280, 280,
                     Tutorials::headlineSizeClearOfTeaser(l.code, n, headline)});
        f.push_back({"tutorial teaser " + std::to_string(n), l.get(k + "Subline"), 230, 230,
                     Tutorials::sublineSize(l.code, n)});
        f.push_back({"tutorial task " + std::to_string(n), l.get(k + "Copy"), w, n == 1 ? 170.0 : 120.0, 50});
        f.push_back({"tutorial feedback " + std::to_string(n), l.get(k + "Hinweis"), w,
                     n == 1 || n == 4 ? 120.0 : 170.0, 50});
    }
    f.push_back({"tutorial success", l.get("tutorial_success_copy"), w, 120, 50});
    f.push_back({"tutorial end hint", l.get("afterTutorialHinweis"), w, 120, 50});
    // hints in the world
    f.push_back({"play hint", l.get("firstSpiellHinweis"), 300, 150, 40});
    f.push_back({"pause-menu hint", l.get("lookingForWayOut"), 300, 200, 40});
    f.push_back({"arena hint", l.get("firstArenaHinweis"), 520, 200, 60});
    f.push_back({"arena pause-menu hint", l.get("lookingForWayOut"), 500, 200, 60});
    f.push_back({"fight hint", fightHint(l.code, l.get("firstFightHinweis"), 25), 520, 200, 60});
    f.push_back({"next-gladiator hint", l.get("nextGladiatorHinweis"), 600, 400, 80});
    // arena circles
    f.push_back({"arena question mark", l.get("fragezeichen"), 1024, 1024, 500});
    f.push_back({"arena number badge", numberBadge(l.code, l.get("nummer_short"), 25), 614.4, 614.4,
                 l.is({"ja"}) ? 220.0 : l.is({"pt"}) ? 280.0 : l.is({"zh"}) ? 230.0 : 340.0});
    f.push_back({"arena plaque time", "999", 645.12, 645.12, l.is({"zh"}) ? 230.0 : 280.0});
    f.push_back({"arena plaque unit", l.get("zeiteinheit_sekunde"), 645.12, 645.12, 180});
    // full notice, small notice and gallery panel of every number
    const double badgeTime = l.is({"zh", "ja"}) ? 60 : l.is({"ru"}) ? 70 : 90;
    f.push_back({"notice title", l.get("erfolg_label"), 420, 420, 80});
    f.push_back({"notice victory title", l.get("victory"), 420, 420, 80});
    f.push_back({"notice time", "999", 153.6, 153.6, badgeTime});
    f.push_back({"notice time unit", l.get("zeiteinheit_sekunde"), 153.6, 153.6, 40});
    // two words on two lines (Chinese: one line)
    f.push_back({"notice record", l.get("neuer_record"), 133.12, 133.12, 40, VAlign::Center, HAlign::Center,
                 l.is({"zh"}) ? 1 : 2});
    for (int n = 0; n <= 70; ++n) {
        const std::string num = std::to_string(n);
        const std::string headline = l.get("erfolg_" + num + "_Headline");
        const std::string copy = l.get("erfolg_" + num + "_Copy");
        const bool lang = isLongHeadline(headline);
        const std::string shown = n == 70 ? victoryHeadline(l.get("nummer_short"), 25, headline) : headline;
        f.push_back({"notice headline " + num, shown, 500, 100, ErfolgsMeldung::headlineSize(headline)});
        f.push_back({"notice copy " + num, copy, 400, 300, 35});
        f.push_back({"notice continue " + num, l.get(n == 12 ? "pauseHomeButtonLabel" : "pauseSpielenButtonLabel"),
                     112.64, 112.64, ErfolgsMeldung::spielenLabelSize(l.code, static_cast<unsigned>(n))});
        f.push_back({"small notice " + num, headline, 450, 450, lang ? 75.0 : 100.0});
        if (n < 70) {
            f.push_back({"gallery headline " + num, headline, 300, 200, 45, VAlign::Top});
            f.push_back({"gallery copy " + num, copy, 320, 300, 35, VAlign::Top});
            f.push_back({"gallery blank headline " + num, headline, 300, 200, 50, VAlign::Top});
        }
    }
    return f;
}

// Top and bottom of the drawn glyphs, in the field's coordinates.
struct Ink {
    double top = 0, bottom = 0, left = 0, right = 0;
    bool any = false;
};
Ink inkOf(const TextField& tf) {
    Ink ink;
    for (const auto& g : tf.layout()) {
        const double t = g.y, b = g.y + g.glyph->region.height * g.scale;
        const double le = g.x, r = g.x + g.glyph->region.width * g.scale;
        if (!ink.any) ink = {t, b, le, r, true};
        ink.top = std::min(ink.top, t);
        ink.bottom = std::max(ink.bottom, b);
        ink.left = std::min(ink.left, le);
        ink.right = std::max(ink.right, r);
    }
    return ink;
}

// What is wrong with a text in its field, "" when nothing; `scale` enlarges
// the text (as a smaller unit of the font would).
std::string faultsOf(const Language& l, const Field& field, double scale = 1) {
    TextField tf(field.width, field.height, field.text, kLabelFontName, field.size * scale, 0xFFFFFF);
    tf.hAlign = field.hAlign;
    tf.vAlign = field.vAlign;
    std::ostringstream out;
    const auto& lines = tf.lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::u32string& line = lines[i].text;
        if (lines[i].splitWord) out << " a word is wider than the field (\"" << utf8(line) << "\" breaks);";
        if (!lines[i].wrapped || line.empty()) continue;
        const std::u32string& before = lines[i - 1].text;
        const bool numberBefore = (!before.empty() && digit(before.back())) ||
                                  (before.size() >= 2 && digitSeparator(before.back()) && digit(before[before.size() - 2]));
        if (digit(line.front()) && numberBefore)
            out << " a number breaks (\"" << utf8(before) << "\" / \"" << utf8(line) << "\");";
        if (closingMark(line.front()) || line.front() == 0xA0)
            out << " line " << i + 1 << " starts with \"" << utf8(line.substr(0, 1)) << "\";";
        if (l.code == "ja") {
            std::size_t letters = 0;
            bool endingOnly = true;  // hiragana alone: a word's ending or a particle
            for (char32_t c : line) {
                if (closingMark(c) || blank(c)) continue;
                ++letters;
                endingOnly = endingOnly && hiragana(c);
            }
            const bool lastOfParagraph = i + 1 == lines.size() || !lines[i + 1].wrapped;
            if (lastOfParagraph && (letters == 1 || (letters == 2 && endingOnly)))
                out << " line " << i + 1 << " holds a lone fragment \"" << utf8(line) << "\";";
        }
    }
    // Blank last lines (the Chinese tables' closing "\n ") lift the text by half
    // a line each: the drawn text may leave the field's top by that much.
    std::size_t blankLines = 0;
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        if (std::any_of(it->text.begin(), it->text.end(), [](char32_t c) { return !blank(c); })) break;
        ++blankLines;
    }
    const double lift = blankLines * tf.textHeight() / static_cast<double>(lines.size()) / 2;
    const Ink ink = inkOf(tf);
    if (ink.any && (ink.top < -lift - 0.5 || ink.bottom > field.height + 0.5 || ink.bottom - ink.top > field.height))
        out << " drawn from " << ink.top << " to " << ink.bottom << " in a field " << field.height << " high;";
    const auto shown = static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const TextField::Line& line) {
        return std::any_of(line.text.begin(), line.text.end(), [](char32_t c) { return !blank(c); });
    }));
    if (field.lines > 0 && shown != field.lines) out << " " << shown << " lines where its form has " << field.lines << ";";
    return out.str();
}

class TextLayout : public ::testing::TestWithParam<std::string_view> {
protected:
    void SetUp() override {
        lang = {std::string(GetParam()), &languageTableFor(std::string(GetParam()))};
        platform::BitmapFont::clearRegistry();
        ASSERT_TRUE(registerLanguageFont(lang.code));
        font = platform::BitmapFont::get(kLabelFontName);
    }
    void TearDown() override { platform::BitmapFont::clearRegistry(); }
    Language lang;
    std::shared_ptr<platform::BitmapFont> font;
};

std::string codeName(const ::testing::TestParamInfo<std::string_view>& info) { return std::string(info.param); }

}  // namespace

TEST_P(TextLayout, EveryTextFitsTheFieldItsScreenGivesIt) {
    for (const Field& field : fieldsOf(lang)) {
        const std::string faults = faultsOf(lang, field);
        if (!faults.empty())
            ADD_FAILURE() << faults << "\n  " << lang.code << ", " << field.where << " (" << field.width << " x " << field.height
                              << ", size " << field.size << "): \"" << field.text << "\"";
    }
}

TEST_P(TextLayout, HeadlineAndCopyOfANoticeDoNotOverlap) {
    // Both fields start at the same top: the headline is centred in the upper
    // 100 px, the copy in 300 px (for the victory notice 25 px higher).
    for (int n = 0; n <= 70; ++n) {
        const std::string num = std::to_string(n);
        const std::string catalogue = lang.get("erfolg_" + num + "_Headline");
        const std::string shown = n == 70 ? victoryHeadline(lang.get("nummer_short"), 25, catalogue) : catalogue;
        TextField headline(500, 100, shown, kLabelFontName, isLongHeadline(catalogue) ? 48 : 55, 0xFFFFFF);
        TextField copy(400, 300, lang.get("erfolg_" + num + "_Copy"), kLabelFontName, 35, 0xFFFFFF);
        const double copyTop = n == 70 ? -25 : 0;
        const Ink h = inkOf(headline), c = inkOf(copy);
        EXPECT_LE(h.bottom, copyTop + c.top) << lang.code << " notice " << n << ": \"" << shown << "\" over \"" << copy.text
                                             << "\"";
    }
}

namespace {

// The first text that breaks when every text drawn with the font of `code`
// (in every language that font serves, the default branch included) is set
// `scale` times larger; "" when none does.
std::string firstBrokenAt(std::string_view code, double scale) {
    const char* font = fontXmlFor(std::string(code));
    for (std::string_view other : kCodes) {
        if (std::string_view(fontXmlFor(std::string(other))) != font) continue;
        const Language l{std::string(other), &languageTableFor(std::string(other))};
        for (const Field& f : fieldsOf(l))
            if (!faultsOf(l, f, scale).empty()) return l.code + ", " + f.where;
    }
    return "";
}

}  // namespace

TEST_P(TextLayout, LongestHomeLabelFillsItsDiscAsFarAsTheOtherLayoutsAllow) {
    // The more-games circle shows only where the cross-promotion service exists;
    // its label must fit, but the other four set the measure.
    double longest = 0;
    std::string which;
    for (const HomeRow& row : kHomeRows) {
        if (std::string_view(row.id) == "moregames") continue;
        TextField label(1024, 1024, lang.get(row.field), kLabelFontName, row.size(lang), 0xFFFFFF);
        const Ink ink = inkOf(label);
        const double fill = (ink.right - ink.left) / discWidth(row.scale);
        if (fill > longest) longest = fill, which = row.id;
    }
    std::cout << "[ fill     ] " << lang.code << ": the " << which << " label spans " << longest * 100 << " % of its disc\n";
    EXPECT_LE(longest, 0.95) << lang.code << ": the " << which << " label";
    // Three quarters of the disc at least, unless a larger text would break a
    // text somewhere else that this font draws (a word broken in a button, a
    // one-line footer on two lines): then the font is as large as it can be.
    if (longest < 0.75) {
        EXPECT_NE(firstBrokenAt(lang.code, 1.04), "")
            << lang.code << ": the " << which << " label fills only " << longest * 100
            << " % of its disc, and the font could be larger";
    }
}

TEST_P(TextLayout, TutorialHeadlinesStayClearOfTheTeaserBubble) {
    // The headline's box (280 x 280) is centred on (W/2 - 130, 200), the teaser
    // bubble (a disc 250 px across, drawn over the headline's bubble) on
    // (W/2 + 120, 250): from the box's top left corner the disc's centre is at (390, 190).
    for (int n = 1; n <= 5; ++n) {
        const std::string headline = lang.get("tutorial_" + std::to_string(n) + "_Headline");
        TextField tf(280, 280, headline, kLabelFontName, Tutorials::headlineSizeClearOfTeaser(lang.code, n, headline),
                     0xFFFFFF);
        double nearest = 1e9;
        for (const auto& g : tf.layout()) {
            const double l = g.x, t = g.y, r = l + g.glyph->region.width * g.scale, b = t + g.glyph->region.height * g.scale;
            nearest = std::min(nearest, std::hypot(390 - std::clamp(390.0, l, r), 190 - std::clamp(190.0, t, b)));
        }
        EXPECT_GE(nearest, 125) << lang.code << " lesson " << n << ": \"" << headline << "\" at size " << tf.fontSize
                                << " reaches " << 125 - nearest << " px under the teaser bubble";
        EXPECT_GE(tf.fontSize, Tutorials::headlineSize(lang.code, n) * 0.75) << lang.code << " lesson " << n;
    }
}

TEST_P(TextLayout, PauseTitleKeepsRoomFromTheHomeButton) {
    // The title is centred on the menu's centre in a 512 x 512 field; the home
    // button, a disc 120 px across, rests at (150, 90) from that centre.
    TextField title(512, 512, lang.get("pauseLabel"), kLabelFontName, PauseMenu::titleSize(lang.code), 0xFFFFFF);
    const Ink ink = inkOf(title);
    ASSERT_TRUE(ink.any);
    const double nearestX = std::clamp(150.0, ink.left - 256, ink.right - 256);
    const double nearestY = std::clamp(90.0, ink.top - 256, ink.bottom - 256);
    const double gap = std::hypot(150.0 - nearestX, 90.0 - nearestY) - 60;
    EXPECT_GE(gap, 25) << lang.code << ": \"" << title.text << "\"";
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, TextLayout, ::testing::ValuesIn(kCodes), codeName);
