// The shipped assets: atlases, start images, bitmap fonts and sounds, read
// with SDL2, SDL2_image, SDL2_mixer and pugixml directly.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "texte_languages/LanguageTable.h"

namespace fs = std::filesystem;

namespace {
// The build must define this macro as the path of the asset directory; the asset paths below start
// from it.
const fs::path kAssets = QUIBBO_ASSET_DIR;

// Deleter that lets a unique_ptr own an SDL surface, so an early return or a failed ASSERT still
// frees it.
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Loads an image and converts it to four bytes a pixel in the memory order R, G, B, A, which
// pixel() relies on. The result is empty when the file can't be read or the conversion fails, so
// callers test it before use.
Surface loadRgba(const fs::path& path) {
    SDL_Surface* raw = IMG_Load(path.string().c_str());
    if (!raw) return nullptr;
    Surface s(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0));
    // The conversion made a new surface, so the loaded one is released whether or not it
    // succeeded.
    SDL_FreeSurface(raw);
    return s;
}

// Reads one pixel of an RGBA32 surface. Rows lie pitch bytes apart, which can be more than 4 * w
// because of padding: pixel (2, 3) starts at byte 3 * pitch + 8. The caller must keep x and y
// inside the surface.
SDL_Color pixel(const SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// TextureAtlas XML: name -> rectangle; the image it names, loaded.
struct Atlas {
    std::map<std::string, Rect> textures;
    Surface image;
};

// Problems are recorded with EXPECT because ASSERT needs a function that returns void. The atlas
// comes back with whatever was read, so tests assert on its image before sampling it.
Atlas loadAtlas(const std::string& xmlName) {
    Atlas atlas;
    pugi::xml_document doc;
    const fs::path xml = kAssets / xmlName;
    EXPECT_TRUE(doc.load_file(xml.string().c_str())) << xml;
    pugi::xml_node root = doc.child("TextureAtlas");
    EXPECT_TRUE(root) << xml << " has no TextureAtlas";
    // The image path in the XML is taken relative to the folder of the XML file.
    atlas.image = loadRgba(xml.parent_path() / root.attribute("imagePath").as_string());
    EXPECT_TRUE(atlas.image) << "image of " << xml << ": " << IMG_GetError();
    // pugixml reads a missing attribute as 0, so an incomplete entry ends up with a zero in its
    // rectangle. A repeated name keeps the last rectangle.
    for (pugi::xml_node t : root.children("SubTexture"))
        atlas.textures[t.attribute("name").as_string()] = {t.attribute("x").as_int(), t.attribute("y").as_int(),
                                                           t.attribute("width").as_int(), t.attribute("height").as_int()};
    return atlas;
}

// Mean colour (0..1) of the covered pixels of a texture and the share of pixels covered.
struct Ink {
    double brightness = 0, covered = 0;
};
// Averages with alpha as the weight, so transparent pixels don't darken the result whatever colour
// they store: one opaque white and one transparent black pixel give brightness 1 and covered 0.5.
// The rectangle must lie inside the image and have an area, since the area is a divisor.
Ink ink(const Atlas& a, const Rect& r) {
    double sum = 0, alpha = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            SDL_Color c = pixel(a.image.get(), x, y);
            sum += (c.r + c.g + c.b) / 3.0 * c.a;
            alpha += c.a;
        }
    // A fully transparent rectangle has no weight to divide by and gets brightness 0.
    return {alpha > 0 ? sum / alpha / 255.0 : 0, alpha / 255.0 / (r.w * r.h)};
}

