// Gladiator 17: five rings about the centre. Keyframe k of a ring is its
// keyframe 0 turned by k x 360/33 degrees in the ring's sense about the
// ring's pivot: rings 1, 2 and 4 clockwise, rings 3 and 5 counter-clockwise,
// so that thirty-three keyframes make one turn without a pause. The offsets
// keep inside -632 to 634 (x) and -633 to 634 (y).
#include <string>

#include "Formation.h"

using namespace formation;

namespace {

const Keyframe keyframe0 = {
    {343, -361, 0.13}, {349, 349, 0.13}, {-347, 347, 0.13}, {-351, -351, 0.13}, {6, -268, 0.13},
     {261, -27, 0.13}, {5, 258, 0.13}, {-147, -352, 0.1}, {-56, -375, 0.1}, {43, -377, 0.1},
     {140, -354, 0.1}, {225, -305, 0.1}, {297, -236, 0.1}, {349, -152, 0.1}, {375, -56, 0.1},
     {377, 43, 0.1}, {354, 140, 0.1}, {305, 225, 0.1}, {236, 297, 0.1}, {152, 349, 0.1}, {56, 375, 0.1},
     {-43, 377, 0.1}, {-140, 354, 0.1}, {-225, 305, 0.1}, {-297, 236, 0.1}, {-349, 152, 0.1},
     {-354, -140, 0.1}, {-305, -225, 0.1}, {-236, -297, 0.1}, {-87, -124, 0.1}, {3, -151, 0.1},
     {95, -117, 0.1}, {147, -34, 0.1}, {137, 64, 0.1}, {69, 135, 0.1}, {-29, 148, 0.1}, {-114, 99, 0.1},
     {-617, -104, 0.13}, {-587, -225, 0.13}, {-526, -341, 0.13}, {-442, -442, 0.13}, {-344, -530, 0.13},
     {-226, -588, 0.13}, {-98, -620, 0.13}, {33, -625, 0.13}, {162, -603, 0.13}, {286, -562, 0.13},
     {396, -489, 0.13}, {487, -395, 0.13}, {557, -284, 0.13}, {610, -164, 0.13}, {629, -33, 0.13},
     {620, 98, 0.13}, {584, 224, 0.13}, {523, 340, 0.13}, {446, 446, 0.13}, {343, 528, 0.13},
     {225, 585, 0.13}, {98, 617, 0.13}, {-33, 631, 0.13}, {-163, 609, 0.13}, {-285, 560, 0.13},
     {-394, 486, 0.13}, {-485, 393, 0.13}, {-562, 286, 0.13}, {-608, 163, 0.13}
};

struct Ring {
    size_t von, bis;
    double sinn;  // +1 clockwise
    double pivotX, pivotY;
};
// from the inside out
const Ring ringe[] = {{29, 36, +1, 17, -1}, {4, 6, +1, -3, 0}, {7, 28, -1, 13, 0}, {0, 3, +1, -3, 0}, {37, 65, -1, 2, 0}};

constexpr int keyframes = 33;
constexpr double schritt = 360.0 / keyframes;

}  // namespace

Tabelle gladiator_17_table() {
    Tabelle t;
    for (int k = 0; k < keyframes; ++k) {
        Keyframe kf = keyframe0;
        for (const Ring& r : ringe)
            for (size_t i = r.von; i <= r.bis; ++i) kf[i] = gedreht(keyframe0[i], r.sinn * k * schritt, r.pivotX, r.pivotY);
        t.neu(gerundet(geklemmt(kf, -632, 634, -633, 634)), "keyframe " + std::to_string(k) + (k == 0 ? " (the start)" : ""));
    }
    return t;
}
