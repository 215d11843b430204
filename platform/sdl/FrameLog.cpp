/*
 * Times each draw and present with the steady clock and turns the figures into log lines. A frame
 * passes through drawBegins, drawEnds and presented in that order, since each step measures from
 * the time point the one before it stored; afterFrames then notes the start-up marks and writes
 * the periodic line. Every time goes both into a list for the current window, which report
 * empties, and into a histogram for the whole run, which finish reads. With the log off, these
 * calls return without measuring anything.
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
    long rssKb = -1, peakKb = -1;
    while (std::getline(in, line)) {
        // rfind with position 0 is a prefix test; the 6 skips the label, and atol passes over the
        // blanks and stops before the unit.
        if (line.rfind("VmRSS:", 0) == 0) rssKb = std::atol(line.c_str() + 6);
        if (line.rfind("VmHWM:", 0) == 0) peakKb = std::atol(line.c_str() + 6);
    }
    char out[96];
    std::snprintf(out, sizeof out, "resident %.1f MB, peak %.1f MB", rssKb / 1024.0, peakKb / 1024.0);
    return out;
}

// Takes the vector by value because nth_element reorders it. The index is rounded to the nearest
// rank: for 10 times and p = 0.95, 0.95 * 9 + 0.5 = 9.05 gives index 9, the largest.
double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    size_t k = static_cast<size_t>(p * (v.size() - 1) + 0.5);
    std::nth_element(v.begin(), v.begin() + k, v.end());
    return v[k];
}

constexpr double kBinMs = 0.05;
constexpr size_t kBins = 4000;  // up to 200 ms; longer ones count in the last bin

// Shared by the functions below, so its content must be logged or copied before the next snprintf.
// memoryText has a buffer of its own because it runs as an argument of calls that write here.
char text[256];

} // namespace

double FrameLog::msSinceStart() { return msBetween(processStart, std::chrono::steady_clock::now()); }

// The steady clock's reading in ns (CLOCK_MONOTONIC, shared by every process of the
// machine: a program that starts the game can measure from its own start of it).
static long long steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void FrameLog::Times::add(double ms) {
    window.push_back(ms);
    // One bin more than kBins: index kBins collects what is too long for the histogram. It is
    // allocated at the first time added, so an unused Times stays small.
    if (run.empty()) run.assign(kBins + 1, 0);
    // 16.72 ms falls into bin 334 (16.70 to 16.75 ms); 250 ms would be bin 5000 and is held to
    // 4000.
    ++run[std::min(kBins, static_cast<size_t>(std::max(0.0, ms) / kBinMs))];
    ++runCount;
    runMax = std::max(runMax, ms);
}

double FrameLog::Times::windowPercentile(double p) const { return percentile(window, p); }

double FrameLog::Times::windowMax() const { return window.empty() ? 0 : *std::max_element(window.begin(), window.end()); }

// Walks the bins until the running count passes rank k, then answers with the middle of that bin,
// so the result is accurate to about half a bin. With 100 times and p = 0.95, k is 94 and the bin
// holding the 95th time is taken; bin 334 gives 16.725 ms.
double FrameLog::Times::runPercentile(double p) const {
    if (runCount == 0) return 0;
    const long k = static_cast<long>(p * (runCount - 1) + 0.5);  // the k-th time, from 0
    long seen = 0;
    for (size_t bin = 0; bin < run.size(); ++bin) {
        seen += run[bin];
        // The last bin has no upper edge, so the exact maximum stands in for it; elsewhere the min
        // keeps a bin's middle from exceeding the longest time measured.
        if (seen > k) return bin == kBins ? runMax : std::min(runMax, (bin + 0.5) * kBinMs);
    }
    return runMax;
}

FrameLog::FrameLog() {
    const char* env = std::getenv("QUIBBO_FRAME_LOG");
    on_ = env && *env && std::strcmp(env, "0") != 0;
    windowStart_ = runStart_ = std::chrono::steady_clock::now();
}

void FrameLog::drawBegins() {
    if (on_) drawStart_ = std::chrono::steady_clock::now();
}

void FrameLog::drawEnds() {
    if (!on_) return;
    // One clock reading ends the draw and starts the present, so no time is lost between the two.
    presentStart_ = std::chrono::steady_clock::now();
    draws_.add(msBetween(drawStart_, presentStart_));
    ++windowFrames_;
    ++runFrames_;
}

void FrameLog::presented() {
    if (on_) presents_.add(msBetween(presentStart_, std::chrono::steady_clock::now()));
}

void FrameLog::afterFrames(App& app, bool drawn) {
    if (!on_) return;
    if (!firstFrameSeen_ && drawn) {
        firstFrameSeen_ = true;
        // the time before the memory figures, which read a file
        const double ms = msSinceStart();
        const long long ns = steadyNs();
        std::snprintf(text, sizeof text, "frame log: first frame at %.1f ms [steady %lld ns] (%s)", ms, ns,
                      memoryText().c_str());
        log(text);
        // the run's figures count from here (the first frame is the start image's)
        draws_ = Times{};
        presents_ = Times{};
        windowFrames_ = runFrames_ = 0;
        windowStart_ = runStart_ = std::chrono::steady_clock::now();
    }
    // homeSeen_ comes first, so once the mark is logged no further state snapshots are built.
    if (!homeSeen_ && app.stage && app.stateSnapshot && (!app.nativeOverlay || app.nativeOverlay->numChildren() == 0)) {
        nlohmann::json state = app.stateSnapshot();
        // value() throws on JSON that isn't an object, hence the check before it; a missing key
        // gives null, which doesn't equal "home".
        if (state.is_object() && state.value("spielModus", nlohmann::json()) == "home") {
            homeSeen_ = true;
            const double ms = msSinceStart();
            const long long ns = steadyNs();
            std::snprintf(text, sizeof text, "frame log: home screen at %.1f ms [steady %lld ns], frame %ld (%s)", ms,
                          ns, app.frameCount(), memoryText().c_str());
            log(text);
        }
    }
    // There is no timer: the window's age is looked at only when this is called, so a window can
    // last longer than the interval.
    if (msBetween(windowStart_, std::chrono::steady_clock::now()) >= kReportEverySeconds * 1000) report();
}

std::string FrameLog::line(const char* what, double seconds, long frames, bool whole) const {
    const auto draw = [&](double p) { return whole ? draws_.runPercentile(p) : draws_.windowPercentile(p); };
    const auto present = [&](double p) { return whole ? presents_.runPercentile(p) : presents_.windowPercentile(p); };
    std::snprintf(text, sizeof text, "frame log: %s %.1f s: %ld frames drawn, draw p50 %.2f ms, p95 %.2f ms, max %.2f ms",
                  what, seconds, frames, draw(0.5), draw(0.95), whole ? draws_.runMax : draws_.windowMax());
    // Copied out at once, since the next snprintf overwrites text.
    std::string out = text;
    // The present part is left out when no present was timed, rather than shown as zeros.
    if (whole ? presents_.runCount > 0 : !presents_.window.empty()) {
        std::snprintf(text, sizeof text, "; present p50 %.2f ms, p95 %.2f ms", present(0.5), present(0.95));
        out += text;
    }
    std::snprintf(text, sizeof text, "; %.1f fps", seconds > 0 ? frames / seconds : 0.0);
    return out + text;
}

// A window without frames writes no line but is still restarted, so idle time doesn't pull down
// the next window's frames per second. Only the windows are cleared; the run's histograms go on.
void FrameLog::report() {
    const double seconds = msBetween(windowStart_, std::chrono::steady_clock::now()) / 1000;
    if (windowFrames_ > 0) log(line("last", seconds, windowFrames_, false));
    draws_.window.clear();
    presents_.window.clear();
    windowFrames_ = 0;
    windowStart_ = std::chrono::steady_clock::now();
}

void FrameLog::finish() {
    if (!on_) return;
    // Writes the last, partly filled window before the summary of the run.
    report();
    const double seconds = msBetween(runStart_, std::chrono::steady_clock::now()) / 1000;
    if (runFrames_ > 0) log(line("whole run", seconds, runFrames_, true));
    std::snprintf(text, sizeof text, "frame log: end at %.1f ms (%s)", msSinceStart(), memoryText().c_str());
    log(text);
}

} // namespace platform
