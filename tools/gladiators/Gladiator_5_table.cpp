// Gladiator 5: a dense core, circles around it and a tail of twelve. The core
// and the circles around it turn rigidly counter-clockwise about the centre
// by the angles below (half a turn by keyframe 9); the tail turns with them
// but swings, lagging behind the core while it turns and running ahead while
// it holds, its outer circles swinging farther than its inner ones, so that
// it bends as it swings. Keyframes 10 to 17 repeat keyframes 8 down to 1.
#include <algorithm>
#include <cmath>
#include <string>

#include "Formation.h"

using namespace formation;

Tabelle gladiator_5_table() {
    // the start keyframe 1
    const Keyframe start = {
        {-274, 165, 0.09}, {-320, -80, 0.15}, {-76, 8, 0.25},   {84, 6, 0.25},    {-156, -180, 0.25}, {-122, 274, 0.15},
        {25, 241, 0.25},   {155, 257, 0.09},  {341, 54, 0.15},  {287, -249, 0.15}, {77, -174, 0.15},  {-259, 27, 0.09},
        {-142, 147, 0.13}, {380, -109, 0.09}, {140, 113, 0.13}, {-144, 41, 0.13}, {-133, -345, 0.09}, {361, 161, 0.08},
        {-301, -134, 0.08}, {-16, -149, 0.13}, {207, -101, 0.13}, {108, -280, 0.08}, {188, -247, 0.08},
        {173, -299, 0.08}, {86, -324, 0.07},  {250, -272, 0.08}, {174, -343, 0.07}, {245, -341, 0.08},
        {161, -399, 0.07}, {248, -387, 0.05}, {320, -344, 0.05}, {228, -439, 0.05}, {306, -421, 0.05}};
    // the sizes the other keyframes list (never read)
    const double andereGroessen[] = {0.07, 0.15, 0.2,  0.2,  0.2,  0.15, 0.2,  0.07, 0.15, 0.15, 0.15,
                                     0.07, 0.07, 0.07, 0.07, 0.07, 0.07, 0.07, 0.07, 0.07, 0.07, 0.05,
                                     0.05, 0.05, 0.05, 0.05, 0.05, 0.05, 0.05, 0.05, 0.05, 0.05, 0.05};
    // the core's turn in keyframes 0 to 9 (negative: counter-clockwise)
    const double kern[] = {0, -36, -72, -72, -72, -108, -108, -144, -180, -180};
    // the tail's swing against the core (positive: lagging, clockwise of it)
    const double schwung[] = {0, 8, 15, 3, -9, 8, -5, 10, 14, -12};
    const size_t ersterSchwanz = 21;
    double nah = 1e9, fern = 0;
    for (size_t i = ersterSchwanz; i < start.size(); ++i) {
        const double d = std::hypot(start[i].dx, start[i].dy);
        nah = std::min(nah, d), fern = std::max(fern, d);
    }
    std::vector<Keyframe> vor;
    for (int k = 0; k <= 9; ++k) {
        Keyframe f;
        for (size_t i = 0; i < start.size(); ++i) {
            double grad = kern[k] - kern[1];
            if (i >= ersterSchwanz) {
                // the outer end of the tail swings 1.3 times as far as its inner end 0.7 times
                const double d = std::hypot(start[i].dx, start[i].dy);
                grad += (schwung[k] - schwung[1]) * (0.7 + 0.6 * (d - nah) / (fern - nah));
            }
            f.push_back(gedreht(start[i], grad));
            if (k != 1) f.back().s = andereGroessen[i];
        }
        vor.push_back(f);
    }
    Tabelle t;
    for (int k = 0; k <= 9; ++k)
        t.neu(vor[k], k == 1 ? "keyframe 1 (the start)"
                             : "keyframe " + std::to_string(k) + ": the core turned " + std::to_string(int(kern[k])) +
                                   " degrees");
    for (int k = 10; k <= 17; ++k) {
        Keyframe f = vor[18 - k];
        for (size_t i = 0; i < f.size(); ++i) f[i].s = andereGroessen[i];
        t.neu(f, "keyframe " + std::to_string(k) + ": keyframe " + std::to_string(18 - k) + " again, turning back");
    }
    return t;
}
