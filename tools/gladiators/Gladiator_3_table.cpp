// Gladiator 3: three open rings of nine on the same nine bearings (nine spokes
// that grow outwards), the gap up and to the right in keyframe 0. Keyframe k
// (1 to 8) is keyframe 0 turned 36 degrees x k counter-clockwise about a point
// 4 px below the centre; keyframe 9 repeats keyframe 8, so the step back to 0
// turns 72 degrees.
#include <string>

#include "Formation.h"

using namespace formation;

Tabelle gladiator_3_table() {
    const std::vector<double> peilungen = {-176, -145, -108, -12, 18, 48, 82, 115, 150};
    const double px = 0, py = 4;  // the pivot
    const Keyframe k0 = verbunden({
        ring(311, peilungen, 0.18, px, py),  // outer ring, circles 0 to 8
        ring(193, peilungen, 0.07, px, py),  // middle ring, circles 9 to 17
        ring(146, peilungen, 0.05, px, py),  // inner ring, circles 18 to 26
    });
    Tabelle t;
    t.neu(k0, "keyframe 0 (the start)");
    for (int k = 1; k <= 8; ++k)
        t.neu(gedreht(k0, -36.0 * k, px, py),
              "keyframe " + std::to_string(k) + ": keyframe 0 turned " + std::to_string(36 * k) +
                  " degrees counter-clockwise");
    t.neu(gedreht(k0, -36.0 * 8, px, py), "keyframe 9: keyframe 8 again (a pause)");
    return t;
}
