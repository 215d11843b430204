// The display tree's own work for one frame (no raster): transforms, culling,
// level of detail and batching of 200 and 2,000 circle images into vertices,
// against filling the same vertex batch from vertices computed beforehand; and
// the animation clock advancing 1,000 running tweens. The software renderer's
// frame is in bench_software.cpp.
//
// The last line reads "tree/bare ratio: R", R the median over rounds of
// (time of the tree frame) / (time of the bare fill) for 2,000 circles.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "platform/Image.h"
#include "platform/Juggler.h"
#include "platform/RenderContext.h"
#include "platform/Stage.h"

using namespace platform;

namespace {

const Rectangle kClip{0, 0, 640, 1138};

// The game's scene: a world layer of circles (body and rim from one atlas image),
// some of them off the screen, all of one 1024 px circle, each with its own
// position, scale and rotation. As in play, a tenth of them move every frame
// (step(), run before every tree frame and timed with it): they drift, and the
// ones that leave the world come back on the other side.
struct Scene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(640, 1138);
    struct Mover {
        std::shared_ptr<Image> img;
        double vx, vy;
    };
    std::vector<Mover> movers;
    explicit Scene(int count) {
        static auto atlas = ImageData::filled(2048, 1024, 0xFFFFFFFF);
        static auto body = Texture::fromRegion(atlas, {0, 0, 1024, 1024});
        static auto rim = Texture::fromRegion(atlas, {1024, 0, 1024, 1024});
        auto world = Sprite::create();
        world->x = 320;
        world->y = 569;
        world->pivotX = 320;
        world->pivotY = 569;
        world->setScale(0.9);
        stage->addChild(world);
        std::mt19937 rng(7);
        std::uniform_real_distribution<double> px(-100, 740), py(-100, 1238), sc(0.01, 0.15), rot(-3.14, 3.14),
            vel(-2, 2);
        for (int i = 0; i < count; ++i) {
            auto img = Image::create(i % 2 ? body : rim);
            img->pivotX = img->pivotY = 512;
            img->x = px(rng);
            img->y = py(rng);
            img->setScale(sc(rng));
            img->rotation = rot(rng);
            img->color = (i % 2) ? 0xFFFFFF : 0x000000;
            world->addChild(img);
            if (i % 10 == 3) movers.push_back({img, vel(rng), vel(rng)});
        }
    }
    // One frame of play: the movers drift.
    void step() {
        for (auto& m : movers) {
            Image& o = *m.img;
            o.x += m.vx;
            o.y += m.vy;
            if (o.x < -100) o.x += 840;
            if (o.x > 740) o.x -= 840;
            if (o.y < -100) o.y += 1338;
            if (o.y > 1238) o.y -= 1338;
        }
    }
};

// The bare fill: the same batches, their vertices copied quad by quad from a
// list made beforehand (what a renderer with cached world vertices would do).
struct Bare {
    std::vector<std::pair<int, std::vector<Vertex>>> source;  // batch index -> vertices
    RenderContext out;
    explicit Bare(const RenderContext& built) {
        for (int b = 0; b < built.batchCount; ++b) source.emplace_back(b, built.batches[b].vertices);
        out.batches.resize(built.batchCount);
        for (int b = 0; b < built.batchCount; ++b) {
            out.batches[b].image = built.batches[b].image;
            out.batches[b].level = built.batches[b].level;
        }
    }
    void fill() {
        for (auto& [b, verts] : source) {
            auto& dst = out.batches[b].vertices;
            dst.clear();
            for (size_t i = 0; i < verts.size(); i += 4) dst.insert(dst.end(), &verts[i], &verts[i] + 4);
        }
        out.batchCount = static_cast<int>(source.size());
        benchmark::DoNotOptimize(out.batches.data());
    }
};

void BM_TreeFrame(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    RenderContext ctx;
    for (auto _ : state) {
        scene.step();
        ctx.build(*scene.stage, nullptr, 1, Matrix{}, kClip);
        benchmark::DoNotOptimize(ctx.batches.data());
    }
    state.counters["quads"] = ctx.quadsDrawn;
    state.counters["batches"] = ctx.batchCount;
}
BENCHMARK(BM_TreeFrame)->Arg(200)->Arg(2000);

void BM_BareFill(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    RenderContext ctx;
    ctx.build(*scene.stage, nullptr, 1, Matrix{}, kClip);
    Bare bare(ctx);
    for (auto _ : state) bare.fill();
}
BENCHMARK(BM_BareFill)->Arg(200)->Arg(2000);

void BM_Juggler1000Tweens(benchmark::State& state) {
    Juggler juggler;
    std::vector<std::shared_ptr<Quad>> targets;
    for (int i = 0; i < 1000; ++i) {
        auto q = Quad::create(10, 10);
        targets.push_back(q);
        const char* ease = i % 3 == 0 ? "easeInOutBack" : i % 3 == 1 ? "easeOutElastic" : "linear";
        juggler.tween(q, 1.0 + i % 7 * 0.1, ease)->fromTo(Prop::ScaleX, 0.1, 0.05).setRepeat(0, true);
    }
    for (auto _ : state) juggler.advance(1.0 / 60.0);
    state.counters["tweens"] = static_cast<double>(juggler.activeCount());
}
BENCHMARK(BM_Juggler1000Tweens);

template <class F>
double secondsFor(int reps, F&& f) {
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < reps; ++i) f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double medianRatio(int count) {
    Scene scene(count);
    RenderContext ctx;
    ctx.build(*scene.stage, nullptr, 1, Matrix{}, kClip);
    Bare bare(ctx);
    std::vector<double> ratios;
    for (int round = 0; round < 21; ++round) {
        double tree = secondsFor(50, [&] {
            scene.step();
            ctx.build(*scene.stage, nullptr, 1, Matrix{}, kClip);
        });
        double flat = secondsFor(50, [&] { bare.fill(); });
        ratios.push_back(tree / flat);
    }
    std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
    return ratios[ratios.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("tree/bare ratio: %.2f\n", medianRatio(2000));
    return 0;
}
