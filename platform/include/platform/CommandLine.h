#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The executable's options:
//   quibbo [--headless] [--frames N] [--script FILE] [--screenshot FILE] [--state-out FILE]
//          [--data-dir DIR] [--lang CODE] [--screen WxH] [--seed N]
struct RunOptions {
    bool headless = false;
    long frames = -1;            // -1: until the window closes
    std::string scriptPath;
    std::string screenshotPath;
    std::string stateOutPath;
    std::string dataDir;         // "": the SDL pref path
    std::string lang;            // "": the device's preferred languages
    int screenWidth = 0;         // 0: the default full-screen size
    int screenHeight = 0;
    bool hasSeed = false;
    uint64_t seed = 0;
    bool help = false;           // --help / -h: print the usage and exit 0
};

// Bounds of --screen: each side, and the area of the screen and of the logical
// stage it makes (640 px wide), in pixels.
inline constexpr long kMaxScreenSide = 16384;
inline constexpr long long kMaxScreenArea = 16LL * 1024 * 1024;

// The usage text (several lines, ends with a newline).
std::string usageText();

// Parses argv[1..]. False with a one-line message in `error` for an unknown flag,
// a missing or malformed value, or a stray argument.
bool parseCommandLine(const std::vector<std::string>& args, RunOptions& out, std::string& error);

// One line of a --script file. Frames count from 0 (the first frame run);
// coordinates are stage pixels.
struct ScriptEvent {
    enum class Kind { Tap, Press, Down, Move, Up, Deactivate, Activate, Screenshot };
    long frame = 0;
    Kind kind = Kind::Tap;
    double x = 0, y = 0;
    double ms = 0;               // Press: how long the touch is held, in runtime ms
    std::string path;            // Screenshot
    int line = 0;                // line number in the file, from 1
};

// Parses a script's text. Any whitespace separates words; a '#' that starts a word
// begins a comment to the end of the line (on a command line too); blank and
// comment-only lines are skipped.
// A bad line makes it return false with "line N: <what is wrong>: <the line>" in `error`.
// The events come back ordered by frame, file order within a frame.
bool parseScript(const std::string& text, std::vector<ScriptEvent>& out, std::string& error);

} // namespace platform
