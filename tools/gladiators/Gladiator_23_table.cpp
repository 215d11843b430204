// Gladiator 23: three large circles that turn clockwise about the centre and a
// cluster of 37 small ones that turns counter-clockwise, each group once per
// cycle. Keyframe k is the start keyframe 2 turned by (k - 2) x 360 / 23
// degrees; offsets that a turn carries beyond the formation's bounds are
// pulled back onto them.
#include <string>

#include "Formation.h"

using namespace formation;

namespace {

const Keyframe start = {
    {-270, -246, 0.3}, {-207, 383, 0.3}, {334, 65, 0.3}, {-134, 158, 0.13}, {10, -30, 0.13}, {183, 150, 0.05},
    {-66, 126, 0.06}, {-10, 71, 0.09}, {78, 89, 0.1}, {7, 169, 0.11}, {-205, 60, 0.09}, {-25, -220, 0.09},
    {185, -50, 0.09}, {71, -224, 0.09}, {120, 6, 0.09}, {-106, -36, 0.09}, {163, -165, 0.09}, {82, 178, 0.05},
    {68, 231, 0.06}, {166, 200, 0.05}, {125, 150, 0.06}, {119, 224, 0.05}, {15, 255, 0.06}, {-214, 140, 0.05},
    {223, 21, 0.06}, {247, 102, 0.05}, {-149, -113, 0.06}, {-100, 76, 0.05}, {-137, 46, 0.06}, {-170, 0, 0.05},
    {-76, 29, 0.06}, {175, 77, 0.1}, {101, -91, 0.1}, {-222, -62, 0.1}, {-63, -125, 0.1}, {28, -152, 0.1},
    {-90, 283, 0.13}, {320, 14, 0.13}, {-149, -215, 0.13}, {259, -98, 0.09},
};

}  // namespace

Tabelle gladiator_23_table() {
    Tabelle t;
    for (int k = 0; k < 23; ++k) {
        const double grad = (k - 2) * 360.0 / 23;
        Keyframe f;
        for (size_t i = 0; i < start.size(); ++i) f.push_back(gedreht(start[i], i < 3 ? grad : -grad));
        t.neu(geklemmt(gerundet(f), -437, 429, -434, 434),
              k == 2 ? "keyframe 2 (the start)" : "keyframe " + std::to_string(k) + ": keyframe 2 turned");
    }
    return t;
}
