// The play window's renderer where no GPU is at hand (SDL's dummy video driver
// offers only the software renderer): frames are drawn on the CPU and captured.
#include <gtest/gtest.h>

#include <SDL.h>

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
