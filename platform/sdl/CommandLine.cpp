/*
 * Turns the argument strings of a run into RunOptions, and the text of an input script into a list
 * of ScriptEvents ordered by frame. Both parsers reset their output, read from front to back and
 * stop at the first fault, returning false with a message in error; what was read before the fault
 * stays in the output. The number helpers beneath them accept a string only when the whole of it
 * is a number, and write their result only then.
 */
#include "platform/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace platform {

namespace {

// Stricter than strtol alone: the test of the first character refuses the leading blanks strtol
// would skip, *end refuses a tail as in "12x", and errno refuses a value beyond long, which strtol
// would clamp. A lone "-" passes the first test but leaves end at the start.
bool parseLong(const std::string& s, long& out) {
    if (s.empty() || !(std::isdigit(static_cast<unsigned char>(s[0])) || s[0] == '-' || s[0] == '+')) return false;
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (errno != 0 || end == s.c_str() || *end != '\0') return false;
    out = v;
    return true;
}

// The first character must be a digit because strtoull accepts a minus sign and wraps: "-1" would
// read as 18446744073709551615.
bool parseU64(const std::string& s, uint64_t& out) {
    if (s.empty() || !std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    errno = 0;
    char* end = nullptr;
    unsigned long long v = std::strtoull(s.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return false;
    out = v;
    return true;
}

enum class Number { Read, NotANumber, TooLarge };

// A number as strtod reads it. One too close to 0 for a double (1e-320, 1e-400) is
// still a number near 0 and reads as the nearest double (a denormal, or 0); one
// too large for a double, and infinity, are refused as too large.
Number parseNumber(const std::string& s, double& out) {
    if (s.empty()) return Number::NotANumber;
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (end == s.c_str() || *end != '\0' || std::isnan(v)) return Number::NotANumber;
    // ERANGE is set for results too small as well as too large, so the size of v decides: 1e-400
    // gives about 0 and is kept, 1e400 gives infinity and is refused. The isinf test also catches
    // the word "inf", which sets no errno.
    if (std::isinf(v) || (errno == ERANGE && std::fabs(v) > DBL_MIN)) return Number::TooLarge;
    out = v;
    return Number::Read;
}

// What is wrong with a number of a script line, for its message; empty when it reads.
std::string numberFault(Number n, const std::string& what) {
    if (n == Number::NotANumber) return what + " must be numbers";
    if (n == Number::TooLarge) return what + " must be finite numbers, at most 1.79e308 in size";
    return "";
}

// Splits at the first x only, so "10x20x30" fails on its second half "20x30". w and h are written
// once every check has passed; a refused size leaves them as they were.
bool parseSize(const std::string& s, int& w, int& h, std::string& error) {
    auto pos = s.find_first_of("xX");
    long a = 0, b = 0;
    if (pos == std::string::npos || !parseLong(s.substr(0, pos), a) || !parseLong(s.substr(pos + 1), b) || a < 1 ||
        b < 1 || a > kMaxScreenSide || b > kMaxScreenSide) {
        error = "--screen needs WxH with W and H from 1 to " + std::to_string(kMaxScreenSide) + ", not '" + s + "'";
        return false;
    }
    // The start image covers the full screen and a capture the logical stage
    // (640 wide, as tall as the screen's shape asks): both are bounded in area.
    const long long screenArea = static_cast<long long>(a) * b;
    // Rounded up: 1080x1920 gives (1228800 + 1079) / 1080 = 1138 rows where the exact height is
    // 1137.8. a is at least 1 here, so the division is defined.
    const long long stageHeight = (640LL * b + a - 1) / a;
    // The second test matters for narrow screens: 1x1000 has an area of only 1000, yet its stage
    // would be 640000 rows high.
    if (screenArea > kMaxScreenArea || 640LL * stageHeight > kMaxScreenArea) {
        // The ratio in the message follows from the stage test: 640 * 640 * b / a must stay within
        // kMaxScreenArea, so b / a is at most that area divided by 640 twice.
        error = "--screen " + s + " is too large: the screen and the 640 px wide stage it makes must each stay within " +
                std::to_string(kMaxScreenArea) + " pixels (" + std::to_string(kMaxScreenArea / 4096) +
                "x4096 at most, and no taller than " + std::to_string(kMaxScreenArea / 640 / 640) + " times its width)";
        return false;
    }
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

} // namespace

std::string usageText() {
    return "usage: quibbo [--headless] [--frames N] [--script FILE] [--screenshot FILE] [--state-out FILE]\n"
           "              [--data-dir DIR] [--lang CODE] [--screen WxH] [--seed N]\n"
           "  --headless         no window, no audio device; simulated clocks, as fast as it can;\n"
           "                     it saves the record as a window does (see --data-dir)\n"
           "  --frames N         stop after N frames (as a quit: the record is saved)\n"
           "  --script FILE      input by frame: F tap X Y | F press X Y MS | F down X Y | F move X Y |\n"
           "                     F up X Y | F deactivate | F activate | F screenshot PATH (stage pixels)\n"
           "  --screenshot FILE  write the last frame as PNG at the logical stage size\n"
           "  --state-out FILE   write a JSON snapshot of the game's state at exit\n"
           "  --data-dir DIR     where the saved record lives (default: the user's data folder, which\n"
           "                     holds the player's own record: give a headless run a folder of its own)\n"
           "  --lang CODE        the device's preferred language, e.g. de or pt-BR\n"
           "  --screen WxH       the full-screen size the game sees (default 1080x1920)\n"
           "  --seed N           seed of the random source (default: from the time; 1 headless)\n";
}

// args must not include the program's name, which would be refused as an unexpected argument. When
// an option is repeated the last one wins.
bool parseCommandLine(const std::vector<std::string>& args, RunOptions& out, std::string& error) {
    out = RunOptions{};
    for (size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::string value;
        bool inlineValue = false;
        if (flag.rfind("--", 0) == 0) {
            // Splits at the first '=', so the value may hold more of them: "--data-dir=a=b" gives
            // "a=b".
            auto eq = flag.find('=');
            if (eq != std::string::npos) {
                value = flag.substr(eq + 1);
                flag = flag.substr(0, eq);
                inlineValue = true;
            }
        }
        // Help doesn't end the parse: a fault in a later argument still makes it fail.
        if (flag == "--help" || flag == "-h") {
            out.help = true;
            continue;
        }
        if (flag == "--headless") {
            if (inlineValue) { error = "--headless takes no value"; return false; }
            out.headless = true;
            continue;
        }
        // An option added here also needs a branch in the chain below, or its value would be
        // accepted and dropped.
        static const char* const withValue[] = {"--frames", "--script", "--screenshot", "--state-out",
                                                "--data-dir", "--lang", "--screen", "--seed"};
        if (std::find(std::begin(withValue), std::end(withValue), flag) == std::end(withValue)) {
            error = flag.rfind("-", 0) == 0 ? "unknown option '" + args[i] + "'" : "unexpected argument '" + args[i] + "'";
            return false;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) { error = flag + " needs a value"; return false; }
            // The next argument is taken whatever it looks like, even with leading dashes; ++i
            // keeps the loop from reading it again as an option.
            value = args[++i];
        }
        // Catches both "--lang=" and an empty argument after the flag.
        if (value.empty()) { error = flag + " needs a value"; return false; }
        if (flag == "--frames") {
            long n = 0;
            if (!parseLong(value, n) || n < 0) { error = "--frames needs a whole number >= 0, not '" + value + "'"; return false; }
            out.frames = n;
        } else if (flag == "--script") {
            out.scriptPath = value;
        } else if (flag == "--screenshot") {
            out.screenshotPath = value;
        } else if (flag == "--state-out") {
            out.stateOutPath = value;
        } else if (flag == "--data-dir") {
            out.dataDir = value;
        } else if (flag == "--lang") {
            out.lang = value;
        } else if (flag == "--screen") {
            if (!parseSize(value, out.screenWidth, out.screenHeight, error)) return false;
        } else if (flag == "--seed") {
            if (!parseU64(value, out.seed)) { error = "--seed needs a whole number >= 0, not '" + value + "'"; return false; }
            // Lets a given seed of 0 be told from no seed at all.
            out.hasSeed = true;
        }
    }
    return true;
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// The line without its comment: a '#' that starts a word begins one (a '#' inside
// a word, as in "shot#2.png", does not).
std::string withoutComment(const std::string& line) {
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || isBlank(line[i - 1]))) return line.substr(0, i);
    // The result is always a prefix of the line, so positions in it are also positions in the full
    // line.
    return line;
}

// Words split at any whitespace, each with where it starts in the line.
std::vector<std::pair<std::string, size_t>> wordsOf(const std::string& line) {
    std::vector<std::pair<std::string, size_t>> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) ++i;
        size_t start = i;
        while (i < line.size() && !isBlank(line[i])) ++i;
        // After trailing blanks both scans stop at the end with i == start; the test keeps an
        // empty word out.
        if (i > start) out.emplace_back(line.substr(start, i - start), start);
    }
    return out;
}

} // namespace

