// Renders the five bitmap fonts from the glyphs the language tables use.
//   gen_fonts TABLE_DIR ASSET_DIR/fonts [PREVIEW_PREFIX]
#include <cstdio>
#include <filesystem>
#include <string>

#include "FontBaker.h"
#include "GlyphCollector.h"
#include "TextRenderer.h"

namespace {
const char* kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const char* kNotoCjkBold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
// face indices inside the Noto CJK collection
constexpr int kNotoJapanese = 0, kNotoKorean = 1, kNotoChinese = 2;
// font-size units per rendered pixel of each script's page
constexpr double kLatinUnits = 2.6, kCyrillicUnits = 2.38, kJapaneseUnits = 2.3, kKoreanUnits = 1.523,
                 kChineseUnits = 1.41;

// What the game writes itself, beside the tables: ASCII (digits, "/70", " !",
// "?", "Quibbo", numbers of gladiators and times) and the joins of the
// Chinese, Japanese and Korean layouts.
void addJoins(CodePoints& cps, bool cjk) {
    for (char32_t c = 0x20; c < 0x7f; ++c) cps.insert(c);
    if (cjk)
        for (char32_t c : std::u32string(U"号！？。、：・「」（）　")) cps.insert(c);
}

void addRange(CodePoints& cps, char32_t from, char32_t to) {
    for (char32_t c = from; c <= to; ++c) cps.insert(c);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: gen_fonts TABLE_DIR OUT_DIR\n");
        return 2;
    }
    const std::filesystem::path tableDir = argv[1];
    const std::string outDir = argv[2];
    std::filesystem::create_directories(outDir);

    Face dejavu, notoJa, notoKo, notoZh;
    if (!dejavu.open(kDejaVuBold, 0, "fonts-dejavu-core") || !notoJa.open(kNotoCjkBold, kNotoJapanese, "fonts-noto-cjk") ||
        !notoKo.open(kNotoCjkBold, kNotoKorean, "fonts-noto-cjk") ||
        !notoZh.open(kNotoCjkBold, kNotoChinese, "fonts-noto-cjk"))
        return 1;

    auto tables = collectTables(tableDir);
    if (tables.empty()) std::fprintf(stderr, "warning: no language tables in %s yet\n", tableDir.string().c_str());
    for (auto& [code, cps] : tables) std::printf("Language_%s: %zu code points\n", code.c_str(), cps.size());

    FontJob latin{"moonflower_latin", {&dejavu, &notoJa}, 100, {}, true, {}, {}};
    FontJob cyrillic{"moonflower_cyrillic", {&dejavu, &notoJa}, 100, {}, true, {}, {}};
    FontJob japanese{"moonflower_japanese", {&notoJa, &dejavu}, 88, {}, false, {}, {}};
    FontJob korean{"moonflower_korean", {&notoKo, &dejavu}, 88, {}, false, {}, {}};
    FontJob chinese{"moonflower_chinese", {&notoZh, &dejavu}, 88, {}, false, {}, {}};

    // Units per pixel, one per script (assets/README.md gives the reasons):
    // the smallest unit at which every text of every layout the font serves
    // still keeps its form in its field (no word broken, a one-line footer on
    // one line), the Latin font's default layout with the English texts
    // included, so that the home labels fill as much of their discs as that
    // allows.
    latin.unitsPerPixel = kLatinUnits;
    cyrillic.unitsPerPixel = kCyrillicUnits;
    japanese.unitsPerPixel = kJapaneseUnits;
    korean.unitsPerPixel = kKoreanUnits;
    chinese.unitsPerPixel = kChineseUnits;
    // Noto CJK's own line height (1.45 em) leaves two lines of a headline no
    // room in its field; 1.25 em still keeps the lines well apart.
    for (FontJob* job : {&japanese, &korean, &chinese}) job->lineHeightEm = 1.25;
    // The Chinese texts close with "\n " (a blank line that lifts them by half a
    // line) and the screens raise the Chinese titles and badges: the Chinese
    // glyphs sit nearly half a line low, so that both come out centred.
    chinese.dropLines = 0.45;

    addJoins(latin.codePoints, false);
    addRange(latin.codePoints, 0xc0, 0xff);  // the Latin-1 letters, for texts added later
    addJoins(cyrillic.codePoints, false);
    addRange(cyrillic.codePoints, 0x410, 0x44f);
    cyrillic.codePoints.insert({0x401, 0x451});
    addJoins(japanese.codePoints, true);
    addJoins(korean.codePoints, true);
    addJoins(chinese.codePoints, true);

    for (auto& [code, cps] : tables) {
        FontJob* job = &latin;
        if (code == "ru") job = &cyrillic;
        else if (code == "ja") job = &japanese;
        else if (code == "ko") job = &korean;
        else if (code == "zh") job = &chinese;
        job->codePoints.insert(cps.begin(), cps.end());
    }
    // Russian texts may quote Latin words; the Latin font's letters are cheap to carry
    cyrillic.codePoints.insert(latin.codePoints.begin(), latin.codePoints.end());

    if (argc > 3) {
        const std::string p = argv[3];
        latin.previewText = "Quibbo 12/70 TAV Wa !?\nÄÖÜß çğış ñ éè àò";
        cyrillic.previewText = "ОБУЧЕНИЕ ИГРА Ёё\nQuibbo 25 !";
        japanese.previewText = "チュートリアル プレイ\n？ 12/70";
        korean.previewText = "튜토리얼 플레이\n12/70 !";
        chinese.previewText = "教程 开始\n12 号 ！";
        for (FontJob* job : {&latin, &cyrillic, &japanese, &korean, &chinese}) job->previewPath = p + "_" + job->baseName + ".png";
    }
    int missing = 0;
    for (FontJob* job : {&latin, &cyrillic, &japanese, &korean, &chinese}) {
        int m = bakeFont(*job, outDir);
        if (m < 0) return 1;
        missing += m;
    }
    if (missing > 0) {
        std::fprintf(stderr, "error: %d code points have no glyph in any face\n", missing);
        return 1;
    }
    return 0;
}
