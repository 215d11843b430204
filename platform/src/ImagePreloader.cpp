/*
 * Decodes a list of PNG files on one worker thread, in list order, and hands the results out by
 * path. Files before plainFirst are decoded with plainWidth; the worker can be held at plainFirst
 * until release is called, directly or through wait, take or the destructor. The mutex guards the
 * ready images, the finished count and the hold, and changes to the last two wake the waiting
 * threads.
 */
#include "platform/ImagePreloader.h"

#include <algorithm>
#include <filesystem>

namespace platform {

namespace {
// One spelling per file ("a/./b.png" and "a/b.png" are the same).
std::string normal(const std::string& path) { return std::filesystem::path(path).lexically_normal().string(); }
} // namespace

ImagePreloader::ImagePreloader(std::vector<std::string> paths, bool withLevels, size_t plainFirst, int plainWidth,
                               bool holdRest)
    : paths_(std::move(paths)), plainFirst_(plainFirst), held_(holdRest) {
    // Must be done before the worker starts, since run and take read paths_ without the lock.
    for (auto& p : paths_) p = normal(p);
    preparePngDecoding();
    // The worker reaches this object until it ends; the destructor joins it first.
    worker_ = std::thread([this, withLevels, plainFirst, plainWidth] { run(withLevels, plainFirst, plainWidth); });
}

ImagePreloader::~ImagePreloader() {
    // A worker still waiting on the hold would never end, and join would block.
    release();
    if (worker_.joinable()) worker_.join();
}

void ImagePreloader::release() const {
    std::lock_guard<std::mutex> lock(mutex_);
    held_ = false;
    changed_.notify_all();
}

void ImagePreloader::run(bool withLevels, size_t plainFirst, int plainWidth) {
    for (size_t i = 0; i < paths_.size(); ++i) {
        const std::string& path = paths_[i];
        if (i == plainFirst) {
            std::unique_lock<std::mutex> lock(mutex_);
            changed_.wait(lock, [this] { return !held_; });
        }
        std::string error;
        auto img = decodePng(path, error, i < plainFirst ? plainWidth : 0);
        if (img && withLevels && i >= plainFirst)
            for (int k = 1; k < img->levelCount(); ++k) img->level(k);
        std::lock_guard<std::mutex> lock(mutex_);
        if (img) ready_[path] = std::move(img);
        // A failed decode counts as finished too; otherwise take and wait would block forever on
        // it.
        ++finished_;
        changed_.notify_all();
    }
    endPngDecodingThread();
}

bool ImagePreloader::done() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return finished_ == paths_.size();
}

void ImagePreloader::wait() const {
    release();
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return finished_ == paths_.size(); });
}

std::shared_ptr<ImageData> ImagePreloader::take(const std::string& file) {
    const std::string path = normal(file);
    auto at = std::find(paths_.begin(), paths_.end(), path);
    if (at == paths_.end()) return nullptr;
    const size_t index = static_cast<size_t>(at - paths_.begin());
    // Waiting below for a held file without lifting the hold would be a deadlock.
    if (index >= plainFirst_) release();
    std::unique_lock<std::mutex> lock(mutex_);
    // Files finish in list order, so the one at index 2 is settled once finished_ reaches 3.
    changed_.wait(lock, [&] { return finished_ > index; });
    auto it = ready_.find(path);
    if (it == ready_.end()) return nullptr;
    auto img = std::move(it->second);
    // The image is handed over, so a second take of the same path returns null.
    ready_.erase(it);
    return img;
}

} // namespace platform
