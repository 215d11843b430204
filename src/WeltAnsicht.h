#pragma once
// World and stage coordinates of the world layer. The layer stands at the
// stage centre C with pivot p and one scale s: a world point w shows at the
// stage point (w - p) * s + C, and a stage point q lies over (q - C) / s + p.
#include "Kreis.h"
#include "platform/Geometry.h"
#include "platform/Sprite.h"

namespace welt {

inline platform::Point zurBuehne(const platform::Sprite& layer, platform::Point w) {
    return {(w.x - layer.pivotX) * layer.scaleX + layer.x, (w.y - layer.pivotY) * layer.scaleY + layer.y};
}

inline platform::Point zurWelt(const platform::Sprite& layer, platform::Point q) {
    const double sx = layer.scaleX != 0 ? layer.scaleX : 1;
    const double sy = layer.scaleY != 0 ? layer.scaleY : 1;
    return {(q.x - layer.x) / sx + layer.pivotX, (q.y - layer.y) / sy + layer.pivotY};
}

// The view: the world points under the stage's top-left and bottom-right corners.
struct Ansicht {
    double links, oben, rechts, unten;
    // True when the box [l, r] x [o, u] lies wholly outside the view.
    bool ausserhalb(double l, double o, double r, double u) const {
        return r < links || l > rechts || u < oben || o > unten;
    }
};

inline Ansicht ansicht(const platform::Sprite& layer, double stageWidth, double stageHeight) {
    const platform::Point a = zurWelt(layer, {0, 0});
    const platform::Point b = zurWelt(layer, {stageWidth, stageHeight});
    return {a.x, a.y, b.x, b.y};
}

// A navigation circle whose section hand-over has ended: its dressings are
// gone and body and rim are hidden, while the circle itself stays in the
// world until the next section is built. It must neither come back into view
// nor take part in contact.
inline bool ausgemustert(const Kreis& k) {
    return k.kreis && !k.kreis->visible && !k.textLabel && !k.icon && k.outline && !k.outline->visible;
}

}  // namespace welt
