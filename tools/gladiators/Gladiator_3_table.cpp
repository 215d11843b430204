// Gladiator 3: three open rings of nine on the same nine bearings (nine spokes
// that grow outwards), the gap up and to the right in keyframe 0. Keyframe k
// (1 to 8) is keyframe 0 turned 36 degrees x k counter-clockwise about a point
// 4 px below the centre; keyframe 9 repeats keyframe 8, so the step back to 0
// turns 72 degrees.
//
// The middle and inner rings are round. Each circle of the outer ring goes as
// far out as it can over the whole turn: every one of its slots within the
// box of offsets (x -328 to 328, y -308 to 327) and no more than 330 px from
// the centre. The circles whose turn passes the top of the box stay near
// 312 px, those that only pass its sides reach 326, so the outer edge comes
// about 420 px from the centre.
#include <cmath>
#include <string>

#include "Formation.h"

using namespace formation;

namespace {

const double px = 0, py = 4;  // the pivot
constexpr double minX = -328, maxX = 328, minY = -308, maxY = 327, ringGrenze = 330;

Keyframe keyframe(const Keyframe& k0, int k) { return gedreht(k0, -36.0 * k, px, py); }

// Every slot of the circle at this bearing and distance from the pivot, over
// keyframes 0 to 8 and rounded as the table is, within the box and the ring.
bool passt(double peilung, double abstand) {
    for (int k = 0; k <= 8; ++k) {
        const Punkt p = gerundet(keyframe({polar(peilung, abstand, 0.18, px, py)}, k))[0];
        if (p.dx < minX || p.dx > maxX || p.dy < minY || p.dy > maxY || std::hypot(p.dx, p.dy) > ringGrenze)
            return false;
    }
    return true;
}

}  // namespace

Tabelle gladiator_3_table() {
    const std::vector<double> peilungen = {-176, -145, -108, -12, 18, 48, 82, 115, 150};
    Keyframe aussen;  // outer ring, circles 0 to 8
    for (double b : peilungen) {
        double abstand = 300;
        while (passt(b, abstand + 0.5)) abstand += 0.5;
        aussen.push_back(polar(b, abstand, 0.18, px, py));
    }
    const Keyframe k0 = verbunden({
        aussen,
        ring(193, peilungen, 0.07, px, py),  // middle ring, circles 9 to 17
        ring(146, peilungen, 0.05, px, py),  // inner ring, circles 18 to 26
    });
    Tabelle t;
    t.neu(k0, "keyframe 0 (the start)");
    for (int k = 1; k <= 8; ++k)
        t.neu(keyframe(k0, k), "keyframe " + std::to_string(k) + ": keyframe 0 turned " + std::to_string(36 * k) +
                                   " degrees counter-clockwise");
    t.neu(keyframe(k0, 8), "keyframe 9: keyframe 8 again (a pause)");
    return t;
}
