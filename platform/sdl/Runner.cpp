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
#include <sstream>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "FrameLog.h"
#include "ScriptPlayer.h"
#include "SdlSoundService.h"
#include "SoftwareRenderer.h"
#include "WindowRenderer.h"
#include "platform/CommandLine.h"
#include "platform/DesktopSharing.h"
#include "platform/Locale.h"
#include "platform/Log.h"
#include "platform/SdlBackends.h"

namespace platform {

namespace {

constexpr int kDefaultScreenWidth = 1080;
constexpr int kDefaultScreenHeight = 1920;
constexpr long kHeadlessDefaultFrames = 600;
constexpr int kMaxStepsPerLoop = 4;

// The environment's languages first (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), then SDL's list.
std::vector<std::string> preferredLanguages() {
    std::vector<std::string> out;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    for (SDL_Locale* l = locales; l && l->language; ++l) {
        std::string code = l->language;
        if (l->country && *l->country) code += std::string("-") + l->country;
        out.push_back(code);
    }
    SDL_free(locales);
    return preferredLanguagesFromEnvironment([](const char* name) { return std::getenv(name); }, out);
}

std::string defaultDataDir() {
    char* p = SDL_GetPrefPath("quibbo-games", "quibbo");
    if (!p) {
        log(std::string("no user data folder (") + SDL_GetError() + "), saving in ./quibbo-data");
        return "quibbo-data";
    }
    std::string dir = p;
    SDL_free(p);
    return dir;
}

// The app's activity as the operating system reports it (App passes on only changes).
struct Lifecycle {
    App& app;
    void set(bool on) {
        if (on) app.activate(); else app.deactivate();
    }
};

bool writeState(App& app, const std::string& path) {
    nlohmann::json state = app.stateSnapshot ? app.stateSnapshot() : nlohmann::json::object();
    if (state.is_object() && !state.contains("frame")) state["frame"] = app.frameCount();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << state.dump(2) << "\n";
    out.flush();
    if (!out) {
        log(path + ": cannot write the state");
        return false;
    }
    return true;
}

double overlayScale(const App& app) {
    return app.stage && app.fullScreenWidth > 0 ? double(app.stage->stageWidth) / app.fullScreenWidth : 1.0;
}

// Headless: every frame runs; only the frames the script or --screenshot capture are drawn.
bool runHeadless(App& app, const RunOptions& opt, ScriptPlayer& script, Lifecycle& life, FrameLog& frameLog) {
    long frames = opt.frames;
    if (frames < 0) {
        frames = script.lastFrame() >= 0 ? script.lastFrame() + 1 : kHeadlessDefaultFrames;
        log("headless run of " + std::to_string(frames) + " frames (no --frames)");
    }
    bool ok = true;
    for (long f = 0; f < frames && !app.quitRequested(); ++f) {
        script.beforeFrame(app, f);
        app.advanceFrame();
        if (!script.afterFrame(app, f)) ok = false;
        frameLog.afterFrames(app, false);
    }
    (void)life;
    return ok;
}

struct Window {
    SDL_Window* window = nullptr;
    ~Window() { if (window) SDL_DestroyWindow(window); }
};

// The window is the full screen's shape, scaled to fit the monitor.
SDL_Window* openWindow(int screenW, int screenH) {
    SDL_Rect usable{0, 0, 1280, 720};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    double fit = std::min({1.0, 0.9 * usable.w / screenW, 0.9 * usable.h / screenH});
    int w = std::max(64, int(std::lround(screenW * fit)));
    int h = std::max(64, int(std::lround(screenH * fit)));
    return SDL_CreateWindow("Quibbo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

struct TouchState {
    bool down = false;
    bool finger = false;
    SDL_FingerID fingerId = 0;
};

bool runWindowed(App& app, const RunOptions& opt, ScriptPlayer& script, Lifecycle& life, SDL_Window* window,
                 WindowRenderer& renderer, FrameLog& frameLog) {
    const double frameMs = 1000.0 / 60.0;
    const Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    double acc = 0;
    long frame = 0;
    bool ok = true;
    bool quit = false;
    bool minimized = false;
    TouchState touch;

    auto toStage = [&](double wx, double wy) {
        int sw = app.stage ? app.stage->stageWidth : 640, sh = app.stage ? app.stage->stageHeight : 960;
        auto p = renderer.placementInWindow(sw, sh);
        return Point{(wx - p.offsetX) / p.scale, (wy - p.offsetY) / p.scale};
    };
    auto inject = [&](TouchPhase phase, Point p) {
        if (app.stage) app.stage->injectTouch(phase, p.x, p.y, app.runtimeMs());
    };
    auto insideStage = [&](Point p) {
        return app.stage && p.x >= 0 && p.y >= 0 && p.x <= app.stage->stageWidth && p.y <= app.stage->stageHeight;
    };

    while (!quit) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING: quit = true; break;
            case SDL_APP_WILLENTERBACKGROUND: life.set(false); break;
            case SDL_APP_DIDENTERFOREGROUND: life.set(true); break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                log(e.type == SDL_RENDER_DEVICE_RESET ? "render device reset: reloading textures"
                                                     : "render targets reset: reloading textures");
                renderer.reloadTextures();
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: minimized = true; life.set(false); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: life.set(false); break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED: minimized = false; life.set(true); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: life.set(true); break;
                case SDL_WINDOWEVENT_CLOSE: quit = true; break;
                default: break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || touch.down) break;
                if (auto p = toStage(e.button.x, e.button.y); insideStage(p)) {
                    touch = {true, false, 0};
                    inject(TouchPhase::Began, p);
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID || !touch.down || touch.finger) break;
                inject(TouchPhase::Moved, toStage(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !touch.down || touch.finger) break;
                touch.down = false;
                inject(TouchPhase::Ended, toStage(e.button.x, e.button.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int ww = 1, wh = 1;
                SDL_GetWindowSize(window, &ww, &wh);
                Point p = toStage(e.tfinger.x * ww, e.tfinger.y * wh);
                if (e.type == SDL_FINGERDOWN) {
                    if (touch.down || !insideStage(p)) break;
                    touch = {true, true, e.tfinger.fingerId};
                    inject(TouchPhase::Began, p);
                } else if (touch.down && touch.finger && e.tfinger.fingerId == touch.fingerId) {
                    if (e.type == SDL_FINGERUP) touch.down = false;
                    inject(e.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved, p);
                }
                break;
            }
            default: break;
            }
        }
        if (quit) break;

        Uint64 now = SDL_GetPerformanceCounter();
        acc += double(now - last) * 1000.0 / double(freq);
        last = now;
        acc = std::min(acc, kMaxStepsPerLoop * frameMs);  // no spiral: time beyond a few frames is dropped
        int steps = 0;
        while (acc >= frameMs && steps < kMaxStepsPerLoop) {
            script.beforeFrame(app, frame);
            app.advanceFrame();
            if (!script.afterFrame(app, frame)) ok = false;
            ++frame;
            acc -= frameMs;
            ++steps;
            if (app.quitRequested() || (opt.frames >= 0 && frame >= opt.frames)) {
                quit = true;
                break;
            }
        }
        if (opt.frames == 0) quit = true;
        const bool draw = steps > 0 && !minimized && app.stage;
        if (draw) {
            frameLog.drawBegins();
            renderer.draw(*app.stage, app.nativeOverlay.get(), overlayScale(app));
            frameLog.drawEnds();
            renderer.present();
            frameLog.presented();
        }
        frameLog.afterFrames(app, draw);
        if (minimized) SDL_Delay(10);
        else if (steps == 0) SDL_Delay(1);
    }
    return ok;
}

} // namespace

int runApp(int argc, char** argv, std::function<void(App&)> start, std::function<void(App&)> prepare) {
#ifdef __GLIBC__
    // Pixel buffers are large and often short-lived (decoded files, levels of detail,
    // the start image): each gets its own mapping, so freeing one returns its memory.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    RunOptions opt;
    std::string error;
    if (!parseCommandLine(args, opt, error)) {
        std::fprintf(stderr, "quibbo: %s\n%s", error.c_str(), usageText().c_str());
        return 2;
    }
    if (opt.help) {
        std::fputs(usageText().c_str(), stdout);
        return 0;
    }
    std::vector<ScriptEvent> events;
    if (!opt.scriptPath.empty()) {
        std::ifstream in(opt.scriptPath, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "quibbo: %s: cannot read the script\n", opt.scriptPath.c_str());
            return 2;
        }
        std::stringstream text;
        text << in.rdbuf();
        if (!parseScript(text.str(), events, error)) {
            std::fprintf(stderr, "quibbo: %s: %s\n", opt.scriptPath.c_str(), error.c_str());
            return 2;
        }
    }

