#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace platform {

class Sprite;
class Stage;
class RenderContext;
struct TouchEvent;

// Rotation in radians, always kept within [-pi, pi]: assigning an angle outside
// that range stores the same direction wrapped by whole turns.
class Angle {
public:
    Angle(double v = 0) : value_(wrapAngle(v)) {}
    Angle& operator=(double v) { value_ = wrapAngle(v); return *this; }
    operator double() const { return value_; }
    Angle& operator+=(double v) { return *this = value_ + v; }
    Angle& operator-=(double v) { return *this = value_ - v; }
private:
    double value_;
};

// Properties a tween can animate on any display object.
enum class Prop { X, Y, ScaleX, ScaleY, Rotation, Alpha, PivotX, PivotY };

// Base of the display tree. Owned by shared_ptr; the parent holds its children
// strongly, a child knows its parent by a plain pointer that removal clears.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
    // Declared ahead of the public values so that what a frame reads of an object
    // (its values, its render cache, then a subclass's own) lies in one run of memory.
    friend class Sprite;
    friend class RenderContext;
    Sprite* parent_ = nullptr;
    bool disposed_ = false;
    bool onStage_ = false;
    int nextListenerId_ = 1;
    std::vector<std::pair<int, std::function<void(TouchEvent&)>>> touchListeners_;
    mutable Matrix renderGlobal_;  // the global matrix of the last frame (see RenderCache)

public:
    DisplayObject();
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    std::string name;
    // Colour filter; drawn for the stage's root (the whole display), ignored deeper.
    std::shared_ptr<struct ColorMatrixFilter> filter;

    double x = 0, y = 0;
    double pivotX = 0, pivotY = 0;
    double scaleX = 1, scaleY = 1;
    Angle rotation = 0;
    double alpha = 1;
    bool visible = true;
    bool touchable = true;

private:
    // How the render walk treats the object: 0 not known yet, 1 a plain Image
    // (drawn inline), 2 anything else (through the render virtual).
    mutable uint8_t renderKind_ = 0;
    // What the render walk last computed for this object (see RenderContext):
    // the eight values its global matrix (renderGlobal_) was made
    // from (alpha too, so one comparison tells an unchanged object), the version
    // of the parent's global matrix it was made under, and its own version, new
    // whenever its global matrix is recomputed. The matrix is kept while the values
    // and the parent's version are the same; versions are unique over all contexts
    // and views, so a matrix is never reused under another parent or view, nor
    // after frames in which the object was not drawn. cos and sin are those of
    // rotation; linearVersion is renewed only when the matrix's a, b, c, d change
    // (not for a mere move).
    struct RenderCache {
        double x, y, pivotX, pivotY, scaleX, scaleY, rotation, alpha;
        uint64_t parentVersion;
        uint64_t version;
        uint64_t linearVersion;
        double cos, sin;
    };
    mutable RenderCache renderCache_{};

public:
    // Tree
    Sprite* parent() const { return parent_; }
    Stage* stage() const;             // the stage this object is on, or nullptr
    DisplayObject* root();            // topmost ancestor (self if none)
    // Removes this object from its parent (no-op without parent); dispose also disposes it.
    void removeFromParent(bool dispose = false);
    // Releases resources (textures, children) and cancels what the animation clock
    // holds for this object as tween target. Safe to call twice.
    virtual void dispose();
    bool disposed() const { return disposed_; }

    // Geometry
    Matrix transformationMatrix() const;                         // local -> parent
    Matrix transformationMatrixTo(const DisplayObject* targetSpace) const; // local -> target (nullptr = global/stage)
    // Bounds in targetSpace (nullptr = stage/global, this = local); includes hidden children, follows rotation.
    // (Subclasses override boundsIn, which getBounds and every container use.)
    virtual Rectangle getBounds(const DisplayObject* targetSpace) const;
    // Axis-aligned box of this object's parts mapped by toTarget (local -> target).
    // Default: the point toTarget(0, 0) with no size.
    virtual Rectangle boundsIn(const Matrix& toTarget) const;
    Rectangle bounds() const;                          // getBounds(parent)
    double width() const { return bounds().width; }   // in the parent's space
    double height() const { return bounds().height; }
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;
    void setScale(double s) { scaleX = scaleY = s; }
    void alignPivotCenter();           // pivot to the centre of the local bounds

    // Hit test at a local point; returns the topmost visible, touchable object hit (or nullptr).
    // Objects with zero scale have no area. Default: the local bounds box, edges included.
    virtual std::shared_ptr<DisplayObject> hitTest(Point local);

    // Touch: handlers get every touch whose target is this object or one of its
    // descendants (bubbling target -> root). Returns an id for removeTouchListener.
    int addTouchListener(std::function<void(TouchEvent&)> handler);
    void removeTouchListener(int id);
    void removeTouchListeners();
    bool hasTouchListeners() const { return !touchListeners_.empty(); }
    void dispatchTouch(TouchEvent& e);   // calls own handlers (used by Stage while bubbling)

    // Rendering (called by the renderer with this object's global matrix and alpha).
    virtual void render(RenderContext& ctx, const Matrix& global, double alpha) const;
    double getProp(Prop p) const;
    void setProp(Prop p, double v);

protected:
    // Called synchronously when this object (or an ancestor) is added to the stage.
    virtual void onAddedToStage() {}
    virtual void onRemovedFromStage() {}

private:
    void setParent(Sprite* p);
    void notifyAddedToStage();
    void notifyRemovedFromStage();
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

} // namespace platform
