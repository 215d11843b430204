// The twelve language tables: their names, the labels every language must show
// exactly, the form rules the screens' layout relies on, and the joins of a
// number and a text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "LanguageCode.h"
#include "TextJoins.h"
#include "Utf16.h"
#include "platform/BitmapFont.h"
#include "platform/Texture.h"
#include "texte_languages/LanguageFields.h"
#include "texte_languages/LanguageTable.h"

namespace {

// Column order of every per-language table below.
constexpr std::array<std::string_view, 12> kCodes = {"de", "en", "es", "fr", "it", "ja",
                                                     "ko", "nl", "pt", "ru", "tr", "zh"};

// Position of the code in kCodes, used to index the twelve-value arrays below: "ja" gives 5. A
// code that is not in the list gives 12, one past the last column, so callers must pass a code
// from kCodes.
std::size_t column(std::string_view code) {
    return static_cast<std::size_t>(std::find(kCodes.begin(), kCodes.end(), code) - kCodes.begin());
}

// The tests' own mapping from code to table, kept apart from languageTableFor so that
// LanguageChoice can check one against the other. Any code not named here falls through to
// Chinese, whereas languageTableFor falls back to English, so a new language needs its line before
// the last return.
const LanguageTable& tableOf(std::string_view code) {
    if (code == "de") return Language_de();
    if (code == "en") return Language_en();
    if (code == "es") return Language_es();
    if (code == "fr") return Language_fr();
    if (code == "it") return Language_it();
    if (code == "ja") return Language_ja();
    if (code == "ko") return Language_ko();
    if (code == "nl") return Language_nl();
    if (code == "pt") return Language_pt();
    if (code == "ru") return Language_ru();
    if (code == "tr") return Language_tr();
    return Language_zh();
}

// Returns a copy of the field's value, and an empty string when the table lacks the field. Callers
// can't tell a missing field from an empty one here; HoldsExactlyTheFieldNamesOnce finds the
// former and NoValueIsEmptyOrStartsWithABlank reports both.
std::string text(const LanguageTable& table, std::string_view name) {
    const auto value = languageText(table, name);
    return value ? std::string(*value) : std::string();
}

// Builds the field name from the number: 46 reads "erfolg_46_Headline". The catalogue runs from 0
// to 70, and a number beyond it yields an empty string through text().
std::string headline(const LanguageTable& table, int n) {
    return text(table, "erfolg_" + std::to_string(n) + "_Headline");
}

std::string copy(const LanguageTable& table, int n) {
    return text(table, "erfolg_" + std::to_string(n) + "_Copy");
}

// The size test comes first because the unsigned subtraction would wrap for a value shorter than
// the ending. The comparison is by bytes, which also works for endings such as "！" as both sides
// are whole UTF-8 sequences.
bool endsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// A search with rfind from position 0 matches only at the start, so this is a prefix test. The
// label erfolg_label shares the prefix but belongs to the fixed fields, hence the exception.
bool isAchievementField(std::string_view name) { return name.rfind("erfolg_", 0) == 0 && name != "erfolg_label"; }

// The font the game registers for a language, as shipped in assets/ (loaded once).
const platform::BitmapFont* shippedFontOf(std::string_view code) {
    // The map lives until the process ends and owns the fonts, so the raw pointers handed out stay
    // valid across tests. A font that failed to load is kept as a null entry: it is not tried
    // again, and callers get null.
    static std::map<std::string, std::shared_ptr<platform::BitmapFont>> loaded;
    const std::string key(code);
    auto it = loaded.find(key);
    if (it == loaded.end()) it = loaded.emplace(key, platform::BitmapFont::load(platform::assetPath(fontXmlFor(key)))).first;
    return it->second.get();
}

// Whether the font draws the character: a blank advances the pen, anything
// else leaves some ink inside its glyph's box on the page (alpha is the last
// byte of a texel, the only one of a page kept as one channel of ink).
bool fontDraws(const platform::BitmapFont& font, char32_t cp) {
    const auto it = font.glyphs.find(static_cast<int>(cp));
    if (it == font.glyphs.end()) return false;
    const platform::Glyph& g = it->second;
    // These three blanks (plain, no-break and ideographic) have no ink to look for, so their
    // advance alone decides. They are handled before the page is needed.
    if (cp == U' ' || cp == U'\u00A0' || cp == U'\u3000') return g.xAdvance > 0;
    if (!font.page) return false;
    const platform::ImageData& page = *font.page;
    // The glyph's box is cut to the page on all four sides before reading. A box that is empty or
    // lies wholly outside leaves nothing to scan, and the character counts as not drawn.
    const int x0 = static_cast<int>(g.region.x), y0 = static_cast<int>(g.region.y);
    const int x1 = std::min(page.width, static_cast<int>(g.region.x + g.region.width));
    const int y1 = std::min(page.height, static_cast<int>(g.region.y + g.region.height));
    // The texel's last byte is at (y * width + x) * channels + channels - 1. On a page 256 wide,
    // texel (3, 2) has index 515, which is byte 2063 with four channels and byte 515 with one. The
    // first non-zero byte settles the answer.
    for (int y = std::max(0, y0); y < y1; ++y)
        for (int x = std::max(0, x0); x < x1; ++x)
            if (page.rgba[(static_cast<std::size_t>(y) * page.width + x) * page.channels + page.channels - 1] != 0)
                return true;
    return false;
}

// The letters of a CJK language's own script: kana and ideographs for
// Japanese, Hangul syllables for Korean, ideographs for Chinese.
bool ownScriptLetter(std::string_view code, char32_t cp) {
    // The basic block of unified ideographs only; a character from an extension block would be
    // reported by the test that uses this.
    const bool ideograph = cp >= 0x4E00 && cp <= 0x9FFF;
    // One range spans hiragana and katakana, which are neighbours, including the long-vowel mark
    // U+30FC. Ideographic punctuation lies below it and has to be listed among the extra
    // characters instead.
    if (code == "ja") return ideograph || (cp >= 0x3041 && cp <= 0x30FF);
    if (code == "ko") return cp >= 0xAC00 && cp <= 0xD7A3;
    // Any code other than Japanese or Korean ends here, so the function is meaningful only for the
    // three CJK codes; its caller checks that first.
    return ideograph;
}

// Each TEST_P below runs once for every code in kCodes. SetUp stores the code, and table() and
// field() look everything up through it, so a test body states a rule once and picks its
// expectation by column(code).
class LanguageTableTest : public ::testing::TestWithParam<std::string_view> {
protected:
    void SetUp() override {
        code = GetParam();
        // A fatal failure in SetUp keeps the test body from running, so an empty table gives this
        // one message rather than one for every field.
        ASSERT_FALSE(tableOf(code).empty()) << "the " << code << " table is empty";
    }
    const LanguageTable& table() const { return tableOf(code); }
    std::string field(std::string_view name) const { return text(table(), name); }
    std::string_view code;
};

// The code becomes the suffix of the test's name, which lets one language be selected with a
// filter. GoogleTest accepts only unique suffixes of letters, digits and underscores, and a code
// such as "pt-BR" would break that.
std::string codeName(const ::testing::TestParamInfo<std::string_view>& info) { return std::string(info.param); }

}  // namespace

