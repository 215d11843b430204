#pragma once
#include "platform/DisplayObject.h"

namespace platform {

// A container. Child order: index 0 is drawn first (bottom).
class Sprite : public DisplayObject {
public:
    static std::shared_ptr<Sprite> create() { return std::make_shared<Sprite>(); }

    // Adds (or moves) a child on top. "Added to stage" fires synchronously inside.
    DisplayObjectPtr addChild(DisplayObjectPtr child);
    // Inserts at index (clamped to [0, numChildren]).
    DisplayObjectPtr addChildAt(DisplayObjectPtr child, int index);
    // Removes a child of this sprite (no-op for a non-child); dispose disposes it too.
    void removeChild(const DisplayObjectPtr& child, bool dispose = false);
    void removeChild(DisplayObject* child, bool dispose = false);
    DisplayObjectPtr removeChildAt(int index, bool dispose = false);
    void removeChildren(bool dispose = false);
    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObjectPtr getChildAt(int index) const;   // nullptr outside range
    int getChildIndex(const DisplayObject* child) const;  // -1 if not a child
    void setChildIndex(const DisplayObjectPtr& child, int index);
    void bringToFront(const DisplayObjectPtr& child) { addChild(child); }
    bool contains(const DisplayObject* obj) const;  // self or descendant
    const std::vector<DisplayObjectPtr>& children() const { return children_; }

    // Caches the subtree as one draw list; output identical to the live tree.
    // Changes to children are not seen until unflatten()/flatten() again.
    void flatten();
    void unflatten();
    bool isFlattened() const { return flattened_; }

    Rectangle boundsIn(const Matrix& toTarget) const override;
    DisplayObjectPtr hitTest(Point local) override;
    void render(RenderContext& ctx, const Matrix& global, double alpha) const override;
    void dispose() override;

private:
    std::vector<DisplayObjectPtr> children_;
    bool flattened_ = false;
    mutable std::shared_ptr<struct FlatCache> flatCache_;
};

using SpritePtr = std::shared_ptr<Sprite>;

} // namespace platform
