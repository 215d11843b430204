#include "KreisObj.h"

#include <cmath>

int noteNummer(double currentSkalierung) {
    // Keep this order of operations: value / 0.45 first, then * 10.
    const double quotient = currentSkalierung / 0.45;
    return static_cast<int>(std::floor(quotient * 10));
}

std::string noteId(double currentSkalierung) { return "note_" + std::to_string(noteNummer(currentSkalierung)); }