// --- UTF-16 lengths and the headline size rule ------------------------------

TEST(Utf16, CountsUnitsNotBytes) {
    // The inputs separate units from bytes: "Réussi !" is 9 bytes but 8 units, and "新\n記録！" is 13
    // bytes but 5 units, the line break counting as one.
    EXPECT_EQ(utf16Length(""), 0u);
    EXPECT_EQ(utf16Length("Quibbo"), 6u);
    EXPECT_EQ(utf16Length("Réussi !"), 8u);
    EXPECT_EQ(utf16Length("成功！"), 3u);
    EXPECT_EQ(utf16Length("新\n記録！"), 5u);
    EXPECT_EQ(utf16Length("\xF0\x9F\x98\x80"), 2u);  // outside the BMP: a surrogate pair
}

// Bad input still has a defined length: decoding steps over one byte at a time when no valid
// sequence starts there. The truncated case is therefore 1 for the letter plus 1 for each of the
// two leftover bytes.
TEST(Utf16, MalformedBytesCountOneEach) {
    EXPECT_EQ(utf16Length("\xFF"), 1u);
    EXPECT_EQ(utf16Length("a\xE6\x88"), 3u);      // truncated sequence
    EXPECT_EQ(utf16Length("\xC0\xAF"), 2u);       // overlong form
    // The position is passed by reference and moves past the sequence just read, here from 0 to 3.
    // Loops that walk a value rely on this and do no stepping of their own.
    std::size_t pos = 0;
    EXPECT_EQ(nextCodePoint("\xE2\x80\xA6", pos), U'\u2026');
    EXPECT_EQ(pos, 3u);
}

// Pins the limit from both sides: 30 units is still normal, 31 is long. The repeated ideograph
// shows that the rule counts units, since a count of bytes would already call that headline long.
TEST(TextJoins, HeadlineOfThirtyUnitsKeepsTheNormalSize) {
    EXPECT_FALSE(isLongHeadline(std::string(30, 'a')));
    EXPECT_TRUE(isLongHeadline(std::string(31, 'a')));
    std::string cjk30;
    for (int i = 0; i < 30; ++i) cjk30 += "成";
    EXPECT_FALSE(isLongHeadline(cjk30));  // 90 bytes, 30 units
    EXPECT_TRUE(isLongHeadline(cjk30 + "！"));
}

// --- the joins of number and text --------------------------------------------

