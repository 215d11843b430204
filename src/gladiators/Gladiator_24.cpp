#include "gladiators/Gladiator_24.h"

#include "gladiators/GladiatorParameter.h"

const KeyframeTabelle& Gladiator_24::keyframes() {
    // Entries 0-2 the big circles, 3-8 the small ones, 9-38 the ring
    // (counter-clockwise). Keyframes 3, 7, 11, 15 and 19 repeat the one before
    // them. On the step from 27 to 0 the inner figure swings back about 105
    // degrees while the ring makes its usual step (tools/gladiators).
    static const KeyframeTabelle tabelle{
#include "gladiators/tables/Gladiator_24.inc"
    };
    return tabelle;
}

Gladiator_24::Gladiator_24(const std::shared_ptr<GameStage>& gs) : Gladiator(gs, keyframes(), gladiatorParameter(24)) {}
