// A frame of the game captured on the GPU renderer and on the CPU renderer looks the
// same. Needs a display with GL (for example under xvfb-run, where mesa's llvmpipe
// draws: SDL_RENDER_DRIVER=opengl, set here, makes the window take it); skipped
// without one. Each test keeps the GL driver loaded to the end, so LeakSanitizer
// still sees what the driver points to once SDL's video is quit.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "../../platform/sdl/WindowRenderer.h"
#include "KeepLoaded.h"
#include "core/CoreGame.h"
#include "platform/Image.h"
#include "platform/Stage.h"
#include "platform/SdlBackends.h"

using namespace core_test;

namespace {

struct Difference {
    double mean = 0;       // mean absolute difference per channel
    double far = 0;        // share of pixels with a channel off by more than 64
};

Difference compare(const platform::ImageData& a, const platform::ImageData& b) {
    Difference d;
    long far = 0;
    double sum = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4) {
        int most = 0;
        for (int c = 0; c < 3; ++c) {
            const int diff = std::abs(a.rgba[i + c] - b.rgba[i + c]);
            sum += diff;
            most = std::max(most, diff);
        }
        if (most > 64) ++far;
    }
    const double pixels = a.rgba.size() / 4.0;
    d.mean = sum / (pixels * 3);
    d.far = far / pixels;
    return d;
}

// The window's renderer on GL even where GL is a software rasteriser, while it lives.
struct ForceGl {
    ForceGl() { SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_OVERRIDE); }
    ~ForceGl() { SDL_ResetHint(SDL_HINT_RENDER_DRIVER); }
};

}  // namespace