TEST(TextJoins, NumberAndTextInTheOrderOfEachLanguage) {
    struct Case {
        std::string_view code, text;
        int n;
        std::string_view fight, badge;
    };
    // The number follows the text in German, French and the unknown code, with any gap coming from
    // the text itself, as in "N° ". Korean puts the number first and adds no exclamation mark;
    // Chinese closes with 号, a line break and a blank. The unknown code shows the general form.
    const Case cases[] = {
        {"de", "Assimiliere Nr.", 3, "Assimiliere Nr.3 !", "Assimiliere Nr.3"},
        {"fr", "N° ", 7, "N° 7 !", "N° 7"},
        {"ko", "번", 7, "7번", "7번"},
        {"ko", "번 흡수하세요", 3, "3번 흡수하세요", "3번 흡수하세요"},
        {"zh", "吞噬第 ", 3, "吞噬第 3 号 ！\n ", "吞噬第 3号\n "},
        {"zh", "第", 25, "第25 号 ！\n ", "第25号\n "},
        {"xx", "No.", 12, "No.12 !", "No.12"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fightHint(c.code, c.text, c.n), c.fight) << c.code;
        EXPECT_EQ(numberBadge(c.code, c.text, c.n), c.badge) << c.code;
    }
    // This join takes no language code, so the order is the same for every language: text, number,
    // blank, closing word. The Korean counter therefore stands before the number here, unlike in
    // the badge.
    EXPECT_EQ(victoryHeadline("번", 12, "흡수!"), "번12 흡수!");
    EXPECT_EQ(victoryHeadline("N° ", 12, "assimilé !"), "N° 12 assimilé !");
}

// --- the language code and the choice of table ------------------------------

TEST(LanguageChoice, EachKnownCodeGetsItsTableAndEveryOtherCodeEnglish) {
    // Addresses are compared, not contents, so each Language_ function has to return the same
    // object on every call. Two tables that happened to hold equal texts would still be told
    // apart.
    for (std::string_view code : kKnownLanguages) {
        EXPECT_EQ(&languageTableFor(std::string(code)), &tableOf(code)) << code;
    }
    // The match is exact: case counts, and a region or script suffix is not stripped, so "De" and
    // "pt-BR" both end at English.
    for (const char* other : {"", "xx", "sv", "EN", "De", "pt_BR", "pt-BR", "zh-Hans"}) {  // codes come here already cut
        EXPECT_EQ(&languageTableFor(other), &Language_en()) << other;
    }
}

// --- names ---------------------------------------------------------------------

TEST(LanguageFields, TheFieldCatalogue) {
    // Building a set folds repeated names together, so the size checked next is the number of
    // distinct names.
    const std::set<std::string_view> names(kLanguageFieldNames.begin(), kLanguageFieldNames.end());
    EXPECT_EQ(names.size(), 186u);
    EXPECT_TRUE(names.count("tutorial_success_copy"));
    EXPECT_TRUE(names.count("erfolg_0_Headline"));
    EXPECT_TRUE(names.count("erfolg_70_Copy"));
    EXPECT_FALSE(names.count("erfolg_71_Headline"));
    const auto fixed = std::count_if(names.begin(), names.end(), [](std::string_view n) { return !isAchievementField(n); });
    // The rest are achievements: 186 - 44 = 142, which is a headline and a copy for each of the 71
    // numbers from 0 to 70. Adding a field means changing these totals, and the count in
    // EndingsOfTheValues as well.
    EXPECT_EQ(fixed, 44);
}

TEST_P(LanguageTableTest, HoldsExactlyTheFieldNamesOnce) {
    // A multiset keeps repeats, so a field entered twice counts 2 and fails, where a set would
    // hide it. The first loop finds missing and repeated names, the second finds names outside the
    // catalogue, such as a misspelt one.
    std::multiset<std::string_view> seen;
    for (const LanguageEntry& entry : table()) seen.insert(entry.name);
    for (std::string_view name : kLanguageFieldNames) {
        EXPECT_EQ(seen.count(name), 1u) << code << ": " << name;
    }
    for (std::string_view name : seen) {
        EXPECT_NE(std::find(kLanguageFieldNames.begin(), kLanguageFieldNames.end(), name), kLanguageFieldNames.end())
            << code << " has a field no other table has: " << name;
    }
    EXPECT_EQ(table().size(), kFieldCount) << code;
}

// --- labels quoted word for word -------------------------------------------------

