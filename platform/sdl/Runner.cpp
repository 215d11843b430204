// The executable's main loop: command line, SDL set-up, headless and windowed loops.
#include "platform/Runner.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "FrameLog.h"
#include "ScriptPlayer.h"
#include "SdlSoundService.h"
#include "SoftwareRenderer.h"
#include "StopSignals.h"
#include "WindowLoop.h"
#include "WindowRenderer.h"
#include "platform/CommandLine.h"
#include "platform/DataFolder.h"
#include "platform/DesktopSharing.h"
#include "platform/Locale.h"
#include "platform/Log.h"
#include "platform/SdlBackends.h"

namespace platform {

namespace {

constexpr int kDefaultScreenWidth = 1080;
constexpr int kDefaultScreenHeight = 1920;
constexpr long kHeadlessDefaultFrames = 600;

// The user's data folder, made if missing: by the XDG rules on a Unix desktop, else SDL's.
std::string defaultDataDir() {
#if defined(__unix__) && !defined(__APPLE__) && !defined(__ANDROID__)
    std::string note, why;
    std::string dir = xdgDataFolder([](const char* name) { return std::getenv(name); }, accountHomeFolder,
                                    "quibbo-games", "quibbo", note);
    if (!note.empty()) log("data folder: " + note);
    if (!dir.empty() && makePrivateFolders(dir, why)) return dir;
    if (!dir.empty()) logError("data folder: " + why);
#else
    if (char* p = SDL_GetPrefPath("quibbo-games", "quibbo")) {
        std::string dir = p;
        SDL_free(p);
        return dir;
    }
    logError(std::string("data folder: ") + SDL_GetError());
#endif
    logWarning("data folder: no user data folder, saving in ./quibbo-data");
    return "quibbo-data";
}

// The app's activity as the operating system reports it (App passes on only changes).
void setActive(App& app, bool on) {
    if (on) app.activate(); else app.deactivate();
}

bool writeState(App& app, const std::string& path) {
    nlohmann::json state = app.stateSnapshot ? app.stateSnapshot() : nlohmann::json::object();
    if (state.is_object() && !state.contains("frame")) state["frame"] = app.frameCount();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << state.dump(2) << "\n";
    out.flush();
    if (!out) {
        logError(path + ": cannot write the state");
        return false;
    }
    return true;
}

// --- the command line -------------------------------------------------------

// What a path is when it is not a plain file ("a folder", "a device"...), else empty.
std::string notAFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    switch (fs::status(path, ec).type()) {
    case fs::file_type::regular: return "";
    case fs::file_type::directory: return "a folder";
    case fs::file_type::character:
    case fs::file_type::block: return "a device";
    case fs::file_type::fifo: return "a pipe";
    case fs::file_type::socket: return "a socket";
    default: return "";  // missing or out of reach: the open says so
    }
}

// Reads the script's lines; an exit status when it can't be read or a line is bad.
// A script is a plain file: a folder reads as nothing and a device (/dev/zero) may
// never end, so neither is read.
std::optional<int> readScript(const std::string& path, std::vector<ScriptEvent>& events) {
    if (const std::string kind = notAFile(path); !kind.empty()) {
        std::fprintf(stderr, "quibbo: %s: is %s, not a file; a script is a text file of lines\n", path.c_str(),
                     kind.c_str());
        return 2;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "quibbo: %s: cannot read the script\n", path.c_str());
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    if (!parseScript(text.str(), events, error)) {
        std::fprintf(stderr, "quibbo: %s: %s\n%s", path.c_str(), error.c_str(), usageText().c_str());
        return 2;
    }
    return std::nullopt;
}

// The options and the script; an exit status when the process ends here (--help,
// a bad flag or script).
std::optional<int> readCommandLine(int argc, char** argv, RunOptions& opt, std::vector<ScriptEvent>& events) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    std::string error;
    if (!parseCommandLine(args, opt, error)) {
        std::fprintf(stderr, "quibbo: %s\n%s", error.c_str(), usageText().c_str());
        return 2;
    }
    if (opt.help) {
        std::fputs(usageText().c_str(), stdout);
        return 0;
    }
    if (!opt.scriptPath.empty()) return readScript(opt.scriptPath, events);
    return std::nullopt;
}

// --- set-up -----------------------------------------------------------------

// True when SDL_VIDEODRIVER (a name or a list of names) names the driver.
bool videoDriverAskedFor(const char* driver) {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    std::stringstream names(asked ? asked : "");
    for (std::string name; std::getline(names, name, ',');)
        if (SDL_strcasecmp(name.c_str(), driver) == 0) return true;
    return false;
}

