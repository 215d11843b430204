#include "gladiators/Gladiator_10.h"

#include "gladiators/GladiatorParameter.h"

const KeyframeTabelle& Gladiator_10::keyframes() {
    // Keyframes 9 to 15 repeat keyframes 7 down to 1. Circles 0, 1, 3 and the
    // cluster (16 to 21) move only every second keyframe. Arm A runs through
    // circles 29, 5, 6, 7, 8, 10, 11, 12, 15, 13; arm B through 25, 26, 4, 27, 28,
    // 9, 24, 23, 14, 22, base to tip (tools/gladiators).
    static const KeyframeTabelle tabelle{
#include "gladiators/tables/Gladiator_10.inc"
    };
    return tabelle;
}

Gladiator_10::Gladiator_10(const std::shared_ptr<GameStage>& gs) : Gladiator(gs, keyframes(), gladiatorParameter(10)) {}
