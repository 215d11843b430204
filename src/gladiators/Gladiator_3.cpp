#include "gladiators/Gladiator_3.h"

#include "gladiators/GladiatorParameter.h"

const KeyframeTabelle& Gladiator_3::keyframes() {
    // outer ring 0.18, middle 0.07, inner 0.05, the gap up and to the right in keyframe 0;
    // keyframe k is keyframe 0 turned 36 degrees x k counter-clockwise; keyframe 9 repeats 8
    // (tools/gladiators).
    static const KeyframeTabelle tabelle{
#include "gladiators/tables/Gladiator_3.inc"
    };
    return tabelle;
}

Gladiator_3::Gladiator_3(const std::shared_ptr<GameStage>& gs) : Gladiator(gs, keyframes(), gladiatorParameter(3)) {}
