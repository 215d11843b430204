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
// Returns the process exit status: 0, 2 for a bad flag or script line, 1 otherwise.
int runApp(int argc, char** argv, std::function<void(App&)> start);

} // namespace platform
