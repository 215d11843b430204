#include "gladiators/Gladiator_1.h"

#include "gladiators/GladiatorParameter.h"

const KeyframeTabelle& Gladiator_1::keyframes() {
    // 12 x 0.05 around a core of 0.14; keyframe k (2 to 6) is keyframe 0 turned
    // clockwise about the core, keyframe 7 turned back 3 degrees (tools/gladiators).
    static const KeyframeTabelle tabelle{
#include "gladiators/tables/Gladiator_1.inc"
    };
    return tabelle;
}

Gladiator_1::Gladiator_1(const std::shared_ptr<GameStage>& gs) : Gladiator(gs, keyframes(), gladiatorParameter(1)) {}
