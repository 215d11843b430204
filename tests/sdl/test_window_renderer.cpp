// The play window's renderer where no GPU is at hand (SDL's dummy video driver
// offers only the software renderer): frames are drawn on the CPU, scaled into the
// window's surface and captured.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "../../platform/sdl/SoftwareRenderer.h"
#include "../../platform/sdl/WindowRenderer.h"
#include "platform/Image.h"
#include "platform/Stage.h"

using namespace platform;

TEST(WindowRendererWithoutGpu, CapturesTheStageItDraws) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no dummy video: " << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("cpu", 0, 0, 64, 48, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        WindowRenderer renderer(window);
        ASSERT_TRUE(renderer.ok());
        auto stage = std::make_shared<Stage>(32, 24);
        auto red = Quad::create(10, 10, 0xFF0000);
        red->x = 4;
        red->y = 6;
        stage->addChild(red);
        renderer.drawFrame(*stage, nullptr, 1);
        auto img = renderer.capture(*stage, nullptr, 1);
        ASSERT_TRUE(img);
        EXPECT_EQ(img->width, 32);
        EXPECT_EQ(img->height, 24);
        auto at = [&](int x, int y) { return &img->rgba[(static_cast<size_t>(y) * img->width + x) * 4]; };
        const unsigned char* inside = at(8, 10);
        EXPECT_EQ(inside[0], 255);
        EXPECT_EQ(inside[1], 0);
        EXPECT_EQ(inside[2], 0);
        // The very frame the CPU renderer makes of the stage.
        auto onCpu = SoftwareRenderer().capture(*stage, nullptr, 1);
        ASSERT_TRUE(onCpu);
        EXPECT_EQ(img->rgba, onCpu->rgba);
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

TEST(WindowRendererWithoutGpu, TheWindowsSurfaceShowsTheStageScaledToFitBetweenBlackBars) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no dummy video: " << SDL_GetError();
    // A 32 x 24 stage in an 80 x 48 window: twice its size, 8 px bars left and right.
    SDL_Window* window = SDL_CreateWindow("cpu", 0, 0, 80, 48, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        WindowRenderer renderer(window);
        ASSERT_TRUE(renderer.ok());
        EXPECT_TRUE(renderer.onCpu());
        Stage stage(32, 24);
        stage.color = 0x336699;
        auto red = Quad::create(10, 8, 0xFF0000);  // stage (4, 6) to (14, 14): window (16, 12) to (36, 28)
        red->x = 4;
        red->y = 6;
        stage.addChild(red);
        auto green = Quad::create(6, 6, 0x00FF00);  // the stage's bottom-right corner: window (60, 36) to (72, 48)
        green->x = 26;
        green->y = 18;
        stage.addChild(green);
        // what an earlier frame (or a window before a resize) left in the surface
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        ASSERT_TRUE(surface) << SDL_GetError();
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 255, 255));
        renderer.drawFrame(stage, nullptr, 1);
        ASSERT_EQ(SDL_GetWindowSurface(window), surface);
        ASSERT_EQ(surface->w, 80);
        ASSERT_EQ(surface->h, 48);
        if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
        auto colour = [&](int x, int y) {
            Uint32 pixel = 0;
            const auto* row = static_cast<const Uint8*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
            std::memcpy(&pixel, row + static_cast<size_t>(x) * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
            Uint8 r = 0, g = 0, b = 0;
            SDL_GetRGB(pixel, surface->format, &r, &g, &b);
            return (Uint32(r) << 16) | (Uint32(g) << 8) | b;
        };
        // Every pixel of the window, away from the one-pixel blend at each colour's edge.
        auto expected = [](int x, int y) -> int {
            if (x < 8 || x >= 72) return 0x000000;
            auto in = [&](int x0, int y0, int x1, int y1) { return x >= x0 && x < x1 && y >= y0 && y < y1; };
            auto near = [&](int x0, int y0, int x1, int y1) { return in(x0 - 1, y0 - 1, x1 + 1, y1 + 1) && !in(x0 + 1, y0 + 1, x1 - 1, y1 - 1); };
            if (near(16, 12, 36, 28) || near(60, 36, 72, 48)) return -1;
            if (in(16, 12, 36, 28)) return 0xFF0000;
            if (in(60, 36, 72, 48)) return 0x00FF00;
            return 0x336699;
        };
        int wrong = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 80; ++x) {
                const int want = expected(x, y);
                if (want < 0) continue;
                const Uint32 got = colour(x, y);
                if (got != Uint32(want) && wrong++ < 5)
                    ADD_FAILURE() << "window pixel " << x << "," << y << ": " << std::hex << got << " for " << want;
            }
        EXPECT_EQ(wrong, 0);
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}
