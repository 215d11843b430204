// The software renderer: real captures of small trees.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include <SDL.h>
#include <SDL_image.h>

#include "../../platform/sdl/SoftwareRenderer.h"
#include "platform/BitmapFont.h"
#include "platform/Filter.h"
#include "platform/Image.h"
#include "platform/ImagePreloader.h"
#include "platform/Log.h"
#include "platform/SdlBackends.h"
#include "platform/Stage.h"

using namespace platform;

namespace {

// Small trees are drawn through Renderer::capture, and single pixels of the resulting image are
// compared with the expected colours, held in this type as 0 to 255 a channel. The level tests
// check which reduced copy of an image is drawn. The PNG tests go from files to ImageData and
// back, with the files written by SDL_image or put together here byte by byte, chunk by chunk.
struct Rgba { int r, g, b, a; };

Rgba pixel(const ImageData& img, int x, int y) {
    // Needs four bytes per texel and rows without padding, so it does not suit images kept with
    // one channel. The index is widened before multiplying, as for large images the product could
    // outgrow an int.
    const unsigned char* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void expectPixel(const ImageData& img, int x, int y, Rgba want, const char* what) {
    Rgba got = pixel(img, x, y);
    // Colours may be off by 2 for rounding in blending and scaling, but alpha must match exactly.
    EXPECT_TRUE(std::abs(got.r - want.r) <= 2 && std::abs(got.g - want.g) <= 2 && std::abs(got.b - want.b) <= 2 &&
                got.a == want.a)
        << what << " at (" << x << "," << y << "): got " << got.r << "," << got.g << "," << got.b << "," << got.a;
}

class SoftwareCapture : public ::testing::Test {
protected:
    // On the 64 by 48 stage red covers 0 to 20 both ways and blue x 30 to 50, y 10 to 30. The
    // pixels probed in the tests rest on these places.
    void SetUp() override {
        stage = std::make_shared<Stage>(64, 48);
        root = Sprite::create();
        stage->addChild(root);
        red = Quad::create(20, 20, 0xFF0000);
        blue = Quad::create(20, 20, 0x0000FF);
        blue->x = 30;
        blue->y = 10;
        root->addChild(red);
        root->addChild(blue);
        renderer = makeSoftwareRenderer();
    }
    std::shared_ptr<Stage> stage;
    SpritePtr root;
    QuadPtr red, blue;
    std::unique_ptr<Renderer> renderer;
};

const Rgba kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

} // namespace

TEST_F(SoftwareCapture, DrawsTheTreeAtTheStageSizeAndFollowsChanges) {
    // No overlay, at scale 1: the image has the size of the stage itself.
    auto a = renderer->capture(*stage, nullptr, 1);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->width, 64);
    EXPECT_EQ(a->height, 48);
    expectPixel(*a, 5, 5, kRed, "red quad");
    expectPixel(*a, 35, 15, kBlue, "blue quad");
    expectPixel(*a, 60, 40, kWhite, "stage colour");

    red->x = 40;
    red->y = 25;  // now on top of nothing, below the blue quad in order but beside it
    blue->visible = false;
    // The same renderer draws again, so nothing it kept from the first capture may hide the
    // changes to the tree.
    auto b = renderer->capture(*stage, nullptr, 1);
    expectPixel(*b, 5, 5, kWhite, "moved away");
    expectPixel(*b, 45, 30, kRed, "moved here");
    expectPixel(*b, 35, 15, kWhite, "hidden");

    // A textured image, scaled: the texture's colour times the tint.
    auto tex = Texture::fromImage(ImageData::filled(8, 8, 0x00FF00FF));
    auto img = Image::create(tex);
    // Eight pixels at scale 2 cover x 2 to 18 and y 28 to 44, so (9,35) lies inside the image and
    // (20,35) just beside it.
    img->setScale(2);
    img->x = 2;
    img->y = 28;
    root->addChild(img);
    auto c = renderer->capture(*stage, nullptr, 1);
    expectPixel(*c, 9, 35, Rgba{0, 255, 0, 255}, "image");
    expectPixel(*c, 20, 35, kWhite, "beside the image");
}

