// Gladiator 10: a core of four large circles, a cluster of six small ones and
// two wavy arms of ten on the upper right. Keyframes 0 to 8 swing the figure
// about 45 degrees counter-clockwise, the arms curling as they swing and a
// wave running along them; keyframes 9 to 15 repeat 7 down to 1. Circles 0,
// 1, 3 and the cluster move only every second keyframe.
#include <cmath>
#include <string>

#include "Formation.h"

using namespace formation;

namespace {
// A chain from `basis` px out at bearing `peilung`, heading straight out and
// turning `kruemmung` degrees per circle, `abstand` px from circle to circle;
// each circle then moved across the chain by a wave of `welle` px, a quarter
// period per circle, shifted by `phase` degrees.
std::vector<Punkt> welligerArm(double peilung, double basis, double abstand, double kruemmung, double welle,
                               double phase, double s) {
    std::vector<Punkt> r;
    Punkt p = polar(peilung, basis, s);
    double richtung = peilung;
    for (int j = 0; j < 10; ++j) {
        if (j > 0) {
            richtung += kruemmung;
            p = polar(richtung, abstand, s, p.dx, p.dy);
        }
        const double quer = welle * std::sin(bogenmass(90.0 * j + phase));
        r.push_back(polar(richtung + 90, quer, s, p.dx, p.dy));
    }
    return r;
}
}  // namespace

Tabelle gladiator_10_table() {
    // circles 0, 1, 3 and the cluster 16 to 21 in keyframes 0 and 1
    const Keyframe ruhig0 = {{48, -228, 0.26},  {225, -24, 0.25},  {0, 0, 0},          {3, -2, 0.4},
                             {243, -158, 0.05}, {197, -197, 0.05}, {247, -200, 0.06},  {291, -148, 0.06},
                             {192, -237, 0.05}, {256, -230, 0.06}};
    // circle 2 swings below and to the left: bearing and distance per keyframe 0 to 8
    const double peilung2[] = {141, 160, 179, 163, 130, 106, 76, 61, 51};
    const double abstand2[] = {200, 205, 209, 206, 198, 189, 189, 198, 205};
    const size_t armA[] = {29, 5, 6, 7, 8, 10, 11, 12, 15, 13};
    const size_t armB[] = {25, 26, 4, 27, 28, 9, 24, 23, 14, 22};
    std::vector<Keyframe> vor;
    for (int k = 0; k <= 8; ++k) {
        Keyframe f(30);
        // every second keyframe a turn of 11.5 degrees counter-clockwise
        const Keyframe ruhig = gedreht(ruhig0, -11.5 * (k / 2));
        const size_t ruhigeKreise[] = {0, 1, 2, 3, 16, 17, 18, 19, 20, 21};
        for (size_t i = 0; i < 10; ++i) f[ruhigeKreise[i]] = ruhig[i];
        f[2] = polar(peilung2[k], abstand2[k], 0.3);
        f[3] = {3, -2, 0.4};
        // the arms swing 6.5 degrees counter-clockwise per keyframe, curling from
        // counter-clockwise to clockwise; the wave runs a quarter period per keyframe
        const double streckung = std::sin(bogenmass(22.5 * k));  // 0 at the ends of the swing, 1 halfway
        const auto a = welligerArm(-15 - 6.5 * k, 352, 50 + 6 * streckung, -5 + 10.0 * k / 8, 18, 90.0 * k, 0.09);
        const auto b = welligerArm(-57 - 6.5 * k, 358, 42.5, -1 + 3.0 * k / 8, 18, 90.0 * k + 45, 0.09);
        for (size_t j = 0; j < 10; ++j) f[armA[j]] = a[j], f[armB[j]] = b[j];
        vor.push_back(f);
    }
    Tabelle t;
    for (int k = 0; k <= 8; ++k)
        t.neu(vor[k], k == 5 ? "keyframe 5 (the start)"
                             : k == 0 || k == 8 ? "keyframe " + std::to_string(k) + ": an end of the swing"
                                                : "keyframe " + std::to_string(k));
    for (int k = 9; k <= 15; ++k)
        t.neu(vor[16 - k], "keyframe " + std::to_string(k) + ": keyframe " + std::to_string(16 - k) + " again");
    return t;
}
