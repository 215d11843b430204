/*
 * Decides between the CPU renderer and SDL's GPU renderer, and words the reason for the log.
 * cpuWithoutTrying settles the cases that need no renderer made, from the driver hint and the
 * result of hasGpuDevice; when it returns false, chooseRenderer judges the renderer SDL came up
 * with.
 */
#include "RendererChoice.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace platform {

bool isSoftwareGl(const std::string& glRenderer) {
    std::string s = glRenderer;
    // The lambda takes unsigned char because tolower is undefined for negative char values.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* name : {"llvmpipe", "softpipe", "swrast"})
        if (s.find(name) != std::string::npos) return true;
    return false;
}

bool hasGpuDevice(const std::string& devDir) {
#ifdef __linux__
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists(fs::path(devDir) / "nvidia0", ec)) return true;
    // The error_code forms don't throw: a missing or unreadable dri directory sets ec, the loop
    // ends and the answer is false.
    for (fs::directory_iterator it(fs::path(devDir) / "dri", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
    }
    return false;
#else
    (void)devDir;
    return true;
#endif
}

// Writes choice only when it returns true. Any hint other than "software" skips the device test,
// so "opengl" gets its try even on a machine without a device.
bool cpuWithoutTrying(const std::string& driverHint, bool gpuDevice, RendererChoice& choice) {
    if (driverHint == "software") {
        choice = {true, "the CPU renderer: SDL_RENDER_DRIVER=software asks for it"};
        return true;
    }
    if (driverHint.empty() && !gpuDevice) {
        choice = {true, "the CPU renderer: no GPU device (/dev/dri, /dev/nvidia0), so GL could only be a software "
                        "rasteriser; SDL_RENDER_DRIVER=opengl forces GL"};
        return true;
    }
    return false;
}

// The order of the tests matters: a missing or unaccelerated renderer goes to the CPU whatever the
// hint says, and only then does the hint count. It comes before the software GL test, so "opengl"
// keeps an accelerated renderer even when its GL is llvmpipe.
RendererChoice chooseRenderer(const std::string& driverHint, bool made, bool accelerated, const std::string& name,
                              const std::string& glRenderer) {
    const std::string gl = glRenderer.empty() ? std::string() : " (GL: " + glRenderer + ")";
    if (!made) return {true, "the CPU renderer: SDL has no renderer for the window"};
    // SDL's own software renderer (what SDL falls back on, whatever was asked for) draws
    // what the CPU renderer draws, only slower.
    if (!accelerated)
        return {true, "the CPU renderer: SDL has no accelerated renderer (" + name + ")"};
    if (!driverHint.empty()) return {false, name + gl + ": SDL_RENDER_DRIVER=" + driverHint + " asks for it"};
    if (isSoftwareGl(glRenderer))
        return {true, "the CPU renderer: the only GL is a software rasteriser (" + glRenderer +
                          "); SDL_RENDER_DRIVER=opengl forces GL"};
    return {false, name + gl + ": accelerated; SDL_RENDER_DRIVER=software forces the CPU renderer"};
}

} // namespace platform
