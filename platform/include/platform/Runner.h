#pragma once
#include <functional>

#include "platform/App.h"

namespace platform {

// The executable's main loop and command line:
//   quibbo [--headless] [--frames N] [--script FILE] [--screenshot FILE] [--state-out FILE]
//          [--data-dir DIR] [--lang CODE] [--screen WxH] [--seed N]
// Sets up the App (window + accelerated renderer + audio, or headless: software
// renderer in memory, dummy audio, simulated clocks), calls start(app) (the game's
// start-up class), runs frames until --frames or the window closes, feeds the
// script, writes the screenshot / state, and quits (deactivate first).
// Returns the process exit status: 0, 2 for a bad flag or script line, 128 + the
// signal's number when SIGINT or SIGTERM ended the run (after its frame, as a
// quit), 1 otherwise (also for a window with no display to show it on).
// The App loads in steps (App::startUp): prepare(app), when given, runs before
// the window opens, with the screen size, languages and store set, so the game can
// name the files to decode meanwhile; the first frame (what start put over the
// stage) is drawn before the root is made. Headless, the root is made before the
// first frame's update, so runs stay the same frame for frame.
int runApp(int argc, char** argv, std::function<void(App&)> start, std::function<void(App&)> prepare = nullptr);

} // namespace platform
