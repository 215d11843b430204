/*
 * Measures draw times and start-up moments and writes them to the log when the environment asks
 * for it. drawBegins and drawEnds bracket a draw and collect its time, afterFrames logs the two
 * start-up marks once and closes a window when it is old enough, and finish flushes the last
 * window. The log lines are built in one shared buffer, so these calls belong on one thread.
 */
#include "FrameLog.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/App.h"
#include "platform/Log.h"

namespace platform {

namespace {

const std::chrono::steady_clock::time_point processStart = std::chrono::steady_clock::now();
constexpr double kReportEverySeconds = 5;

double msBetween(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// VmRSS and VmHWM (the peak) from /proc/self/status.
std::string memoryText() {
    std::ifstream in("/proc/self/status");
    std::string line;
    // Where the file or a line is missing the value stays -1 and prints as -0.0 MB.
    long rssKb = -1, peakKb = -1;
    while (std::getline(in, line)) {
        if (line.rfind("VmRSS:", 0) == 0) rssKb = std::atol(line.c_str() + 6);
        if (line.rfind("VmHWM:", 0) == 0) peakKb = std::atol(line.c_str() + 6);
    }
    char out[96];
    std::snprintf(out, sizeof out, "resident %.1f MB, peak %.1f MB", rssKb / 1024.0, peakKb / 1024.0);
    return out;
}

// Takes its own copy because nth_element reorders the values, and drawMs_ is used again for the
// next figure.
double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    // Rounds to the nearest rank without interpolating: for 20 values and p = 0.95, 18.55 becomes
    // index 18, the second largest.
    size_t k = static_cast<size_t>(p * (v.size() - 1) + 0.5);
    std::nth_element(v.begin(), v.begin() + k, v.end());
    return v[k];
}

char text[256];

} // namespace

double FrameLog::msSinceStart() { return msBetween(processStart, std::chrono::steady_clock::now()); }

// The steady clock's reading in ns (CLOCK_MONOTONIC, shared by every process of the
// machine: a program that starts the game can measure from its own start of it).
static long long steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

FrameLog::FrameLog() {
    const char* env = std::getenv("QUIBBO_FRAME_LOG");
    // Unset, empty and "0" all leave the log off.
    on_ = env && *env && std::strcmp(env, "0") != 0;
    windowStart_ = std::chrono::steady_clock::now();
}

void FrameLog::drawBegins() {
    if (on_) drawStart_ = std::chrono::steady_clock::now();
}

void FrameLog::drawEnds() {
    if (!on_) return;
    drawMs_.push_back(msBetween(drawStart_, std::chrono::steady_clock::now()));
    ++windowFrames_;
}

void FrameLog::afterFrames(App& app, bool drawn) {
    if (!on_) return;
    if (!firstFrameSeen_ && drawn) {
        firstFrameSeen_ = true;
        std::snprintf(text, sizeof text, "frame log: first frame at %.1f ms [steady %lld ns] (%s)", msSinceStart(),
                      steadyNs(), memoryText().c_str());
        log(text);
        // Drops the first frame's draw time and restarts the window, so start-up doesn't count in
        // the first summary.
        drawMs_.clear();
        windowFrames_ = 0;
        windowStart_ = std::chrono::steady_clock::now();
    }
    // The snapshot is taken on each call until the home screen is seen, and only while no native
    // overlay has children.
    if (!homeSeen_ && app.stage && app.stateSnapshot && (!app.nativeOverlay || app.nativeOverlay->numChildren() == 0)) {
        nlohmann::json state = app.stateSnapshot();
        // is_object comes first because value() throws on other JSON types; a missing key yields
        // null, which isn't "home".
        if (state.is_object() && state.value("spielModus", nlohmann::json()) == "home") {
            homeSeen_ = true;
            std::snprintf(text, sizeof text, "frame log: home screen at %.1f ms [steady %lld ns], frame %ld (%s)",
                          msSinceStart(), steadyNs(), app.frameCount(), memoryText().c_str());
            log(text);
        }
    }
    // Checked only when this method is called, so a window can last longer than the interval; the
    // report divides by the real length.
    if (msBetween(windowStart_, std::chrono::steady_clock::now()) >= kReportEverySeconds * 1000) report("last");
}

void FrameLog::report(const char* what) {
    const double seconds = msBetween(windowStart_, std::chrono::steady_clock::now()) / 1000;
    if (windowFrames_ > 0) {
        std::snprintf(text, sizeof text,
                      "frame log: %s %.1f s: %ld frames drawn, draw p50 %.2f ms, p95 %.2f ms, max %.2f ms, %.1f fps",
                      what, seconds, windowFrames_, percentile(drawMs_, 0.5), percentile(drawMs_, 0.95),
                      drawMs_.empty() ? 0.0 : *std::max_element(drawMs_.begin(), drawMs_.end()),
                      seconds > 0 ? windowFrames_ / seconds : 0.0);
        log(text);
    }
    // The window restarts even if nothing was drawn and no line was logged, so idle time doesn't
    // lower the next frame rate.
    drawMs_.clear();
    windowFrames_ = 0;
    windowStart_ = std::chrono::steady_clock::now();
}

void FrameLog::finish() {
    if (!on_) return;
    report("last");
    std::snprintf(text, sizeof text, "frame log: end at %.1f ms (%s)", msSinceStart(), memoryText().c_str());
    log(text);
}

} // namespace platform
