#pragma once
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Texture.h"

namespace platform {

// Decodes image files on one worker thread, in the order given, while the main
// thread opens the window and shows the start image. The worker only decodes into
// fresh ImageData (and, if asked, makes their levels of detail); nothing else is
// shared with it. The main thread takes each finished image once: ImageData::loadPng
// asks the current App's preloader first, so the loaders of atlases and fonts use
// the decoded pixels without knowing of it.
class ImagePreloader {
public:
    // Starts decoding paths; withLevels also makes every level of detail, except for
    // the first `plainFirst` files (shown at once, they are wanted as soon as they are
    // decoded). Those wider than plainWidth (if > 0) are scaled down to it, keeping
    // their shape. holdRest: the other files wait for release() (or for a take() or
    // wait() that needs them), so that their decoding doesn't compete with the start
    // of the renderer.
    ImagePreloader(std::vector<std::string> paths, bool withLevels, size_t plainFirst = 0, int plainWidth = 0,
                   bool holdRest = false);
    ~ImagePreloader();  // waits for the worker
    ImagePreloader(const ImagePreloader&) = delete;
    ImagePreloader& operator=(const ImagePreloader&) = delete;

    void release() const;
    bool done() const;
    void wait() const;
    // The image of path, waiting for it if it is still being decoded; null when path
    // was not preloaded, was taken already, or could not be decoded (the caller then
    // loads it itself, which logs why).
    std::shared_ptr<ImageData> take(const std::string& path);

private:
    void run(bool withLevels, size_t plainFirst, int plainWidth);
    std::vector<std::string> paths_;
    size_t plainFirst_ = 0;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    mutable bool held_ = false;  // the files after the first plainFirst_ wait
    std::map<std::string, std::shared_ptr<ImageData>> ready_;
    size_t finished_ = 0;  // paths decoded (or failed) so far, in order
    std::thread worker_;
};

// Decodes a PNG into RGBA8 without logging (any thread); null with error set on failure.
// One wider than maxWidth (if > 0) comes scaled down to it, keeping its shape.
std::shared_ptr<ImageData> decodePng(const std::string& path, std::string& error, int maxWidth = 0);
// Readies the PNG decoder on the calling thread (before a worker decodes), and
// lets a worker thread go of what the decoder kept for it (as it ends).
void preparePngDecoding();
void endPngDecodingThread();

} // namespace platform