TEST(GlAndSoftware, TheSameFrameCapturedOnBothLooksTheSame) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display: run under xvfb-run to compare with GL";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no X11 video: " << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("gl", 0, 0, 640, 960, SDL_WINDOW_HIDDEN);
    if (!window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        GTEST_SKIP() << "no window: " << SDL_GetError();
    }
    {
        ForceGl force;
        auto gl = std::make_unique<platform::WindowRenderer>(window);
        sdl_test::keepLoadedLibrariesToTheEnd();
        SDL_RendererInfo info{};
        const bool accelerated = gl->sdlRenderer() && SDL_GetRendererInfo(gl->sdlRenderer(), &info) == 0 &&
                                 !(info.flags & SDL_RENDERER_SOFTWARE);
        if (accelerated) {
            kit::TestApp t;
            auto* glRenderer = gl.get();
            t.app.renderer = std::move(gl);
            // The home screen in the dark scheme (the inverting pass) with its circles and texts.
            auto gs = startWorld(t, {{"lastColorMode", "dark"}});
            t.stepSeconds(3);
            auto onGl = glRenderer->capture(*t.app.stage, nullptr, 1);
            auto onCpu = platform::makeSoftwareRenderer()->capture(*t.app.stage, nullptr, 1);
            ASSERT_TRUE(onGl && onCpu);
            ASSERT_EQ(onGl->width, onCpu->width);
            ASSERT_EQ(onGl->height, onCpu->height);
            const Difference d = compare(*onGl, *onCpu);
            // Edges are sampled differently (linear on the GPU, nearest texel on the CPU).
            EXPECT_LT(d.mean, 3.0) << info.name;
            EXPECT_LT(d.far, 0.01) << info.name;
        }
        if (!accelerated) {
            gl.reset();
            SDL_DestroyWindow(window);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            GTEST_SKIP() << "no accelerated renderer on this display";
        }
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(GlAndSoftware, PlainQuadsKeepTheirColourAndTheBarsBesideTheStageAreBlack) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display: run under xvfb-run to draw with GL";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no X11 video: " << SDL_GetError();
    // A 100 x 150 stage, its colour teal, a half-transparent red quad over its left half.
    platform::Stage stage(100, 150);
    stage.color = 0x008080;
    auto quad = platform::Quad::create(50, 150, 0xFF0000);
    quad->alpha = 0.5;
    stage.addChild(quad);
    struct Case {
        int w, h;
        bool bars;  // black columns left and right of the stage
    };
    // 300 x 300: the stage 200 wide, 50 px bars; 201 x 301: the stage 200.67 px wide, no bar.
    for (const Case c : {Case{300, 300, true}, Case{201, 301, false}}) {
        SDL_Window* window = SDL_CreateWindow("gl", 0, 0, c.w, c.h, SDL_WINDOW_HIDDEN);
        ASSERT_TRUE(window) << SDL_GetError();
        {
            ForceGl force;
            platform::WindowRenderer gl(window);
            sdl_test::keepLoadedLibrariesToTheEnd();
            SDL_RendererInfo info{};
            if (!gl.sdlRenderer() || SDL_GetRendererInfo(gl.sdlRenderer(), &info) != 0 ||
                (info.flags & SDL_RENDERER_SOFTWARE)) {
                SDL_DestroyWindow(window);
                SDL_QuitSubSystem(SDL_INIT_VIDEO);
                GTEST_SKIP() << "no accelerated renderer on this display";
            }
            gl.draw(stage, nullptr, 1);
            int ow = 0, oh = 0;
            SDL_GetRendererOutputSize(gl.sdlRenderer(), &ow, &oh);
            std::vector<unsigned char> px(static_cast<size_t>(ow) * oh * 4);
            ASSERT_EQ(SDL_RenderReadPixels(gl.sdlRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), ow * 4), 0);
            auto at = [&](int x, int y) {
                const unsigned char* p = &px[(static_cast<size_t>(y) * ow + x) * 4];
                return std::vector<int>{p[0], p[1], p[2]};
            };
            const int left = c.bars ? 50 : 0;
            if (c.bars) {
                EXPECT_EQ(at(10, 150), (std::vector<int>{0, 0, 0})) << c.w;
                EXPECT_EQ(at(ow - 10, 150), (std::vector<int>{0, 0, 0})) << c.w;
            } else {
                EXPECT_EQ(at(ow - 1, 150), (std::vector<int>{0, 0x80, 0x80})) << "a sub-pixel edge takes the stage colour";
            }
            EXPECT_EQ(at(left + 150, 150), (std::vector<int>{0, 0x80, 0x80})) << c.w;
            // red at half over teal: (255 + 0) / 2, (0 + 128) / 2, (0 + 128) / 2
            const auto blended = at(left + 20, 150);
            EXPECT_NEAR(blended[0], 128, 1) << c.w;
            EXPECT_NEAR(blended[1], 64, 1) << c.w;
            EXPECT_NEAR(blended[2], 64, 1) << c.w;
        }
        SDL_DestroyWindow(window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(GlAndSoftware, HalfTransparentTexelsAndWhiteEdgesOnWhiteBlendAlikeOnBoth) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display: run under xvfb-run to draw with GL";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no X11 video: " << SDL_GetError();
    // A white stage; on it a 64 x 32 texture drawn smoothly at 2.5 times its size: on
    // the left a white disc that fades out to transparency, with an opaque black block
    // beside it in the same image (as the circle atlas has its black disc beside the
    // white one); on the right green at half alpha, tinted at half alpha again.
    auto image = std::make_shared<platform::ImageData>();
    image->width = 64;
    image->height = 32;
    image->rgba.resize(64 * 32 * 4);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            unsigned char* p = &image->rgba[(static_cast<size_t>(y) * 64 + x) * 4];
            const double d = std::hypot(x + 0.5 - 16, y + 0.5 - 16);
            if (x < 32) {
                const auto a = static_cast<unsigned char>(std::clamp((15.5 - d) / 3.0, 0.0, 1.0) * 255);
                p[0] = p[1] = p[2] = p[3] = a;  // white, premultiplied
            } else if (x < 48) {
                p[3] = 255;  // black block
            } else {
                p[1] = 128, p[3] = 128;  // green at half alpha, premultiplied
            }
        }
    auto disc = platform::Image::create(platform::Texture::fromRegion(image, {0, 0, 32, 32}));
    disc->setScale(2.5);
    disc->x = 10;
    disc->y = 10;
    auto green = platform::Image::create(platform::Texture::fromRegion(image, {48, 0, 16, 32}));
    green->setScale(2.5);
    green->x = 120;
    green->y = 10;
    green->alpha = 0.5;
    platform::Stage stage(200, 100);
    stage.color = 0xFFFFFF;
    stage.addChild(disc);
    stage.addChild(green);
    SDL_Window* window = SDL_CreateWindow("gl", 0, 0, 200, 100, SDL_WINDOW_HIDDEN);
    ASSERT_TRUE(window) << SDL_GetError();
    {
        ForceGl force;
        platform::WindowRenderer gl(window);
        sdl_test::keepLoadedLibrariesToTheEnd();
        if (gl.onCpu() || !gl.sdlRenderer()) {
            SDL_DestroyWindow(window);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            GTEST_SKIP() << "no GL renderer on this display";
        }
        auto onGl = gl.capture(stage, nullptr, 1);
        auto onCpu = platform::makeSoftwareRenderer()->capture(stage, nullptr, 1);
        ASSERT_TRUE(onGl && onCpu);
        auto at = [](const platform::ImageData& img, int x, int y) {
            return &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
        };
        // The white disc on white: white everywhere, its edge and the side by the black block too.
        int darkest = 255;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                for (int c = 0; c < 3; ++c) darkest = std::min<int>(darkest, at(*onGl, x, y)[c]);
        EXPECT_GE(darkest, 250) << "the darkest pixel of the white disc on GL";
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) ASSERT_EQ(at(*onCpu, x, y)[0], 255) << "on the CPU at " << x << "," << y;
        // Green at half alpha, at half alpha again: (0, 64, 0, 64) over white is (191, 255, 191).
        for (const platform::ImageData* img : {onGl.get(), onCpu.get()}) {
            const unsigned char* p = at(*img, 140, 50);
            EXPECT_NEAR(p[0], 191, 2) << (img == onGl.get() ? "GL" : "CPU");
            EXPECT_NEAR(p[1], 255, 2) << (img == onGl.get() ? "GL" : "CPU");
            EXPECT_NEAR(p[2], 191, 2) << (img == onGl.get() ? "GL" : "CPU");
        }
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(WindowRendererOnADisplay, SdlRenderDriverChoosesEitherRendererAndTheCpusFrameReachesTheWindow) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no X11 video: " << SDL_GetError();
    platform::Stage stage(32, 32);
    stage.color = 0x336699;
    // "": the window's own choice (where GL is mesa's llvmpipe or no GPU device exists, the CPU).
    for (const char* driver : {"software", "opengl", ""}) {
        SDL_Window* window = SDL_CreateWindow("choice", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
        ASSERT_TRUE(window) << SDL_GetError();
        if (*driver) SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, driver, SDL_HINT_OVERRIDE);
        {
            platform::WindowRenderer r(window);
            sdl_test::keepLoadedLibrariesToTheEnd();
            ASSERT_TRUE(r.ok()) << driver;
            if (std::string(driver) == "software") EXPECT_TRUE(r.onCpu());
            else if (std::string(driver) == "opengl" && r.onCpu()) std::printf("no GL renderer on this display\n");
            r.drawFrame(stage, nullptr, 1);
            auto img = r.capture(stage, nullptr, 1);
            ASSERT_TRUE(img) << driver;
            EXPECT_EQ(img->rgba[0], 0x33) << driver;
            EXPECT_EQ(img->rgba[2], 0x99) << driver;
            if (r.onCpu()) {
                // the frame, scaled to the window, is in the window's surface
                SDL_Surface* surface = SDL_GetWindowSurface(window);
                ASSERT_TRUE(surface) << driver << ": " << SDL_GetError();
                Uint8 red = 0, green = 0, blue = 0;
                const auto* row = static_cast<const Uint8*>(surface->pixels) + static_cast<size_t>(surface->h / 2) * surface->pitch;
                Uint32 pixel = 0;
                std::memcpy(&pixel, row + static_cast<size_t>(surface->w / 2) * surface->format->BytesPerPixel,
                            surface->format->BytesPerPixel);
                SDL_GetRGB(pixel, surface->format, &red, &green, &blue);
                EXPECT_EQ(red, 0x33) << driver;
                EXPECT_EQ(green, 0x66) << driver;
                EXPECT_EQ(blue, 0x99) << driver;
            }
        }
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        SDL_DestroyWindow(window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
