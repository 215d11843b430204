// Which renderer the play window takes: the GPU only where one does the work.
#include <gtest/gtest.h>

#include "../../platform/sdl/RendererChoice.h"

using namespace platform;

TEST(RendererChoice, TheCpuWhereTheOnlyGlIsSoftwareAndTheEnvironmentStillChooses) {
    struct Case {
        const char* hint;
        bool made, accelerated;
        const char* name;
        const char* gl;
        bool onCpu;
    } cases[] = {
        // no SDL_RENDER_DRIVER
        {"", true, true, "opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"", true, true, "opengl", "softpipe", true},
        {"", true, true, "opengles2", "Software Rasterizer (swrast)", true},
        {"", true, true, "opengl", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"", true, true, "opengl", "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"", true, true, "direct3d11", "", false},   // not GL: accelerated is what SDL says
        {"", true, false, "software", "", true},     // SDL has no accelerated renderer
        {"", false, false, "", "", true},            // no renderer at all
        // SDL_RENDER_DRIVER chooses
        {"software", false, false, "", "", true},
        {"opengl", true, true, "opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", false},
        {"opengles2", true, true, "opengles2", "llvmpipe (LLVM 15.0.6, 256 bits)", false},
        {"opengl", true, true, "opengl", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"opengl", false, false, "", "", true},     // asked for, but SDL could make none
    };
    for (const Case& c : cases) {
        const RendererChoice choice = chooseRenderer(c.hint, c.made, c.accelerated, c.name, c.gl);
        EXPECT_EQ(choice.onCpu, c.onCpu) << "hint '" << c.hint << "', " << c.name << ", GL '" << c.gl << "'";
        EXPECT_FALSE(choice.why.empty());
    }
}

TEST(RendererChoice, TheLogSaysWhyAndHowToForceTheOther) {
    const RendererChoice cpu = chooseRenderer("", true, true, "opengl", "llvmpipe (LLVM 15.0.6, 256 bits)");
    EXPECT_NE(cpu.why.find("llvmpipe"), std::string::npos) << cpu.why;
    EXPECT_NE(cpu.why.find("SDL_RENDER_DRIVER=opengl"), std::string::npos) << cpu.why;
    const RendererChoice gpu = chooseRenderer("", true, true, "opengl", "Mesa Intel(R) UHD Graphics 620");
    EXPECT_NE(gpu.why.find("SDL_RENDER_DRIVER=software"), std::string::npos) << gpu.why;
    const RendererChoice forced = chooseRenderer("opengl", true, true, "opengl", "llvmpipe");
    EXPECT_NE(forced.why.find("SDL_RENDER_DRIVER=opengl"), std::string::npos) << forced.why;
}
