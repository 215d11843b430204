#include <gtest/gtest.h>

#include "kit/Kit.h"
#include "platform/TextField.h"

using namespace platform;

namespace {
struct FontFixture : ::testing::Test {
    void SetUp() override { BitmapFont::registerFont("Mono", kit::makeMonoFont(10, 10, 12, "日本語です。«»")); }
    void TearDown() override { BitmapFont::clearRegistry(); }
    // Lines of the layout, as the x of each glyph grouped by y.
    // The laid-out lines as UTF-8, without their trailing blanks.
    static std::vector<std::string> lineTexts(const TextField& tf) {
        std::vector<std::string> out;
        for (const auto& l : tf.lines()) {
            std::u32string t = l.text;
            while (!t.empty() && t.back() == U' ') t.pop_back();
            std::string u8;
            for (char32_t c : t) {
                if (c < 0x80) u8 += static_cast<char>(c);
                else if (c < 0x800) u8 += {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
                else u8 += {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                            static_cast<char>(0x80 | (c & 0x3F))};
            }
            out.push_back(u8);
        }
        return out;
    }
    static std::vector<int> glyphsPerLine(const TextField& tf) {
        std::vector<int> out;
        double lastY = -1e9;
        for (const auto& g : tf.layout()) {
            if (g.y != lastY) out.push_back(0);
            lastY = g.y;
            ++out.back();
        }
        return out;
    }
};
} // namespace

TEST_F(FontFixture, WrappingAndLineBreaks) {
    struct Case { const char* text; double box; std::vector<int> lines; double width; } cases[] = {
        {"AB", 100, {2}, 20},
        {"aaa bbb", 50, {3, 3}, 30},           // wraps at the blank, which is not drawn
        {"aaa bbb", 70, {6}, 70},
        {"a\nb\n\nc", 100, {1, 1, 1}, 10},     // the empty line counts in the height
        {"abcdefgh", 35, {3, 3, 2}, 30},       // a word wider than the box breaks between characters
        {"日本語です", 25, {2, 2, 1}, 20},      // CJK breaks between characters
        {"日本。", 20, {1, 2}, 20},              // a closing mark never starts a line
        {"日本語です日", 50, {3, 3}, 30},        // CJK lines are balanced: no lone last character
        {"", 100, {}, 0},
    };
    for (const auto& c : cases) {
        TextField tf(c.box, 200, c.text, "Mono", 10);
        tf.hAlign = HAlign::Left;
        EXPECT_EQ(glyphsPerLine(tf), c.lines) << c.text;
        EXPECT_DOUBLE_EQ(tf.textWidth(), c.width) << c.text;
    }
    TextField blankLine(100, 200, "a\nb\n\nc", "Mono", 10);
    EXPECT_DOUBLE_EQ(blankLine.textHeight(), 4 * 12);
}

TEST_F(FontFixture, ClosingMarksAndNoBreakSpacesNeverStartALine) {
    struct Case { const char* text; double box; std::vector<std::string> lines; bool split; } cases[] = {
        {"aaa bb !", 60, {"aaa", "bb !"}, false},             // the mark after a blank keeps its word
        {"aaa bb ?", 80, {"aaa bb ?"}, false},
        {"\u00ab aaa bb \u00bb", 60, {"\u00ab aaa", "bb \u00bb"}, false},
        {"ab cd\u00a0ef", 50, {"ab", "cd\u00a0ef"}, false},   // a no-break space glues its neighbours
        {"aa!\u00a0bb cc", 60, {"aa!\u00a0bb", "cc"}, false},
        {"aa!\u00a0bb", 40, {"aa!", "bb"}, true},            // too wide: broken at the no-break space, which goes
        {"abcd!", 40, {"abc", "d!"}, true},                    // broken mid-word: the mark takes a letter along
        {"ab\u00adcdef", 40, {"ab\u00ad", "cdef"}, false},    // a soft hyphen is a break inside the word
        {"ab\u00adcd", 40, {"ab\u00adcd"}, false},
    };
    for (const auto& c : cases) {
        TextField tf(c.box, 200, c.text, "Mono", 10);
        EXPECT_EQ(lineTexts(tf), c.lines) << c.text;
        EXPECT_EQ(tf.lines().front().splitWord, c.split) << c.text;
    }
    TextField hyphen(40, 200, "ab\u00adcdef", "Mono", 10);
    hyphen.hAlign = HAlign::Left;
    ASSERT_EQ(hyphen.layout().size(), 7u);  // "ab-" and "cdef": shown as a hyphen where the line breaks
    EXPECT_EQ(hyphen.layout()[2].glyph->id, '-');
    EXPECT_DOUBLE_EQ(hyphen.lines()[0].width, 30);
    TextField joined(100, 200, "ab\u00adcd", "Mono", 10);
    EXPECT_EQ(joined.layout().size(), 4u);  // and not at all inside a line
    EXPECT_DOUBLE_EQ(joined.textWidth(), 40);
    TextField glued(500, 50, "a\u00a0b", "Mono", 10);
    glued.hAlign = HAlign::Left;
    ASSERT_EQ(glued.layout().size(), 2u);  // drawn as a blank of a space's width
    EXPECT_DOUBLE_EQ(glued.layout()[1].x, 20);
}

TEST_F(FontFixture, ANumberNeverBreaksBetweenItsDigits) {
    // The blank, no-break space, narrow no-break space, comma or full stop
    // between two digits is no break: the number moves to the next line whole.
    struct Case { const char* text; double box; std::vector<std::string> lines; } cases[] = {
        {"aa 10 000 bb", 70, {"aa", "10 000", "bb"}},
        {"aa 10\u00a0000", 70, {"aa", "10\u00a0000"}},
        {"aa 10\u202f000", 70, {"aa", "10\u202f000"}},
        {"aa 40 075 017", 100, {"aa", "40 075 017"}},
        {"2,000\u65e5", 50, {"2,000", "\u65e5"}},     // before a CJK character the number is one unit
        {"\u65e5\u672c2,000", 50, {"\u65e5\u672c", "2,000"}},
        {"a 1.000 b", 50, {"a", "1.000", "b"}},
        {"aa 10, 20", 60, {"aa 10,", "20"}},           // a comma and a blank: two numbers, a break
        {"aa 10 bb", 50, {"aa 10", "bb"}},             // a digit before a word: the blank still breaks
    };
    for (const auto& c : cases) {
        TextField tf(c.box, 200, c.text, "Mono", 10);
        EXPECT_EQ(lineTexts(tf), c.lines) << c.text;
    }
    TextField narrow(500, 50, "1\u202f0", "Mono", 10);
    narrow.hAlign = HAlign::Left;
    ASSERT_EQ(narrow.layout().size(), 2u);  // drawn as half a blank
    EXPECT_DOUBLE_EQ(narrow.layout()[1].x, 15);
}

TEST_F(FontFixture, SizeScalesAndAlignmentPlacesTheText) {
    TextField tf(100, 60, "AB", "Mono", 20);  // scale 2: 40 wide, 24 high
    struct Case { HAlign h; VAlign v; double x, y; } cases[] = {
        {HAlign::Left, VAlign::Top, 0, 0},
        {HAlign::Center, VAlign::Center, 30, 18},
        {HAlign::Right, VAlign::Bottom, 60, 36},
    };
    for (auto c : cases) {
        tf.hAlign = c.h;
        tf.vAlign = c.v;
        ASSERT_EQ(tf.layout().size(), 2u);
        EXPECT_DOUBLE_EQ(tf.layout()[0].x, c.x);
        EXPECT_DOUBLE_EQ(tf.layout()[0].y, c.y);
        EXPECT_DOUBLE_EQ(tf.layout()[1].x, c.x + 20);
        EXPECT_DOUBLE_EQ(tf.layout()[0].scale, 2);
    }
    EXPECT_DOUBLE_EQ(tf.textWidth(), 40);
    EXPECT_DOUBLE_EQ(tf.textHeight(), 24);
    EXPECT_DOUBLE_EQ(tf.width(), 100);  // the box, not the text
    tf.text = "A";  // a change re-lays out
    EXPECT_DOUBLE_EQ(tf.textWidth(), 20);
}

TEST_F(FontFixture, UnknownFontDrawsNothingLoggedOnce) {
    kit::LogCapture log;
    TextField tf(100, 50, "Hello", "NoSuchFont", 12);
    EXPECT_TRUE(tf.layout().empty());
    EXPECT_EQ(tf.textHeight(), 0);
    TextField again(100, 50, "Hello", "NoSuchFont", 12);
    again.layout();
    EXPECT_EQ(log.count("NoSuchFont"), 1);
    EXPECT_DOUBLE_EQ(tf.width(), 100);
}

TEST_F(FontFixture, BlanksWithoutGlyphsAndBadUtf8) {
    TextField tf(500, 50, "a\u3000b\u00a0c\xff\xfe", "Mono", 10);
    tf.hAlign = HAlign::Left;
    ASSERT_EQ(tf.layout().size(), 3u);  // a, b, c; blanks drawn as space, bad bytes skipped
    EXPECT_DOUBLE_EQ(tf.layout()[1].x, 20);  // U+3000 takes one em (10)
    EXPECT_DOUBLE_EQ(tf.layout()[2].x, 40);
}
