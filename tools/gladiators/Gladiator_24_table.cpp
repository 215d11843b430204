// Gladiator 24: an inner figure of nine (three big circles, six small ones)
// inside a wavy ring of thirty, both turning clockwise; keyframes 3, 7, 11,
// 15 and 19 repeat the keyframe before them.
//
// The ring: with m the moving steps from keyframe 0 to keyframe k, a ring
// circle's offset is A + f (B - A) turned clockwise by m x 360/23 degrees,
// where A is its place in keyframe 0, B its place in keyframe 14 turned back
// by 11 steps, and f = m / 11 up to keyframe 14 and (23 - m) / 12 after it:
// three lobes flatten out and grow again half-way between their old places.
//
// The inner figure: keyframe 0's nine circles turned clockwise about the
// centre by the figure's own turn of each keyframe. In keyframe 27 the figure
// draws in to 0.96 of its size, so that its spring back to keyframe 0 (about
// 105 degrees counter-clockwise) moves no circle more than 441 px.
//
// The rule holds to within a few px: the ring is kept inside the box of
// offsets, and two ring neighbours that would come nearer than 46 px are
// moved apart along the line between them.
#include <cmath>
#include <string>

#include "Formation.h"

using namespace formation;

namespace {

const Keyframe innen0 = {{-232, 162, 0.23}, {230, 140, 0.23}, {6, -256, 0.23},  {117, -55, 0.05}, {6, 177, 0.05},
                         {-118, -82, 0.05}, {-117, 92, 0.05}, {104, 78, 0.05}, {4, -126, 0.05}};

// entries 9 to 38, listed counter-clockwise
const Keyframe ring0 = {{-291, -49, 0.1}, {-373, -5, 0.1},  {-440, 59, 0.1},   {-454, 155, 0.1}, {-429, 251, 0.1},
                        {-363, 323, 0.1}, {-272, 368, 0.1}, {-172, 357, 0.1},  {-86, 307, 0.1},  {11, 287, 0.1},
                        {111, 309, 0.1},  {196, 361, 0.1},  {300, 359, 0.1},   {384, 295, 0.1},  {436, 202, 0.1},
                        {451, 101, 0.1},  {433, 9, 0.1},    {340, -19, 0.1},   {253, -72, 0.1},  {197, -160, 0.1},
                        {195, -263, 0.1}, {225, -360, 0.1}, {143, -424, 0.1},  {51, -462, 0.1},  {-49, -462, 0.1},
                        {-134, -425, 0.1}, {-205, -358, 0.1}, {-187, -263, 0.1}, {-194, -182, 0.1}, {-230, -107, 0.1}};
const Keyframe ring14 = {{463, 100, 0.1},  {444, 4, 0.1},     {370, -60, 0.1},   {269, -92, 0.1},   {188, -168, 0.1},
                         {153, -278, 0.1}, {152, -376, 0.1},  {89, -451, 0.1},   {-13, -496, 0.1},  {-113, -487, 0.1},
                         {-193, -435, 0.1}, {-259, -360, 0.1}, {-238, -259, 0.1}, {-224, -158, 0.1}, {-262, -60, 0.1},
                         {-344, 14, 0.1},  {-438, 62, 0.1},   {-452, 151, 0.1},  {-448, 250, 0.1},  {-407, 340, 0.1},
                         {-326, 393, 0.1}, {-232, 407, 0.1},  {-155, 381, 0.1},  {-90, 313, 0.1},   {2, 267, 0.1},
                         {102, 269, 0.1},  {197, 307, 0.1},   {291, 333, 0.1},   {378, 284, 0.1},   {445, 202, 0.1}};

constexpr int keyframes = 28;
constexpr double schritt = 360.0 / 23;
// moving steps from keyframe 0 to keyframe k (the pauses repeat the one before)
constexpr int schritte[keyframes] = {0, 1, 2, 2, 3, 4, 5, 5, 6, 7, 8, 8, 9, 10, 11, 11, 12, 13, 14, 14, 15, 16, 17, 18, 19, 20, 21, 22};
// the inner figure's turn from keyframe 0, degrees clockwise
constexpr double innenDrehung[keyframes] = {0,   13,  34,  34,  51,  64,  84,  84,  108, 126, 159, 159, 194, 214,
                                            234, 234, 247, 262, 278, 278, 289, 311, 332, 347, 407, 447, 450, 465};
constexpr double eingezogen = 0.96;  // the inner figure's size in the last keyframe
constexpr double minX = -477, maxX = 463, minY = -496, maxY = 475;
constexpr double naechsterNachbar = 46;

// Ring neighbours (a closed ring) at least naechsterNachbar px apart, plus a pixel for the rounding.
void auseinander(Keyframe& ring) {
    for (size_t i = 0; i < ring.size(); ++i) {
        Punkt& a = ring[i];
        Punkt& b = ring[(i + 1) % ring.size()];
        const double d = std::hypot(b.dx - a.dx, b.dy - a.dy), fehlt = naechsterNachbar + 1 - d;
        if (fehlt <= 0 || d == 0) continue;
        const double ex = (b.dx - a.dx) / d, ey = (b.dy - a.dy) / d;
        a.dx -= ex * fehlt / 2, a.dy -= ey * fehlt / 2;
        b.dx += ex * fehlt / 2, b.dy += ey * fehlt / 2;
    }
}

}  // namespace

Tabelle gladiator_24_table() {
    const Keyframe b = gedreht(ring14, -11 * schritt);
    Tabelle t;
    for (int k = 0; k < keyframes; ++k) {
        const int m = schritte[k];
        const double f = m <= 11 ? m / 11.0 : (23 - m) / 12.0;
        Keyframe ring;
        for (size_t i = 0; i < ring0.size(); ++i)
            ring.push_back({ring0[i].dx + f * (b[i].dx - ring0[i].dx), ring0[i].dy + f * (b[i].dy - ring0[i].dy), 0.1});
        Keyframe innen = gedreht(innen0, innenDrehung[k]);
        if (k == keyframes - 1)
            for (auto& p : innen) p.dx *= eingezogen, p.dy *= eingezogen;
        std::string kommentar = "keyframe " + std::to_string(k);
        if (k == 0) kommentar += " (the start)";
        if (k > 0 && schritte[k] == schritte[k - 1]) kommentar += ": keyframe " + std::to_string(k - 1) + " again";
        Keyframe gedrehterRing = geklemmt(gedreht(ring, m * schritt), minX, maxX, minY, maxY);
        auseinander(gedrehterRing);
        t.neu(gerundet(verbunden({innen, gedrehterRing})), kommentar);
    }
    return t;
}
