// Gladiator 19: a ring of ten 0.17 circles that stands still, and ten arms of
// six (four 0.07, the 0.11 tip, the 0.15 base) in its gaps that fold in and out
// once per cycle. Every arm makes the same stroke: the first arm's, turned to
// the arm's bearing and scaled about the centre to the arm's reach.
#include <cmath>
#include <string>

#include "Formation.h"

using namespace formation;

namespace {

// The ring, circle 0 first: bearing and distance from the centre.
struct RingKreis {
    double peilung, abstand;
};
const RingKreis ringKreise[10] = {{-89.7, 444}, {-56.9, 420}, {-20.0, 456}, {15.0, 430}, {58.0, 413},
                                  {92.0, 448},  {132.0, 459}, {161.0, 425}, {-161.0, 440}, {-129.0, 418}};

// The first arm (circles 10 to 15) through the 24 keyframes: it stands at
// bearing -4 (its tip's) and reaches 925 px. Its tip comes in swinging
// counter-clockwise, passes 275 px from the centre at keyframe 12, goes out
// clockwise of where it started and is back by keyframe 23.
const double ersterArm[24][6][2] = {
    {{754, -182}, {696, 7}, {857, 6}, {794, -79}, {923, -64}, {592, -26}},
    {{727, -208}, {697, -13}, {852, -35}, {779, -111}, {907, -113}, {591, -32}},
    {{664, -253}, {694, -58}, {834, -125}, {742, -176}, {862, -214}, {588, -46}},
    {{602, -284}, {685, -104}, {804, -211}, {700, -233}, {806, -307}, {585, -60}},
    {{576, -294}, {679, -125}, {786, -249}, {679, -257}, {778, -346}, {583, -67}},
    {{532, -290}, {664, -143}, {746, -278}, {640, -269}, {720, -369}, {582, -73}},
    {{455, -264}, {630, -177}, {658, -327}, {563, -283}, {601, -400}, {579, -86}},
    {{405, -234}, {599, -201}, {581, -355}, {503, -284}, {505, -410}, {577, -97}},
    {{396, -203}, {590, -195}, {560, -337}, {488, -261}, {480, -379}, {577, -95}},
    {{397, -59}, {559, -158}, {488, -244}, {454, -151}, {409, -232}, {581, -78}},
    {{409, 15}, {528, -135}, {420, -193}, {426, -93}, {347, -154}, {583, -67}},
    {{435, 85}, {512, -91}, {385, -118}, {421, -23}, {322, -61}, {589, -40}},
    {{434, 137}, {495, -50}, {340, -55}, {399, 33}, {275, 12}, {594, -13}},
    {{494, 183}, {507, -9}, {376, 9}, {443, 86}, {335, 85}, {598, 12}},
    {{553, 229}, {507, 43}, {390, 99}, {476, 152}, {374, 183}, {599, 36}},
    {{645, 253}, {518, 107}, {437, 220}, {540, 223}, {462, 305}, {598, 52}},
    {{677, 256}, {527, 131}, {464, 268}, {567, 249}, {502, 352}, {598, 55}},
    {{737, 197}, {555, 130}, {540, 270}, {631, 222}, {603, 333}, {599, 43}},
    {{789, 107}, {596, 125}, {641, 257}, {704, 175}, {725, 287}, {599, 27}},
    {{805, 62}, {618, 118}, {694, 241}, {736, 147}, {783, 255}, {598, 20}},
    {{806, 33}, {627, 110}, {713, 223}, {746, 125}, {803, 226}, {598, 15}},
    {{801, -33}, {648, 87}, {759, 174}, {766, 71}, {845, 153}, {597, 4}},
    {{783, -106}, {672, 54}, {809, 104}, {783, 3}, {887, 59}, {595, -10}},
    {{763, -161}, {690, 22}, {845, 36}, {792, -55}, {914, -27}, {593, -21}},
};
constexpr double ersterArmPeilung = -4;
constexpr double ersterArmReichweite = 925;
const double armSkalen[6] = {0.07, 0.07, 0.07, 0.07, 0.11, 0.15};

// Each arm in its gap: the bearing it stands at and its tip's reach at
// keyframe 0. The arm at 172 degrees is held to 856 px, so that it stays
// within dx -850 as it swings past the -x axis; those at -77 and 102 degrees
// reach the formation's top and bottom (dy -890 and 892).
struct Arm {
    double peilung, reichweite;
};
const Arm arme[10] = {{-4, 925},  {27, 880},   {68, 934},   {102, 912},  {140, 811},
                      {172, 856}, {-151, 840}, {-117, 915}, {-77, 913}, {-46, 851}};

}  // namespace

Tabelle gladiator_19_table() {
    Keyframe ring;
    for (const RingKreis& r : ringKreise) ring.push_back(polar(r.peilung, r.abstand, 0.17));
    Tabelle t;
    for (int k = 0; k < 24; ++k) {
        Keyframe f = ring;
        for (const Arm& a : arme) {
            const double faktor = a.reichweite / ersterArmReichweite;
            for (int j = 0; j < 6; ++j) {
                const Punkt p{ersterArm[k][j][0] * faktor, ersterArm[k][j][1] * faktor, armSkalen[j]};
                f.push_back(gedreht(p, a.peilung - ersterArmPeilung));
            }
        }
        std::string kommentar = "keyframe " + std::to_string(k);
        if (k == 0) kommentar += " (the start): the arms reach out through the gaps of the ring";
        if (k == 12) kommentar += ": the tips pass closest to the centre";
        t.neu(gerundet(f), kommentar);
    }
    return t;
}