// A window needs a display: SDL falls back to drivers that show nothing where it
// finds none, which only a run that asked for one by name may use.
bool windowCanBeSeen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || (SDL_strcasecmp(driver, "offscreen") != 0 && SDL_strcasecmp(driver, "dummy") != 0)) return true;
    if (videoDriverAskedFor(driver)) return true;
    std::fprintf(stderr,
                 "quibbo: no display to show the window on (SDL found only its \"%s\" video driver, which shows "
                 "nothing).\nStart the game on a desktop, use --headless to run it without a window, or set "
                 "SDL_VIDEODRIVER=%s to run the window unseen.\n",
                 driver, driver);
    return false;
}

bool startSdl(const RunOptions& opt) {
    if (opt.headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    // SIGINT and SIGTERM are ours (StopSignals), so that a headless run sees them too.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "quibbo: SDL could not start: %s\n", SDL_GetError());
        return false;
    }
    if (!opt.headless && !windowCanBeSeen()) {
        SDL_Quit();
        return false;
    }
    setLogSink([](LogLevel level, const std::string& line) {
        const SDL_LogPriority priority = level == LogLevel::Error     ? SDL_LOG_PRIORITY_ERROR
                                         : level == LogLevel::Warning ? SDL_LOG_PRIORITY_WARN
                                                                      : SDL_LOG_PRIORITY_INFO;
        SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, priority, "%s", line.c_str());
    });
    return true;
}

// What the game asks of the device: screen size, languages, a random source.
void setUpDevice(App& app, const RunOptions& opt) {
    app.fullScreenWidth = opt.screenWidth > 0 ? opt.screenWidth : kDefaultScreenWidth;
    app.fullScreenHeight = opt.screenHeight > 0 ? opt.screenHeight : kDefaultScreenHeight;
    // the environment's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), or SDL's list where none is set
    app.preferredLanguages = opt.lang.empty() ? desktopPreferredLanguages() : std::vector<std::string>{opt.lang};
    uint64_t seed = opt.hasSeed ? opt.seed
                    : opt.headless ? 1
                                   : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    app.random = std::make_unique<SeededRandom>(seed);
}

// The record's store and the shares, in the data folder.
void setUpDataFolder(App& app, const RunOptions& opt) {
    std::string dataDir = opt.dataDir.empty() ? defaultDataDir() : opt.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) logError(dataDir + ": cannot create the data folder: " + ec.message());
    const std::filesystem::path where = std::filesystem::absolute(dataDir, ec);
    log("the record is kept in " + (ec ? dataDir : where.lexically_normal().string()));
    app.store = std::make_unique<FileStore>(dataDir);
    // shares go to a folder of the data dir; mail goes to the desktop's mail client
    app.sharing = std::make_unique<DesktopSharing>(std::filesystem::path(dataDir) / "shares", savePng);
}

// Owns the SDL window and destroys it at the end of the scope; a null window is left alone.
struct Window {
    SDL_Window* window = nullptr;
    ~Window() { if (window) SDL_DestroyWindow(window); }
};

