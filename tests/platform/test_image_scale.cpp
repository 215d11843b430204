// Scaling an image down by area averages (the start image at the window's width).
#include <gtest/gtest.h>

#include <vector>

#include "platform/Texture.h"

using namespace platform;

namespace {

// Splits each number from the top byte down, so 0x204060FF is stored as 20, 40, 60, FF. The list
// must hold w * h entries; nothing here checks that.
std::shared_ptr<ImageData> image(int w, int h, std::vector<unsigned> pixels) {  // 0xRRGGBBAA, row by row
    auto img = std::make_shared<ImageData>();
    img->width = w;
    img->height = h;
    for (unsigned p : pixels)
        for (int shift : {24, 16, 8, 0}) img->rgba.push_back(static_cast<unsigned char>(p >> shift));
    return img;
}

std::vector<unsigned> pixels(const ImageData& img) {
    std::vector<unsigned> out;
    // The inverse of image(), so results compare as readable numbers. The casts matter: a byte
    // would otherwise promote to signed int, and shifting a value of 128 or more by 24 does not
    // fit there. The loop bound keeps all four reads inside the data.
    for (size_t i = 0; i + 3 < img.rgba.size(); i += 4)
        out.push_back(unsigned(img.rgba[i]) << 24 | unsigned(img.rgba[i + 1]) << 16 | unsigned(img.rgba[i + 2]) << 8 |
                      img.rgba[i + 3]);
    return out;
}

// An image in, the size and pixels it should come out at.
struct Case {
    const char* what;
    // The source size, with src holding w * h pixels. The scaling test passes toW and toH as the
    // requested size, while the level test only compares them with the size of level 1.
    int w, h;
    std::vector<unsigned> src;
    int toW, toH;
    std::vector<unsigned> expected;
};

}  // namespace

TEST(ImageScaledDown, EachPixelIsThePremultipliedAverageOfTheAreaItCovers) {
    const Case cases[] = {
        {"halving: 2x2 blocks", 4, 2,
         {0x000000FF, 0x204060FF, 0xFFFFFFFF, 0xFFFFFFFF,
          0x000000FF, 0x204060FF, 0xFFFFFFFF, 0xFFFFFFFF},
         2, 1, {0x102030FF, 0xFFFFFFFF}},
        {"three to two: a pixel and a half each", 3, 1, {0x000000FF, 0x5A5A5AFF, 0xB4B4B4FF}, 2, 1,
         {0x1E1E1EFF, 0x969696FF}},
        {"one flat colour stays exactly that colour", 5, 3, std::vector<unsigned>(15, 0x3C7A11FF), 2, 2,
         std::vector<unsigned>(4, 0x3C7A11FF)},
        // premultiplied: blue at half alpha is (0, 0, 128, 128)
        {"a transparent pixel halves colour and alpha alike", 2, 1, {0x00000000, 0x0000FFFF}, 1, 1, {0x00008080}},
        {"all transparent", 2, 2, std::vector<unsigned>(4, 0x00000000), 1, 1, {0x00000000}},
        {"half-transparent white stays white ink", 2, 1, {0x40404040, 0xC0C0C0C0}, 1, 1, {0x80808080}},
        {"down in one direction only", 1, 4, {0x000000FF, 0x000000FF, 0x808080FF, 0x808080FF}, 1, 2,
         {0x000000FF, 0x808080FF}},
    };
    for (const Case& c : cases) {
        auto out = image(c.w, c.h, c.src)->scaledDown(c.toW, c.toH);
        EXPECT_EQ(out->width, c.toW) << c.what;
        EXPECT_EQ(out->height, c.toH) << c.what;
        EXPECT_EQ(pixels(*out), c.expected) << c.what;
    }
}

// Requested sizes are limited to between 1 and the source's own size, so 10 x 10 leaves 3 x 2 and
// (0, -4) gives a single pixel.
TEST(ImageScaledDown, NeverScalesUpAndKeepsTheSourceAndAFreshIdentity) {
    auto src = image(3, 2, std::vector<unsigned>(6, 0xFF8000FF));
    src->sourcePath = "start.png";
    auto same = src->scaledDown(10, 10);
    EXPECT_EQ(same->width, 3);
    EXPECT_EQ(same->height, 2);
    EXPECT_EQ(same->rgba, src->rgba);
    EXPECT_EQ(same->sourcePath, "start.png");
    // Even an unscaled result is a separate image with its own uid, so anything keyed by uid must
    // not expect a match with the source.
    EXPECT_NE(same->uid, src->uid);
    auto tiny = src->scaledDown(0, -4);
    EXPECT_EQ(tiny->width, 1);
    EXPECT_EQ(tiny->height, 1);
    EXPECT_EQ(pixels(*tiny), std::vector<unsigned>{0xFF8000FF});
}

TEST(ImageLevels, EachLevelHalvesThePreviousWithPremultipliedTwoByTwoAverages) {
    // Two rows: the first as given, the second the same unless said otherwise.
    auto twoRows = [](std::vector<unsigned> first, std::vector<unsigned> second = {}) {
        // One argument gives two equal rows. Both vectors arrive by value, so the append never
        // inserts a vector into itself.
        if (second.empty()) second = first;
        first.insert(first.end(), second.begin(), second.end());
        return first;
    };
    auto with = [](std::vector<unsigned> v, size_t at, unsigned px) {
        // Works on a copy, so the shared colour rows stay unchanged for the other cases.
        v[at] = px;
        return v;
    };
    // The grey row is one pixel longer than the others to give the odd width of 33. Its black last
    // column must leave no trace, as halving 33 gives 16 columns.
    const std::vector<unsigned> teal(32, 0x204060FF), blue(32, 0x0000FFFF), grey(33, 0x808080FF);
    std::vector<unsigned> column(64, 0x646464FF);  // 2 wide, 32 tall
    // Only the top left pixel is black, so just the first 2 x 2 block changes: (0 + 3 * 100 + 2) /
    // 4 = 75, or 0x4B. The other 15 stay at 0x64.
    column[0] = 0x000000FF;
    const Case cases[] = {
        {"opaque: the rounded mean", 32, 2, twoRows(with(teal, 0, 0x000000FF), teal), 16, 1,
         with(std::vector<unsigned>(16, 0x204060FF), 0, 0x183048FF)},  // (0 + 3 * 0x20 + 2) / 4, ...
        // premultiplied: a quarter transparent, blue and alpha both (3 * 255 + 2) / 4
        {"a transparent pixel takes colour and alpha alike", 32, 2, twoRows(with(blue, 1, 0x00000000), blue), 16, 1,
         with(std::vector<unsigned>(16, 0x0000FFFF), 0, 0x0000BFBF)},
        {"an odd last column is left out", 33, 2, twoRows(with(grey, 32, 0x000000FF)), 16, 1,
         std::vector<unsigned>(16, 0x808080FF)},
        {"two pixels wide", 2, 32, column, 1, 16, with(std::vector<unsigned>(16, 0x646464FF), 0, 0x4B4B4BFF)},
    };
    for (const Case& c : cases) {
        auto img = image(c.w, c.h, c.src);
        // Stops the test before level(1) is asked for if the image has no second level.
        ASSERT_GE(img->levelCount(), 2) << c.what;
        const ImageData& half = img->level(1);
        EXPECT_EQ(half.width, c.toW) << c.what;
        EXPECT_EQ(half.height, c.toH) << c.what;
        EXPECT_EQ(pixels(half), c.expected) << c.what;
    }
}
