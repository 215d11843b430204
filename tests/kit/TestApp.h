#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/RecordingSound.h"
#include "kit/ScriptedRandom.h"
#include "platform/App.h"
#include "platform/MemoryStore.h"
#include "platform/NullRenderer.h"

namespace kit {

// A clock the test moves by hand, for App::clockSource (the runtime clock in ms).
struct ManualClock {
    double ms = 0;
    void advance(double deltaMs) { ms += deltaMs; }
    std::function<double()> source() {
        return [this] { return ms; };
    }
};

// A fresh App made current, with fakes: an in-memory store, a recording sound
// service, a null renderer (captures are plain images; the draw list is in
// renderer.context) and a seeded random source (seed 1). The runtime clock is
// derived from the frames (1000/60 ms each) unless a test sets app.clockSource.
// Construct one per test (as a member of the test fixture or a local).
class TestApp {
public:
    TestApp();
    ~TestApp();
    TestApp(const TestApp&) = delete;
    TestApp& operator=(const TestApp&) = delete;

    platform::App app;
    platform::MemoryStore& store;
    RecordingSound& sound;
    platform::NullRenderer& renderer;

    // Replaces the random source with a scripted one (returned for inspection).
    ScriptedRandom& scriptRandom(std::vector<double> values, double fallback = 0.5);
    // Seeds a fresh SeededRandom.
    void seedRandom(uint64_t seed);

    // Starts the display framework with the given root (or an empty Sprite), at a
    // logical stage size (default 640 x 960).
    std::shared_ptr<platform::Stage> start(std::shared_ptr<platform::DisplayObject> root = nullptr, int width = 640,
                                           int height = 960);

    // Frames: each is App::advanceFrame (timers, animation clock, frame event, sound fades).
    void stepFrames(int n);
    void stepSeconds(double seconds);  // round(seconds * 60) frames
    // Steps until pred() holds (checked before each frame); false if maxFrames ran out.
    bool stepUntil(const std::function<bool()>& pred, int maxFrames = 6000);

    // Touches in stage pixels, stamped with the runtime clock, like the runner's script:
    // tap: began now, one frame, ended. press: began now, frames until ms of runtime
    // clock have passed (at least one), ended. down/move/up: one phase, no frame.
    void tap(double x, double y);
    void press(double x, double y, double ms);
    void down(double x, double y);
    void move(double x, double y);
    void up(double x, double y);

    // Deactivate / activate as the device would.
    void deactivate() { app.deactivate(); }
    void activate() { app.activate(); }
};

} // namespace kit
