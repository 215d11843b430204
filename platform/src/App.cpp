/*
 * Drives one game frame by frame: a waiting start-up is finished first, then the frame is counted
 * and due timers fire, and only then do tweens, stage and sound move. Stopping the framework halts
 * that last part alone; timers keep firing. With a preloader present, startFramework parks the
 * root factory until advanceFrame finds the images ready, so preloadImages has to be called before
 * it. The App built last is the one current() returns.
 */
#include "platform/App.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/NullRenderer.h"

namespace platform {

namespace {
App* currentApp = nullptr;
}

App::App()
    : store(std::make_unique<MemoryStore>()), random(std::make_unique<SeededRandom>(1)),
      sound(std::make_unique<NullSoundService>()), sharing(std::make_unique<SharingService>()),
      crossPromotion(std::make_unique<CrossPromotionService>()), renderer(std::make_unique<NullRenderer>()) {
    currentApp = this;
}

App::~App() {
    // Tear down while this App is still current (dispose reaches the clock), then
    // let go: the tree first, then what the clock still holds.
    if (stage) stage->removeChildren(false);
    root.reset();
    stage.reset();
    nativeOverlay.reset();
    juggler.purge();
    timers_.clear();
    preloader_.reset();
    // If a newer App has taken over as current, it stays so when this one ends.
    if (currentApp == this) currentApp = nullptr;
}

App& App::current() {
    if (!currentApp) {
        logError("App::current: no App exists");
        std::abort();
    }
    return *currentApp;
}

bool App::hasCurrent() { return currentApp != nullptr; }

// Without a clock source time is counted in frames at 60 per second: frame 90 is 1500 ms.
double App::runtimeMs() const { return clockSource ? clockSource() : frames_ * (1000.0 / 60.0); }

int App::setTimeout(double ms, std::function<void()> fn) {
    int id = nextTimer_++;
    // A negative delay counts as 0. Even then, a timer set from a timer callback waits for the
    // next runTimers, whose due list is already gathered.
    timers_.push_back(Timer{id, runtimeMs() + std::max(0.0, ms), std::move(fn), false});
    return id;
}

void App::clearTimeout(int id) {
    for (auto& t : timers_)
        if (t.id == id) t.cancelled = true;
    // A timer in the batch now running has left timers_, so the loop above cannot mark it;
    // runTimers checks this list before each call instead.
    if (runningTimers_) cancelledWhileDue_.push_back(id);
}

void App::addDeactivateListener(std::function<void()> fn) { deactivateListeners_.push_back(std::move(fn)); }
void App::addActivateListener(std::function<void()> fn) { activateListeners_.push_back(std::move(fn)); }

void App::deactivate() {
    if (!active_) return;
    active_ = false;
    // Listeners run from a copy, since one that adds another would grow the vector being walked.
    auto list = deactivateListeners_;
    for (auto& fn : list) fn();
}

void App::activate() {
    if (active_) return;
    active_ = true;
    auto list = activateListeners_;
    for (auto& fn : list) fn();
}

void App::preloadImages(std::vector<std::string> paths, size_t plainFirst) {
    if (!startUp.loadInSteps || preloadStarted_) return;
    preloadStarted_ = true;
    preloader_ = std::make_unique<ImagePreloader>(std::move(paths), startUp.preloadLevels, plainFirst,
                                                  startUp.outputWidth, startUp.preloadAfterFirstFrame);
}

void App::firstFrameShown() {
    if (preloader_) preloader_->release();
}

std::shared_ptr<ImageData> App::takePreloaded(const std::string& path) {
    return preloader_ ? preloader_->take(path) : nullptr;
}

void App::finishPreloading() {
    if (preloader_) preloader_->wait();
    // The factory runs while preloader_ still exists, so its loaders can use takePreloaded. The
    // exchange empties pendingRoot_ first, so the root is built once.
    if (pendingRoot_) makeRoot(std::exchange(pendingRoot_, nullptr));
    preloader_.reset();  // what no loader took goes with it
}

void App::makeRoot(const std::function<std::shared_ptr<DisplayObject>()>& rootFactory) {
    root = rootFactory ? rootFactory() : nullptr;
    if (root) stage->addChild(root);
}

void App::startFramework(std::function<std::shared_ptr<DisplayObject>()> rootFactory, int stageWidth, int stageHeight) {
    stage = std::make_shared<Stage>(stageWidth, stageHeight);
    running_ = true;
    // While files are decoded the stage shows what is over it (the start image);
    // the root comes when they are ready.
    if (preloader_)
        pendingRoot_ = std::move(rootFactory);
    else
        makeRoot(rootFactory);
}

void App::stopFramework() { running_ = false; }

void App::startFrameworkAgain() { running_ = true; }

bool App::timerDue(double now) const {
    for (const auto& t : timers_)
        if (!t.cancelled && t.due <= now + 1e-9) return true;
    return false;
}

// The time the coming step will see. With no clock source and frames_ at 59 this is 1000 ms, so a
// 1000 ms timer set at frame 0 already counts as due.
double App::runtimeMsAfterStep() const { return clockSource ? clockSource() : (frames_ + 1) * (1000.0 / 60.0); }

void App::runTimers() {
    const double now = runtimeMs();
    // Due timers in order of due time, then of setting; those set now wait.
    std::vector<Timer> due;
    for (auto& t : timers_)
        if (!t.cancelled && t.due <= now + 1e-9) due.push_back(t);
    if (due.empty()) {
        std::erase_if(timers_, [](const Timer& t) { return t.cancelled; });
        return;
    }
    // Due timers leave timers_ before any callback runs, so callbacks may set new ones freely.
    std::erase_if(timers_, [now](const Timer& t) { return t.cancelled || t.due <= now + 1e-9; });
    // Stable, so equal times keep the order of setting: dues 50, 20, 50 run as 20, first 50,
    // second 50.
    std::stable_sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) { return a.due < b.due; });
    runningTimers_ = true;
    for (auto& t : due) {
        if (std::find(cancelledWhileDue_.begin(), cancelledWhileDue_.end(), t.id) != cancelledWhileDue_.end()) continue;
        t.fn();
    }
    runningTimers_ = false;
    cancelledWhileDue_.clear();
}

void App::advanceFrame() {
    // The waiting step runs once the files are ready, and before any runtime timer
    // (the start image's 1000 ms) could run ahead of it.
    if (pendingRoot_ && (!preloader_ || preloader_->done() || timerDue(runtimeMsAfterStep()))) finishPreloading();
    ++frames_;
    runTimers();
    if (running_) {
        juggler.advance(kFrameSeconds);
        if (stage) stage->dispatchFrame();
        if (sound) sound->update(kFrameSeconds);
    }
}

std::shared_ptr<ImageData> App::captureStage() {
    if (!stage || !renderer) return nullptr;
    // Stage units per overlay unit: a stage 400 wide with fullScreenWidth 800 gives 0.5. An unset
    // width falls back to 1.
    double overlayScale = fullScreenWidth > 0 ? static_cast<double>(stage->stageWidth) / fullScreenWidth : 1.0;
    return renderer->capture(*stage, nativeOverlay.get(), overlayScale);
}

} // namespace platform
