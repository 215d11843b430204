#pragma once
#include <SDL.h>

#include "ScriptPlayer.h"
#include "platform/App.h"
#include "platform/CommandLine.h"

namespace platform {

class FrameLog;
class WindowRenderer;

// The native overlay's scale on the stage (it is laid out in full-screen pixels).
inline double overlayScale(const App& app) {
    return app.stage && app.fullScreenWidth > 0 ? double(app.stage->stageWidth) / app.fullScreenWidth : 1.0;
}

// The window's loop: SDL's events in, as many fixed frames as real time asks (a
// few at most), one draw. It ends when the window closes, the game asks to quit,
// --frames are done or SIGINT or SIGTERM came.
class WindowLoop {
public:
    WindowLoop(App& app, const RunOptions& opt, ScriptPlayer& script, SDL_Window* window, WindowRenderer& renderer,
               FrameLog& frameLog);
    // False when a screenshot of the script could not be written.
    bool run();

private:
    void handle(const SDL_Event& e);
    void handleWindowEvent(Uint8 event);
    void mouseDown(const SDL_MouseButtonEvent& b);
    void mouseMoved(const SDL_MouseMotionEvent& m);
    void mouseUp(const SDL_MouseButtonEvent& b);
    void finger(Uint32 type, const SDL_TouchFingerEvent& f);
    Point toStage(double wx, double wy) const;
    bool insideStage(Point p) const;
    void inject(TouchPhase phase, Point p);
    int runDueFrames();
    void draw(int steps);
    void setActive(bool on);

    struct Touch {
        bool down = false;
        bool finger = false;
        SDL_FingerID fingerId = 0;
    };

    App& app_;
    const RunOptions& opt_;
    ScriptPlayer& script_;
    SDL_Window* window_;
    WindowRenderer& renderer_;
    FrameLog& frameLog_;
    Uint64 last_ = 0;
    double acc_ = 0;  // real time not yet run as frames, in ms
    long frame_ = 0;
    bool ok_ = true;
    bool quit_ = false;
    bool minimized_ = false;
    Touch touch_;
};

} // namespace platform