TEST(SoftwareRendererLarge, ImagesLargerThanTheStageDrawWhole) {
    // Quads of more pixels than the stage, full-screen and rotated.
    struct Case { int w, h; double scale, rotation; };
    // The sizes are chosen so that the probed points stay inside: even the smallest, 900 square
    // about the centre, reaches y 119 to 1019. The first row scales down to the stage's width, the
    // third is enlarged to 3072 and turned.
    const Case cases[] = {{1080, 1920, 640.0 / 1080, 0}, {640, 1138, 1, 0}, {1024, 1024, 3, 0.3}, {900, 900, 1, 0}};
    for (const auto& c : cases) {
        auto stage = std::make_shared<Stage>(640, 1138);
        auto img = Image::create(Texture::fromImage(ImageData::filled(c.w, c.h, 0xFF0000FF)));
        // With the pivot in the middle, position, scale and rotation apply about the stage's
        // centre, (320,569).
        img->alignPivotCenter();
        img->x = 320;
        img->y = 569;
        img->setScale(c.scale);
        img->rotation = c.rotation;
        stage->addChild(img);
        auto shot = makeSoftwareRenderer()->capture(*stage, nullptr, 1);
        ASSERT_TRUE(shot);
        expectPixel(*shot, 320, 569, kRed, "centre");
        expectPixel(*shot, 320, 280, kRed, "above the centre");
        expectPixel(*shot, 100, 569, kRed, "left of the centre");
    }
}

TEST_F(SoftwareCapture, InvertFilterOnTheRootInvertsColoursButNotTheOverlay) {
    // The filter on the root also takes in the stage colour behind it: white comes out black where
    // no quad lies.
    root->filter = ColorMatrixFilter::inverting();
    // The native overlay is in full-screen pixels: 128 wide, scaled by 0.5 to the stage.
    auto overlay = Sprite::create();
    auto band = Quad::create(128, 8, 0x00FF00);
    band->y = 80;  // stage y 40..44
    overlay->addChild(band);
    auto img = renderer->capture(*stage, overlay.get(), 0.5);
    ASSERT_TRUE(img);
    expectPixel(*img, 5, 5, Rgba{0, 255, 255, 255}, "inverted red");
    expectPixel(*img, 35, 15, Rgba{255, 255, 0, 255}, "inverted blue");
    expectPixel(*img, 60, 30, kBlack, "inverted stage colour");
    expectPixel(*img, 60, 42, Rgba{0, 255, 0, 255}, "overlay, not inverted");

    // Dropping the filter must bring back the plain colours at the next capture by the same
    // renderer.
    root->filter = nullptr;
    auto plain = renderer->capture(*stage, overlay.get(), 0.5);
    expectPixel(*plain, 5, 5, kRed, "filter removed");
}

TEST(SoftwareRendererLevels, LargeImageDrawnSmallUsesALevelAndDoesNotAlias) {
    // A 1 px checkerboard: sampled from the full image at 40 px it would come out as
    // hard black and white pixels; from a box-filtered level it is an even grey.
    auto checker = std::make_shared<ImageData>();
    checker->width = checker->height = 1024;
    checker->rgba.resize(1024 * 1024 * 4);
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 1024; ++x) {
            unsigned char v = ((x + y) & 1) ? 255 : 0;
            unsigned char* p = &checker->rgba[(static_cast<size_t>(y) * 1024 + x) * 4];
            p[0] = p[1] = p[2] = v;
            p[3] = 255;
        }
    auto stage = std::make_shared<Stage>(64, 64);
    auto disc = Image::create(Texture::fromImage(checker));
    // The image is drawn 40 pixels wide, from (10,10) to (50,50), and the samples below keep a few
    // pixels away from its edges.
    disc->setScale(40.0 / 1024.0);
    disc->x = disc->y = 10;
    stage->addChild(disc);
    auto renderer = makeSoftwareRenderer();
    auto img = renderer->capture(*stage, nullptr, 1);
    ASSERT_TRUE(img);

    // After a capture the context still holds the batches it drew; the entries below batchCount
    // are the ones to read.
    const RenderContext& ctx = renderer->context;
    ASSERT_GE(ctx.batchCount, 1);
    // Stays -1 if no batch used the image, which the check below then reports.
    int level = -1;
    for (int i = 0; i < ctx.batchCount; ++i)
        if (ctx.batches[i].image == checker) level = ctx.batches[i].level;
    // Level 4 is 1024 / 16 = 64 pixels wide. Level 5 would be 32, less than the 40 that are drawn.
    EXPECT_EQ(level, 4);  // 64 px: the nearest level above 40 px
    EXPECT_EQ(checker->level(level).width, 64);

    for (int y = 14; y < 46; y += 3)
        for (int x = 14; x < 46; x += 3) {
            // A box of equally many black and white texels averages about 128; the margin of 20 is
            // far too small for an unfiltered 0 or 255.
            Rgba p = pixel(*img, x, y);
            EXPECT_NEAR(p.r, 128, 20) << x << "," << y;
        }
}

