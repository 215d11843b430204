#include "platform/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace platform {

namespace {

bool parseLong(const std::string& s, long& out) {
    if (s.empty() || !(std::isdigit(static_cast<unsigned char>(s[0])) || s[0] == '-' || s[0] == '+')) return false;
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (errno != 0 || end == s.c_str() || *end != '\0') return false;
    out = v;
    return true;
}

bool parseU64(const std::string& s, uint64_t& out) {
    if (s.empty() || !std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    errno = 0;
    char* end = nullptr;
    unsigned long long v = std::strtoull(s.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return false;
    out = v;
    return true;
}

bool parseNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (errno != 0 || end == s.c_str() || *end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool parseSize(const std::string& s, int& w, int& h) {
    auto pos = s.find_first_of("xX");
    if (pos == std::string::npos) return false;
    long a = 0, b = 0;
    if (!parseLong(s.substr(0, pos), a) || !parseLong(s.substr(pos + 1), b)) return false;
    if (a < 1 || b < 1 || a > 16384 || b > 16384) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

} // namespace

std::string usageText() {
    return "usage: quibbo [--headless] [--frames N] [--script FILE] [--screenshot FILE] [--state-out FILE]\n"
           "              [--data-dir DIR] [--lang CODE] [--screen WxH] [--seed N]\n"
           "  --headless         no window, no audio device; simulated clocks, as fast as it can\n"
           "  --frames N         stop after N frames (as a quit: the record is saved)\n"
           "  --script FILE      input by frame: F tap X Y | F press X Y MS | F down X Y | F move X Y |\n"
           "                     F up X Y | F deactivate | F activate | F screenshot PATH (stage pixels)\n"
           "  --screenshot FILE  write the last frame as PNG at the logical stage size\n"
           "  --state-out FILE   write a JSON snapshot of the game's state at exit\n"
           "  --data-dir DIR     where the saved record lives (default: the user's data folder)\n"
           "  --lang CODE        the device's preferred language, e.g. de or pt-BR\n"
           "  --screen WxH       the full-screen size the game sees (default 1080x1920)\n"
           "  --seed N           seed of the random source (default: from the time; 1 headless)\n";
}

bool parseCommandLine(const std::vector<std::string>& args, RunOptions& out, std::string& error) {
    out = RunOptions{};
    for (size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::string value;
        bool inlineValue = false;
        if (flag.rfind("--", 0) == 0) {
            auto eq = flag.find('=');
            if (eq != std::string::npos) {
                value = flag.substr(eq + 1);
                flag = flag.substr(0, eq);
                inlineValue = true;
            }
        }
        if (flag == "--help" || flag == "-h") {
            out.help = true;
            continue;
        }
        if (flag == "--headless") {
            if (inlineValue) { error = "--headless takes no value"; return false; }
            out.headless = true;
            continue;
        }
        static const char* const withValue[] = {"--frames", "--script", "--screenshot", "--state-out",
                                                "--data-dir", "--lang", "--screen", "--seed"};
        if (std::find(std::begin(withValue), std::end(withValue), flag) == std::end(withValue)) {
            error = flag.rfind("-", 0) == 0 ? "unknown option '" + args[i] + "'" : "unexpected argument '" + args[i] + "'";
            return false;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) { error = flag + " needs a value"; return false; }
            value = args[++i];
        }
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
            if (!parseSize(value, out.screenWidth, out.screenHeight)) {
                error = "--screen needs WxH with W and H from 1 to 16384, not '" + value + "'";
                return false;
            }
        } else if (flag == "--seed") {
            if (!parseU64(value, out.seed)) { error = "--seed needs a whole number >= 0, not '" + value + "'"; return false; }
            out.hasSeed = true;
        }
    }
    return true;
}

bool parseScript(const std::string& text, std::vector<ScriptEvent>& out, std::string& error) {
    out.clear();
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        size_t first = raw.find_first_not_of(" \t");
        if (first == std::string::npos || raw[first] == '#') continue;
        auto fail = [&](const std::string& what) {
            error = "line " + std::to_string(lineNo) + ": " + what + ": " + raw;
            return false;
        };
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);

        ScriptEvent e;
        e.line = lineNo;
        if (!parseLong(w[0], e.frame) || e.frame < 0) return fail("the frame must be a whole number >= 0");
        if (w.size() < 2) return fail("missing command after the frame");
        const std::string& cmd = w[1];
        auto needArgs = [&](size_t n) { return w.size() == n + 2; };
        auto coords = [&]() { return parseNumber(w[2], e.x) && parseNumber(w[3], e.y); };
        if (cmd == "tap" || cmd == "down" || cmd == "move" || cmd == "up") {
            if (!needArgs(2)) return fail("'" + cmd + "' takes X Y");
            if (!coords()) return fail("X and Y must be numbers");
            e.kind = cmd == "tap" ? ScriptEvent::Kind::Tap
                   : cmd == "down" ? ScriptEvent::Kind::Down
                   : cmd == "move" ? ScriptEvent::Kind::Move : ScriptEvent::Kind::Up;
        } else if (cmd == "press") {
            if (!needArgs(3)) return fail("'press' takes X Y MS");
            if (!coords()) return fail("X and Y must be numbers");
            if (!parseNumber(w[4], e.ms) || e.ms < 0) return fail("MS must be a number >= 0");
            e.kind = ScriptEvent::Kind::Press;
        } else if (cmd == "deactivate" || cmd == "activate") {
            if (!needArgs(0)) return fail("'" + cmd + "' takes no arguments");
            e.kind = cmd == "deactivate" ? ScriptEvent::Kind::Deactivate : ScriptEvent::Kind::Activate;
        } else if (cmd == "screenshot") {
            if (w.size() < 3) return fail("'screenshot' takes a PATH");
            // The path is the rest of the line (it may hold spaces).
            size_t at = raw.find("screenshot");
            std::string path = raw.substr(at + 10);
            path.erase(0, path.find_first_not_of(" \t"));
            path.erase(path.find_last_not_of(" \t") + 1);
            e.path = path;
            e.kind = ScriptEvent::Kind::Screenshot;
        } else {
            return fail("unknown command '" + cmd + "'");
        }
        out.push_back(std::move(e));
    }
    std::stable_sort(out.begin(), out.end(), [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return true;
}

} // namespace platform
