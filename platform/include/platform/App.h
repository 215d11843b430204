#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ImagePreloader.h"
#include "platform/Juggler.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/Sound.h"
#include "platform/Stage.h"
#include "platform/Store.h"

namespace platform {

class Renderer;

// The app runtime and display framework in one place: the services the game
// reaches, the life cycle, the frame stepper. One App is current at a time (the
// executable's, or a test's); game code reaches it through App::current().
class App {
public:
    App();
    ~App();
    static App& current();
    static bool hasCurrent();

    // --- services (always set; tests swap in fakes) ---
    Juggler juggler;                              // the animation clock
    std::unique_ptr<LocalStore> store;
    std::unique_ptr<RandomSource> random;
    std::unique_ptr<SoundService> sound;
    std::unique_ptr<SharingService> sharing;
    std::unique_ptr<CrossPromotionService> crossPromotion;
    std::unique_ptr<Renderer> renderer;           // draws captures and the window

    // --- device ---
    std::vector<std::string> preferredLanguages;  // "ll" or "ll-CC", first preferred first; may be empty
    int fullScreenWidth = 640;                    // full-screen size in device pixels
    int fullScreenHeight = 960;
    bool keepRunningInBackground = true;          // the game switches it off; recorded only
    std::string audioMode;                        // "ambient" etc.; recorded only

    // --- runtime clock (ms) and one-shot timers, on the main thread ---
    double runtimeMs() const;
    std::function<double()> clockSource;          // nullptr: frameCount() * 1000 / 60 (headless, tests)
    // Runs fn once at the first frame whose runtime clock reached now + ms (never
    // at once, even for 0 ms). Timers due in one frame run by due time, then in
    // the order they were set; clearTimeout is idempotent and works from inside a timer.
    int setTimeout(double ms, std::function<void()> fn);
    void clearTimeout(int id);

    // --- life cycle ---
    void addDeactivateListener(std::function<void()> fn);
    void addActivateListener(std::function<void()> fn);
    // Fire the listeners (the game stops the framework from them). Only a change
    // fires: a second deactivate before an activate does nothing.
    void deactivate();
    void activate();
    bool isActive() const { return active_; }

    // --- start-up in steps ---
    // How the files are decoded at start. All off by default (tests): the
    // framework's root is made inside startFramework. The runner sets them before
    // the game starts.
    struct StartUpOptions {
        // The files named to preloadImages are decoded on a worker thread, and
        // startFramework makes the stage at once but the root only at the start of
        // the first frame after they are decoded (never after a runtime timer fell
        // due), so what lies over the stage (the start image) is on screen first
        // and the frames go on meanwhile.
        bool loadInSteps = false;
        bool preloadLevels = false;  // the worker also makes the levels of detail (a window draws them)
        // The window's width in output pixels, once it is open (0: none, as headless).
        int outputWidth = 0;
        // The files not shown at once are decoded only after firstFrameShown() (a
        // window: their decoding would slow down the start of the renderer).
        bool preloadAfterFirstFrame = false;
    };
    StartUpOptions startUp;
    void firstFrameShown();
    // Starts decoding (once per App, with loadInSteps; later calls do nothing). The
    // first `plainFirst` files are shown at once across the stage's width (the start
    // image): they get no levels of detail and, in a window narrower than they are,
    // are scaled down to its width (less to upload before the first frame).
    void preloadImages(std::vector<std::string> paths, size_t plainFirst = 0);
    // Waits for the worker and makes the root now, if it waits.
    void finishPreloading();
    // The worker while files are being decoded, else null.
    ImagePreloader* preloader() const { return preloader_.get(); }
    // The decoded image of path, taken once (ImageData::loadPng asks here first);
    // null when it was not preloaded or nothing is being preloaded.
    std::shared_ptr<ImageData> takePreloaded(const std::string& path);

    // --- display framework ---
    // Creates the stage (logical size) and its root, adds the root to the stage
    // (its onAddedToStage runs inside), and starts running frames.
    void startFramework(std::function<std::shared_ptr<DisplayObject>()> rootFactory, int stageWidth, int stageHeight);
    void stopFramework();      // frames and the animation clock stand still
    void startFrameworkAgain(); // resumes where it stood; no time is caught up
    bool frameworkRunning() const { return running_; }
    std::shared_ptr<Stage> stage;             // null until startFramework
    std::shared_ptr<DisplayObject> root;      // the game's root object
    // Native layer over the GPU display, in full-screen device pixels (start image).
    std::shared_ptr<Sprite> nativeOverlay;

    // One fixed frame of 1/60 s: counts the frame (so the derived runtime clock
    // moves on by 1000/60 ms), runs the runtime timers now due, then, if the
    // framework runs, the animation clock, the per-frame event and the sound fades.
    // While stopped only the frame count and the timers go on.
    void advanceFrame();
    long frameCount() const { return frames_; }   // every frame, stopped ones included
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    // Renders the current tree (and the native overlay, scaled) to an image at the
    // logical stage size. Null if the framework has not started.
    std::shared_ptr<ImageData> captureStage();

    // The game's state for --state-out (set by the game).
    std::function<nlohmann::json()> stateSnapshot;
    // Ask the loop to end (as a quit: deactivate runs first so the record is saved).
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    struct Timer { int id; double due; std::function<void()> fn; bool cancelled; };
    void runTimers();
    bool timerDue(double now) const;
    double runtimeMsAfterStep() const;  // the runtime clock once this frame is counted
    void makeRoot(const std::function<std::shared_ptr<DisplayObject>()>& rootFactory);
    std::vector<Timer> timers_;
    bool runningTimers_ = false;
    std::vector<int> cancelledWhileDue_;
    bool active_ = true;
    int nextTimer_ = 1;
    std::vector<std::function<void()>> deactivateListeners_, activateListeners_;
    bool running_ = false;
    bool quitRequested_ = false;
    long frames_ = 0;
    bool preloadStarted_ = false;
    std::function<std::shared_ptr<DisplayObject>()> pendingRoot_;  // the root, made once the files are ready
    std::unique_ptr<ImagePreloader> preloader_;
};

} // namespace platform