TEST(Assets, CircleAtlasHoldsTwoFullDiscsOf1024Px) {
    Atlas a = loadAtlas("kreis_atlas.xml");
    ASSERT_TRUE(a.image);
    for (auto [name, white] : {std::pair{"kreis_weiss", true}, std::pair{"kreis_schwarz", false}}) {
        SCOPED_TRACE(name);
        // Checked first because operator[] on the map would insert an empty rectangle for a
        // missing name.
        ASSERT_TRUE(a.textures.count(name));
        const Rect r = a.textures[name];
        EXPECT_EQ(r.w, 1024);
        EXPECT_EQ(r.h, 1024);
        // These two stop the test before pixel() could be asked for a position outside the image.
        ASSERT_LE(r.x + r.w, a.image->w);
        ASSERT_LE(r.y + r.h, a.image->h);
        SDL_Color centre = pixel(a.image.get(), r.x + 512, r.y + 512);
        EXPECT_EQ(centre.a, 255);
        EXPECT_EQ(centre.r, white ? 255 : 0);
        // the disc fills its square: the covered radius along the middle row is 505 to 512 px
        double covered = 0;
        // Adding up alpha counts soft edge pixels as fractions, so the sum is the disc's diameter
        // along this row. A sum of 1020 gives a radius of 510.
        for (int x = 0; x < 1024; ++x) covered += pixel(a.image.get(), r.x + x, r.y + 512).a / 255.0;
        EXPECT_GE(covered / 2, 505);
        EXPECT_LE(covered / 2, 512);
        // anti-aliased: the edge has partly covered pixels, the corner none
        int soft = 0;
        // Walks diagonally from the disc's leftmost point, (0, 512), to (39, 551). That leads
        // inward across the edge for any radius the check above accepts.
        for (int x = 0; x < 40; ++x) {
            Uint8 alpha = pixel(a.image.get(), r.x + x, r.y + 512 + x).a;
            soft += alpha > 0 && alpha < 255;
        }
        EXPECT_GT(soft, 0);
        EXPECT_EQ(pixel(a.image.get(), r.x, r.y).a, 0);
    }
}

TEST(Assets, InterfaceAtlasNamesEveryTextureTheScreensUse) {
    Atlas a = loadAtlas("gui_atlas.xml");
    ASSERT_TRUE(a.image);
    const std::vector<std::string> names{"sound_icon_on", "sound_icon_off", "sw_wechsler_icon", "zielmarkierung_1",
                                         "zielmarkierung_2", "zielmarkierung_3", "share_button", "replay_button",
                                         "erfolge_galerie_panel", "erfolge_galerie_panel_blank",
                                         "zieltracker_vertikal", "zieltracker_horizontal"};
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(a.textures.count(name));
        const Rect r = a.textures[name];
        // ink() divides by the area and reads every pixel of the rectangle, so an empty or
        // outlying one has to end the test before that call.
        ASSERT_GT(r.w, 0);
        ASSERT_GT(r.h, 0);
        ASSERT_GE(r.x, 0);
        ASSERT_GE(r.y, 0);
        ASSERT_LE(r.x + r.w, a.image->w);
        ASSERT_LE(r.y + r.h, a.image->h);
        EXPECT_GT(ink(a, r).covered, 0.05) << "nothing drawn";
    }
    // the three button icons sit 100 x 100 on a 120 px disc
    for (const char* icon : {"sound_icon_on", "sound_icon_off", "sw_wechsler_icon"}) {
        // The loop above has proved that these names exist, so operator[] finds entries here and
        // adds none.
        EXPECT_EQ(a.textures[icon].w, 100) << icon;
        EXPECT_EQ(a.textures[icon].h, 100) << icon;
    }
    // white text must read on the earned panel; the blank one is light
    EXPECT_LT(ink(a, a.textures["erfolge_galerie_panel"]).brightness, 0.2);
    EXPECT_GT(ink(a, a.textures["erfolge_galerie_panel_blank"]).brightness, 0.8);
    // edge markers: the side marker is taller than wide, the top/bottom one wider than tall
    EXPECT_GT(a.textures["zieltracker_vertikal"].h, a.textures["zieltracker_vertikal"].w);
    EXPECT_GT(a.textures["zieltracker_horizontal"].w, a.textures["zieltracker_horizontal"].h);
}

TEST(Assets, StartImagesLoadAndHighIsLargerThanNormal) {
    for (const char* logo : {"Pendra", "Oskabel"}) {
        Surface high = loadRgba(kAssets / "startbilder" / (std::string("high") + logo + ".png"));
        Surface normal = loadRgba(kAssets / "startbilder" / (std::string("normal") + logo + ".png"));
        ASSERT_TRUE(high) << logo;
        ASSERT_TRUE(normal) << logo;
        // Strictly wider, so a high image that is only a copy of the normal one fails.
        EXPECT_GT(high->w, normal->w) << logo;
        EXPECT_GE(normal->w, 640) << logo;
    }
}

