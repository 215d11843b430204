// Gladiator 15: a rigid core (entries 0-3) with seven limbs, each a root and
// its followers, going clockwise once round the centre in 34 keyframes.
//
// Everything is keyframe 4, the start, moved by rule:
// - the whole formation turns clockwise about the centre, by the larger step
//   from an even to an odd keyframe and the smaller one back, so that it
//   surges once a second under the half-step;
// - once per cycle the core and the roots, as one rigid body, move out along
//   the core's big circle's bearing (a smooth bump that is zero at keyframe 4
//   and peaks where the formation points up and to the right);
// - each limb swings about its root twice per cycle, and under the same bump
//   turns towards the outside and stretches, so that the formation reaches
//   farthest across the diagonal, where the x and y bounds leave it room.
//
// The formation passes 600 px from the centre, across the cell's start point,
// and must not sweep an idle cell clean: of all the slots only one, the outer
// 0.05 follower of root 19 in keyframe 20, reaches into the cell's starting
// disc (its edge 27 px from the start point). Limb 19's followers, its swing
// and its stretch are set for that pass; limbs 24 and 29, which cross the top
// at keyframes 15 and 13, swing so that they pass more than 44 px wide of it.
#include <cmath>
#include <string>
#include <vector>

#include "Formation.h"

using namespace formation;

namespace {

const Keyframe start = {
    {-126, 130, 0.25}, {-34, 278, 0.1}, {-207, -11, 0.1}, {-259, 28, 0.07}, {132, 215, 0.07},
     {44, 198, 0.13}, {150, 270, 0.07}, {198, 257, 0.05}, {216, 291, 0.05}, {38, 49, 0.18},
     {113, -1, 0.07}, {164, 27, 0.07}, {189, -17, 0.05}, {226, -5, 0.05}, {-96, -50, 0.15},
     {-95, -140, 0.07}, {-43, -167, 0.07}, {-65, -212, 0.05}, {-35, -236, 0.05}, {-172, 316, 0.14},
     {-163, 406, 0.07}, {-211, 438, 0.07}, {-185, 485, 0.05}, {-182, 515, 0.05}, {-295, 227, 0.16},
     {-351, 298, 0.07}, {-408, 287, 0.07}, {-416, 318, 0.05}, {-465, 328, 0.05}, {-331, 73, 0.17},
     {-421, 79, 0.07}, {-451, 29, 0.07}, {-495, 55, 0.05}, {-521, 26, 0.05}, {-302, -99, 0.19},
     {-334, -183, 0.05}, {-387, -172, 0.05}, {-368, -217, 0.05}, {-411, -213, 0.05}, {-404, -247, 0.05},
     {-428, -254, 0.05}
};

struct Glied {
    int wurzel;
    std::vector<int> gefolge;
    double strecke;        // how much longer the limb grows at the bump's peak
    double auswaerts;      // share of the turn that points it straight out at the peak
    double schwung;        // swing about the root, degrees from end to end
    double phase;          // of the swing, radians
};
const Glied glieder[] = {
    {5, {4, 6, 7, 8}, 0.0, 0.34, 53, 5.26},          {9, {10, 11, 12, 13}, 0.2, 0.1, 52, 5.72},
    {14, {15, 16, 17, 18}, 0.0, 0.65, 37, 3.73},     {19, {20, 21, 22, 23}, 0.06, 0.0, 56, -0.4},
    {24, {25, 26, 27, 28}, 0.26, 0.0, 58, 3.46},    {29, {30, 31, 32, 33}, 0.08, 0.3, 50, 3.0},
    {34, {35, 36, 37, 38, 39, 40}, 0.0, 0.04, 49, 0.72},
};

constexpr int keyframes = 34, startKeyframe = 4;
constexpr double grosserSchritt = 14.0;                                   // even to odd keyframe
constexpr double kleinerSchritt = (360.0 - 17 * grosserSchritt) / 17;     // odd to even
constexpr double spitze = 21.8;        // the keyframe where the bump peaks
constexpr double kernHinaus = 42;      // px the core and roots move out at the peak
constexpr double grenzeGlieder = 30;   // at most this far the limbs turn outwards

double normiert(double g) { return std::remainder(g, 360.0); }

bool istGefolge(int i) {
    for (const auto& g : glieder)
        for (int f : g.gefolge)
            if (f == i) return true;
    return false;
}

}  // namespace

Tabelle gladiator_15_table() {
    // the turn of keyframe k from the start keyframe, clockwise
    double drehung[keyframes] = {};
    for (int k = startKeyframe + 1; k < keyframes; ++k)
        drehung[k] = drehung[k - 1] + ((k - 1) % 2 == 0 ? grosserSchritt : kleinerSchritt);
    for (int k = startKeyframe - 1; k >= 0; --k)
        drehung[k] = drehung[k + 1] - (k % 2 == 0 ? grosserSchritt : kleinerSchritt);

    const double kernAbstand = std::hypot(start[0].dx, start[0].dy);
    const double ux = start[0].dx / kernAbstand, uy = start[0].dy / kernAbstand;
    auto welle = [](double k) { return 2 * M_PI * k / keyframes; };

    Tabelle t;
    for (int k = 0; k < keyframes; ++k) {
        const double buckel = (1 + std::cos(welle(k - spitze))) / 2;  // 1 at the peak, 0 half a cycle away
        const double hinaus = kernHinaus * std::pow(buckel, 3);
        const double strecken = buckel * buckel;
        Keyframe kf = start;
        for (int i = 0; i < int(kf.size()); ++i)
            if (!istGefolge(i)) kf[size_t(i)].dx += hinaus * ux, kf[size_t(i)].dy += hinaus * uy;
        for (const auto& g : glieder) {
            const Punkt& w0 = start[size_t(g.wurzel)];
            double mx = 0, my = 0;
            for (int f : g.gefolge) mx += start[size_t(f)].dx - w0.dx, my += start[size_t(f)].dy - w0.dy;
            const double hinausDrehung =
                std::fmax(-grenzeGlieder, std::fmin(grenzeGlieder, normiert(peilung(w0.dx, w0.dy) - peilung(mx, my))));
            const double winkel = g.auswaerts * hinausDrehung * strecken +
                                  g.schwung / 2 * (std::sin(2 * welle(k - startKeyframe) + g.phase) - std::sin(g.phase) * (1 - strecken));
            const double faktor = 1 + g.strecke * strecken;
            const Punkt& w = kf[size_t(g.wurzel)];
            for (int f : g.gefolge) {
                const Punkt v = gedreht({(start[size_t(f)].dx - w0.dx) * faktor, (start[size_t(f)].dy - w0.dy) * faktor, 0}, winkel);
                kf[size_t(f)].dx = w.dx + v.dx, kf[size_t(f)].dy = w.dy + v.dy;
            }
        }
        kf = gedreht(kf, drehung[k]);
        std::string kommentar = "keyframe " + std::to_string(k);
        if (k == 0 || k == keyframes - 1) kf[0].s = 0.26, kommentar += ": the core's big circle listed at 0.26, never read";
        if (k == startKeyframe) kf = start, kommentar += " (the start)";
        t.neu(gerundet(kf), kommentar);
    }
    return t;
}
