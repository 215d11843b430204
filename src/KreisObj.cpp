#include "KreisObj.h"

#include <cmath>

int noteNummer(double currentSkalierung) {
    // Keep this order of operations: value / 0.45 first, then * 10.
    const double quotient = currentSkalierung / 0.45;
    const double nummer = std::floor(quotient * 10);
    // A value that is not a number or far out of range picks no note (note_0 is ignored).
    if (!std::isfinite(nummer) || nummer < -1000 || nummer > 1000) return 0;
    return static_cast<int>(nummer);
}

std::string noteId(double currentSkalierung) { return "note_" + std::to_string(noteNummer(currentSkalierung)); }
