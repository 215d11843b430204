// Gladiator 18: a 0.35 core at the centre, a triangle of three 0.23 circles
// (each hiding a 0.13 companion) overlapping its edge, and three curled arms
// of ten sweeping round it in strokes; the whole turns counter-clockwise once
// per cycle of 24 keyframes.
//
// The triangle and its companions are keyframe 0's turned counter-clockwise
// by k x 360/23 degrees in keyframe k, so that keyframe 23 stands where
// keyframe 0 does; in keyframes 5, 11, 17 and 23 circle 2 lies 10 px further
// in and circle 3 25 degrees further along the turn.
//
// The arms repeat a stroke of six keyframes. Arm 0 takes the stroke's six
// shapes (each given here turned back to keyframe 0's orientation) and
// advances by 19.5, 19, 29, 4.3, 5.7 and 16.5 degrees, 93.9 a stroke, with
// only the step from 23 back to 0 left at about 1 degree; arms 1 and 2 are
// arm 0 turned 129.5 degrees counter-clockwise and 131 degrees clockwise.
//
// The arms reach out to 632 px, farther than the box of offsets leaves room
// for across an axis (-594 to 612 in x, -602 to 609 in y): three arms of
// that reach cannot all keep off both axes, and the stroke keeps its reach.
#include <cmath>
#include <string>
#include <vector>

#include "Formation.h"

using namespace formation;

namespace {

const Keyframe kern = {{0, 0, 0.35}};
// circles 1 to 3, then their companions 34 to 36, in keyframe 0
const Keyframe dreieck0 = {{115, -54, 0.23}, {-122, -68, 0.23}, {-68, 109, 0.23}};
const Keyframe begleiter0 = {{113, -57, 0.13}, {-98, -54, 0.13}, {-38, 108, 0.13}};

// arm 0 (circles 4 to 13) in the six keyframes of a stroke
const Keyframe stoss[6] = {
    {{477.0, 264.0, 0.07}, {448.0, 172.0, 0.13}, {391.0, 62.0, 0.13}, {311.0, -22.0, 0.13}, {219.0, -69.0, 0.13}, {370.0, 289.0, 0.07}, {507.0, 117.0, 0.07}, {388.0, 189.0, 0.07}, {455.0, -16.0, 0.07}, {529.0, 0.0, 0.07}},
    {{501.8, 278.5, 0.07}, {469.8, 180.2, 0.13}, {405.9, 64.2, 0.13}, {318.6, -21.9, 0.13}, {218.6, -69.0, 0.13}, {388.1, 302.9, 0.07}, {532.6, 122.8, 0.07}, {405.3, 197.6, 0.07}, {475.7, -16.1, 0.07}, {557.0, -0.1, 0.07}},
    {{484.0, 268.7, 0.07}, {454.8, 175.2, 0.13}, {395.8, 63.1, 0.13}, {313.5, -21.5, 0.13}, {219.2, -68.4, 0.13}, {375.8, 293.8, 0.07}, {514.6, 119.3, 0.07}, {392.7, 192.2, 0.07}, {460.8, -15.5, 0.07}, {537.4, 0.7, 0.07}},
    {{533.1, 296.6, 0.07}, {496.1, 191.7, 0.13}, {425.2, 67.4, 0.13}, {328.4, -22.4, 0.13}, {219.2, -69.2, 0.13}, {408.9, 320.9, 0.07}, {565.0, 130.7, 0.07}, {425.0, 208.2, 0.07}, {500.7, -16.9, 0.07}, {590.4, 1.2, 0.07}},
    {{514.3, 286.7, 0.07}, {479.9, 185.4, 0.13}, {414.3, 65.9, 0.13}, {322.3, -21.8, 0.13}, {219.4, -69.0, 0.13}, {395.9, 310.9, 0.07}, {545.9, 126.8, 0.07}, {412.8, 202.2, 0.07}, {486.4, -15.7, 0.07}, {570.8, 0.8, 0.07}},
    {{552.7, 307.7, 0.07}, {512.0, 197.9, 0.13}, {436.5, 70.2, 0.13}, {334.0, -22.8, 0.13}, {219.2, -69.1, 0.13}, {421.5, 330.6, 0.07}, {584.2, 135.8, 0.07}, {437.8, 214.3, 0.07}, {516.5, -17.2, 0.07}, {611.6, 0.6, 0.07}},
};
constexpr double vorschub[6] = {0, 19.5, 38.5, 67.5, 71.8, 77.5};  // from the stroke's first keyframe
constexpr double jeStoss = 93.9;
constexpr double armVersatz[3] = {0, -129.5, 131};  // clockwise from arm 0
constexpr int keyframes = 24;
constexpr double schritt = 360.0 / 23;

}  // namespace

Tabelle gladiator_18_table() {
    Tabelle t;
    for (int k = 0; k < keyframes; ++k) {
        Keyframe dreieck = gedreht(dreieck0, -k * schritt), begleiter = gedreht(begleiter0, -k * schritt);
        const bool abweichend = k % 6 == 5;
        if (abweichend) {
            Punkt& zwei = dreieck[1];
            const double r = std::hypot(zwei.dx, zwei.dy);
            zwei.dx *= (r - 10) / r, zwei.dy *= (r - 10) / r;
            dreieck[2] = gedreht(dreieck[2], -25);
        }
        const double armDrehung = -(vorschub[k % 6] + jeStoss * (k / 6));
        std::vector<Keyframe> arme;
        for (double v : armVersatz) arme.push_back(gedreht(stoss[k % 6], armDrehung + v));
        std::string kommentar = "keyframe " + std::to_string(k) + ": stroke keyframe " + std::to_string(k % 6);
        if (k == 0) kommentar += " (the start)";
        if (abweichend) kommentar += "; circle 2 further in, circle 3 further along";
        t.neu(gerundet(verbunden({kern, dreieck, arme[0], arme[1], arme[2], begleiter})), kommentar);
    }
    // keyframe 23 lists 0.08 for circles 4 and 9 to 13 (never read)
    for (size_t i : {4, 9, 10, 11, 12, 13}) t.keyframes.back()[i].s = 0.08;
    return t;
}