bool parseScript(const std::string& text, std::vector<ScriptEvent>& out, std::string& error) {
    out.clear();
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        // Blank and comment lines count too, so the number in a message matches the script as
        // written.
        ++lineNo;
        while (!raw.empty() && isBlank(raw.back())) raw.pop_back();
        const std::string code = withoutComment(raw);
        const auto w = wordsOf(code);
        if (w.empty()) continue;  // blank or only a comment
        // Returns false so that a caller can report and leave in one statement. The line shown is
        // cut at 200 characters.
        auto fail = [&](const std::string& what) {
            std::string shown = raw.size() > 200 ? raw.substr(0, 200) + "..." : raw;
            error = "line " + std::to_string(lineNo) + ": " + what + ": " + shown;
            return false;
        };

        ScriptEvent e;
        e.line = lineNo;
        if (!parseLong(w[0].first, e.frame) || e.frame < 0) return fail("the frame must be a whole number >= 0");
        if (w.size() < 2) return fail("missing command after the frame");
        const std::string& cmd = w[1].first;
        // Counts the words after frame and command. It must pass before coords runs, which reads
        // w[2] and w[3] unchecked.
        auto needArgs = [&](size_t n) { return w.size() == n + 2; };
        // Why X or Y can't be read (the first that can't), or empty.
        auto coords = [&]() {
            // Y is parsed only if X was read, so the message is about the first bad one.
            const Number x = parseNumber(w[2].first, e.x);
            return numberFault(x != Number::Read ? x : parseNumber(w[3].first, e.y), "X and Y");
        };
        if (cmd == "tap" || cmd == "down" || cmd == "move" || cmd == "up") {
            if (!needArgs(2)) return fail("'" + cmd + "' takes X Y");
            if (const std::string fault = coords(); !fault.empty()) return fail(fault);
            e.kind = cmd == "tap" ? ScriptEvent::Kind::Tap
                   : cmd == "down" ? ScriptEvent::Kind::Down
                   : cmd == "move" ? ScriptEvent::Kind::Move : ScriptEvent::Kind::Up;
        } else if (cmd == "press") {
            if (!needArgs(3)) return fail("'press' takes X Y MS");
            if (const std::string fault = coords(); !fault.empty()) return fail(fault);
            const Number ms = parseNumber(w[4].first, e.ms);
            if (ms == Number::TooLarge) return fail("MS must be a finite number >= 0, at most 1.79e308");
            if (ms != Number::Read || e.ms < 0) return fail("MS must be a number >= 0");
            e.kind = ScriptEvent::Kind::Press;
        } else if (cmd == "deactivate" || cmd == "activate") {
            if (!needArgs(0)) return fail("'" + cmd + "' takes no arguments");
            e.kind = cmd == "deactivate" ? ScriptEvent::Kind::Deactivate : ScriptEvent::Kind::Activate;
        } else if (cmd == "screenshot") {
            // Only a minimum is asked, since a path with spaces makes several words. "10
            // screenshot my shot.png # end" gives "my shot.png": the text from the third word on,
            // less the blank left before the comment.
            if (w.size() < 3) return fail("'screenshot' takes a PATH");
            // The path is the rest of the line (it may hold spaces), up to a comment.
            std::string path = code.substr(w[2].second);
            while (!path.empty() && isBlank(path.back())) path.pop_back();
            e.path = path;
            e.kind = ScriptEvent::Kind::Screenshot;
        } else {
            return fail("unknown command '" + cmd + "'");
        }
        out.push_back(std::move(e));
    }
    // The script may list frames in any order. The sort must be stable: a down and an up on the
    // same frame have to keep the order they were written in.
    std::stable_sort(out.begin(), out.end(), [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return true;
}

} // namespace platform
