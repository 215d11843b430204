/*
 * Spreads numbered pieces of work over a fixed set of threads plus the calling one. run()
 * publishes a job under the mutex and raises round_; sleeping workers wake on that change, and all
 * of them claim pieces from one atomic counter until it passes the count. Each worker then checks
 * in, and run() returns once busy_ is back at zero. The job, count and counter are shared by the
 * whole object, so one run has to end before the next begins.
 */
#include "PixelWorkers.h"

#include <algorithm>

namespace platform {

// The threads reach this object, so the destructor joins them before any member
// goes; a run's job is only reached while run() waits for its pieces.
PixelWorkers::PixelWorkers(int threads) {
    for (int i = 1; i < threads; ++i) workers_.emplace_back([this] { work(); });
}

PixelWorkers::~PixelWorkers() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
    }
    start_.notify_all();
    for (auto& t : workers_) t.join();
}

int PixelWorkers::suitableThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(static_cast<int>(cores), 1, 4);
}

void PixelWorkers::takePieces() {
    for (int piece = next_.fetch_add(1); piece < count_; piece = next_.fetch_add(1)) (*job_)(piece);
}

void PixelWorkers::work() {
    unsigned long seen = 0;
    while (true) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            start_.wait(lock, [&] { return quit_ || round_ != seen; });
            if (quit_) return;
            seen = round_;
        }
        takePieces();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (--busy_ == 0) finished_.notify_one();
        }
    }
}

void PixelWorkers::run(int count, const std::function<void(int)>& job) {
    if (count <= 0) return;
    if (workers_.empty() || count == 1) {
        for (int piece = 0; piece < count; ++piece) job(piece);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        job_ = &job;
        count_ = count;
        next_.store(0);
        // Every worker checks in, even one that wakes too late to get a piece. Otherwise it could
        // still be reading job_ and count_ while the next run replaces them.
        busy_ = static_cast<int>(workers_.size());
        ++round_;
    }
    start_.notify_all();
    takePieces();
    std::unique_lock<std::mutex> lock(mutex_);
    finished_.wait(lock, [&] { return busy_ == 0; });
    job_ = nullptr;
}

} // namespace platform
