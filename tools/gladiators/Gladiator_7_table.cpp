// Gladiator 7: a 0.14 core, a ring of six 0.1 circles 60 degrees apart, a ring
// of twenty-four 0.05 circles 15 degrees apart and four arms of two 0.14
// circles, 90 degrees apart. The start keyframe 2 has its arms on the axes;
// keyframe k is it turned 36 degrees x (k - 2) clockwise about the core.
#include <string>

#include "Formation.h"

using namespace formation;

namespace {
// One circle per bearing, each at its own distance.
Keyframe kreisbogen(const std::vector<double>& peilungen, const std::vector<double>& abstaende, double s) {
    Keyframe r;
    for (size_t i = 0; i < peilungen.size(); ++i) r.push_back(polar(peilungen[i], abstaende[i], s));
    return r;
}
}  // namespace

Tabelle gladiator_7_table() {
    Keyframe start = {{0, 0, 0.14}};  // circle 0, the core
    // circles 1 to 6: 118 to 130 px
    const Keyframe ring6 = kreisbogen({-90, -30, 30, 90, 150, -150}, {124, 118, 130, 121, 127, 119}, 0.1);
    // circles 7 to 14: the arms down, left, up, right; inner 300 to 333 px, outer 454 to 494 px
    Keyframe arme;
    const double armPeilung[] = {90, 180, -90, 0}, innen[] = {318, 305, 333, 300}, aussen[] = {494, 464, 484, 454};
    for (int a = 0; a < 4; ++a) {
        arme.push_back(polar(armPeilung[a], innen[a], 0.14));
        arme.push_back(polar(armPeilung[a], aussen[a], 0.14));
    }
    // circles 15 to 38: 185 to 233 px, 15 degrees apart from 7.5 degrees on
    std::vector<double> peilungen24, abstaende24;
    const double muster[] = {185, 233, 200, 218, 191, 226, 205, 212, 195, 230, 187, 221,
                             208, 199, 228, 192, 215, 203, 231, 189, 224, 197, 210, 186};
    for (int i = 0; i < 24; ++i) {
        peilungen24.push_back(7.5 + 15 * i);
        abstaende24.push_back(muster[i]);
    }
    start = verbunden({start, ring6, arme, kreisbogen(peilungen24, abstaende24, 0.05)});
    Tabelle t;
    for (int k = 0; k < 10; ++k) {
        Keyframe f = gedreht(start, 36.0 * (k - 2));
        // sizes listed but never read (only the start keyframe's count)
        if (k == 1 || k >= 4)
            for (size_t i = 7; i <= 14; ++i) f[i].s = 0.15;
        if (k >= 4)
            for (size_t i = 15; i <= 38; ++i) f[i].s = 0.06;
        t.neu(f,
              k == 2 ? "keyframe 2 (the start)"
                     : "keyframe " + std::to_string(k) + ": the start keyframe turned " + std::to_string(36 * (k - 2)) +
                           " degrees clockwise");
    }
    return t;
}
