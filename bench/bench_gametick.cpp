// One gameTick of the game's worlds: the play world (the cell and 100 circles,
// ten of them held) at the play zoom and with the whole world in view, and an
// arena fight against a 70-circle formation. Each case prints the cost of one
// frame's update and its share of a 120 Hz frame (8.33 ms); the aim is under 1 %.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Arena.h"
#include "GameStage.h"
#include "KreisBau.h"
#include "platform/App.h"
#include "platform/Image.h"
#include "platform/Stage.h"
#include "platform/Texture.h"

namespace {

constexpr double kFrameBudgetUs = 1e6 / 120;

struct Welt {
    platform::App app;
    std::shared_ptr<GameStage> gs;
    platform::TexturePtr weiss = platform::Texture::solid(1024, 1024, 0xFFFFFFFF);
    platform::TexturePtr schwarz = platform::Texture::solid(1024, 1024, 0x000000FF);
    std::mt19937 rng{7};

    Welt() {
        gs = GameStage::create();
        app.startFramework([g = gs] { return g; }, 640, 1138);
        app.juggler.purge();  // no start-up steps: the world is built here
        auto zelle = kreis(0, 0, 0.07);
        zelle->aktiv = true;
        zelle->kreis->quibboInstance = true;
        gs->aktiveKreis = zelle->kreis;
        gs->aktiveOutline = zelle->kreisOutline;
        gs->injectionDownCounter = 0;
    }

    KreisObjPtr kreis(double x, double y, double rest) {
        KreisBauplan plan;
        plan.position = {x, y};
        plan.randSkalierung = rest + 0.05;
        plan.koerperSkalierung = plan.ruheSkalierung = plan.notenWert = rest;
        auto obj = makeCircle(*gs, plan, weiss, schwarz);
        obj->animationsSpeed = obj->animationsSpeedFree = obj->animationsSpeedSlave =
            60 + static_cast<int>(std::uniform_int_distribution<int>(1, 20)(rng));
        gs->kreisArray.push_back(obj);
        return obj;
    }

    // A held circle turning about the cell.
    void halte(double rest, double winkel) {
        auto obj = kreis(0, 0, rest);
        obj->slave = obj->kreis->slave = true;
        const double r = 300;
        obj->kreis->setPivotTracker({r * std::cos(winkel), r * std::sin(winkel)},
                                    {512 + r * std::cos(winkel), 512 + r * std::sin(winkel)});
        obj->rotationsZiel = winkel + 3;
        gs->checkSlaves += 1;
    }

    // Play: 100 circles over the 4096 world, none near the cell, ten held.
    void spielwelt(double zoom) {
        gs->spielModus = "spielen";
        gs->spielfeldGroesseWidth = gs->spielfeldGroesseHeight = 4096;
        gs->spielDaempfer = 1.25;
        std::uniform_real_distribution<double> pos(-2000, 2000), s(0.1, 0.45);
        for (int i = 0; i < 90;) {
            const double x = pos(rng), y = pos(rng);
            if (std::hypot(x, y) < 400) continue;
            kreis(x, y, s(rng) - 0.05);
            ++i;
        }
        for (int i = 0; i < 10; ++i) halte(0.05, i * 0.6);
        gs->kreisContainer->setScale(zoom);
    }

    // A fight: 70 formation circles on a ring around the cell, gliding to slots
    // that move every frame, all of them in view.
    void formation() {
        gs->spielModus = "arena";
        gs->spielfeldGroesseWidth = gs->spielfeldGroesseHeight = 4096;
        gs->arena = std::make_shared<Arena>(gs);
        gs->arena->fight = true;
        for (int i = 0; i < 70; ++i) {
            const double a = i * 2 * 3.14159265358979 / 70;
            auto obj = kreis(420 * std::cos(a), 420 * std::sin(a), 0.05);
            obj->partOfGladiator = true;
            obj->animationsSpeed = obj->animationsSpeedFree = 20;
        }
        gs->kreisContainer->setScale(1);
    }
};

void bericht(benchmark::State& state, double summeUs) {
    const double proFrame = summeUs / static_cast<double>(state.iterations());
    state.counters["us_per_frame"] = proFrame;
    state.counters["pct_of_120Hz"] = proFrame / kFrameBudgetUs * 100;
}

template <class Fn>
double messe(benchmark::State& state, Welt& w, Fn&& vorFrame) {
    double summeUs = 0;
    long frame = 0;
    for (auto _ : state) {
        vorFrame(frame++);
        const auto t0 = std::chrono::steady_clock::now();
        w.gs->gameTick();
        const auto t1 = std::chrono::steady_clock::now();
        summeUs += std::chrono::duration<double, std::micro>(t1 - t0).count();
        benchmark::DoNotOptimize(w.gs->aktiveKreis->x);
    }
    return summeUs;
}

void BM_GameTick_Spielwelt(benchmark::State& state) {
    Welt w;
    w.spielwelt(state.range(0) / 100.0);
    // the cell cruises back and forth, so the view scrolls and circles come and go
    const double summe = messe(state, w, [&](long f) {
        w.gs->zielX = (f / 600) % 2 ? -1500 : 1500;
        w.gs->kreisContainer->setScale(state.range(0) / 100.0);  // hold the case's zoom
    });
    bericht(state, summe);
}

void BM_GameTick_Formation70(benchmark::State& state) {
    Welt w;
    w.formation();
    std::vector<KreisObjPtr> kreise(w.gs->kreisArray.begin() + 1, w.gs->kreisArray.end());
    const double summe = messe(state, w, [&](long f) {
        // the gladiator's keyframes move the slots now and then
        if (f % 60 == 0)
            for (size_t i = 0; i < kreise.size(); ++i) {
                const double a = i * 2 * 3.14159265358979 / 70 + (f / 60) * 0.3;
                kreise[i]->positionsZiel = {std::trunc(380 * std::cos(a)), std::trunc(380 * std::sin(a))};
            }
    });
    bericht(state, summe);
}

}  // namespace

// Arg: the world layer's zoom in hundredths (125: the play zoom of a fresh cell;
// 15: the whole world in view, every circle on screen).
BENCHMARK(BM_GameTick_Spielwelt)->Arg(125)->Arg(15)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameTick_Formation70)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