// A bitmap font: its code points and what its descriptor says.
struct BitmapFont {
    std::set<char32_t> chars;
    std::string face;
    bool bold = false;
    int size = 0;
};

// Reads an XML font descriptor and checks it against its page image. Faults are recorded as
// non-fatal failures and the font is returned as far as it was read.
BitmapFont loadFont(const std::string& name) {
    BitmapFont f;
    const fs::path fnt = kAssets / "fonts" / (name + ".fnt");
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file(fnt.string().c_str())) << fnt;
    pugi::xml_node font = doc.child("font");
    f.face = font.child("info").attribute("face").as_string();
    // A descriptor without the attribute reads as 0 and so counts as not bold.
    f.bold = font.child("info").attribute("bold").as_int() == 1;
    f.size = font.child("info").attribute("size").as_int();
    pugi::xml_node common = font.child("common");
    // Only the first page is loaded below, so glyphs on a second page would be checked against the
    // wrong image.
    EXPECT_EQ(common.attribute("pages").as_int(), 1) << name;
    Surface page = loadRgba(fnt.parent_path() / font.child("pages").child("page").attribute("file").as_string());
    EXPECT_TRUE(page) << name << ": " << IMG_GetError();
    // The glyph bounds need the page's size. Returning here leaves chars empty, so the callers'
    // glyph checks fail as well.
    if (!page) return f;
    // Glyph rectangles are laid out for a page of scaleW by scaleH; on an image of another size
    // they would cut out the wrong areas.
    EXPECT_EQ(page->w, common.attribute("scaleW").as_int()) << name;
    EXPECT_EQ(page->h, common.attribute("scaleH").as_int()) << name;
    EXPECT_LE(std::max(page->w, page->h), 4096) << name;
    EXPECT_GT(common.attribute("lineHeight").as_int(), 0) << name;
    for (pugi::xml_node c : font.child("chars").children("char")) {
        Rect r{c.attribute("x").as_int(), c.attribute("y").as_int(), c.attribute("width").as_int(),
               c.attribute("height").as_int()};
        // A glyph of zero width and height passes, which a blank with nothing to draw may need.
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= page->w && r.y + r.h <= page->h)
            << name << " char " << c.attribute("id").as_uint() << " lies outside its page";
        f.chars.insert(static_cast<char32_t>(c.attribute("id").as_uint()));
    }
    return f;
}

// Decodes UTF-8 by the lead byte, which gives the length n and the first bits. For é, bytes C3 A9,
// C3 >> 5 is 6, so n is 2 and the value is 0x03 << 6 | 0x29 = 0xE9. The text must be well-formed,
// as a lead byte that fits none of the first three lengths is taken as four.
std::u32string codePoints(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        char32_t cp = n == 1 ? c : n == 2 ? c & 0x1f : n == 3 ? c & 0x0f : c & 0x07;
        // Each following byte adds six bits. The size test keeps a sequence cut off by the end of
        // the text from reading past it.
        for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
        out.push_back(cp);
        i += n;
    }
    return out;
}

TEST(Assets, EveryFontAnswersToMoonFlowerBoldAndIsLargeEnough) {
    for (const char* name : {"moonflower_latin", "moonflower_cyrillic", "moonflower_japanese", "moonflower_korean",
                             "moonflower_chinese"}) {
        SCOPED_TRACE(name);
        BitmapFont f = loadFont(name);
        EXPECT_EQ(f.face, "MoonFlowerBold");
        EXPECT_TRUE(f.bold);
        EXPECT_GE(f.size, 80) << "labels go up to size 100";
        // Printable ASCII runs from the blank to the tilde, 0x7E; 0x7F is a control code and needs
        // no glyph.
        for (char32_t c = 0x20; c < 0x7f; ++c) EXPECT_TRUE(f.chars.count(c)) << "ASCII " << static_cast<int>(c);
    }
}

struct LanguageCase {
    const char* code;
    // Held as a function, so the table is asked for inside the test body, after the skip check.
    const LanguageTable& (*table)();
    const char* font;
    const char* joins;  // what the game writes beside the table's texts
};

// googletest finds this overload by the argument's type and prints the parameter with it;
// otherwise the struct would show as raw bytes.
void PrintTo(const LanguageCase& lc, std::ostream* os) { *os << lc.code << " in " << lc.font; }

