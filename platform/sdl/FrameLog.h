#pragma once
#include <chrono>
#include <string>
#include <vector>

namespace platform {

class App;

// Frame times and start-up marks on the log, switched on by the environment
// variable QUIBBO_FRAME_LOG (any value but "0"). Every few seconds of drawing, and
// at the end, one line: frames drawn, draw time (median, 95th percentile, max, in
// ms: building the draw list and rasterising, without waiting for the display)
// and frames per second over the wall clock. Start-up: when the first frame was on
// screen and when the home screen was, in ms since the process began, with the
// resident memory then.
class FrameLog {
public:
    FrameLog();
    bool on() const { return on_; }
    void drawBegins();
    void drawEnds();
    // After each loop of frames, drawn or not: notes the first frame and the home screen.
    void afterFrames(App& app, bool drawn);
    // The closing summary.
    void finish();

    // Milliseconds since the process started (its first static initialisation).
    static double msSinceStart();

private:
    void report(const char* what);
    bool on_ = false;
    bool firstFrameSeen_ = false;
    bool homeSeen_ = false;
    std::chrono::steady_clock::time_point drawStart_, windowStart_;
    std::vector<double> drawMs_;
    long windowFrames_ = 0;
};

} // namespace platform
