// A frame of the game captured on the accelerated renderer and on the CPU renderer
// looks the same. Needs a display with GL (for example under xvfb-run, where mesa's
// llvmpipe draws); skipped without one. Each test keeps the GL driver loaded to the
// end, so LeakSanitizer still sees what the driver points to once SDL's video is quit.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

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
