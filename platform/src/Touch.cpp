/*
 * Converts a touch's global point into an object's local coordinates; null keeps it global.
 */
#include "platform/Touch.h"

#include "platform/DisplayObject.h"

namespace platform {

Point TouchEvent::getLocation(const DisplayObject* space) const {
    if (!space) return {globalX, globalY};
    return space->globalToLocal({globalX, globalY});
}

} // namespace platform
