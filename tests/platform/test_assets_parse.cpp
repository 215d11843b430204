/*
 * Feeds good and damaged XML to the texture atlas and bitmap font loaders and checks what loads
 * and what is logged. Each test writes its files into a temporary folder and captures the log
 * around the load. Damage to a whole file and damage to one entry are treated differently: the
 * first leaves an atlas that is not ok or no font at all, the second drops the entry and keeps the
 * rest. Log lines have to name the file, so a bad asset can be found.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "kit/Kit.h"
#include "platform/BitmapFont.h"
#include "platform/Texture.h"

using namespace platform;

// Region b ends exactly at the image edge (32 + 32 = 64) and is accepted, while "wide" reaches 40
// + 32 = 72. A negative origin and a value that is no number are refused as well, without spoiling
// the atlas.
TEST(TextureAtlas, LoadsRegionsAndRejectsWhatLiesOutsideTheImage) {
    kit::TempDir dir;
    ASSERT_TRUE(kit::writePng(dir.file("atlas.png"), 64, 32));
    dir.write("atlas.xml", R"(<TextureAtlas imagePath="atlas.png">
  <SubTexture name="a" x="0" y="0" width="32" height="32"/>
  <SubTexture name="b" x="32" y="0" width="32" height="32"/>
  <SubTexture name="wide" x="40" y="0" width="32" height="32"/>
  <SubTexture name="neg" x="-1" y="0" width="4" height="4"/>
  <SubTexture name="nan" x="abc" y="0" width="4" height="4"/>
</TextureAtlas>)");
    kit::LogCapture log;
    auto atlas = TextureAtlas::load(dir.file("atlas.xml"));
    ASSERT_TRUE(atlas->ok());
    auto b = atlas->getTexture("b");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->region.x, 32);
    EXPECT_EQ(b->width(), 32);
    // Regions of one atlas share the loaded image and differ only in their rectangle.
    EXPECT_EQ(atlas->getTexture("a")->image, b->image);
    EXPECT_EQ(atlas->getTexture("b"), b);  // cached
    EXPECT_FALSE(atlas->getTexture("wide"));
    EXPECT_FALSE(atlas->getTexture("neg"));
    EXPECT_FALSE(atlas->getTexture("nan"));
    EXPECT_TRUE(log.contains("atlas.xml", "\"wide\""));
    EXPECT_TRUE(log.contains("atlas.xml", "\"neg\""));
    EXPECT_TRUE(log.contains("atlas.xml", "\"nan\""));
    // Asking twice must log once, since a missing name may be requested again and again.
    atlas->getTexture("missing");
    atlas->getTexture("missing");
    EXPECT_EQ(log.count("no texture \"missing\""), 1);
}

// The atlas loader returns an object even on failure, so callers test ok() instead of the pointer,
// and getTexture on such an atlas gives nothing.
TEST(TextureAtlas, BadFilesGiveAnEmptyAtlasAndALineNamingTheFile) {
    struct Case { const char* what; const char* xml; bool writeXml; const char* fault; } cases[] = {
        {"missing file", "", false, "cannot read"},
        {"malformed XML", "<TextureAtlas imagePath=\"atlas.png\"><SubTexture", true, "malformed XML"},
        {"wrong root", "<Atlas/>", true, "no <TextureAtlas>"},
        {"no image path", "<TextureAtlas/>", true, "no imagePath"},
        {"image missing", "<TextureAtlas imagePath=\"nothere.png\"/>", true, "did not load"},
    };
    for (auto c : cases) {
        kit::TempDir dir;
        // For the missing file nothing is written, so the path leads nowhere.
        if (c.writeXml) dir.write("atlas.xml", c.xml);
        kit::LogCapture log;
        auto atlas = TextureAtlas::load(dir.file("atlas.xml"));
        ASSERT_TRUE(atlas) << c.what;
        EXPECT_FALSE(atlas->ok()) << c.what;
        EXPECT_FALSE(atlas->getTexture("a")) << c.what;
        // The full path and the fault must both be found, and on failure the whole log is printed.
        EXPECT_TRUE(log.contains(dir.file("atlas.xml"), c.fault)) << c.what << "\n" << log.all();
    }
}

// Four glyphs go in and two come out. B would reach 50 + 20 = 70 on a page 64 wide, and C names
// page 1 where only page 0 is declared.
TEST(BitmapFont, ParsesBMFontAndDropsGlyphsOutsideThePage) {
    kit::TempDir dir;
    ASSERT_TRUE(kit::writePng(dir.file("font.png"), 64, 64));
    dir.write("font.fnt", R"(<?xml version="1.0"?>
<font>
  <info face="Test" size="-32"/>
  <common lineHeight="40" base="30" scaleW="64" scaleH="64" pages="1"/>
  <pages><page id="0" file="font.png"/></pages>
  <chars count="4">
    <char id="65" x="0" y="0" width="20" height="30" xoffset="1" yoffset="2" xadvance="22" page="0"/>
    <char id="66" x="50" y="50" width="20" height="30" xoffset="0" yoffset="0" xadvance="22" page="0"/>
    <char id="67" x="0" y="0" width="20" height="30" xoffset="0" yoffset="0" xadvance="22" page="1"/>
    <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="9" page="0"/>
  </chars>
  <kernings count="1"><kerning first="65" second="65" amount="-2"/></kernings>
</font>)");
    kit::LogCapture log;
    auto font = BitmapFont::load(dir.file("font.fnt"));
    ASSERT_TRUE(font);
    // The file says -32; the sign is dropped and the size is kept as 32.
    EXPECT_EQ(font->size, 32);
    EXPECT_EQ(font->lineHeight, 40);
    EXPECT_TRUE(font->hasGlyph('A'));
    // A space has no pixels, so a width and height of zero are no fault; its advance of 9 is what
    // matters.
    EXPECT_TRUE(font->hasGlyph(' '));
    EXPECT_FALSE(font->hasGlyph('B'));  // 50 + 20 > 64
    EXPECT_FALSE(font->hasGlyph('C'));  // another page
    EXPECT_EQ(font->glyphs['A'].xOffset, 1);
    EXPECT_EQ((font->kernings[{65, 65}]), -2);
    EXPECT_EQ(log.count("font.fnt", "dropped"), 2);
}

// Unlike the atlas, a font that fails to load comes back as a null pointer. The cases go through
// the stages in turn: XML syntax, required elements, size, page image.
TEST(BitmapFont, BadFilesAreLoggedWithTheFileAndGiveNoFont) {
    struct Case { const char* what; const char* xml; const char* fault; } cases[] = {
        {"malformed", "<font><info face=", "malformed XML"},
        {"not BMFont", "<font><info face=\"x\" size=\"10\"/></font>", "not a BMFont"},
        {"no size", "<font><info/><common lineHeight=\"10\"/><pages><page id=\"0\" file=\"f.png\"/></pages></font>", "size"},
        {"page missing", "<font><info size=\"10\"/><common lineHeight=\"10\"/><pages><page id=\"0\" file=\"none.png\"/></pages></font>", "did not load"},
    };
    for (auto c : cases) {
        kit::TempDir dir;
        dir.write("f.fnt", c.xml);
        kit::LogCapture log;
        EXPECT_FALSE(BitmapFont::load(dir.file("f.fnt"))) << c.what;
        EXPECT_TRUE(log.contains(dir.file("f.fnt"), c.fault)) << c.what << "\n" << log.all();
    }
    kit::LogCapture log;
    // No folder is made for this one, so reading fails before any parsing.
    EXPECT_FALSE(BitmapFont::load("/nonexistent/f.fnt"));
    EXPECT_TRUE(log.contains("/nonexistent/f.fnt", "cannot read"));
}

// Runs the same idea through glyphs, kernings and atlas regions, each time with one sound entry
// among the bad ones to show that loading goes on.
TEST(AssetXml, NumbersOutOfRangeAreLoggedAndSkipped) {
    // Values no int holds (or no character is) must never reach a cast: each bad
    // entry is skipped with a line, the good ones load.
    kit::TempDir dir;
    ASSERT_TRUE(kit::writePng(dir.file("page.png"), 64, 64));
    // The four placeholders are id, x, width and xoffset, filled from the table below; the other
    // attributes are the same for each glyph.
    const char* glyph = R"(<char id="%s" x="%s" y="0" width="%s" height="10" xoffset="%s" xadvance="10" page="0"/>)";
    // 1114112 is 0x110000, one past the last Unicode code point 0x10FFFF. For x = 2147483647 and
    // width 8 the value itself fits an int, but x + width does not, so the edge test must not add
    // in int.
    struct Glyph { const char *what, *id, *x, *w, *xo; bool loads; } glyphs[] = {
        {"sound", "65", "0", "8", "0", true},
        {"id 1e10", "1e10", "0", "8", "0", false},
        {"id -1", "-1", "0", "8", "0", false},
        {"id beyond Unicode", "1114112", "0", "8", "0", false},
        {"id with a fraction", "66.5", "0", "8", "0", false},
        {"x near INT_MAX", "67", "2147483647", "8", "0", false},
        {"width near INT_MAX", "68", "0", "2147483647", "0", false},
        {"offset 1e300", "69", "0", "8", "1e300", false},
    };
    std::string chars;
    for (auto g : glyphs) {
        char line[300];
        std::snprintf(line, sizeof line, glyph, g.id, g.x, g.w, g.xo);
        chars += line;
    }
    dir.write("f.fnt", std::string(R"(<font><info size="10"/><common lineHeight="12"/><pages><page id="0" file="page.png"/></pages><chars>)") +
                           chars + R"(</chars><kernings>
<kerning first="-1e20" second="65" amount="-1"/><kerning first="65" second="1e10" amount="-1"/>
<kerning first="65" second="2147483648" amount="-1"/><kerning first="65" second="65" amount="-3"/>
</kernings></font>)");
    kit::LogCapture log;
    auto font = BitmapFont::load(dir.file("f.fnt"));
    ASSERT_TRUE(font);
    // Only the row with id 65 survives of the eight.
    EXPECT_EQ(font->glyphs.size(), 1u);
    EXPECT_TRUE(font->hasGlyph('A'));
    // The three refused pairs hold -1e20, 1e10 and 2147483648, the last being one more than an int
    // can hold. Only the pair 65, 65 is left.
    EXPECT_EQ(font->kernings.size(), 1u);
    EXPECT_EQ((font->kernings[{65, 65}]), -3);
    // Seven glyphs are bad, but single lines stop after five, which keeps a badly broken font from
    // flooding the log; the total still tells the full number.
    EXPECT_EQ(log.count("f.fnt", "; dropped"), 5) << log.all();  // the first five bad glyphs one by one,
    EXPECT_EQ(log.count("f.fnt", "7 glyphs dropped in all"), 1) << log.all();  // then the sum
    EXPECT_EQ(log.count("f.fnt", "kerning"), 3) << log.all();

    // The first region adds 2147483647 to itself, -2147483649 is one below the int range and
    // 2147483648 one above it. The last region covers the 64 x 64 image exactly and must load.
    dir.write("atlas.xml", R"(<TextureAtlas imagePath="page.png">
<SubTexture name="x near INT_MAX" x="2147483647" y="0" width="2147483647" height="4"/>
<SubTexture name="x 1e10" x="1e10" y="0" width="4" height="4"/>
<SubTexture name="y below INT_MIN" x="0" y="-2147483649" width="4" height="4"/>
<SubTexture name="height 2^31" x="0" y="0" width="4" height="2147483648"/>
<SubTexture name="sound" x="0" y="0" width="64" height="64"/>
</TextureAtlas>)");
    auto atlas = TextureAtlas::load(dir.file("atlas.xml"));
    ASSERT_TRUE(atlas->ok());
    EXPECT_EQ(atlas->regions.size(), 1u);
    EXPECT_TRUE(atlas->getTexture("sound"));
    for (const char* bad : {"x near INT_MAX", "x 1e10", "y below INT_MIN", "height 2^31"})
        EXPECT_TRUE(log.contains("atlas.xml", std::string("\"") + bad + "\"")) << bad << log.all();
}
