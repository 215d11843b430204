#pragma once
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// A few threads that share the pixel work of a frame (rasterising and scaling
// bands of rows). run() hands out the pieces 0 .. count-1 to the workers and the
// calling thread alike and returns when every piece is done. The pieces only write
// pixels of their own; the display tree and the game are never touched here.
class PixelWorkers {
public:
    // threads: how many run pieces at once, the caller included (at least 1).
    explicit PixelWorkers(int threads);
    ~PixelWorkers();
    PixelWorkers(const PixelWorkers&) = delete;
    PixelWorkers& operator=(const PixelWorkers&) = delete;

    int threads() const { return static_cast<int>(workers_.size()) + 1; }
    void run(int count, const std::function<void(int piece)>& job);

    // What a window's CPU renderer uses: up to 4, fewer on a machine of fewer cores.
    static int suitableThreads();

private:
    void work();
    void takePieces();
    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable start_, finished_;
    const std::function<void(int)>* job_ = nullptr;
    int count_ = 0;
    std::atomic<int> next_{0};
    int busy_ = 0;              // workers still on the current run
    unsigned long round_ = 0;   // counts the runs; a worker starts on a change
    bool quit_ = false;
};

} // namespace platform
