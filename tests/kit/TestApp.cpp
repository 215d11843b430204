/*
 * Builds an App on fake services and drives it frame by frame. The constructor fills the service
 * slots, start() hands the root to the framework and yields the stage, and the step and touch
 * helpers then advance frames or inject touches. Touches before start() are dropped while the app
 * has no stage.
 */
#include "kit/TestApp.h"

#include <cmath>

#include "platform/BitmapFont.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"

namespace kit {

namespace {
template <class T, class Base>
T& install(std::unique_ptr<Base>& slot) {
    // The reference is taken before the move, since p is empty afterwards; it holds for as long as
    // the slot keeps this object.
    auto p = std::make_unique<T>();
    T& ref = *p;
    slot = std::move(p);
    return ref;
}
} // namespace

// app is declared before the three references, so its slots exist when the initializers fill them.
TestApp::TestApp()
    : store(install<platform::MemoryStore>(app.store)), sound(install<RecordingSound>(app.sound)),
      renderer(install<platform::NullRenderer>(app.renderer)) {
    app.random = std::make_unique<platform::SeededRandom>(1);
    app.fullScreenWidth = 640;
    app.fullScreenHeight = 960;
}

TestApp::~TestApp() = default;

// The returned reference ends with the next scriptRandom() or seedRandom(), which replace the
// source.
ScriptedRandom& TestApp::scriptRandom(std::vector<double> values, double fallback) {
    auto r = std::make_unique<ScriptedRandom>(std::move(values), fallback);
    ScriptedRandom& ref = *r;
    app.random = std::move(r);
    return ref;
}

void TestApp::seedRandom(uint64_t seed) { app.random = std::make_unique<platform::SeededRandom>(seed); }

std::shared_ptr<platform::Stage> TestApp::start(std::shared_ptr<platform::DisplayObject> root, int width, int height) {
    if (!root) root = platform::Sprite::create();
    app.startFramework([root] { return root; }, width, height);
    return app.stage;
}

void TestApp::stepFrames(int n) {
    for (int i = 0; i < n; ++i) app.advanceFrame();
}

void TestApp::stepSeconds(double seconds) { stepFrames(static_cast<int>(std::lround(seconds * 60.0))); }

bool TestApp::stepUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        app.advanceFrame();
    }
    // The last frame may have fulfilled pred, so it gets one more check.
    return pred();
}

void TestApp::down(double x, double y) {
    if (app.stage) app.stage->injectTouch(platform::TouchPhase::Began, x, y, app.runtimeMs());
}

void TestApp::move(double x, double y) {
    if (app.stage) app.stage->injectTouch(platform::TouchPhase::Moved, x, y, app.runtimeMs());
}

void TestApp::up(double x, double y) {
    if (app.stage) app.stage->injectTouch(platform::TouchPhase::Ended, x, y, app.runtimeMs());
}

void TestApp::tap(double x, double y) {
    down(x, y);
    stepFrames(1);
    up(x, y);
}

void TestApp::press(double x, double y, double ms) {
    down(x, y);
    // The tolerance absorbs rounding in the summed frame times: 800 ms end after 48 frames, not
    // 49.
    const double until = app.runtimeMs() + ms;
    do {
        stepFrames(1);
    } while (app.runtimeMs() < until - 1e-9);
    up(x, y);
}

} // namespace kit