class FontCoverage : public testing::TestWithParam<LanguageCase> {};

// Gathers the code points that the font lacks in a set, so one failure names each of them once, in
// ascending order.
TEST_P(FontCoverage, EveryCharacterOfTheLanguageHasAGlyph) {
    const LanguageCase& lc = GetParam();
    const fs::path source = fs::path(QUIBBO_SOURCE_DIR) / "src/texte_languages" / (std::string("Language_") + lc.code + ".cpp");
    // The source file's presence stands for the table's, so a language without one shows as
    // skipped, not failed.
    if (!fs::exists(source)) GTEST_SKIP() << "no table for " << lc.code << " yet";
    BitmapFont f = loadFont(lc.font);
    std::set<char32_t> missing;
    auto check = [&](std::string_view text) {
        // A line break is not drawn, so it needs no glyph.
        for (char32_t c : codePoints(text))
            if (c != U'\n' && !f.chars.count(c)) missing.insert(c);
    };
    for (const LanguageEntry& e : lc.table()) check(e.text);
    // Digits and signs that are put beside the texts need not occur in the table, so they are
    // checked separately.
    check(lc.joins);
    std::string list;
    for (char32_t c : missing) {
        char hex[16];
        // At least four hex digits, so é shows as U+00E9. Even eight digits with blank, prefix and
        // terminator take 12 of the 16 bytes.
        std::snprintf(hex, sizeof hex, " U+%04X", static_cast<unsigned>(c));
        list += hex;
    }
    EXPECT_TRUE(missing.empty()) << lc.font << " lacks" << list << "; run scripts/assets fonts";
}

INSTANTIATE_TEST_SUITE_P(
    Languages, FontCoverage,
    testing::Values(LanguageCase{"de", Language_de, "moonflower_latin", "0123456789/70 !?Quibbo"},
                    LanguageCase{"en", Language_en, "moonflower_latin", "0123456789/70 !?Quibbo"},
                    LanguageCase{"es", Language_es, "moonflower_latin", "0123456789/70 !?Quibbo"},
                    LanguageCase{"fr", Language_fr, "moonflower_latin", "0123456789/70 !?Quibbo"},
                    LanguageCase{"it", Language_it, "moonflower_latin", "0123456789/70 !?Quibbo"},
                    LanguageCase{"nl", Language_nl, "moonflower_latin", "0123456789/70 !?Quibbo"},
                    LanguageCase{"pt", Language_pt, "moonflower_latin", "0123456789/70 !?Quibbo"},
                    LanguageCase{"tr", Language_tr, "moonflower_latin", "0123456789/70 !?Quibbo"},
                    LanguageCase{"ru", Language_ru, "moonflower_cyrillic", "0123456789/70 !?Quibbo"},
                    LanguageCase{"ja", Language_ja, "moonflower_japanese", "0123456789/70 !?？Quibbo"},
                    LanguageCase{"ko", Language_ko, "moonflower_korean", "0123456789/70 !?Quibbo"},
                    LanguageCase{"zh", Language_zh, "moonflower_chinese", "0123456789/70 !? 号 ！号Quibbo"}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.code); });

// Sounds --------------------------------------------------------------------

class Sounds : public testing::Test {
protected:
    // Runs once for the whole suite. The dummy driver needs no sound device, and the final 0 keeps
    // a driver already set in the environment. A failure is only noted in ok, which each test
    // asserts first.
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ok = SDL_Init(SDL_INIT_AUDIO) == 0;
        Mix_Init(MIX_INIT_MP3);
        // Mix_LoadWAV converts files to the format opened here, which is why decode() can read
        // 16-bit samples and seconds() can divide by 44100.
        ok = ok && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    }
    // Undoes the setup in reverse, so the mixer lets go of the device before SDL's audio subsystem
    // ends.
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Static because the suite's setup runs before any fixture object exists.
    static inline bool ok = false;

    struct Decoded {
        std::vector<Sint16> samples;  // interleaved stereo at 44.1 kHz
        // Two samples make one frame: 176400 samples are 88200 frames, or 2 seconds.
        double seconds() const { return samples.size() / 2 / 44100.0; }
    };
    static bool decode(const fs::path& path, Decoded& out) {
        Mix_Chunk* chunk = Mix_LoadWAV(path.string().c_str());
        if (!chunk) return false;
        const auto* p = reinterpret_cast<const Sint16*>(chunk->abuf);
        // alen counts bytes and a sample has two. The samples are copied because the chunk is
        // freed next.
        out.samples.assign(p, p + chunk->alen / 2);
        Mix_FreeChunk(chunk);
        return true;
    }
    // Root mean square as a share of full scale: a steady 16384 gives 0.5. Both from and count are
    // in interleaved samples, not frames; count must be above zero and the range must lie within
    // samples.
    static double rms(const Decoded& d, size_t from, size_t count) {
        double s = 0;
        for (size_t i = from; i < from + count; ++i) s += double(d.samples[i]) * d.samples[i];
        return std::sqrt(s / count) / 32768.0;
    }
};

