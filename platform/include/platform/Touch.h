#pragma once
#include <memory>

#include "platform/Geometry.h"

namespace platform {

class DisplayObject;

enum class TouchPhase { Began, Moved, Ended };

// One touch (mouse or finger); only one at a time. The target is fixed when the
// touch begins and keeps every phase of that touch; the event bubbles from the
// target up to the root.
struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    double globalX = 0, globalY = 0;       // stage pixels
    double timestampMs = 0;                // runtime clock
    std::shared_ptr<DisplayObject> target;  // hit at Began
    DisplayObject* currentTarget = nullptr; // the object whose handler runs
    bool stopped = false;                  // a handler may stop bubbling
    Point getLocation(const DisplayObject* space) const;
};

} // namespace platform
