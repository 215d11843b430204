/*
 * Drives the game from SDL: each pass handles the waiting events, runs the fixed 60 Hz frames that
 * are due and draws at most once. Real time collects in acc_ and is spent a frame at a time, so
 * game speed does not depend on how often the window is drawn. Mouse and finger events are turned
 * into stage coordinates and pass through touch_, which lets one touch be active at a time. quit_
 * ends the loop, while ok_ only carries the scripts' outcome to the caller.
 */
#include "WindowLoop.h"

#include <algorithm>

#include "FrameLog.h"
#include "StopSignals.h"
#include "WindowRenderer.h"
#include "platform/Log.h"

namespace platform {

namespace {
constexpr double kFrameMs = 1000.0 / 60.0;
constexpr int kMaxStepsPerLoop = 4;
} // namespace

WindowLoop::WindowLoop(App& app, const RunOptions& opt, ScriptPlayer& script, SDL_Window* window,
                       WindowRenderer& renderer, FrameLog& frameLog)
    : app_(app), opt_(opt), script_(script), window_(window), renderer_(renderer), frameLog_(frameLog) {}

bool WindowLoop::run() {
    // Time counts from here, so whatever was spent on setup does not come due as frames.
    last_ = SDL_GetPerformanceCounter();
    while (!quit_) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e);
        if (quit_ || StopSignals::caught()) break;
        const int steps = runDueFrames();
        // With a limit of 0 frames the loop body runs just once.
        if (opt_.frames == 0) quit_ = true;
        draw(steps);
        // Minimised, nothing is drawn, so a longer sleep saves CPU. Otherwise it sleeps only when
        // no frame was due, to avoid spinning.
        if (minimized_) SDL_Delay(10);
        else if (steps == 0) SDL_Delay(1);
    }
    return ok_;
}

void WindowLoop::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: quit_ = true; break;
    case SDL_APP_WILLENTERBACKGROUND: setActive(false); break;
    case SDL_APP_DIDENTERFOREGROUND: setActive(true); break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        log(e.type == SDL_RENDER_DEVICE_RESET ? "render device reset: reloading textures"
                                             : "render targets reset: reloading textures");
        renderer_.reloadTextures();
        break;
    case SDL_WINDOWEVENT: handleWindowEvent(e.window.event); break;
    case SDL_MOUSEBUTTONDOWN: mouseDown(e.button); break;
    case SDL_MOUSEMOTION: mouseMoved(e.motion); break;
    case SDL_MOUSEBUTTONUP: mouseUp(e.button); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: finger(e.type, e.tfinger); break;
    default: break;
    }
}

// Minimised, hidden or out of focus, the game is inactive.
void WindowLoop::handleWindowEvent(Uint8 event) {
    switch (event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: minimized_ = true; setActive(false); break;
    // Losing focus leaves minimized_ alone: the window may still be visible, so drawing goes on.
    case SDL_WINDOWEVENT_FOCUS_LOST: setActive(false); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED: minimized_ = false; setActive(true); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: setActive(true); break;
    case SDL_WINDOWEVENT_CLOSE: quit_ = true; break;
    default: break;
    }
}

