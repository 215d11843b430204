#include <gtest/gtest.h>

#include "kit/Kit.h"
#include "platform/TextField.h"

using namespace platform;

namespace {
struct FontFixture : ::testing::Test {
    void SetUp() override { BitmapFont::registerFont("Mono", kit::makeMonoFont(10, 10, 12, "日本語です。")); }
    void TearDown() override { BitmapFont::clearRegistry(); }
    // Lines of the layout, as the x of each glyph grouped by y.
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
