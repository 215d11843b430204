#include "platform/Stage.h"

#include <algorithm>

#include "platform/Image.h"

namespace platform {

Stage::Stage(int width, int height) : stageWidth(width), stageHeight(height) {}

bool Stage::addFrameHandler(const void* key, int order, std::function<void()> handler) {
    if (hasFrameHandler(key)) return false;
    auto h = std::make_shared<Handler>(Handler{key, order, seq_++, std::move(handler)});
    auto pos = std::upper_bound(handlers_.begin(), handlers_.end(), h, [](const auto& a, const auto& b) {
        return a->order != b->order ? a->order < b->order : a->seq < b->seq;
    });
    handlers_.insert(pos, std::move(h));
    return true;
}

void Stage::removeFrameHandler(const void* key) {
    for (auto& h : handlers_)
        if (h->key == key) h->removed = true;
    std::erase_if(handlers_, [key](const auto& h) { return h->key == key; });
}

bool Stage::hasFrameHandler(const void* key) const {
    return std::any_of(handlers_.begin(), handlers_.end(), [key](const auto& h) { return h->key == key; });
}

void Stage::dispatchFrame() {
    // A snapshot: handlers added now wait for the next pass; removed ones are
    // flagged and skipped; the snapshot keeps a running handler alive.
    auto pass = handlers_;
    for (auto& h : pass) {
        if (h->removed) continue;
        h->fn();
    }
}

void Stage::injectTouch(TouchPhase phase, double x, double y, double timestampMs) {
    auto self = shared_from_this();
    TouchEvent e;
    e.phase = phase;
    e.globalX = x;
    e.globalY = y;
    e.timestampMs = timestampMs;
    if (phase == TouchPhase::Began) {
        // The stage never holds itself: a touch still open when the game ends must not keep the tree alive.
        touchTarget_ = hitTest(globalToLocal({x, y}));
        if (touchTarget_.get() == this) touchTarget_.reset();
        touchChain_.clear();
        for (DisplayObject* o = touchTarget_.get(); o && o != this; o = o->parent())
            touchChain_.push_back(o->shared_from_this());
    }
    std::shared_ptr<DisplayObject> target = touchTarget_ ? touchTarget_ : self;
    std::vector<std::shared_ptr<DisplayObject>> chain;
    if (target->stage() == this) {
        for (DisplayObject* o = target.get(); o; o = o->parent()) chain.push_back(o->shared_from_this());
    } else {
        // The target left the stage during the touch: the rest of it still reaches the ancestors it had.
        chain = touchChain_;
        chain.push_back(self);
    }
    if (phase == TouchPhase::Ended) {
        touchTarget_.reset();
        touchChain_.clear();
    }
    e.target = target;
    for (auto& o : chain) {
        o->dispatchTouch(e);
        if (e.stopped) break;
    }
}

Rectangle Stage::boundsIn(const Matrix& toTarget) const { return boundsOfBox(toTarget, stageWidth, stageHeight); }

DisplayObjectPtr Stage::hitTest(Point local) {
    if (auto hit = Sprite::hitTest(local)) return hit;
    return shared_from_this();
}

} // namespace platform
