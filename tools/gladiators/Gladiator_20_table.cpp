// Gladiator 20: a 0.28 circle at (-10, 0) and two rings that swap places at
// every keyframe step. Even keyframes have the 0.11 ring inside and the 0.15
// ring outside, both bulging the same way; odd keyframes have them the other
// way round, both close to circles. From one keyframe to the keyframe two later
// the 0.11 ring turns 2 x 360 / 23 degrees counter-clockwise and the 0.15 ring
// as far clockwise, so the spans over the wrap (22 to 0, 23 to 1) turn half
// as far and each ring makes one turn per cycle. Offsets that a turn carries
// beyond the formation's bounds are pulled back onto them.
#include <string>

#include "Formation.h"

using namespace formation;

namespace {

// Keyframe 0: circles 0-13 (0.11) inside, 7, 8 and 13 bulging out; circles
// 14-31 (0.15) outside, 24 to 28 bulging out towards the cell below.
const Keyframe gerade = {
    {-125, -177, 0.11}, {-160, 144, 0.11}, {-187, 60, 0.11}, {-187, -21, 0.11}, {-179, -106, 0.11}, {-41, -209, 0.11},
    {43, -184, 0.11}, {-24, 331, 0.11}, {55, 259, 0.11}, {125, -164, 0.11}, {166, -90, 0.11}, {197, -14, 0.11},
    {203, 74, 0.11}, {-135, 254, 0.11}, {-357, 109, 0.15}, {-356, -28, 0.15}, {-304, -147, 0.15}, {-258, -279, 0.15},
    {-125, -320, 0.15}, {1, -349, 0.15}, {138, -351, 0.15}, {227, -244, 0.15}, {328, -158, 0.15}, {367, -27, 0.15},
    {74, 421, 0.15}, {-168, 461, 0.15}, {-280, 372, 0.15}, {-30, 488, 0.15}, {-337, 254, 0.15}, {325, 100, 0.15},
    {276, 220, 0.15}, {188, 325, 0.15}, {-10, 0, 0.28},
};
// Keyframe 1: the 0.11 ring outside, the 0.15 ring inside.
const Keyframe ungerade = {
    {-193, -251, 0.11}, {-76, -361, 0.11}, {85, -347, 0.11}, {207, -250, 0.11}, {290, -134, 0.11}, {349, 6, 0.11},
    {331, 166, 0.11}, {215, 279, 0.11}, {66, 314, 0.11}, {-77, 313, 0.11}, {-226, 273, 0.11}, {-336, 155, 0.11},
    {-346, -6, 0.11}, {-284, -143, 0.11}, {-126, -145, 0.15}, {-70, -182, 0.15}, {-3, -180, 0.15}, {72, -208, 0.15},
    {132, -163, 0.15}, {151, -91, 0.15}, {205, -40, 0.15}, {218, 35, 0.15}, {158, 88, 0.15}, {127, 146, 0.15},
    {81, 211, 0.15}, {3, 192, 0.15}, {-59, 172, 0.15}, {-140, 173, 0.15}, {-177, 106, 0.15}, {-173, 34, 0.15},
    {-209, -33, 0.15}, {-191, -106, 0.15}, {-10, 0, 0.28},
};

}  // namespace

Tabelle gladiator_20_table() {
    Tabelle t;
    for (int k = 0; k < 24; ++k) {
        const Keyframe& form = k % 2 == 0 ? gerade : ungerade;
        const double grad = (k - k % 2) * 360.0 / 23;
        Keyframe f;
        for (size_t i = 0; i < form.size(); ++i) {
            if (i < 14) f.push_back(gedreht(form[i], -grad));       // the 0.11 ring, counter-clockwise
            else if (i < 32) f.push_back(gedreht(form[i], grad));   // the 0.15 ring, clockwise
            else f.push_back(form[i]);                              // the core stands still
        }
        const std::string innen = k % 2 == 0 ? "0.11 ring inside" : "0.15 ring inside";
        t.neu(geklemmt(gerundet(f), -483, 479, -479, 488), "keyframe " + std::to_string(k) + ": " + innen);
    }
    return t;
}
