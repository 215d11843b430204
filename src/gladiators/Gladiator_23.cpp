#include "gladiators/Gladiator_23.h"

#include "gladiators/GladiatorParameter.h"

const KeyframeTabelle& Gladiator_23::keyframes() {
    // Keyframe k is the start keyframe 2 turned by (k - 2) x 360 / 23 degrees:
    // the large circles 0-2 clockwise, the cluster counter-clockwise (tools/gladiators).
    static const KeyframeTabelle tabelle{
#include "gladiators/tables/Gladiator_23.inc"
    };
    return tabelle;
}

Gladiator_23::Gladiator_23(const std::shared_ptr<GameStage>& gs) : Gladiator(gs, keyframes(), gladiatorParameter(23)) {}
