// Which renderer the play window takes: the GPU only where one does the work.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../../platform/sdl/RendererChoice.h"
#include "kit/Fixtures.h"

using namespace platform;

// The choice falls in two stages. cpuWithoutTrying decides from the hint and the presence of a GPU
// device alone, and chooseRenderer decides later from what SDL made and from the GL string. Both
// put the outcome in a RendererChoice, whose onCpu is the decision and whose why is the text for
// the log. The tables below pin the decisions row by row, and the last test feeds hasGpuDevice
// made-up device folders.
TEST(RendererChoice, BeforeAnyGlIsLoadedTheCpuWhereAskedForOrWhereNoGpuDeviceExists) {
    struct Case {
        const char* hint;
        bool gpuDevice;
        bool cpuAtOnce;
    } cases[] = {
        {"software", true, true}, {"software", false, true}, {"", false, true},
        {"", true, false},                              // a GPU device: GL is tried, its string decides
        {"opengl", false, false}, {"opengles2", true, false},  // the environment chooses GL
    };
    for (const Case& c : cases) {
        RendererChoice choice;
        EXPECT_EQ(cpuWithoutTrying(c.hint, c.gpuDevice, choice), c.cpuAtOnce) << c.hint << ", " << c.gpuDevice;
        // A false return only says that GL is still to be tried, so the choice is examined just
        // for the rows that settle on the CPU.
        if (c.cpuAtOnce) {
            EXPECT_TRUE(choice.onCpu);
            EXPECT_FALSE(choice.why.empty());
        }
    }
}

// With an empty hint a software GL string sends the window to the CPU. With "opengl" the same
// llvmpipe string is accepted, since the environment outranks the string. No hint rescues a
// renderer that was not made or is not accelerated.
TEST(RendererChoice, OnceSdlMadeItsRendererTheCpuWhereTheOnlyGlIsSoftwareAndTheEnvironmentStillChooses) {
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
        {"opengl", true, true, "opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", false},
        {"opengles2", true, true, "opengles2", "llvmpipe (LLVM 15.0.6, 256 bits)", false},
        {"opengl", true, true, "opengl", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"opengl", false, false, "", "", true},     // asked for, but SDL could make none
        {"opengl", true, false, "software", "", true},  // SDL fell back on its software renderer
    };
    for (const Case& c : cases) {
        // The arguments follow the order of the columns: hint, made, accelerated, name, GL string.
        const RendererChoice choice = chooseRenderer(c.hint, c.made, c.accelerated, c.name, c.gl);
        EXPECT_EQ(choice.onCpu, c.onCpu) << "hint '" << c.hint << "', " << c.name << ", GL '" << c.gl << "'";
        EXPECT_FALSE(choice.why.empty());
    }
}

// The tests pin parts of the text, not the whole: the CPU choice must name the GL string that
// caused it and the setting that forces GL, and the GPU choice the setting that forces software.
TEST(RendererChoice, TheLogSaysWhyAndHowToForceTheOther) {
    const RendererChoice cpu = chooseRenderer("", true, true, "opengl", "llvmpipe (LLVM 15.0.6, 256 bits)");
    EXPECT_NE(cpu.why.find("llvmpipe"), std::string::npos) << cpu.why;
    EXPECT_NE(cpu.why.find("SDL_RENDER_DRIVER=opengl"), std::string::npos) << cpu.why;
    const RendererChoice gpu = chooseRenderer("", true, true, "opengl", "Mesa Intel(R) UHD Graphics 620");
    EXPECT_NE(gpu.why.find("SDL_RENDER_DRIVER=software"), std::string::npos) << gpu.why;
    const RendererChoice forced = chooseRenderer("opengl", true, true, "opengl", "llvmpipe");
    EXPECT_NE(forced.why.find("SDL_RENDER_DRIVER=opengl"), std::string::npos) << forced.why;
    RendererChoice noDevice;
    // Asserted, because the text read next is only expected to be filled in when the CPU was
    // chosen.
    ASSERT_TRUE(cpuWithoutTrying("", false, noDevice));
    EXPECT_NE(noDevice.why.find("SDL_RENDER_DRIVER=opengl"), std::string::npos) << noDevice.why;
}

#ifdef __linux__
TEST(RendererChoice, AGpuDeviceIsADrmNodeOrNvidiasDevice) {
    struct Case {
        std::vector<const char*> files;  // made under a stand-in for /dev
        bool gpu;
    } cases[] = {
        {{}, false},
        {{"dri/"}, false},                 // the folder alone
        {{"dri/by-path/"}, false},
        {{"dri/card0"}, true},
        {{"dri/renderD128"}, true},
        {{"nvidia0"}, true},
        {{"nvidiactl"}, false},
    };
    for (const Case& c : cases) {
        // Made anew for each row, so a node left by one row cannot make the next one pass.
        kit::TempDir dev;
        std::string what;
        for (const char* f : c.files) {
            const std::filesystem::path p = dev.file(f);
            what += std::string(f) + " ";
            // A trailing slash in the table asks for a folder, anything else for a file.
            if (p.string().back() == '/') {
                std::filesystem::create_directories(p);
            } else {
                // An ofstream creates no folders, so "dri/card0" needs "dri" to be there first.
                std::filesystem::create_directories(p.parent_path());
                // The file is empty and ordinary: the name is enough for the detection, which
                // needs no real device node.
                std::ofstream(p.string()) << "";
            }
        }
        EXPECT_EQ(hasGpuDevice(dev.file("")), c.gpu) << what;
    }
}
#endif
