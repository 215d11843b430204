#include "RendererChoice.h"

#include <algorithm>
#include <cctype>

namespace platform {

bool isSoftwareGl(const std::string& glRenderer) {
    std::string s = glRenderer;
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* name : {"llvmpipe", "softpipe", "swrast"})
        if (s.find(name) != std::string::npos) return true;
    return false;
}

RendererChoice chooseRenderer(const std::string& driverHint, bool made, bool accelerated, const std::string& name,
                              const std::string& glRenderer) {
    const std::string gl = glRenderer.empty() ? std::string() : " (GL: " + glRenderer + ")";
    if (driverHint == "software")
        return {true, "the CPU renderer: SDL_RENDER_DRIVER=software asks for it"};
    if (!made) return {true, "the CPU renderer: SDL has no renderer for the window"};
    if (!driverHint.empty())
        return {false, name + gl + ": SDL_RENDER_DRIVER=" + driverHint + " asks for it"};
    if (!accelerated)
        return {true, "the CPU renderer: SDL has no accelerated renderer (" + name +
                          "); SDL_RENDER_DRIVER=opengl forces GL"};
    if (isSoftwareGl(glRenderer))
        return {true, "the CPU renderer: the only GL is a software rasteriser (" + glRenderer +
                          "); SDL_RENDER_DRIVER=opengl forces GL"};
    return {false, name + gl + ": accelerated; SDL_RENDER_DRIVER=software forces the CPU renderer"};
}

} // namespace platform