TEST_F(Sounds, EveryFileDecodesWithoutClippingAtItsLength) {
    ASSERT_TRUE(ok) << SDL_GetError();
    struct File {
        std::string path;
        double minSeconds, maxSeconds;
    };
    std::vector<File> files;
    for (const char* fx : {"quibbo_home_fx", "quibbo_home_fx_short", "erfolg_fx", "erfolg_fx_1", "erfolg_fx_2",
                           "erfolg_fx_3", "erfolg_fx_4", "menu_fx", "menu_fx_out"})
        files.push_back({std::string(fx) + ".mp3", 0.2, 4});
    for (int k = 1; k <= 5; ++k) {
        const std::string theme = "theme_" + std::to_string(k) + "_";
        files.push_back({theme + "soundtrack.mp3", 30, 90});
        for (int n = 1; n <= 10; ++n) files.push_back({theme + "note_" + std::to_string(n) + ".mp3", 0.3, 4});
    }
    // Nine effects plus five themes of one soundtrack and ten notes: 9 + 5 * 11 = 64. This guards
    // the list above, not the contents of the folder.
    ASSERT_EQ(files.size(), 64u);
    for (const File& f : files) {
        SCOPED_TRACE(f.path);
        ASSERT_TRUE(fs::exists(kAssets / f.path));
        Decoded d;
        ASSERT_TRUE(decode(kAssets / f.path, d)) << Mix_GetError();
        EXPECT_GE(d.seconds(), f.minSeconds);
        EXPECT_LE(d.seconds(), f.maxSeconds);
        Sint16 peak = 0;
        // The magnitude of -32768 doesn't fit a Sint16, so that value is raised to -32767 first.
        for (Sint16 s : d.samples) peak = std::max<Sint16>(peak, static_cast<Sint16>(std::abs(std::max<int>(s, -32767))));
        EXPECT_LT(peak, 32000) << "clips";
        EXPECT_GT(rms(d, 0, d.samples.size()), 0.01) << "silent";
    }
}

TEST_F(Sounds, SoundtracksLoopWithoutAGapAtTheSeam) {
    ASSERT_TRUE(ok) << SDL_GetError();
    for (int k = 1; k <= 5; ++k) {
        const std::string path = "theme_" + std::to_string(k) + "_soundtrack.mp3";
        SCOPED_TRACE(path);
        Decoded d;
        ASSERT_TRUE(decode(kAssets / path, d)) << Mix_GetError();
        // an encoder delay or padding left in would show as silence at either end
        const size_t win = 2 * 1024, n = d.samples.size();
        // Compares 1024 frames at each end with a quarter of the track from its middle, so the
        // limit follows the track's own loudness: with a body of 0.1, both ends must exceed 0.02.
        const double head = rms(d, 0, win), tail = rms(d, n - win, win), body = rms(d, n / 2, n / 4);
        EXPECT_GT(head, body * 0.2);
        EXPECT_GT(tail, body * 0.2);
        // and the step from the last sample to the first is like any other step
        int largestStep = 0;
        // Left and right alternate, so the previous sample of the same channel is two back.
        for (size_t i = 2; i < n; ++i) largestStep = std::max(largestStep, std::abs(d.samples[i] - d.samples[i - 2]));
        // When the track repeats, sample ch follows sample n - 2 + ch. A jump there beyond the
        // largest one inside the track would be heard as a click.
        for (int ch = 0; ch < 2; ++ch) EXPECT_LE(std::abs(d.samples[ch] - d.samples[n - 2 + ch]), largestStep);
    }
}