    if (opt.headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "quibbo: SDL could not start: %s\n", SDL_GetError());
        return 1;
    }
    setLogSink([](const std::string& line) { SDL_Log("%s", line.c_str()); });

    int status = 0;
    {
        Window win;
        App app;
        app.fullScreenWidth = opt.screenWidth > 0 ? opt.screenWidth : kDefaultScreenWidth;
        app.fullScreenHeight = opt.screenHeight > 0 ? opt.screenHeight : kDefaultScreenHeight;
        app.preferredLanguages = opt.lang.empty() ? preferredLanguages() : std::vector<std::string>{opt.lang};
        uint64_t seed = opt.hasSeed ? opt.seed
                        : opt.headless ? 1
                                       : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
        app.random = std::make_unique<SeededRandom>(seed);

        std::string dataDir = opt.dataDir.empty() ? defaultDataDir() : opt.dataDir;
        std::error_code ec;
        std::filesystem::create_directories(dataDir, ec);
        if (ec) log(dataDir + ": cannot create the data folder: " + ec.message());
        app.store = std::make_unique<FileStore>(dataDir);
        // shares go to a folder of the data dir; mail goes to the desktop's mail client
        app.sharing = std::make_unique<DesktopSharing>(std::filesystem::path(dataDir) / "shares", savePng);
        app.loadInSteps = true;
        app.preloadLevels = !opt.headless;  // a window draws the levels; headless rarely draws
        if (!opt.headless) {
            // open before the decoding starts, which then knows the width to show the start image at
            win.window = openWindow(app.fullScreenWidth, app.fullScreenHeight);
            int outputHeight = 0;
            if (win.window) SDL_GetWindowSizeInPixels(win.window, &app.outputWidth, &outputHeight);
            app.preloadAfterFirstFrame = true;
        }
        if (prepare) prepare(app);

        WindowRenderer* windowRenderer = nullptr;
        if (opt.headless) {
            app.renderer = std::make_unique<SoftwareRenderer>();
            // Whole milliseconds from the frame count, in integers: the same span of
            // frames is the same number of ms wherever it starts.
            app.clockSource = [&app] { return double(app.frameCount() * 1000 / 60); };
        } else {
            if (!win.window) {
                std::fprintf(stderr, "quibbo: no window: %s\n", SDL_GetError());
                status = 1;
            } else {
                auto r = std::make_unique<WindowRenderer>(win.window);
                if (!r->ok()) status = 1;
                windowRenderer = r.get();
                app.renderer = std::move(r);
                const Uint64 t0 = SDL_GetPerformanceCounter();
                const double freq = double(SDL_GetPerformanceFrequency());
                app.clockSource = [t0, freq] { return double(SDL_GetPerformanceCounter() - t0) * 1000.0 / freq; };
            }
        }

        if (status == 0) {
            Lifecycle life{app};
            ScriptPlayer script(std::move(events), [&life](bool on) { life.set(on); });
            FrameLog frameLog;
            start(app);
            // The first frame: what the game put over the stage while the rest decodes.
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
            // Sound is the root's (made with it), so the audio device opens after the first frame.
            app.sound = std::make_unique<SdlSoundService>(true);
            if (opt.headless) app.finishPreloading();
            bool ok = opt.headless ? runHeadless(app, opt, script, life, frameLog)
                                   : runWindowed(app, opt, script, life, win.window, *windowRenderer, frameLog);
            frameLog.finish();
            if (!opt.screenshotPath.empty() && !writeScreenshot(app, opt.screenshotPath)) ok = false;
            // A quit: the game saves its record on deactivate.
            life.set(false);
            if (!opt.stateOutPath.empty() && !writeState(app, opt.stateOutPath)) ok = false;
            if (!ok) status = 1;
        }
        app.clockSource = nullptr;
        app.renderer.reset();
    }
    setLogSink(nullptr);
    SDL_Quit();
    return status;
}

} // namespace platform