// A level may be larger than what is drawn but not smaller: scale 0.75 stays at level 0 because
// level 1 is only half size, while 0.49 can use it. Very small scales stop at the last level, 6 of
// 7, or 0 if there is just one. The function takes the square of the scale.
TEST(SoftwareRendererLevels, ChoiceIsTheLevelNearestAboveTheScreenSize) {
    struct Case { double scale; int levels; int want; };
    const Case cases[] = {
        {1.0, 7, 0}, {2.0, 7, 0}, {0.75, 7, 0}, {0.5, 7, 1}, {0.49, 7, 1}, {0.25, 7, 2},
        {40.0 / 1024, 7, 4}, {0.001, 7, 6}, {0.001, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ImageData::chooseLevelSquared(c.scale * c.scale, c.levels), c.want) << c.scale << " of " << c.levels;
}

TEST(PngFiles, SaveAndLoadKeepThePixels) {
    // At an alpha of 0x44 the colour is translucent, so saving must undo the premultiplication and
    // loading must redo it without changing a byte.
    auto img = ImageData::filled(5, 3, 0x11223344);
    std::string path = ::testing::TempDir() + "quibbo_png_roundtrip.png";
    ASSERT_TRUE(savePng(*img, path));
    auto back = ImageData::loadPng(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 5);
    EXPECT_EQ(back->height, 3);
    EXPECT_EQ(back->rgba, img->rgba);
    EXPECT_EQ(back->sourcePath, path);
    std::remove(path.c_str());
}

TEST(PngFiles, AMissingOrBrokenFileIsLoggedWithItsPath) {
    std::vector<std::string> lines;
    platform::setLogSink([&](platform::LogLevel, const std::string& l) { lines.push_back(l); });
    std::string broken = ::testing::TempDir() + "quibbo_broken.png";
    { FILE* f = std::fopen(broken.c_str(), "wb"); std::fputs("\x89PNG not really", f); std::fclose(f); }
    EXPECT_EQ(ImageData::loadPng("/nonexistent/x.png"), nullptr);
    EXPECT_EQ(ImageData::loadPng(broken), nullptr);
    platform::setLogSink(nullptr);
    // Each failed load logs one line, no more. Asserted, since the two lines are indexed next.
    ASSERT_EQ(lines.size(), 2u);
    // rfind from position 0 gives 0 only if the line begins with the text, so the path has to come
    // first.
    EXPECT_EQ(lines[0].rfind("/nonexistent/x.png: ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind(broken + ": ", 0), 0u) << lines[1];
    std::remove(broken.c_str());
}

// White ink, once premultiplied, has four equal bytes, so one byte per texel can stand for it:
// 255, 255, 255 at alpha 128 becomes 128 four times and is kept as a single 128. One texel of
// another colour, as in the last row, makes the whole image keep four channels.
TEST(PngFiles, FilesHoldStraightAlphaTheLoaderKeepsItPremultipliedAndWhiteInkAsOneChannel) {
    struct Case {
        const char* what;
        std::vector<unsigned char> file;    // two texels, R G B A, as the file holds them
        int channels;
        std::vector<unsigned char> loaded;  // as the loader keeps them
    } cases[] = {
        {"white ink", {255, 255, 255, 128, 255, 255, 255, 0}, 1, {128, 0}},
        {"white ink, fully inked and blank", {255, 255, 255, 255, 0, 0, 0, 0}, 1, {255, 0}},
        {"green at half alpha", {0, 255, 0, 128, 0, 0, 0, 0}, 4, {0, 128, 0, 128, 0, 0, 0, 0}},
        {"ink beside an opaque colour", {255, 255, 255, 128, 0x33, 0x66, 0x99, 255}, 4,
         {128, 128, 128, 128, 0x33, 0x66, 0x99, 255}},
    };
    const std::string path = ::testing::TempDir() + "quibbo_png_alpha.png";
    for (auto& c : cases) {
        // The surface uses the vector's bytes in place instead of copying them: two texels in one
        // row, 32 bits each, 8 bytes a row. The vector must stay unchanged until the surface is
        // freed.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(c.file.data(), 2, 1, 32, 8, SDL_PIXELFORMAT_RGBA32);
        ASSERT_TRUE(s);
        ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
        auto img = ImageData::loadPng(path);
        ASSERT_TRUE(img) << c.what;
        EXPECT_EQ(img->channels, c.channels) << c.what;
        EXPECT_EQ(img->rgba, c.loaded) << c.what;
        // Expanded, both ways of keeping the image give two texels of four bytes.
        EXPECT_EQ(img->expandedRgba().size(), 8u) << c.what;
        // Saved again, the file holds straight alpha as it did.
        ASSERT_TRUE(savePng(*img, path));
        SDL_Surface* back = IMG_Load(path.c_str());
        ASSERT_TRUE(back);
        // The file may be read back in another pixel format, so it is brought to R, G, B, A order
        // before bytes are compared.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(back, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(back);
        ASSERT_TRUE(rgba);
        const auto* px = static_cast<const unsigned char*>(rgba->pixels);
        // i | 3 is the index of the alpha byte in the same texel, for instance 7 for byte 5. Where
        // alpha is 0 premultiplying has wiped out the colour, so such texels are not compared.
        for (int i = 0; i < 8; ++i)
            if (c.file[i | 3] != 0) {
                EXPECT_EQ(px[i], c.file[i]) << c.what << ", byte " << i;
            }
        SDL_FreeSurface(rgba);
    }
    std::remove(path.c_str());
}

// PNG files written byte by byte, for the kinds no SDL_image call writes.
uint32_t crc32(const std::string& bytes) {
    // PNG's CRC-32, taken bit by bit from the low end; it starts with every bit set and is
    // inverted at the end.
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        c ^= b;
        // 0 - (c & 1) is all ones when the lowest bit is set and 0 otherwise, so the constant is
        // mixed in only for a set bit, without a branch.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

std::string bigEndian(uint32_t v) {
    // PNG stores its numbers with the highest byte first, whatever the machine's own order; each
    // cast keeps the low eight bits.
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

std::string chunk(const std::string& type, const std::string& data) {
    // The length counts the data alone, while the checksum covers type and data but not the
    // length.
    return bigEndian(static_cast<uint32_t>(data.size())) + type + data + bigEndian(crc32(type + data));
}

// One row of 8-bit grey pixels (colour type 0, opaque), stored uncompressed.
// (A grey file with a transparent grey is not among them: SDL_image 2.6 decodes
// that kind wrongly, and our asset tools write grey only for opaque pictures.)
std::string greyPng(const std::vector<unsigned char>& row) {
    // Every PNG row starts with a filter byte, which counts in the length and the checksum below.
    std::string raw(1, '\0');  // filter: none
    raw.append(row.begin(), row.end());
    uint32_t a = 1, b = 0;  // Adler-32
    // b adds the a just updated, so the order of the two steps matters. For the row 0, 100, 255
    // with its filter byte, a ends at 356 and b at 459.
    for (unsigned char c : raw) a = (a + c) % 65521, b = (b + a) % 65521;
    // A stored block gives its length in 16 bits, low byte first, followed by the inverted length.
    // Four bytes give 04 00 FB FF. The row must be short enough to fit in one block.
    const auto n = static_cast<uint16_t>(raw.size());
    std::string zlib = std::string("\x78\x01\x01", 3) + char(n & 0xFF) + char(n >> 8) + char(~n & 0xFF) +
                       char((~n >> 8) & 0xFF) + raw + bigEndian((b << 16) | a);
    // The length 5 is given explicitly, as the literal holds zero bytes and would otherwise end at
    // the first of them.
    std::string ihdr = bigEndian(static_cast<uint32_t>(row.size())) + bigEndian(1) + std::string("\x08\x00\x00\x00\x00", 5);
    std::string png = "\x89PNG\r\n\x1a\n" + chunk("IHDR", ihdr);
    return png + chunk("IDAT", zlib) + chunk("IEND", "");
}

// Three palette indices 0, 100, 255 as SDL_image writes them; transparentZero adds
// a tRNS chunk that makes index 0 transparent.
std::string palettePng(const std::vector<SDL_Color>& colours, bool transparentZero) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 1, 8, SDL_PIXELFORMAT_INDEX8);
    SDL_SetPaletteColors(s->format->palette, colours.data(), 0, static_cast<int>(colours.size()));
    auto* px = static_cast<unsigned char*>(s->pixels);
    // There is only one row, so the surface's pitch plays no part here.
    px[0] = 0, px[1] = 100, px[2] = 255;
    const std::string path = ::testing::TempDir() + "quibbo_png_palette_out.png";
    const bool saved = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    // An empty string tells the caller that saving failed; the test asserts that it is not empty
    // before using it.
    if (!saved) return "";
    std::string png;
    {
        // The inner block closes the stream before the file is removed.
        std::ifstream in(path, std::ios::binary);
        png.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::remove(path.c_str());
    const size_t idat = png.find("IDAT");
    // The type name follows a four-byte length, so the IDAT chunk begins 4 bytes before the name.
    // tRNS has to stand after the palette and before IDAT. Its single byte gives index 0 alpha 0,
    // and the indices it does not list stay opaque.
    if (transparentZero && idat != std::string::npos) png.insert(idat - 4, chunk("tRNS", std::string(1, '\0')));
    return png;
}

TEST(PngFiles, GreyAndPaletteFilesLoadAsTheirColours) {
    std::vector<SDL_Color> ramp(256), tinted(256);
    // Index and colour correspond: index 100 is grey 100 in the ramp and (100, 155, 7) in the
    // tinted palette.
    for (int i = 0; i < 256; ++i) {
        const auto v = static_cast<Uint8>(i);
        ramp[i] = {v, v, v, 255};
        tinted[i] = {v, static_cast<Uint8>(255 - i), 7, 255};
    }
    const std::vector<unsigned char> opaque = {0, 0, 0, 255, 100, 100, 100, 255, 255, 255, 255, 255};
    const std::vector<unsigned char> blackClear = {0, 0, 0, 0, 100, 100, 100, 255, 255, 255, 255, 255};
    struct Case {
        const char* what;
        std::string file;
        std::vector<unsigned char> loaded;  // RGBA, premultiplied
    } cases[] = {
        {"grey (as the start images)", greyPng({0, 100, 255}), opaque},
        {"a grey ramp palette", palettePng(ramp, false), opaque},
        {"a grey ramp palette, index 0 transparent", palettePng(ramp, true), blackClear},
        {"a coloured palette", palettePng(tinted, false), {0, 255, 7, 255, 100, 155, 7, 255, 255, 0, 7, 255}},
    };
    const std::string path = ::testing::TempDir() + "quibbo_png_kinds.png";
    for (const Case& c : cases) {
        ASSERT_FALSE(c.file.empty()) << c.what;
        // The unnamed stream closes at the end of the statement, so the file is complete when it
        // is loaded.
        std::ofstream(path, std::ios::binary) << c.file;
        auto img = ImageData::loadPng(path);
        ASSERT_TRUE(img) << c.what;
        // These pictures are not white ink, so they keep four channels even where they are purely
        // grey.
        EXPECT_EQ(img->channels, 4) << c.what;
        EXPECT_EQ(img->rgba, c.loaded) << c.what;
    }
    std::remove(path.c_str());
}

TEST(PngFiles, TheGreyStartImageDecodesAsItsRgbaCopyAtEveryWidth) {
    // The start images are grey files; written again as RGBA they must decode to the
    // same pixels, whole and scaled down to a window's width.
    const std::string grey = assetPath("startbilder/highPendra.png");
    std::string error;
    auto whole = decodePng(grey, error);
    ASSERT_TRUE(whole) << error;
    EXPECT_EQ(whole->channels, 4);
    const std::string rgbaCopy = ::testing::TempDir() + "quibbo_start_rgba.png";
    ASSERT_TRUE(savePng(*whole, rgbaCopy));
    // 0 asks for the whole image, the other values for a copy scaled to that width.
    for (int width : {0, 1013, 700, 333}) {
        // The two decodes are compared only with each other, so the test holds for any way of
        // scaling that treats both files alike.
        auto a = decodePng(grey, error, width), b = decodePng(rgbaCopy, error, width);
        ASSERT_TRUE(a && b) << error;
        EXPECT_EQ(a->width, b->width) << width;
        EXPECT_EQ(a->height, b->height) << width;
        EXPECT_TRUE(a->rgba == b->rgba) << "at width " << width;
    }
    std::remove(rgbaCopy.c_str());
}

TEST(PngFiles, EveryFontPageIsKeptAtOneBytePerTexel) {
    for (const char* name : {"latin", "cyrillic", "japanese", "korean", "chinese"}) {
        auto font = BitmapFont::load(assetPath(std::string("fonts/moonflower_") + name + ".fnt"));
        ASSERT_TRUE(font && font->page) << name;
        const ImageData& page = *font->page;
        // One channel means that the page qualified as white ink. The vector called rgba then
        // holds a single byte per texel, and code reading it must go by channels.
        EXPECT_EQ(page.channels, 1) << name;
        EXPECT_EQ(page.rgba.size(), static_cast<size_t>(page.width) * page.height) << name;
        // its levels too
        const ImageData& smaller = page.level(2);
        EXPECT_EQ(smaller.channels, 1) << name;
        EXPECT_EQ(smaller.rgba.size(), static_cast<size_t>(smaller.width) * smaller.height) << name;
    }
}
