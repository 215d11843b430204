#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class App;

// Frame times and start-up marks on the log, switched on by the environment
// variable QUIBBO_FRAME_LOG (any value but "0"). Every few seconds of drawing one
// line for those seconds, and at the end one for the whole run: frames drawn, draw
// time (median, 95th percentile, max, in ms: building the draw list and rasterising
// or handing it to the GPU, without waiting for the display), the time to present
// (median and 95th percentile: on a GPU renderer the GPU's work is waited for there)
// and frames per second over the wall clock. Start-up: when the first frame was on
// screen and when the home screen was, in ms since the process began, with the
// resident memory then.
class FrameLog {
public:
    FrameLog();
    bool on() const { return on_; }
    void drawBegins();
    // The draw is done; the present (if any) begins.
    void drawEnds();
    // The frame was presented.
    void presented();
    // After each loop of frames, drawn or not: notes the first frame and the home screen.
    void afterFrames(App& app, bool drawn);
    // The closing summary of the whole run.
    void finish();

    // Milliseconds since the process started (its first static initialisation).
    static double msSinceStart();

    // Times in ms: those of the current window of the log, and a histogram of the
    // whole run (steps of 0.05 ms up to 200 ms; the max exactly).
    struct Times {
        std::vector<double> window;
        std::vector<uint32_t> run;
        long runCount = 0;
        double runMax = 0;
        void add(double ms);
        double windowPercentile(double p) const;
        double runPercentile(double p) const;
        double windowMax() const;
    };

private:
    void report();
    std::string line(const char* what, double seconds, long frames, bool whole) const;
    bool on_ = false;
    bool firstFrameSeen_ = false;
    bool homeSeen_ = false;
    std::chrono::steady_clock::time_point drawStart_, presentStart_, windowStart_, runStart_;
    Times draws_, presents_;
    long windowFrames_ = 0, runFrames_ = 0;
};

} // namespace platform
