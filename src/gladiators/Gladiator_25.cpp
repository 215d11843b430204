#include "gladiators/Gladiator_25.h"

#include "gladiators/GladiatorParameter.h"

const KeyframeTabelle& Gladiator_25::keyframes() {
    // Eight outer circles and eight arms of seven, turning counter-clockwise
    // while the arms wind up to keyframe 19 and unwind (tools/gladiators).
    static const KeyframeTabelle tabelle{
#include "gladiators/tables/Gladiator_25.inc"
    };
    return tabelle;
}

Gladiator_25::Gladiator_25(const std::shared_ptr<GameStage>& gs) : Gladiator(gs, keyframes(), gladiatorParameter(25)) {}