// One touch at a time, from the left mouse button or a finger; SDL's mouse
// events made from touches are left out (the finger's own come too).
void WindowLoop::mouseDown(const SDL_MouseButtonEvent& b) {
    if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT || touch_.down) return;
    // Only the start of a touch must lie on the stage. Moves and the end are passed on from
    // anywhere, so a drag that leaves the stage still gets its Ended.
    if (Point p = toStage(b.x, b.y); insideStage(p)) {
        touch_ = {true, false, 0};
        inject(TouchPhase::Began, p);
    }
}
void WindowLoop::mouseMoved(const SDL_MouseMotionEvent& m) {
    if (m.which == SDL_TOUCH_MOUSEID || !touch_.down || touch_.finger) return;
    inject(TouchPhase::Moved, toStage(m.x, m.y));
}
void WindowLoop::mouseUp(const SDL_MouseButtonEvent& b) {
    if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT || !touch_.down || touch_.finger) return;
    touch_.down = false;
    inject(TouchPhase::Ended, toStage(b.x, b.y));
}
void WindowLoop::finger(Uint32 type, const SDL_TouchFingerEvent& f) {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    // SDL gives finger positions as fractions of the window, so they are scaled to window
    // coordinates first: 0.5 in a window 800 wide is 400.
    Point p = toStage(f.x * ww, f.y * wh);
    if (type == SDL_FINGERDOWN) {
        if (touch_.down || !insideStage(p)) return;
        touch_ = {true, true, f.fingerId};
        inject(TouchPhase::Began, p);
    } else if (touch_.down && touch_.finger && f.fingerId == touch_.fingerId) {
        if (type == SDL_FINGERUP) touch_.down = false;
        inject(type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved, p);
    }
}

// Undoes the letterboxing: with an offset of 80 and a scale of 0.5, window x 200 becomes (200 -
// 80) / 0.5 = 240 on the stage.
Point WindowLoop::toStage(double wx, double wy) const {
    int sw = app_.stage ? app_.stage->stageWidth : 640, sh = app_.stage ? app_.stage->stageHeight : 960;
    auto p = renderer_.placementInWindow(sw, sh);
    return Point{(wx - p.offsetX) / p.scale, (wy - p.offsetY) / p.scale};
}

bool WindowLoop::insideStage(Point p) const {
    return app_.stage && p.x >= 0 && p.y >= 0 && p.x <= app_.stage->stageWidth && p.y <= app_.stage->stageHeight;
}

void WindowLoop::inject(TouchPhase phase, Point p) {
    if (app_.stage) app_.stage->injectTouch(phase, p.x, p.y, app_.runtimeMs());
}

// The fixed frames real time asks for since the last loop; returns how many ran.
int WindowLoop::runDueFrames() {
    const Uint64 now = SDL_GetPerformanceCounter();
    acc_ += double(now - last_) * 1000.0 / double(SDL_GetPerformanceFrequency());
    last_ = now;
    acc_ = std::min(acc_, kMaxStepsPerLoop * kFrameMs);  // no spiral: time beyond a few frames is dropped
    int steps = 0;
    // After 40 ms two frames run and about 6.7 ms stay in acc_ for the next pass. After a
    // one-second stall acc_ is cut to about 66.7 ms, so no more than four run.
    while (acc_ >= kFrameMs && steps < kMaxStepsPerLoop) {
        script_.beforeFrame(app_, frame_);
        app_.advanceFrame();
        // A failed script step is remembered for run's result but does not stop the loop.
        if (!script_.afterFrame(app_, frame_)) ok_ = false;
        ++frame_;
        acc_ -= kFrameMs;
        ++steps;
        // A negative frame limit means none. The test sits inside the loop so that no frame runs
        // past the limit, even when more are due.
        if (app_.quitRequested() || (opt_.frames >= 0 && frame_ >= opt_.frames)) {
            quit_ = true;
            break;
        }
    }
    return steps;
}

// Draws once when frames ran and the window shows.
void WindowLoop::draw(int steps) {
    const bool draw = steps > 0 && !minimized_ && app_.stage;
    if (draw) {
        frameLog_.drawBegins();
        renderer_.draw(*app_.stage, app_.nativeOverlay.get(), overlayScale(app_));
        frameLog_.drawEnds();
        renderer_.present();
        frameLog_.presented();
    }
    // Called on passes that drew nothing too, with the flag telling which.
    frameLog_.afterFrames(app_, draw);
}

// The app's activity as the operating system reports it (App passes on only changes).
void WindowLoop::setActive(bool on) {
    if (on) app_.activate(); else app_.deactivate();
}

} // namespace platform
