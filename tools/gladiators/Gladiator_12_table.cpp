// Gladiator 12: a large centre circle and four wheels of nine. Each wheel is
// rigid about its hub and turns 40 degrees a step, neighbouring wheels
// opposite ways; over the nine steps from keyframe 0 to keyframe 9 each hub
// moves out along its diagonal and back, its bearing swaying a little.
// Keyframes 9, 10 and 11 equal keyframe 0.
#include <algorithm>
#include <cmath>
#include <string>

#include "Formation.h"

using namespace formation;

Tabelle gladiator_12_table() {
    const Keyframe k0 = {
        {3, -2, 0.4},      {198, -172, 0.2},  {272, -74, 0.15},  {83, -79, 0.15},   {95, -282, 0.15},
        {310, -270, 0.15}, {337, 13, 0.05},   {31, -37, 0.05},   {33, -348, 0.05},  {387, -337, 0.1},
        {-155, -178, 0.2}, {-243, -287, 0.15}, {-42, -283, 0.15}, {-57, -62, 0.15}, {-269, -68, 0.15},
        {-325, -388, 0.1}, {33, -353, 0.05},  {-6, -1, 0.05},    {-330, -9, 0.05},  {183, 196, 0.2},
        {59, 300, 0.15},   {72, 92, 0.15},    {292, 313, 0.15},  {285, 107, 0.15},  {-4, 353, 0.05},
        {16, 41, 0.05},    {363, 389, 0.1},   {359, 43, 0.05},   {-170, 202, 0.2},  {-283, 104, 0.15},
        {-63, 80, 0.15},   {-254, 293, 0.15}, {-51, 295, 0.15},  {-351, 45, 0.05},  {-14, 23, 0.05},
        {-341, 386, 0.1},  {27, 356, 0.05}};
    struct Rad {
        size_t nabe;
        double drehung;  // per step, clockwise positive
        double schwanken;  // the hub's bearing sways by up to this many degrees
    };
    const Rad raeder[] = {{1, 40, -5.5}, {10, -40, 3.9}, {19, -40, 3.9}, {28, 40, -2.4}};
    const double ganzDraussen = 312;  // the hub's distance at the far end of its way

    // keyframe 0 with every spoke circle in its band about the hub:
    // the 0.15 circles 117 to 165 px, the others 214 to 275 px
    Keyframe basis = k0;
    for (const Rad& r : raeder)
        for (size_t i = r.nabe + 1; i <= r.nabe + 8; ++i) {
            const double dx = basis[i].dx - k0[r.nabe].dx, dy = basis[i].dy - k0[r.nabe].dy;
            const double d = std::hypot(dx, dy);
            const double band = basis[i].s == 0.15 ? std::clamp(d, 118.0, 164.0) : std::clamp(d, 215.0, 274.0);
            basis[i].dx = k0[r.nabe].dx + dx * band / d;
            basis[i].dy = k0[r.nabe].dy + dy * band / d;
        }

    Tabelle t;
    t.neu(basis, "keyframe 0");
    for (int k = 1; k <= 8; ++k) {
        Keyframe f = basis;
        const double phase = bogenmass(40.0 * k);
        for (const Rad& r : raeder) {
            const Punkt nabe0 = basis[r.nabe];
            const double d0 = std::hypot(nabe0.dx, nabe0.dy);
            const double b0 = peilung(nabe0.dx, nabe0.dy);
            const Punkt nabe = polar(b0 + r.schwanken * std::sin(phase), d0 + (ganzDraussen - d0) * (1 - std::cos(phase)) / 2,
                                     nabe0.s);
            for (size_t i = r.nabe; i <= r.nabe + 8; ++i) {
                const Punkt p = gedreht(basis[i], r.drehung * k, nabe0.dx, nabe0.dy);
                f[i] = {p.dx - nabe0.dx + nabe.dx, p.dy - nabe0.dy + nabe.dy, p.s};
            }
        }
        t.neu(f, k == 1 ? "keyframe 1 (the start)" : "keyframe " + std::to_string(k));
    }
    for (int k = 9; k <= 11; ++k) t.neu(basis, "keyframe " + std::to_string(k) + ": keyframe 0 again (a rest)");
    return t;
}
