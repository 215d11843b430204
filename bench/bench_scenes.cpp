// The game's scenes drawn in a window, as the play window draws them: the home
// screen, a play level with the cell moving as a player moves it (a tap every 0.6 s,
// round a square about the stage's centre) and the fight against gladiator 19 (the
// largest formation).
//
//   bench_scenes [--screen WxH] [--seconds S]
//
// For each scene the real game runs in a window of the screen's size (default
// 1013 x 1800) with the runner's loop (fixed steps of 1/60 s by the wall clock, one
// draw per loop with steps) for S seconds (default 5) after a second to settle, and
// prints the draw time per frame (median, 95th percentile, max, in ms: building the
// draw list and rasterising, without presenting), the time to present (median, 95th
// percentile) and the frames drawn per second.
// Needs a display (for example xvfb-run -s "-screen 0 1200x2000x24"). The renderer is
// the play window's choice; SDL_RENDER_DRIVER forces one ("software" for the game's
// CPU renderer, "opengl" for GL even on a software rasteriser).
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "../platform/sdl/WindowRenderer.h"
#include "Arena.h"
#include "GameStage.h"
#include "Quibbo.h"
#include "StatistikObject.h"
#include "platform/App.h"
#include "platform/MemoryStore.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(p * (v.size() - 1) + 0.5)];
}

// One scene: a fresh game on the window, brought to the scene by enter(gs), then timed;
// act(app), if given, runs after every frame (the player's input).
void scene(SDL_Window* window, int w, int h, double seconds, const char* name,
           const std::function<void(GameStage&)>& enter,
           const std::function<void(platform::App&)>& act = nullptr) {
    platform::App app;
    app.fullScreenWidth = w;
    app.fullScreenHeight = h;
    auto store = std::make_unique<platform::MemoryStore>();
    // Past the first start, every first-time notice seen, every gladiator open; the earned
    // order lists the held achievements, so the record loads as it stands.
    store->seed(StatistikObject::storeName, StatistikObject::storeKey,
                R"({"erfolg_gekauft": true, "erfolg_pausemenu": true, "erfolg_arena": true, "erfolg_naturtalent": true,
                    "erfolg_falsch_sein": true, "gladiatoren_done": 25, "erfolgsReihenfolge": [0, 1, 14, 15, 65]})");
    app.store = std::move(store);
    auto renderer = std::make_unique<platform::WindowRenderer>(window);
    platform::WindowRenderer& r = *renderer;
    app.renderer = std::move(renderer);
    startQuibbo(app);
    auto gs = std::dynamic_pointer_cast<GameStage>(app.root);
    for (int i = 0; i < 240 && gs && !gs->aktiveKreis; ++i) app.advanceFrame();
    if (!gs || !gs->aktiveKreis) {
        std::printf("%-10s the game did not start\n", name);
        return;
    }
    for (int i = 0; i < 120; ++i) app.advanceFrame();  // the start image is gone, the home screen built
    enter(*gs);

    const double frameMs = 1000.0 / 60.0;
    std::vector<double> draws, presents;
    long drawn = 0;
    auto last = Clock::now();
    double acc = 0;
    Clock::time_point start = Clock::now(), measured;
    bool measuring = false;
    const double overlayScale = double(app.stage->stageWidth) / w;
    while (true) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {}
        const auto now = Clock::now();
        acc = std::min(acc + std::chrono::duration<double, std::milli>(now - last).count(), 4 * frameMs);
        last = now;
        int steps = 0;
        while (acc >= frameMs && steps < 4) {
            app.advanceFrame();
            if (act) act(app);
            acc -= frameMs;
            ++steps;
        }
        if (!measuring && msSince(start) >= 1000) {
            measuring = true;
            measured = Clock::now();
            draws.clear();
            presents.clear();
            drawn = 0;
        }
        if (measuring && msSince(measured) >= seconds * 1000) break;
        if (steps > 0) {
            const auto t = Clock::now();
            r.draw(*app.stage, app.nativeOverlay.get(), overlayScale);
            draws.push_back(msSince(t));
            const auto p = Clock::now();
            r.present();
            presents.push_back(msSince(p));
            ++drawn;
        } else {
            SDL_Delay(1);
        }
    }
    const double wall = msSince(measured) / 1000;
    std::printf("%-10s draw p50 %6.2f ms, p95 %6.2f ms, max %6.2f ms; present p50 %5.2f ms, p95 %5.2f ms; %5.1f fps\n",
                name, percentile(draws, 0.5), percentile(draws, 0.95), percentile(draws, 1.0), percentile(presents, 0.5),
                percentile(presents, 0.95), drawn / wall);
}

}  // namespace

int main(int argc, char** argv) {
    int w = 1013, h = 1800;
    double seconds = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--screen") std::sscanf(argv[i + 1], "%dx%d", &w, &h);
        else if (a == "--seconds") seconds = std::atof(argv[i + 1]);
    }
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "no window: %s\n", SDL_GetError());
        return 1;
    }
    const char* driver = std::getenv("SDL_RENDER_DRIVER");
    std::printf("scenes in a %d x %d window, SDL_RENDER_DRIVER %s (the log says which renderer draws)\n", w, h,
                driver ? driver : "unset");
    scene(window, w, h, seconds, "home", [](GameStage&) {});
    scene(
        window, w, h, seconds, "play",
        [](GameStage& gs) {
            gs.spielModus = "spielen";
            gs.showLevel();
        },
        [](platform::App& app) {
            // a tap every 36 frames, to the corners of a square about the centre in turn
            const long f = app.frameCount() % 36;
            if (f > 1 || !app.stage) return;
            const long corner = app.frameCount() / 36 % 4;
            const double cx = app.stage->stageWidth / 2.0, cy = app.stage->stageHeight / 2.0;
            const double x = cx + (corner == 1 || corner == 2 ? 200 : -200), y = cy + (corner >= 2 ? 300 : -300);
            app.stage->injectTouch(f == 0 ? platform::TouchPhase::Began : platform::TouchPhase::Ended, x, y,
                                   app.runtimeMs());
        });
    scene(window, w, h, seconds, "fight 19", [](GameStage& gs) {
        gs.spielModus = "arena";
        gs.hideLogo();
        gs.showArena();
        gs.arena->showArena("gladiator_19");
        gs.createGladiatorTracker();
    });
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
