/*
 * Base of the objects in the display tree: it computes matrices and bounds between coordinate
 * spaces, answers hit tests, dispatches touches and passes stage notices down the tree. A matrix
 * is built from position, scale, rotation and pivot and then chained upward through the parents,
 * and bounds and point conversions rest on it. The base shape is a single point without size,
 * which hitTest does not hit. Touch dispatch and stage notices work on copied lists and hold a
 * reference to the object, since a handler can change the tree.
 */
#include "platform/DisplayObject.h"

#include <algorithm>
#include <cmath>

#include "platform/App.h"
#include "platform/RenderContext.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"
#include "platform/Touch.h"

namespace platform {

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

// Walks to the topmost ancestor and returns it if it is a Stage; a tree not attached to one gives
// null.
Stage* DisplayObject::stage() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(o));
}

DisplayObject* DisplayObject::root() {
    DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

void DisplayObject::removeFromParent(bool dispose) {
    if (parent_) {
        parent_->removeChild(this, dispose);
    } else if (dispose) {
        this->dispose();
    }
}

void DisplayObject::dispose() {
    // Repeated calls do nothing. The object stays linked to its parent; removeFromParent can
    // detach and dispose together.
    if (disposed_) return;
    disposed_ = true;
    touchListeners_.clear();
    if (App::hasCurrent()) App::current().juggler.removeTweens(this);
}

Matrix DisplayObject::transformationMatrix() const {
    double r = rotation;
    double cs = 1, sn = 0;
    if (r != 0) {
        cs = std::cos(r);
        sn = std::sin(r);
    }
    Matrix m;
    m.a = scaleX * cs;
    m.b = scaleX * sn;
    m.c = -scaleY * sn;
    m.d = scaleY * cs;
    // Places the pivot at (x, y): with x 100, pivotX 10, scaleX 2 and no rotation, tx is 80, and
    // the pivot maps to 10 * 2 + 80 = 100.
    m.tx = x - pivotX * m.a - pivotY * m.c;
    m.ty = y - pivotX * m.b - pivotY * m.d;
    return m;
}

namespace {
// Applies the object's own matrix first, then its parent's and so on outward, and the order
// matters. The topmost object's matrix is included.
Matrix toRoot(const DisplayObject* o) {
    Matrix m = o->transformationMatrix();
    for (const DisplayObject* p = o->parent(); p; p = p->parent()) m = m.concat(p->transformationMatrix());
    return m;
}
} // namespace

// Maps this object's coordinates into targetSpace by going up to the root and back down through
// the inverse of the target's matrix. A null target means the space outside the root; the object
// itself and its direct parent take shortcuts. Both objects must share a root for the result to
// mean anything.
Matrix DisplayObject::transformationMatrixTo(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return Matrix{};
    if (targetSpace && targetSpace == parent_) return transformationMatrix();
    Matrix m = toRoot(this);
    if (!targetSpace) return m;
    return m.concat(toRoot(targetSpace).inverted());
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    return boundsIn(transformationMatrixTo(targetSpace));
}

Rectangle DisplayObject::boundsIn(const Matrix& toTarget) const {
    Point p = toTarget.transform(0, 0);
    return {p.x, p.y, 0, 0};
}

Rectangle DisplayObject::bounds() const { return getBounds(parent_); }

Point DisplayObject::localToGlobal(Point local) const {
    return transformationMatrixTo(nullptr).transform(local.x, local.y);
}

Point DisplayObject::globalToLocal(Point global) const {
    return transformationMatrixTo(nullptr).inverted().transform(global.x, global.y);
}

void DisplayObject::alignPivotCenter() {
    // Measured in the object's own coordinates, so its present position, scale and pivot do not
    // enter into it.
    Rectangle b = getBounds(this);
    pivotX = b.x + b.width / 2;
    pivotY = b.y + b.height / 2;
}

std::shared_ptr<DisplayObject> DisplayObject::hitTest(Point local) {
    // A zero scale squashes the object to nothing and leaves its matrix without an inverse, so it
    // cannot be hit.
    if (!visible || !touchable || scaleX == 0 || scaleY == 0) return nullptr;
    Rectangle b = getBounds(this);
    if (b.width <= 0 || b.height <= 0) return nullptr;
    if (b.contains(local.x, local.y)) return shared_from_this();
    return nullptr;
}

int DisplayObject::addTouchListener(std::function<void(TouchEvent&)> handler) {
    int id = nextListenerId_++;
    touchListeners_.emplace_back(id, std::move(handler));
    return id;
}

void DisplayObject::removeTouchListener(int id) {
    std::erase_if(touchListeners_, [id](const auto& l) { return l.first == id; });
}

void DisplayObject::removeTouchListeners() { touchListeners_.clear(); }

void DisplayObject::dispatchTouch(TouchEvent& e) {
    if (touchListeners_.empty()) return;
    // A handler may add or remove listeners (or tear this object down): run a copy,
    // skipping listeners removed meanwhile.
    auto self = weak_from_this().lock();
    auto listeners = touchListeners_;
    for (auto& [id, fn] : listeners) {
        // Looks the id up in the live list, so after dispose or removeTouchListeners in one
        // handler the remaining ones are skipped.
        bool still = std::any_of(touchListeners_.begin(), touchListeners_.end(),
                                 [id = id](const auto& l) { return l.first == id; });
        if (!still) continue;
        e.currentTarget = this;
        fn(e);
    }
}

void DisplayObject::render(RenderContext&, const Matrix&, double) const {}

double DisplayObject::getProp(Prop p) const {
    switch (p) {
    case Prop::X: return x;
    case Prop::Y: return y;
    case Prop::ScaleX: return scaleX;
    case Prop::ScaleY: return scaleY;
    case Prop::Rotation: return rotation;
    case Prop::Alpha: return alpha;
    case Prop::PivotX: return pivotX;
    case Prop::PivotY: return pivotY;
    }
    return 0;
}

void DisplayObject::setProp(Prop p, double v) {
    switch (p) {
    case Prop::X: x = v; break;
    case Prop::Y: y = v; break;
    case Prop::ScaleX: scaleX = v; break;
    case Prop::ScaleY: scaleY = v; break;
    case Prop::Rotation: rotation = v; break;
    case Prop::Alpha: alpha = v; break;
    case Prop::PivotX: pivotX = v; break;
    case Prop::PivotY: pivotY = v; break;
    }
}

void DisplayObject::setParent(Sprite* p) { parent_ = p; }

// The flag is set before the callback, so a nested notice ends at once. Children are told after
// their parent, and one that left or lost its stage meanwhile is passed over.
void DisplayObject::notifyAddedToStage() {
    if (onStage_) return;
    onStage_ = true;
    auto keep = weak_from_this().lock();
    onAddedToStage();
    if (auto* s = dynamic_cast<Sprite*>(this)) {
        auto kids = s->children();
        for (auto& k : kids)
            if (k->parent_ == s && stage()) k->notifyAddedToStage();
    }
}

// Runs in the same order as the added notice, but without asking for a stage, since the tree may
// already be cut off from it.
void DisplayObject::notifyRemovedFromStage() {
    if (!onStage_) return;
    onStage_ = false;
    auto keep = weak_from_this().lock();
    onRemovedFromStage();
    if (auto* s = dynamic_cast<Sprite*>(this)) {
        auto kids = s->children();
        for (auto& k : kids)
            if (k->parent_ == s) k->notifyRemovedFromStage();
    }
}

} // namespace platform
