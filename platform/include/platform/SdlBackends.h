#pragma once
#include <memory>
#include <string>

#include "platform/RenderContext.h"
#include "platform/Sound.h"
#include "platform/Texture.h"

namespace platform {

// The SDL backends, for the runner, tests and benchmarks. Nothing here exposes SDL.

// The software renderer on an in-memory surface of the stage's size (headless runs,
// screenshots, tests). Needs no video device. The inverting filter is done on the CPU.
std::unique_ptr<Renderer> makeSoftwareRenderer();

// The sound service over SDL2_mixer. Opens the audio device (SDL's audio driver,
// e.g. SDL_AUDIODRIVER=dummy); with openDevice false, or when no device opens, it
// runs silent through the same calls (ids, volumes and fades still work).
// A fade on an id that already fades replaces that fade, which stops moving the volume and
// still completes once, at the next update.
// play(id, v) with v >= 0 sets the id's volume for that playback and later ones;
// setVolume and fades change every running playback of the id.
std::unique_ptr<SoundService> makeSdlSoundService(bool openDevice = true);

// Writes an image as PNG (SDL_image). False (logged as "<path>: <reason>") on failure.
bool savePng(const ImageData& image, const std::string& path);

} // namespace platform
