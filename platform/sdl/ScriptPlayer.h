#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/App.h"
#include "platform/CommandLine.h"

namespace platform {

// Feeds a parsed --script into the app, frame by frame. Frame F is the F-th frame
// run (from 0): its input goes in before the frame's update, its screenshots are
// taken after it. A tap is down at F and up at F + 1; a press is down at F and up
// at the first later frame whose runtime clock is MS ms past the down.
class ScriptPlayer {
public:
    ScriptPlayer(std::vector<ScriptEvent> events, std::function<void(bool active)> setActive);
    void beforeFrame(App& app, long frame);
    // Returns false if a screenshot could not be written.
    bool afterFrame(App& app, long frame);
    long lastFrame() const { return events_.empty() ? -1 : events_.back().frame; }

private:
    struct PendingUp { long frame; double atMs; double x, y; };
    void touch(App& app, int phase, double x, double y);
    std::vector<ScriptEvent> events_;
    std::vector<PendingUp> pendingUps_;
    size_t next_ = 0;        // first event not yet fed
    size_t nextShot_ = 0;    // first event not yet checked for a screenshot
    std::function<void(bool)> setActive_;
};

// Captures the stage and writes it as PNG; false (logged) when nothing could be written.
bool writeScreenshot(App& app, const std::string& path);

} // namespace platform
