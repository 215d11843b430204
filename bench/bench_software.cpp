// For reference: one frame of 200 and 2,000 circle images drawn by the game's own CPU
// renderer (what headless runs and a window without a GPU draw with) at the logical
// stage size (640 x 1138). The raster dominates here.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/Image.h"
#include "platform/SdlBackends.h"
#include "platform/Stage.h"

using namespace platform;

namespace {

// A white disc with a soft edge, like the game's 1024 px circle texture (premultiplied:
// every channel the alpha).
std::shared_ptr<ImageData> disc(int size) {
    auto img = std::make_shared<ImageData>();
    img->width = img->height = size;
    img->rgba.assign(static_cast<size_t>(size) * size * 4, 255);
    double r = size / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double d = std::hypot(x + 0.5 - r, y + 0.5 - r);
            double a = std::clamp(r - d, 0.0, 1.0);
            unsigned char* p = &img->rgba[(static_cast<size_t>(y) * size + x) * 4];
            p[0] = p[1] = p[2] = p[3] = static_cast<unsigned char>(a * 255);
        }
    return img;
}

void BM_SoftwareFrame(benchmark::State& state) {
    static auto texture = Texture::fromImage(disc(1024));
    const int count = static_cast<int>(state.range(0));
    auto stage = std::make_shared<Stage>(640, 1138);
    auto world = Sprite::create();
    stage->addChild(world);
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> px(-50, 690), py(-50, 1188), sc(0.01, 0.15);
    for (int i = 0; i < count; ++i) {
        auto img = Image::create(texture);
        img->pivotX = img->pivotY = 512;
        img->x = px(rng);
        img->y = py(rng);
        img->setScale(sc(rng));
        img->color = (i % 3 == 0) ? 0x202020 : 0xFFFFFF;
        world->addChild(img);
    }
    auto renderer = makeSoftwareRenderer();
    renderer->drawFrame(*stage, nullptr, 1);  // uploads the textures and makes the levels
    for (auto _ : state) {
        renderer->drawFrame(*stage, nullptr, 1);
        benchmark::DoNotOptimize(renderer->context.quadsDrawn);
    }
    state.counters["quads"] = renderer->context.quadsDrawn;
}

} // namespace

BENCHMARK(BM_SoftwareFrame)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
