// Gladiator 25: an eight-armed spiral that turns counter-clockwise by
// 360 / 39 degrees a keyframe while its arms wind up and unwind once per cycle.
// The eight outer circles only turn: keyframe k holds those of the start
// keyframe 14 turned by (k - 14) steps. An arm circle moves, in a frame that
// turns with the figure, in equal steps along a straight line from its place
// in the straight keyframe 0 to its place in the most curled keyframe 19 and
// back; arm j is arm 0 turned 45 j degrees counter-clockwise. Offsets that a
// turn carries beyond the formation's bounds are pulled back onto them.
#include <string>

#include "Formation.h"

using namespace formation;

namespace {

constexpr double schritt = 360.0 / 39;

// Start keyframe 14: the outer circles, clockwise, with their scales.
const Keyframe aussen14 = {{398, 222, 0.07},   {119, 405, 0.08},   {-203, 378, 0.09},  {-408, 126, 0.1},
                           {-375, -202, 0.09}, {-128, -425, 0.08}, {209, -393, 0.07}, {409, -131, 0.06}};
// Arm 0 from the centre outward: straight in keyframe 0, curled the most in keyframe 19.
const Keyframe gerade = {{4, -4, 0.05},    {4, -58, 0.06},   {4, -120, 0.07}, {4, -183, 0.08},
                         {4, -256, 0.09}, {4, -344, 0.1},   {1, -435, 0.11}};
const Keyframe gekruemmt = {{28, -35, 0.05}, {71, 12, 0.06},   {107, 70, 0.07}, {132, 158, 0.08},
                            {112, 262, 0.09}, {49, 356, 0.1}, {-30, 429, 0.11}};
// Arm 0 in the start keyframe 14 as it stands (the rule above gives it to within 3 px).
const Keyframe arm14 = {{32, -5, 0.05},    {17, 50, 0.06},    {-7, 109, 0.07},  {-54, 178, 0.08},
                        {-134, 232, 0.09}, {-235, 261, 0.1}, {-332, 272, 0.11}};

}  // namespace

Tabelle gladiator_25_table() {
    // keyframe 19's arm turned back to where the turning frame stood at keyframe 0
    const Keyframe ziel = gedreht(gekruemmt, 19 * schritt);
    Tabelle t;
    for (int k = 0; k < 39; ++k) {
        const double f = k <= 19 ? k / 19.0 : (39 - k) / 20.0;
        Keyframe arm0;
        for (size_t i = 0; i < gerade.size(); ++i)
            arm0.push_back({gerade[i].dx + f * (ziel[i].dx - gerade[i].dx), gerade[i].dy + f * (ziel[i].dy - gerade[i].dy),
                            gerade[i].s});
        arm0 = k == 14 ? arm14 : gedreht(arm0, -k * schritt);
        std::vector<Keyframe> teile{gedreht(aussen14, -(k - 14) * schritt)};
        for (int j = 0; j < 8; ++j) teile.push_back(gedreht(arm0, -45.0 * j));
        std::string kommentar = "keyframe " + std::to_string(k);
        if (k == 0) kommentar += ": the arms straight";
        if (k == 14) kommentar += " (the start)";
        if (k == 19) kommentar += ": the arms curled the most";
        t.neu(geklemmt(gerundet(verbunden(teile)), -453, 457, -458, 452), kommentar);
    }
    return t;
}
