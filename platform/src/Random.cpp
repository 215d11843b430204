#include "platform/Random.h"

namespace platform {

double SeededRandom::next() {
    // 53 random bits -> [0, 1); the same sequence on every platform.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

} // namespace platform