TEST_P(LanguageTableTest, LabelsAreExactlyAsQuoted) {
    struct Row {
        std::string_view field;
        std::array<std::string_view, 12> values;  // de en es fr it ja ko nl pt ru tr zh
    };
    // Values are compared byte for byte, so a final line break and blank belong to the label, as
    // in the Chinese menu labels and the Japanese naviPointErfolge. The mix of capitals and small
    // letters within a row is part of the expectation too.
    static const Row rows[] = {
        {"naviPointTutorial", {"TUTORIAL", "TUTORIAL", "TUTORIAL", "DIDACTICIEL", "TUTORIAL", "チュートリアル", "튜토리얼", "INSTRUCTIES", "TUTORIAL", "ОБУЧЕНИЕ", "EĞİTİM", "教程\n "}},
        {"naviPointSpielen", {"SPIELEN", "PLAY", "JUGAR", "JOUER", "GIOCA", "プレイ", "플레이", "SPELEN", "JOGAR", "ИГРА", "OYNA", "开始\n "}},
        {"naviPointErfolge", {"ERFOLGE", "EARNINGS", "ganancias", "GAINS", "conquiste", "獲得\n ", "수익", "WINST", "ganhos", "УСПЕХИ", "kazanımlar", "赢奖\n "}},
        {"naviPointArena", {"ARENA", "ARENA", "PISTA", "ARÈNE", "ARENA", "アリーナ", "경기장", "ARENA", "ARENA", "АРЕНА", "ARENA", "竞技场\n "}},
        {"naviPointMoreGames", {"MEHR SPIELE", "MORE GAMES", "MÁS JUEGOS", "DAVANTAGE DE JEUX", "ALTRI GIOCHI", "ほかのゲーム", "더 많은 게임", "MEER GAMES", "MAIS JOGOS", "ЕЩЕ ИГРЫ", "DAHA FAZLA OYUN", "更多游戏\n "}},
        {"pauseLabel", {"PAUSE", "PAUSE", "PAUSA", "PAUSE", "PAUSA", "停止", "일시 중지", "PAUZE", "PAUSAR", "ПАУЗА", "DURAKLAT", "暂停\n "}},
        {"pauseSpielenButtonLabel", {"WEITER", "CONTINUE", "CONTINUAR", "REPRENDRE", "CONTINUA", "再開", "계속", "DOORGAAN", "CONTINUAR", "ПРОДОЛЖИТЬ", "DEVAM ET", "继续\n "}},
        {"pauseHomeButtonLabel", {"HOME", "HOME", "INICIO", "ACCUEIL", "HOME", "ホーム", "홈", "START", "INÍCIO", "НА ГЛАВНУЮ", "ANA SAYFA", "首页\n "}},
        {"erfolg_label", {"Erfolg!", "Success!", "¡Bingo!", "Réussi !", "Successo!", "成功！", "성공!", "Succes!", "Sucesso!", "Успех!", "Başarılı!", "成功！"}},
        {"victory", {"SIEG!", "Victory!", "¡VICTORIA!", "VICTOIRE !", "VITTORIA!", "勝利！", "승리!", "GEWONNEN!", "VITÓRIA!", "ПОБЕДА!", "ZAFER!", "胜利了！"}},
        {"neuer_record", {"Neuer\nRekord!", "New\nrecord!", "¡Nuevo\nrécord!", "Nouveau\nrecord !", "Nuovo\nrecord!", "新\n記録！", "새\n기록!", "Nieuw\nrecord!", "Nova\nrecorde!", "Новый\nрекорд!", "Yeni\nrekor!", "新 纪录！\n "}},
        {"zeiteinheit_sekunde", {"Sekunden", "seconds", "segundos", "secondes", "secondi", "秒", "초", "seconden", "segundos", "секунд", "saniye", "秒"}},
        {"nummer_short", {"Nr.", "No.", "No.", "N° ", "N.", "No.", "번", "Nr.", "Não.", "N°", "No.", "第"}},
        {"fragezeichen", {"?", "?", "?", "?", "?", "？", "?", "?", "?", "?", "?", "?"}},
        {"firstFightHinweis", {"Assimiliere Nr.", "Assimilate no.", "Asimilar n.", "Assimiler n° ", "Assimila n. ", "吸収No.", "번 흡수하세요", "Opnamenr.", "Assimilar n° ", "Поглощено ", "Asimilasyon no.", "吞噬第 "}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(field(row.field), row.values[column(code)]) << code << ": " << row.field;
    }
}

TEST_P(LanguageTableTest, EveryLessonHeadlineStartsWithTheLessonWordAndNumber) {
    static constexpr std::array<std::string_view, 12> words = {"Lektion", "Lesson", "Lección", "Leçon", "Lezione", "レッスン",
                                                               "단원", "Les", "Lição", "Урок", "Ders", "第"};
    for (int n = 1; n <= 5; ++n) {
        const std::string value = field("tutorial_" + std::to_string(n) + "_Headline");
        // Without a line break, find returns npos and the whole value is taken as the first line;
        // the separate check below then reports the missing title.
        const std::string first = value.substr(0, value.find('\n'));
        // Chinese wraps the number, as in "第 3 课", while the other languages put it after the
        // word, as in "Lektion 3".
        const std::string want = code == "zh" ? "第 " + std::to_string(n) + " 课"
                                              : std::string(words[column(code)]) + " " + std::to_string(n);
        EXPECT_EQ(first, want) << code << " lesson " << n;
        EXPECT_NE(value.find('\n'), std::string::npos) << code << " lesson " << n << " has no title line";
    }
}

TEST_P(LanguageTableTest, ShareSubjectAndMessage) {
    // The Japanese entries are left empty because that language is checked by its form in the
    // branch below: a fixed beginning, a full-width exclamation mark ending the subject, and a
    // full-width colon with a blank before the address.
    static constexpr std::array<std::string_view, 12> subjects = {
        "Quibbo Erfolg!", "Quibbo success!", "¡Victoria en Quibbo!", "Réussite de Quibbo !", "Successo di Quibbo!", "",
        "Quibbo 성공!", "Quibbo succes!", "Sucesso Quibbo!", "Успех Quibbo!", "Quibbo başarılı!", "Quibbo 成就！"};
    static constexpr std::array<std::string_view, 12> messages = {
        "Ich spiele Quibbo: ", "I play Quibbo: ", "Juego a Quibbo: ", "Je joue à Quibbo : ", "Io gioco a Quibbo: ", "",
        "Quibbo를 플레이합니다: ", "Ik speel Quibbo: ", "Eu jogo Quibbo: ", "Я играю в Quibbo: ", "Quibbo oynuyorum: ", "我玩 Quibbo: "};
    const std::string subject = field("shareSubject");
    const std::string message = field("shareMessage");
    std::string address;
    if (code == "ja") {
        EXPECT_EQ(subject.rfind("Quibbo - ", 0), 0u) << subject;
        EXPECT_TRUE(endsWith(subject, "！")) << subject;
        EXPECT_EQ(message.rfind("Quibbo - ", 0), 0u) << message;
        const auto colon = message.find("： ");
        ASSERT_NE(colon, std::string::npos) << message;
        // The search gives the byte where the colon starts. The separator is 4 bytes long, 3 for
        // the full-width colon and 1 for the blank, so its own size is added rather than a count
        // of characters.
        address = message.substr(colon + std::string_view("： ").size());
    } else {
        EXPECT_EQ(subject, subjects[column(code)]);
        const std::string_view prefix = messages[column(code)];
        // Fatal, because the next line cuts off the prefix by its length, and substr would throw
        // on a message shorter than that.
        ASSERT_EQ(message.rfind(prefix, 0), 0u) << message;
        address = message.substr(prefix.size());
    }
    // The address follows at once and ends the message.
    EXPECT_EQ(address.rfind("http", 0), 0u) << code << ": " << address;
    EXPECT_EQ(address.find_first_of(" \n"), std::string::npos) << code << ": " << address;
    // Every other language must lead to an address of its own. The English one is taken from the
    // English table by cutting its known prefix, so it is not repeated here.
    if (code != "en") {
        const std::string english(text(Language_en(), "shareMessage"));
        EXPECT_NE(address, english.substr(std::string_view("I play Quibbo: ").size())) << code << " points to the English page";
    }
}

// --- form rules ------------------------------------------------------------------

namespace {
// The line breaks inside a value: a final line break, or the final line break
// and blank of a Chinese value, do not count.
int innerLineBreaks(std::string_view value) {
    // The longer ending is tried first, and only one ending is removed. "开始\n " counts 0 and
    // "新\n記録！" counts 1, while a value ending in two line breaks would still count one of them.
    if (endsWith(value, "\n ")) value.remove_suffix(2);
    else if (endsWith(value, "\n")) value.remove_suffix(1);
    return static_cast<int>(std::count(value.begin(), value.end(), '\n'));
}
}  // namespace

TEST_P(LanguageTableTest, LineBreaksPerFieldAndLanguage) {
    struct Row {
        std::string_view field;
        std::array<int, 12> breaks;  // de en es fr it ja ko nl pt ru tr zh
    };
    // Only fields with a break in at least one language are listed; any other field must have none
    // in any language. The Chinese 0 for neuer_record fits its value "新 纪录！\n ", whose single
    // break is the final one.
    static const Row rows[] = {
        {"homeFooter", {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"afterTutorialHinweis", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"firstSpiellHinweis", {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"firstArenaHinweis", {0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"nextGladiatorHinweis", {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"tutorial_1_Headline", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}},
        {"tutorial_1_Subline", {0, 2, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0}},
        {"tutorial_2_Headline", {2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"tutorial_3_Headline", {1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1}},
        {"tutorial_4_Headline", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"tutorial_4_Subline", {0, 2, 0, 0, 1, 0, 0, 1, 1, 0, 0, 0}},
        {"tutorial_4_Hinweis", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"tutorial_5_Headline", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}},
        {"tutorial_5_Subline", {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"tutorial_success_copy", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"neuer_record", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
        {"erfolg_0_Copy", {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
    };
    for (std::string_view name : kLanguageFieldNames) {
        int want = 0;
        for (const Row& row : rows) {
            if (row.field == name) want = row.breaks[column(code)];
        }
        EXPECT_EQ(innerLineBreaks(field(name)), want) << code << ": " << name << " = \"" << field(name) << "\"";
    }
}

TEST_P(LanguageTableTest, EndingsOfTheValues) {
    // Chinese values end with a line break and a blank, except these.
    static const std::set<std::string_view> zhNoFinalBreak = {
        "shareSubject", "shareMessage", "firstFightHinweis", "erfolg_54_Copy", "nummer_short",
        "victory", "erfolg_label", "zeiteinheit_sekunde", "fragezeichen", "tutorial_1_Headline",
        "erfolg_1_Copy", "erfolg_30_Copy", "erfolg_70_Headline", "erfolg_70_Copy"};
    // These end in a line break with no blank after it. A field may stand in only one of the two
    // sets: the first is tested first, so a name in both would be held to the rule of no final
    // break.
    static const std::set<std::string_view> zhBreakWithoutBlank = {
        "tutorial_4_Copy", "tutorial_5_Headline", "tutorial_5_Copy", "tutorial_success_copy",
        "erfolg_3_Copy", "erfolg_5_Copy", "erfolg_9_Headline", "erfolg_13_Copy"};
    // Values that end with a blank (the number that follows is set apart).
    const bool finalBlankFight = code == "fr" || code == "it" || code == "pt" || code == "ru" || code == "zh";

    int withChineseEnding = 0;
    for (std::string_view name : kLanguageFieldNames) {
        const std::string value = field(name);
        ASSERT_FALSE(value.empty()) << code << ": " << name;
        // Counted before the branches below, since the Chinese and the one Japanese case leave the
        // loop early with continue.
        const bool breakBlank = endsWith(value, "\n ");
        withChineseEnding += breakBlank ? 1 : 0;
        if (code == "zh") {
            if (zhNoFinalBreak.count(name)) {
                EXPECT_FALSE(endsWith(value, "\n")) << name;
                EXPECT_FALSE(breakBlank) << name;
            } else if (zhBreakWithoutBlank.count(name)) {
                EXPECT_TRUE(endsWith(value, "\n") && !endsWith(value, "\n\n")) << name;
            } else {
                EXPECT_TRUE(breakBlank && !endsWith(value, "\n\n ")) << name << " = \"" << value << "\"";
            }
            // Both belong to the set without a final break, yet must keep a plain blank at the
            // end. For firstFightHinweis it separates the text from the number: "吞噬第 " with 3
            // becomes "吞噬第 3".
            if (name == "firstFightHinweis" || name == "erfolg_54_Copy") {
                EXPECT_TRUE(endsWith(value, " ")) << name;
            }
            continue;
        }
        // The only value outside Chinese that may end in a line break and a blank; it is the 1
        // expected for Japanese in the final count.
        if (code == "ja" && name == "naviPointErfolge") {
            EXPECT_TRUE(breakBlank);
            continue;
        }
        EXPECT_FALSE(endsWith(value, "\n")) << code << ": " << name;
        // The comparison below works both ways: a listed field that loses its blank fails, and so
        // does any other field that gains one.
        const bool wantBlank = (name == "firstFightHinweis" && finalBlankFight) || (name == "nummer_short" && code == "fr");
        EXPECT_EQ(endsWith(value, " "), wantBlank) << code << ": " << name << " = \"" << value << "\"";
        EXPECT_FALSE(breakBlank) << code << ": " << name;
    }
    // For Chinese, 186 fields less the 14 without a final break and the 8 without the blank leave
    // 164. Moving a field into or out of those sets changes this number.
    EXPECT_EQ(withChineseEnding, code == "zh" ? 164 : code == "ja" ? 1 : 0);
}

TEST_P(LanguageTableTest, SpecialBlanksBetweenSentences) {
    if (code == "ja") {
        for (std::string_view name : {"nextGladiatorHinweis", "tutorial_1_Copy", "tutorial_1_Hinweis", "tutorial_2_Hinweis",
                                      "tutorial_3_Hinweis", "tutorial_4_Hinweis", "tutorial_5_Hinweis",
                                      "tutorial_success_copy", "erfolg_50_Copy", "erfolg_63_Copy", "erfolg_67_Copy"}) {
            const std::string value = field(name);
            // Only the first ideographic blank of each listed value is checked: it must directly
            // follow a full-width exclamation or question mark.
            const auto space = value.find("\u3000");
            ASSERT_NE(space, std::string::npos) << name << " = \"" << value << "\"";
            const std::string before = value.substr(0, space);
            EXPECT_TRUE(endsWith(before, "！") || endsWith(before, "？")) << name << " = \"" << value << "\"";
        }
    } else if (code == "pt") {
        for (std::string_view name : {"nextGladiatorHinweis", "tutorial_1_Copy", "tutorial_1_Hinweis", "tutorial_2_Hinweis",
                                      "tutorial_3_Hinweis", "tutorial_4_Hinweis", "tutorial_5_Hinweis",
                                      "tutorial_success_copy", "erfolg_17_Copy", "erfolg_50_Copy", "erfolg_63_Copy",
                                      "erfolg_67_Copy", "erfolg_69_Copy"}) {
            const std::string value = field(name);
            // The first sentence's end: the first . ! ? followed by a blank of any kind.
            std::size_t end = std::string::npos;
            // The bound i + 1 < size keeps value[i + 1] inside the string and needs no
            // subtraction, which would wrap for an empty value.
            for (std::size_t i = 0; i + 1 < value.size(); ++i) {
                if ((value[i] == '.' || value[i] == '!' || value[i] == '?') &&
                    (value[i + 1] == ' ' || value.compare(i + 1, 2, "\u00A0") == 0)) {
                    // The index of the blank, not of the mark: in "Sim! Vamos" the mark is at 3
                    // and end is 4. The no-break blank is two bytes in UTF-8, hence the
                    // comparisons of length 2.
                    end = i + 1;
                    break;
                }
            }
            ASSERT_NE(end, std::string::npos) << name << " = \"" << value << "\"";
            EXPECT_EQ(value.compare(end, 2, "\u00A0"), 0) << name << " = \"" << value << "\"";
        }
    } else {
        // The remaining languages must contain neither special blank in any field.
        for (std::string_view name : kLanguageFieldNames) {
            const std::string value = field(name);
            EXPECT_EQ(value.find("\u00A0"), std::string::npos) << code << ": " << name;
            EXPECT_EQ(value.find("\u3000"), std::string::npos) << code << ": " << name;
        }
    }
}

TEST_P(LanguageTableTest, HeadlineLengthsAgainstTheThirtyUnitRule) {
    struct Lengths {
        std::string_view code;
        std::set<int> over30, exactly30;
    };
    // Rows are looked up by code, so their order need not follow kCodes. Numbers in the second set
    // sit exactly on the limit and keep the normal size; one more unit would move them to the
    // first.
    static const Lengths table[] = {
        {"de", {}, {}}, {"en", {46, 62}, {}}, {"es", {6, 52}, {46}}, {"fr", {14, 20, 46, 48, 62, 63}, {53}},
        {"it", {1, 46, 52, 63}, {6}}, {"ja", {}, {}}, {"ko", {}, {}}, {"zh", {}, {}}, {"nl", {46, 62}, {}},
        {"pt", {46, 62}, {}}, {"ru", {63}, {}}, {"tr", {63}, {}}};
    // The search result is dereferenced at once, so every code in kCodes needs a row here, even
    // one with two empty sets.
    const Lengths& want = *std::find_if(std::begin(table), std::end(table), [&](const Lengths& l) { return l.code == code; });
    std::set<int> over30, exactly30;
    for (int n = 0; n <= 70; ++n) {
        // The local array named table hides the fixture's method, so the method has to be called
        // through this.
        const std::string h = headline(this->table(), n);
        const std::size_t units = utf16Length(h);
        if (units > 30) over30.insert(n);
        if (units == 30) exactly30.insert(n);
        EXPECT_EQ(isLongHeadline(h), units > 30);
        EXPECT_LE(units, 58u) << code << " headline " << n << ": " << h;
        // Number 70 is left out of the bounds for copies, though its headline is measured like the
        // others.
        if (n < 70) {
            const std::size_t copyUnits = utf16Length(copy(this->table(), n));
            EXPECT_GE(copyUnits, 10u) << code << " copy " << n;
            EXPECT_LE(copyUnits, 116u) << code << " copy " << n;
        }
    }
    // The sets must match exactly, so a headline that becomes shorter fails just like one that
    // grows. A changed translation may need its number moved here.
    EXPECT_EQ(over30, want.over30) << code;
    EXPECT_EQ(exactly30, want.exactly30) << code;
    if (code == "fr") {
        EXPECT_EQ(utf16Length(headline(this->table(), 63)), 58u);
    }
}

TEST_P(LanguageTableTest, GameAndStudioNamesStandWhereTheyBelong) {
    static const std::set<std::string_view> gameName = {"shareSubject", "shareMessage", "homeFooter", "erfolg_24_Copy",
                                                        "erfolg_35_Headline", "erfolg_48_Copy", "erfolg_49_Copy", "erfolg_51_Copy"};
    static const std::set<std::string_view> studioName = {"homeFooter", "erfolg_0_Copy", "erfolg_17_Copy", "erfolg_21_Copy",
                                                          "erfolg_55_Copy"};
    for (std::string_view name : kLanguageFieldNames) {
        std::string lower = field(name);
        // The cast to unsigned char matters because the bytes of UTF-8 letters can be negative as
        // char, which tolower does not accept. The names searched for are plain ASCII, so lowering
        // the ASCII letters is enough to find them in any case.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const bool latinGame = lower.find("quibbo") != std::string::npos;
        const bool latinStudio = lower.find("oskabel") != std::string::npos;
        // The Japanese achievement texts write both names in katakana.
        const bool katakana = code == "ja" && isAchievementField(name);
        // Holds in both directions: a listed field must contain the name and every other field
        // must not. For the Japanese achievement texts the Latin spelling must be absent
        // throughout; their katakana spelling is not itself checked.
        EXPECT_EQ(latinGame, gameName.count(name) > 0 && !katakana) << code << ": " << name << " = \"" << field(name) << "\"";
        EXPECT_EQ(latinStudio, studioName.count(name) > 0 && !katakana) << code << ": " << name << " = \"" << field(name) << "\"";
    }
    const std::string footer = field("homeFooter");
    const bool capitals = code == "de" || code == "en";
    // The loop above ignores case, so the footer's spelling is checked separately: capitals in
    // German and English, a single capital elsewhere.
    EXPECT_NE(footer.find(capitals ? "QUIBBO" : "Quibbo"), std::string::npos) << footer;
}

TEST_P(LanguageTableTest, CharactersAreThoseTheFontDraws) {
    // Beyond printable ASCII and the line break, each Latin or Cyrillic table
    // uses only these characters; a CJK table, beyond its script's letters,
    // only these marks, and every character of it, ASCII included, is one its
    // shipped font draws.
    static const std::array<std::u32string_view, 12> extra = {
        U"ÄÖÜäöüß…\u00AD", U"…", U"ÁÉáéíñóú¡¿", U"ÀÇÈÉàçèéêîôùûœ°", U"Èàèéìù\u00AD", U"…\u3000、。！－：？",
        U"–", U"é–\u00AD", U"ÉÍÓàáâãçéêíóôõú°–\u00A0", U"°…\u00AD", U"ÇÖÜâçöüĞğİıŞş", U"—…。！，？"};
    const bool cjk = code == "ja" || code == "ko" || code == "zh";
    // Null for Latin and Cyrillic tables, which switches off the glyph check further down. For the
    // CJK codes the assertion that follows ends the test when the font is missing.
    const platform::BitmapFont* font = cjk ? shippedFontOf(code) : nullptr;
    if (cjk) {
        ASSERT_TRUE(font) << code << ": " << fontXmlFor(std::string(code)) << " does not load";
    }
    const std::u32string_view allowed = extra[column(code)];
    for (std::string_view name : kLanguageFieldNames) {
        const std::string value = field(name);
        std::size_t pos = 0;
        while (pos < value.size()) {
            // Reading a character also advances pos, which is what ends this loop. It goes by
            // characters, not bytes, so that one ideograph is looked up once and reported with its
            // own code point.
            const char32_t cp = nextCodePoint(value, pos);
            const bool ascii = cp == U'\n' || (cp >= 0x20 && cp < 0x7F);
            const bool cyrillic = code == "ru" && cp >= 0x0400 && cp <= 0x04FF;
            const bool letter = cjk && ownScriptLetter(code, cp);
            EXPECT_TRUE(ascii || cyrillic || letter || allowed.find(cp) != std::u32string_view::npos)
                << code << ": " << name << " has U+" << std::hex << static_cast<unsigned>(cp) << " in \"" << value << "\"";
            // The line break is skipped because it is layout rather than something to draw. The
            // character is tested against the font even if the check above has already rejected
            // it, so one bad character can produce both messages.
            if (font && cp != U'\n') {
                EXPECT_TRUE(fontDraws(*font, cp)) << code << ": " << fontXmlFor(std::string(code)) << " draws no U+" << std::hex
                                                  << static_cast<unsigned>(cp) << " of " << name << "; run scripts/assets fonts";
            }
        }
    }
}

TEST_P(LanguageTableTest, NoValueIsEmptyOrStartsWithABlank) {
    for (std::string_view name : kLanguageFieldNames) {
        const std::string value = field(name);
        // Fatal, since front() on an empty string is undefined and the checks below call it.
        ASSERT_FALSE(value.empty()) << code << ": " << name;
        EXPECT_NE(value.front(), ' ') << code << ": " << name;
        EXPECT_NE(value.front(), '\n') << code << ": " << name;
        EXPECT_EQ(value.find("  "), std::string::npos) << code << ": " << name << " has a double blank";
    }
}

// Without this the TEST_P bodies would not run for any language. A language added to kCodes is
// picked up here by itself, but the arrays indexed by column() and the lookups by code need their
// new entry too.
INSTANTIATE_TEST_SUITE_P(AllLanguages, LanguageTableTest, ::testing::ValuesIn(kCodes), codeName);
