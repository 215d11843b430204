// Gladiator 16: a crescent of 41 circles in two poses, A and B, which circles
// the centre counter-clockwise. Keyframe k (0 to 32) is pose A when k mod 4 is
// 0 or 1 and pose B when it is 2 or 3, turned counter-clockwise by
// k x 360/33 degrees about the pivot (3, -1); keyframe 33 repeats keyframe 0.
//
// The poses are given in the orientation of keyframe 0: the big circles and
// the two of 0.1 stand as listed; the small circles (0.05 and 0.07) are
// carried out from the centre by one common distance until the pose's mean
// point lies 360 px (A) or 376 px (B) out. Pose B keeps the tips of its horns
// curled in. A circle that would leave the box of offsets or its pose's ring
// (299 to 615 px in A, to 680 px in B) in any keyframe of its pose, or the
// arena circle's icon of the start keyframe, goes out only as far as it may,
// or comes in as far as it must.
#include <cmath>
#include <string>

#include "Formation.h"

using namespace formation;

namespace {

// keyframe 0 (pose A)
const Keyframe poseA = {
    {-466, -64, 0.26}, {-200, -440, 0.1}, {-329, -175, 0.1}, {-116, 502, 0.07}, {-146, 478, 0.07},
     {-536, 123, 0.13}, {-192, 526, 0.07}, {-191, 429, 0.05}, {-277, 521, 0.05}, {-439, -264, 0.18},
     {-238, 382, 0.07}, {-367, 487, 0.07}, {-348, 400, 0.05}, {-81, -509, 0.05}, {-443, 263, 0.15},
     {-112, -487, 0.07}, {-154, -538, 0.07}, {-161, -442, 0.05}, {-231, -543, 0.05}, {-204, -401, 0.05},
     {-314, -523, 0.07}, {-302, -448, 0.07}, {-416, 240, 0.05}, {-299, 21, 0.05}, {-306, -373, 0.16},
     {-444, -207, 0.07}, {-383, 321, 0.07}, {-489, 178, 0.05}, {-522, -92, 0.05}, {-302, 357, 0.17},
     {-426, -298, 0.07}, {-308, -394, 0.07}, {-398, -42, 0.05}, {-477, 372, 0.05}, {-371, 141, 0.19},
     {-559, 249, 0.05}, {-606, 107, 0.05}, {-614, -43, 0.05}, {-582, -189, 0.05}, {-504, -340, 0.05},
     {-401, -446, 0.05}
};
// keyframe 3, the start (pose B turned 3 steps on)
const Keyframe poseBStart = {
    {-479, 220, 0.25}, {-299, -200, 0.1}, {-407, 53, 0.1}, {129, 306, 0.07}, {117, 326, 0.07},
     {-438, 429, 0.13}, {108, 356, 0.07}, {94, 411, 0.05}, {72, 466, 0.05}, {-538, 62, 0.18},
     {44, 520, 0.07}, {-2, 581, 0.07}, {-58, 639, 0.05}, {-187, -270, 0.05}, {-264, 472, 0.15},
     {-210, -271, 0.07}, {-242, -280, 0.07}, {-298, -300, 0.05}, {-356, -312, 0.05}, {-421, -320, 0.05},
     {-498, -314, 0.07}, {-568, -292, 0.07}, {-153, 498, 0.05}, {-210, 335, 0.05}, {-448, -68, 0.16},
     {-423, 367, 0.07}, {-381, 88, 0.07}, {-554, -69, 0.05}, {-499, -203, 0.05}, {-67, 412, 0.17},
     {-274, 535, 0.07}, {-530, 281, 0.07}, {-609, -23, 0.05}, {-283, 603, 0.05}, {-322, 343, 0.19},
     {-406, 536, 0.05}, {-526, 424, 0.05}, {-622, 263, 0.05}, {-665, 92, 0.05}, {-661, -60, 0.05},
     {-624, -193, 0.05}
};

constexpr int keyframes = 34;
constexpr double schritt = 360.0 / 33;  // degrees per keyframe, counter-clockwise
constexpr double pivotX = 3, pivotY = -1;
constexpr double minX = -655, maxX = 675, minY = -678, maxY = 665, nah = 299;
// the farthest a circle of pose A or B may stand
constexpr double fernA = 615, fernB = 680;
// The arena circle's icon draws the start keyframe moved by (200, -100); it
// reaches at most 630 units from the circle's centre.
constexpr double iconX = 200, iconY = -100, iconReichweite = 628;
constexpr double hornspitze = 360;  // pose B's circles nearer than this stay where they are

bool gelistet(size_t i) { return i <= 2 || i == 5 || i == 9 || i == 14 || i == 24 || i == 29 || i == 34; }

bool istPoseA(int k) { return k % 4 == 0 || k % 4 == 1; }

Keyframe imKeyframe(const Keyframe& pose, int k) { return gedreht(pose, -k * schritt, pivotX, pivotY); }

// Whether circle p of a pose stays in the box and the ring in every keyframe
// of that pose, and within the icon in the start keyframe.
bool passt(Punkt p, bool a) {
    for (int k = 0; k < 33; ++k) {
        if (istPoseA(k) != a) continue;
        const Punkt q = gedreht(p, -k * schritt, pivotX, pivotY);
        const double x = std::round(q.dx), y = std::round(q.dy), r = std::hypot(x, y);
        if (x < minX || x > maxX || y < minY || y > maxY || r < nah || r > (a ? fernA : fernB)) return false;
        if (k == 3 && std::hypot(x + iconX, y + iconY) + 512 * p.s > iconReichweite) return false;
    }
    return true;
}

Keyframe hinaus(const Keyframe& pose, bool a, double weiter) {
    Keyframe r = pose;
    for (size_t i = 0; i < r.size(); ++i) {
        const double abstand = std::hypot(pose[i].dx, pose[i].dy);
        if (gelistet(i) || (!a && abstand < hornspitze)) continue;
        double w = weiter;
        auto um = [&](double d) { return Punkt{pose[i].dx * (abstand + d) / abstand, pose[i].dy * (abstand + d) / abstand, pose[i].s}; };
        while (w > -100 && !passt(um(w), a)) w -= 1;
        r[i] = um(w);
    }
    return r;
}

double schwerpunktAbstand(const Keyframe& k) {
    double x = 0, y = 0;
    for (const auto& p : k) x += p.dx, y += p.dy;
    return std::hypot(x / double(k.size()), y / double(k.size()));
}

// The pose carried out until its mean point lies ziel px from the centre.
Keyframe ausgerichtet(const Keyframe& pose, bool a, double ziel) {
    double lo = 0, hi = 200;
    for (int i = 0; i < 40; ++i) {
        const double mitte = (lo + hi) / 2;
        (schwerpunktAbstand(hinaus(pose, a, mitte)) < ziel ? lo : hi) = mitte;
    }
    return hinaus(pose, a, lo);
}

}  // namespace

Tabelle gladiator_16_table() {
    const Keyframe a = ausgerichtet(poseA, true, 360.5);
    const Keyframe b = ausgerichtet(imKeyframe(poseBStart, -3), false, 376.5);
    Tabelle t;
    for (int k = 0; k < 33; ++k) {
        Keyframe kf = imKeyframe(istPoseA(k) ? a : b, k);
        std::string kommentar = "keyframe " + std::to_string(k) + (istPoseA(k) ? ": pose A" : ": pose B");
        if (k == 3) kommentar += " (the start)";
        for (size_t i = 0; i < kf.size(); ++i) kf[i].s = poseBStart[i].s;
        if (k == 0) kf[0].s = 0.26;
        t.neu(gerundet(kf), kommentar);
    }
    t.neu(t.keyframes[0], "keyframe 33: keyframe 0 again");
    return t;
}
