// Start-up of the game against a bare SDL program, over repeated runs (medians).
//
//   bench_startup [--game PATH] [--rounds N] [--screen WxH] [--settle MS] [--headless-only]
//
// Each round starts, as separate processes: the bare program (this one with --bare:
// SDL's video, a window of the game's window size, an accelerated renderer, one
// clear and one present), the game in a window and the game headless, the game with
// QUIBBO_FRAME_LOG=1. From the steady clock (shared by all processes) it takes the
// time from starting the process to the first frame on screen and to the home
// screen, and from the game's log the resident memory at the home screen and the
// peak. It prints the medians and the ratio of the game's first frame in a window to
// the bare program's first present. A window needs a display (for example under
// xvfb-run -s "-screen 0 1200x2000x24"); SDL_RENDER_DRIVER picks the renderer.
// Needs a saved record past the first start so the home screen comes up at once:
// each run gets its own data folder holding one. Every process starts after a pause
// (--settle, 500 ms), and the bare program and the game take turns at going first:
// a window opened while the X server still takes down the one before waits for it
// (back to back, whichever of the two started second lost 20 to 50 ms).
#include <SDL.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

long long steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int bare(int w, int h) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* win = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!win) return 1;
    SDL_Renderer* r = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(win, -1, 0);
    if (!r) return 1;
    SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    std::printf("bare: first present [steady %lld ns]\n", steadyNs());
    std::fflush(stdout);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(win);
    SDL_Quit();
    return 0;
}

struct Run {
    double firstMs = -1, homeMs = -1, homeRssMb = -1, peakMb = -1;
};

// "[steady N ns]" in line, as ms after t0.
double msAfter(const std::string& line, long long t0) {
    auto p = line.find("[steady ");
    if (p == std::string::npos) return -1;
    return (std::atoll(line.c_str() + p + 8) - t0) / 1e6;
}

double number(const std::string& line, const char* key) {
    auto p = line.find(key);
    return p == std::string::npos ? -1 : std::atof(line.c_str() + p + std::strlen(key));
}

int settleMs = 500;

Run launch(const std::vector<std::string>& args, bool frameLog) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> envText;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "QUIBBO_FRAME_LOG=", 17) != 0) envText.emplace_back(*e);
    if (frameLog) envText.emplace_back("QUIBBO_FRAME_LOG=1");
    std::vector<char*> env;
    for (auto& e : envText) env.push_back(e.data());
    env.push_back(nullptr);

    int fds[2];
    if (pipe(fds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    pid_t pid = 0;
    usleep(static_cast<useconds_t>(settleMs) * 1000);
    const long long t0 = steadyNs();
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.data()) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        return {};
    }
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    Run r;
    r.peakMb = usage.ru_maxrss / 1024.0;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("first present") != std::string::npos || line.find("first frame at") != std::string::npos)
            r.firstMs = msAfter(line, t0);
        if (line.find("home screen at") != std::string::npos) {
            r.homeMs = msAfter(line, t0);
            r.homeRssMb = number(line, "resident ");
        }
    }
    if (r.firstMs < 0) std::fprintf(stderr, "%s: no first frame in its output:\n%s\n", argv[0], out.c_str());
    return r;
}

double median(std::vector<double> v) {
    std::erase_if(v, [](double x) { return x < 0; });
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    std::string game = (std::filesystem::path(argv[0]).parent_path() / "quibbo").string();
    int rounds = 7, w = 1013, h = 1800;
    bool headlessOnly = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--bare" && i + 1 < argc) {
            std::sscanf(argv[i + 1], "%dx%d", &w, &h);
            return bare(w, h);
        }
        if (a == "--game" && i + 1 < argc) game = argv[++i];
        else if (a == "--rounds" && i + 1 < argc) rounds = std::max(1, std::atoi(argv[++i]));
        else if (a == "--screen" && i + 1 < argc) std::sscanf(argv[++i], "%dx%d", &w, &h);
        else if (a == "--settle" && i + 1 < argc) settleMs = std::max(0, std::atoi(argv[++i]));
        else if (a == "--headless-only") headlessOnly = true;
        else {
            std::fprintf(stderr, "usage: %s [--game PATH] [--rounds N] [--screen WxH] [--settle MS] [--headless-only]\n", argv[0]);
            return 2;
        }
    }
    const std::string self = std::filesystem::absolute(argv[0]).string();
    const std::string screen = std::to_string(w) + "x" + std::to_string(h);
    auto data = std::filesystem::temp_directory_path() / ("quibbo-startup-" + std::to_string(getpid()));
    std::filesystem::create_directories(data);
    // A record past the first start: the home screen follows the start image.
    std::ofstream(data / "statistics.json") << R"({"statistics": "{\"erfolg_gekauft\": true}"})";

    std::map<std::string, std::vector<double>> f;
    for (int round = 0; round < rounds; ++round) {
        Run hl = launch({game, "--headless", "--frames", "90", "--screen", screen, "--data-dir", data.string()}, true);
        f["headless first"].push_back(hl.firstMs);
        f["headless home"].push_back(hl.homeMs);
        f["headless home rss"].push_back(hl.homeRssMb);
        f["headless peak"].push_back(hl.peakMb);
        if (headlessOnly) continue;
        // which of the two goes first changes every round
        auto bareRun = [&] { return launch({self, "--bare", screen}, false); };
        auto gameRun = [&] {
            return launch({game, "--frames", "120", "--screen", screen, "--data-dir", data.string()}, true);
        };
        Run b, g;
        if (round % 2 == 0) {
            b = bareRun();
            g = gameRun();
        } else {
            g = gameRun();
            b = bareRun();
        }
        f["bare first"].push_back(b.firstMs);
        f["window first"].push_back(g.firstMs);
        f["window home"].push_back(g.homeMs);
        f["window peak"].push_back(g.peakMb);
        if (b.firstMs > 0 && g.firstMs > 0) f["ratio"].push_back(g.firstMs / b.firstMs);
        std::printf("round %d (%s first): bare %.1f ms, window %.1f ms\n", round, round % 2 ? "game" : "bare", b.firstMs,
                    g.firstMs);
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);

    std::printf("start-up, medians of %d rounds (%s)\n", rounds, screen.c_str());
    std::printf("  headless: first frame %.1f ms, home screen %.1f ms, resident at home %.1f MB, peak %.1f MB\n",
                median(f["headless first"]), median(f["headless home"]), median(f["headless home rss"]),
                median(f["headless peak"]));
    if (!headlessOnly) {
        std::printf("  window:   first frame %.1f ms, home screen %.1f ms, peak %.1f MB\n", median(f["window first"]),
                    median(f["window home"]), median(f["window peak"]));
        std::printf("  bare SDL program: first present %.1f ms\n", median(f["bare first"]));
        std::printf("first frame ratio (window / bare): %.2f\n", median(f["ratio"]));
    }
    return 0;
}
