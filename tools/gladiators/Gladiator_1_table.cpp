// Gladiator 1: a cross of twelve 0.05 circles about a 0.14 core. Keyframes 0
// and 1 are laid down as they stand; keyframe k (2 to 6) is keyframe 0 turned
// clockwise about the core, keyframe 7 keyframe 0 turned back 3 degrees. The
// offsets stay within -135 to 138 px, so a turned outer circle is pulled in
// by the few px it would reach beyond.
#include <string>

#include "Formation.h"

using namespace formation;

Tabelle gladiator_1_table() {
    const Keyframe k0 = {{-88, 2, 0.05},  {0, 93, 0.05},  {-63, -57, 0.05}, {90, 2, 0.05},    {0, 138, 0.05},
                         {0, -88, 0.05},  {61, -63, 0.05}, {57, 62, 0.05},  {-59, 66, 0.05},  {-130, 2, 0.05},
                         {0, -133, 0.05}, {131, 2, 0.05}, {0, 1, 0.14}};
    const Keyframe k1 = {{-60, -62, 0.05}, {-65, 64, 0.05}, {0, -85, 0.05},   {62, 67, 0.05},  {-98, 95, 0.05},
                         {66, -60, 0.05},  {90, 1, 0.05},   {-4, 84, 0.05},   {-87, 2, 0.05},  {-89, -93, 0.05},
                         {99, -90, 0.05},  {90, 97, 0.05},  {1, 2, 0.14}};
    const Punkt kern = k0.back();
    auto gedrehtUm = [&](double grad) {
        return geklemmt(gedreht(k0, grad, kern.dx, kern.dy), -135, 138, -135, 138);
    };
    Tabelle t;
    t.neu(k0, "keyframe 0");
    t.neu(k1, "keyframe 1 (the start): about 47 degrees on");
    const double winkel[] = {90, 135, 179, 222, 267};
    for (int k = 2; k <= 6; ++k)
        t.neu(gedrehtUm(winkel[k - 2]),
              "keyframe " + std::to_string(k) + ": keyframe 0 turned " + std::to_string(int(winkel[k - 2])) +
                  " degrees clockwise about the core");
    t.neu(gedrehtUm(-3), "keyframe 7: keyframe 0 turned back 3 degrees");
    return t;
}
