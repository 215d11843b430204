#include "gladiators/Gladiator_5.h"

#include "gladiators/GladiatorParameter.h"

const KeyframeTabelle& Gladiator_5::keyframes() {
    // the core turns 0, -36, -72, -72, -72, -108, -108, -144, -180, -180 degrees in keyframes 0 to 9
    // (negative: counter-clockwise); keyframes 10 to 17 repeat 8 down to 1. Only the start keyframe 1
    // lists the fight's sizes (tools/gladiators).
    static const KeyframeTabelle tabelle{
#include "gladiators/tables/Gladiator_5.inc"
    };
    return tabelle;
}

Gladiator_5::Gladiator_5(const std::shared_ptr<GameStage>& gs) : Gladiator(gs, keyframes(), gladiatorParameter(5)) {}
