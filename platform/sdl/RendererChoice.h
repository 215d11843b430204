#pragma once
#include <string>

namespace platform {

// Which renderer draws the play window. A GPU renderer only where a GPU does the
// work: where the only GL is a software rasteriser (mesa's llvmpipe, softpipe or
// swrast) it costs a core or more for what the game's own CPU renderer draws in a
// fraction of one, at a third of the memory. SDL_RENDER_DRIVER, when set, chooses.
struct RendererChoice {
    bool onCpu = false;
    std::string why;  // for the log
};

// The choice made before any GPU renderer is tried, so that nothing of GL is loaded
// (mesa's llvmpipe alone keeps some 50 MB resident once loaded): the CPU renderer
// when SDL_RENDER_DRIVER=software asks for it, or when it is unset and the machine
// has no GPU device (gpuDevice false), where GL could only be a software rasteriser.
// False: try a GPU renderer, then chooseRenderer decides.
bool cpuWithoutTrying(const std::string& driverHint, bool gpuDevice, RendererChoice& choice);

// The choice once SDL made its renderer (or failed to): driverHint, SDL_RENDER_DRIVER
// ("" when unset); made: SDL made a renderer at all; accelerated: SDL reports it
// accelerated; name: SDL's name for it; glRenderer: the GL_RENDERER string of its
// context ("" when not GL).
RendererChoice chooseRenderer(const std::string& driverHint, bool made, bool accelerated, const std::string& name,
                              const std::string& glRenderer);

// Whether a GL_RENDERER string names a software rasteriser.
bool isSoftwareGl(const std::string& glRenderer);

// Whether the machine has a device a GPU driver draws through: on Linux a DRM node
// (devDir/dri/card* or renderD*) or NVIDIA's devDir/nvidia0; elsewhere always true.
bool hasGpuDevice(const std::string& devDir = "/dev");

} // namespace platform
