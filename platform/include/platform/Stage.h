#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/Filter.h"
#include "platform/Sprite.h"
#include "platform/Touch.h"

namespace platform {

// Order keys for per-frame handlers: lower runs first. The root's game tick runs
// before screen checks, whatever order they were attached in.
namespace FrameOrder {
constexpr int GameTick = 0;
constexpr int Screens = 100;
constexpr int Late = 200;
}

// The root of the display tree: logical size, touch dispatch, the per-frame event.
class Stage : public Sprite {
public:
    Stage(int width, int height);
    int stageWidth, stageHeight;
    unsigned color = 0xFFFFFF;

    // Per-frame event. Subscribing the same key twice keeps one subscription
    // (the second call replaces nothing and returns false). The key is any address
    // that identifies the subscriber+handler pair (e.g. the subscriber object).
    bool addFrameHandler(const void* key, int order, std::function<void()> handler);
    void removeFrameHandler(const void* key);
    bool hasFrameHandler(const void* key) const;
    // Runs the handlers once, in (order, subscription) order. Handlers removed
    // during the pass do not run after removal; handlers added wait for the next pass.
    void dispatchFrame();

    // Feeds one touch phase at a stage point. Began: hit-tests the tree (topmost
    // visible, touchable object; falls back to the stage itself) and fixes the
    // target. Moved/Ended without a Began are dispatched to the stage itself only.
    // Every phase bubbles target -> root; if the target has left the stage since
    // Began, the phase still reaches the ancestors it had at Began (so the root
    // sees the whole touch).
    void injectTouch(TouchPhase phase, double x, double y, double timestampMs);

    Rectangle boundsIn(const Matrix& toTarget) const override;
    DisplayObjectPtr hitTest(Point local) override;

private:
    struct Handler { const void* key; int order; long seq; std::function<void()> fn; bool removed = false; };
    std::vector<std::shared_ptr<Handler>> handlers_;  // sorted by (order, seq)
    long seq_ = 0;
    std::shared_ptr<DisplayObject> touchTarget_;
    std::vector<std::shared_ptr<DisplayObject>> touchChain_;  // target -> below the stage, at Began
};

} // namespace platform
