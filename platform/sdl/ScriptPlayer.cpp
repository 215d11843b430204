/*
 * Plays script events into the app through two cursors over one list: beforeFrame feeds input and
 * activity changes, afterFrame looks only for screenshots. Both stop at the first event of a later
 * frame, so the list must be in ascending frame order. Releases of taps and presses wait in a
 * separate queue, checked at the start of beforeFrame.
 */
#include "ScriptPlayer.h"

#include "platform/Log.h"
#include "platform/SdlBackends.h"

namespace platform {

bool writeScreenshot(App& app, const std::string& path) {
    auto img = app.captureStage();
    if (!img) {
        logError(path + ": no stage to capture");
        return false;
    }
    return savePng(*img, path);
}

ScriptPlayer::ScriptPlayer(std::vector<ScriptEvent> events, std::function<void(bool)> setActive)
    : events_(std::move(events)), setActive_(std::move(setActive)) {}

void ScriptPlayer::touch(App& app, int phase, double x, double y) {
    if (!app.stage) {
        logWarning("script: touch before the stage exists, ignored");
        return;
    }
    app.stage->injectTouch(static_cast<TouchPhase>(phase), x, y, app.runtimeMs());
}

// Due releases go in before new events, so a tap at frame 5 ends before another tap at frame 6
// begins.
void ScriptPlayer::beforeFrame(App& app, long frame) {
    // Releases of taps and presses that are due.
    for (size_t i = 0; i < pendingUps_.size();) {
        // A copy, because the erase below shifts or ends the element in the queue.
        const PendingUp u = pendingUps_[i];
        // A tap has atMs 0, so its frame alone decides; a press needs both, so even 0 ms lasts one
        // frame.
        if (frame >= u.frame && app.runtimeMs() + 1e-6 >= u.atMs) {  // frames are not exact in ms
            pendingUps_.erase(pendingUps_.begin() + static_cast<long>(i));
            touch(app, static_cast<int>(TouchPhase::Ended), u.x, u.y);
        } else {
            ++i;
        }
    }
    while (next_ < events_.size() && events_[next_].frame <= frame) {
        const ScriptEvent& e = events_[next_++];
        if (e.frame < frame) continue;  // before the run's first frame
        switch (e.kind) {
        case ScriptEvent::Kind::Tap:
            touch(app, static_cast<int>(TouchPhase::Began), e.x, e.y);
            pendingUps_.push_back({frame + 1, 0, e.x, e.y});
            break;
        case ScriptEvent::Kind::Press:
            touch(app, static_cast<int>(TouchPhase::Began), e.x, e.y);
            pendingUps_.push_back({frame + 1, app.runtimeMs() + e.ms, e.x, e.y});
            break;
        case ScriptEvent::Kind::Down: touch(app, static_cast<int>(TouchPhase::Began), e.x, e.y); break;
        case ScriptEvent::Kind::Move: touch(app, static_cast<int>(TouchPhase::Moved), e.x, e.y); break;
        case ScriptEvent::Kind::Up: touch(app, static_cast<int>(TouchPhase::Ended), e.x, e.y); break;
        case ScriptEvent::Kind::Deactivate: setActive_(false); break;
        case ScriptEvent::Kind::Activate: setActive_(true); break;
        case ScriptEvent::Kind::Screenshot: break;  // after the frame
        }
    }
}

bool ScriptPlayer::afterFrame(App& app, long frame) {
    bool ok = true;
    // A separate cursor is needed because beforeFrame has already moved next_ past this frame's
    // events. A failed capture doesn't stop the later ones.
    while (nextShot_ < events_.size() && events_[nextShot_].frame <= frame) {
        const ScriptEvent& e = events_[nextShot_++];
        if (e.kind == ScriptEvent::Kind::Screenshot && e.frame == frame && !writeScreenshot(app, e.path)) ok = false;
    }
    return ok;
}

} // namespace platform