// The window is the full screen's shape, scaled to fit the monitor.
SDL_Window* openWindow(int screenW, int screenH) {
    // The preset size is what remains if neither query can tell the display's bounds.
    SDL_Rect usable{0, 0, 1280, 720};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    // The window takes at most 90% of the usable area and is never enlarged. A 1080 x 1920 screen
    // on a usable 1920 x 1000 gives min(1, 1.6, 0.46875), so the window is 506 x 900.
    double fit = std::min({1.0, 0.9 * usable.w / screenW, 0.9 * usable.h / screenH});
    int w = std::max(64, int(std::lround(screenW * fit)));
    int h = std::max(64, int(std::lround(screenH * fit)));
    return SDL_CreateWindow("Quibbo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// How the files are decoded at start; a window opens first, so the decoding knows
// the width to show the start image at.
void setUpStartUp(App& app, const RunOptions& opt, Window& win) {
    App::StartUpOptions& s = app.startUp;
    s.loadInSteps = true;
    s.preloadLevels = !opt.headless;  // a window draws the levels; headless rarely draws
    if (opt.headless) return;
    win.window = openWindow(app.fullScreenWidth, app.fullScreenHeight);
    int outputHeight = 0;
    if (win.window) SDL_GetWindowSizeInPixels(win.window, &s.outputWidth, &outputHeight);
    s.preloadAfterFirstFrame = true;
}

// The renderer and the runtime clock: in memory on frame time headless, the
// window's on the wall clock. Null when the window has none (the reason is out).
WindowRenderer* setUpRenderer(App& app, const RunOptions& opt, SDL_Window* window, bool& ok) {
    ok = true;
    if (opt.headless) {
        app.renderer = std::make_unique<SoftwareRenderer>();
        // Whole milliseconds from the frame count, in integers: the same span of
        // frames is the same number of ms wherever it starts.
        app.clockSource = [&app] { return double(app.frameCount() * 1000 / 60); };
        return nullptr;
    }
    if (!window) {
        std::fprintf(stderr, "quibbo: no window: %s\n", SDL_GetError());
        ok = false;
        return nullptr;
    }
    auto r = std::make_unique<WindowRenderer>(window);
    if (!r->ok()) ok = false;
    WindowRenderer* windowRenderer = r.get();
    app.renderer = std::move(r);
    const Uint64 t0 = SDL_GetPerformanceCounter();
    const double freq = double(SDL_GetPerformanceFrequency());
    app.clockSource = [t0, freq] { return double(SDL_GetPerformanceCounter() - t0) * 1000.0 / freq; };
    return windowRenderer;
}

// The first frame: what the game put over the stage while the rest decodes.
void showFirstFrame(App& app, const RunOptions& opt, WindowRenderer* windowRenderer, FrameLog& frameLog) {
    if (app.stage && (!opt.headless || frameLog.on())) {
        frameLog.drawBegins();
        // (headless, on a renderer of its own, so that no draw list keeps the start image)
        if (windowRenderer) windowRenderer->draw(*app.stage, app.nativeOverlay.get(), overlayScale(app));
        else SoftwareRenderer().drawFrame(*app.stage, app.nativeOverlay.get(), overlayScale(app));
        frameLog.drawEnds();
        if (windowRenderer) windowRenderer->present();
        frameLog.afterFrames(app, true);
    }
    app.firstFrameShown();
}

// --- the frames -------------------------------------------------------------

// Headless: every frame runs; only the frames the script or --screenshot capture are drawn.
bool runHeadless(App& app, const RunOptions& opt, ScriptPlayer& script, FrameLog& frameLog) {
    long frames = opt.frames;
    if (frames < 0) {
        frames = script.lastFrame() >= 0 ? script.lastFrame() + 1 : kHeadlessDefaultFrames;
        log("headless run of " + std::to_string(frames) + " frames (no --frames)");
    }
    bool ok = true;
    for (long f = 0; f < frames && !app.quitRequested() && !StopSignals::caught(); ++f) {
        script.beforeFrame(app, f);
        app.advanceFrame();
        if (!script.afterFrame(app, f)) ok = false;
        frameLog.afterFrames(app, false);
    }
    return ok;
}

// --- the end ----------------------------------------------------------------

// A quit: the screenshot, the game saves its record on deactivate, the state.
bool finishRun(App& app, const RunOptions& opt) {
    bool ok = true;
    if (!opt.screenshotPath.empty() && !writeScreenshot(app, opt.screenshotPath)) ok = false;
    setActive(app, false);
    if (!opt.stateOutPath.empty() && !writeState(app, opt.stateOutPath)) ok = false;
    return ok;
}

// Sets up the App, starts the game, runs its frames and quits; the exit status.
int runGame(const RunOptions& opt, std::vector<ScriptEvent> events, const std::function<void(App&)>& start,
            const std::function<void(App&)>& prepare) {
    Window win;
    App app;
    setUpDevice(app, opt);
    setUpDataFolder(app, opt);
    setUpStartUp(app, opt, win);
    if (prepare) prepare(app);
    bool ok = true;
    WindowRenderer* windowRenderer = setUpRenderer(app, opt, win.window, ok);
    if (ok) {
        ScriptPlayer script(std::move(events), [&app](bool on) { setActive(app, on); });
        FrameLog frameLog;
        start(app);
        showFirstFrame(app, opt, windowRenderer, frameLog);
        // Sound is the root's (made with it), so the audio device opens after the first frame.
        app.sound = std::make_unique<SdlSoundService>(true);
        if (opt.headless) app.finishPreloading();
        ok = opt.headless ? runHeadless(app, opt, script, frameLog)
                          : WindowLoop(app, opt, script, win.window, *windowRenderer, frameLog).run();
        frameLog.finish();
        if (StopSignals::caught())
            log(std::string(StopSignals::name()) + " after frame " + std::to_string(app.frameCount()) +
                ": quitting as a closed window does");
        if (!finishRun(app, opt)) ok = false;
    }
    app.clockSource = nullptr;
    app.renderer.reset();
    return ok ? 0 : 1;
}

} // namespace

int runApp(int argc, char** argv, std::function<void(App&)> start, std::function<void(App&)> prepare) {
#ifdef __GLIBC__
    // Pixel buffers are large and often short-lived (decoded files, levels of detail,
    // the start image): each gets its own mapping, so freeing one returns its memory.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    RunOptions opt;
    std::vector<ScriptEvent> events;
    if (std::optional<int> status = readCommandLine(argc, argv, opt, events)) return *status;
    StopSignals signals;
    if (!startSdl(opt)) return 1;
    int status = runGame(opt, std::move(events), start, prepare);
    if (StopSignals::caught()) status = StopSignals::exitStatus();
    setLogSink(nullptr);
    SDL_Quit();
    return status;
}

} // namespace platform