// The join of a looping soundtrack, in the band above 10 kHz: a lossy encoder
// that sees silence beyond the file's ends puts a faint tick of noise there.
// The decoded loop is played round (its end runs into its start) through a
// high-pass filter; the loudest short window at the join may stand out by
// less than 6 dB above the loudest elsewhere in the track (a lossy join's
// tick stands out by 15 dB and more; what is left of a clean one is the
// coding noise of either end, about -90 dBFS there).
TEST_F(Sounds, SoundtracksJoinWithoutAHighBandTick) {
    ASSERT_TRUE(ok) << SDL_GetError();
    // 8th-order Butterworth high-pass at 10 kHz: four biquads
    struct Biquad {
        // The five coefficients are already divided by a0. The last two inputs and outputs start
        // at zero, so a new filter begins from silence.
        double b0, b1, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        double step(double x) {
            const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            // The order matters: each older value is overwritten before the newer one it takes
            // over changes.
            x2 = x1, x1 = x, y2 = y1, y1 = y;
            return y;
        }
    };
    // w0 is the corner frequency in radians per sample, about 1.425.
    const double pi = std::acos(-1.0), w0 = 2 * pi * 10000.0 / 44100.0;
    std::vector<Biquad> highPass;
    for (int k = 1; k <= 4; ++k) {
        // The four sections share the corner and differ in q, from about 0.51 for k = 1 to about
        // 2.56 for k = 4; together they give the flat Butterworth response.
        const double q = 1 / (2 * std::cos((2 * k - 1) * pi / 16)), alpha = std::sin(w0) / (2 * q);
        const double a0 = 1 + alpha, c = std::cos(w0);
        // Listed in the order b0, b1, b2, a1, a2, with the state left at zero. The three b values
        // add up to 0, so a constant input is blocked.
        highPass.push_back({(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0});
    }
    for (int k = 1; k <= 5; ++k) {
        const std::string path = "theme_" + std::to_string(k) + "_soundtrack.mp3";
        SCOPED_TRACE(path);
        Decoded d;
        ASSERT_TRUE(decode(kAssets / path, d)) << Mix_GetError();
        const long n = static_cast<long>(d.samples.size() / 2), lead = 8192;
        // Also keeps n - lead positive, so the index i % n below can't turn negative.
        ASSERT_GT(n, 44100);
        // both channels; the filter runs in over the last samples, then through the loop from its start
        std::vector<double> energy(n, 0.0);
        for (int ch = 0; ch < 2; ++ch) {
            // A fresh copy for each channel, so the right one doesn't start with the left one's
            // filter state.
            std::vector<Biquad> f = highPass;
            for (long i = n - lead; i < 2 * n; ++i) {
                double y = d.samples[2 * (i % n) + ch];
                for (Biquad& b : f) y = b.step(y);
                // Only the full pass counts, with i - n as the frame. Halving makes the sum over
                // two channels their mean.
                if (i >= n) energy[i - n] += y * y / 2;
            }
        }
        // 6 ms windows every 3 ms, in dBFS; the join's windows lie within 40 ms of it
        const long win = 256, hop = 128, near = 1764;
        double joinDb = -200, restDb = -200;
        for (long start = 0; start < n; start += hop) {
            double e = 0;
            // The index wraps, so a window that starts near the end runs on into the beginning and
            // spans the join.
            for (long i = start; i < start + win; ++i) e += energy[i % n];
            // The tiny addend keeps the logarithm finite: silence gives -300 dB, below the
            // starting value of -200.
            const double db = 10 * std::log10(e / win / (32768.0 * 32768.0) + 1e-30);
            // A window at 0 gives 256 and one at n - 128 gives 128, so both sides of the join are
            // measured alike.
            const long fromJoin = std::min(start + win, n - start);  // distance round the loop
            // Windows from 1765 to 7056 frames away count for neither side, so the surroundings of
            // the join don't raise the level it is compared with.
            if (fromJoin <= near) joinDb = std::max(joinDb, db);
            else if (fromJoin > 4 * near) restDb = std::max(restDb, db);
        }
        EXPECT_LT(joinDb, restDb + 6) << "above 10 kHz: join " << joinDb << " dBFS, loudest elsewhere " << restDb << " dBFS";
    }
}
}  // namespace
