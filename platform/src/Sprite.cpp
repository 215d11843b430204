/*
 * Implements a display container: an ordered child list whose entries point back to their parent.
 * Additions and removals go through addChildAt and removeChildAt, which keep the list, the parent
 * pointer and the stage notices in step. Bounds and hit tests carry coordinates through each
 * child's own matrix and recurse down the tree. Drawing either hands the live children to the
 * context or replays a recording, which flatten, unflatten and dispose discard.
 */
#include "platform/Sprite.h"

#include <algorithm>
#include <limits>

#include "platform/Log.h"
#include "platform/RenderContext.h"
#include "platform/Stage.h"

namespace platform {

DisplayObjectPtr Sprite::addChild(DisplayObjectPtr child) { return addChildAt(std::move(child), numChildren()); }

DisplayObjectPtr Sprite::addChildAt(DisplayObjectPtr child, int index) {
    if (!child || child.get() == this) return child;
    if (auto* s = dynamic_cast<Sprite*>(child.get()); s && s->contains(this)) {
        logError("Sprite::addChild: a container cannot be added to its own descendant");
        return child;
    }
    if (child->parent_ == this) {
        // Moving within this sprite: index counts the other children.
        setChildIndex(child, std::clamp(index, 0, numChildren() - 1));
        return child;
    }
    // Leaving the old parent comes first, so the child is in one list at a time; the by-value
    // argument keeps it alive in between.
    if (child->parent_) child->parent_->removeChild(child);
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->setParent(this);
    if (stage()) child->notifyAddedToStage();
    return child;
}

void Sprite::removeChild(const DisplayObjectPtr& child, bool dispose) { removeChild(child.get(), dispose); }

void Sprite::removeChild(DisplayObject* child, bool dispose) {
    int i = getChildIndex(child);
    if (i >= 0) removeChildAt(i, dispose);
}

DisplayObjectPtr Sprite::removeChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren()) return nullptr;
    // This copy keeps the child alive once the list lets go; its parent is cleared before the
    // removal notice goes out.
    DisplayObjectPtr child = children_[index];
    children_.erase(children_.begin() + index);
    child->setParent(nullptr);
    child->notifyRemovedFromStage();
    if (dispose) child->dispose();
    return child;
}

void Sprite::removeChildren(bool dispose) {
    while (!children_.empty()) removeChildAt(0, dispose);
}

DisplayObjectPtr Sprite::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[index];
}

int Sprite::getChildIndex(const DisplayObject* child) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == child) return i;
    return -1;
}

void Sprite::setChildIndex(const DisplayObjectPtr& child, int index) {
    int old = getChildIndex(child.get());
    if (old < 0) return;
    index = std::clamp(index, 0, numChildren() - 1);
    if (index == old) return;
    DisplayObjectPtr keep = children_[old];
    // The index is the final position: moving A to 2 in [A, B, C] leaves [B, C], then gives [B, C,
    // A].
    children_.erase(children_.begin() + old);
    children_.insert(children_.begin() + index, keep);
}

bool Sprite::contains(const DisplayObject* obj) const {
    for (const DisplayObject* o = obj; o; o = o->parent())
        if (o == this) return true;
    return false;
}

void Sprite::flatten() {
    flattened_ = true;
    flatCache_.reset();  // recorded at the next draw
}

void Sprite::unflatten() {
    flattened_ = false;
    flatCache_.reset();
}

Rectangle Sprite::boundsIn(const Matrix& toTarget) const {
    if (children_.empty()) return DisplayObject::boundsIn(toTarget);
    // The box starts inside out, so the first child's box replaces all four limits.
    double minX = std::numeric_limits<double>::infinity(), minY = minX;
    double maxX = -minX, maxY = -minX;
    // Hidden children count: the box is the shape's extent, not what is drawn.
    for (const auto& c : children_) {
        Rectangle r = c->boundsIn(c->transformationMatrix().concat(toTarget));
        minX = std::min(minX, r.x);
        minY = std::min(minY, r.y);
        maxX = std::max(maxX, r.right());
        maxY = std::max(maxY, r.bottom());
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

DisplayObjectPtr Sprite::hitTest(Point local) {
    if (!visible || !touchable) return nullptr;
    auto keep = children_;  // a child's hit test never mutates, but stay safe
    // Higher indexes are tried first and the first hit wins; this method never returns the sprite
    // itself, so a point that misses the children gives null.
    for (int i = static_cast<int>(keep.size()) - 1; i >= 0; --i) {
        const auto& c = keep[i];
        if (!c->visible || !c->touchable) continue;
        Matrix m = c->transformationMatrix();
        if (m.a * m.d - m.b * m.c == 0) continue;  // zero scale: no area
        Point p = m.inverted().transform(local.x, local.y);
        if (auto hit = c->hitTest(p)) return hit;
    }
    return nullptr;
}

void Sprite::render(RenderContext& ctx, const Matrix& global, double alpha) const {
    if (flattened_) {
        // Matrix and alpha go to replay, not to record, so moving or fading the sprite reuses the
        // recording. Adding or removing children does not clear it; another flatten does.
        if (!flatCache_) {
            flatCache_ = std::make_shared<FlatCache>();
            ctx.record(*this, *flatCache_);
        }
        ctx.replay(*flatCache_, global, alpha);
        return;
    }
    ctx.renderChildren(*this, global, alpha);
}

void Sprite::dispose() {
    if (disposed()) return;
    // Children are disposed along with the sprite, even those still referenced elsewhere.
    removeChildren(true);
    flatCache_.reset();
    DisplayObject::dispose();
}

} // namespace platform
