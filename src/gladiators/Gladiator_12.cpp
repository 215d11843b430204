#include "gladiators/Gladiator_12.h"

#include "gladiators/GladiatorParameter.h"

const KeyframeTabelle& Gladiator_12::keyframes() {
    // Hubs: 1 (upper right, clockwise), 10 (upper left), 19 (lower right), 28
    // (lower left, clockwise). Keyframes 9, 10 and 11 equal keyframe 0 (tools/gladiators).
    static const KeyframeTabelle tabelle{
#include "gladiators/tables/Gladiator_12.inc"
    };
    return tabelle;
}

Gladiator_12::Gladiator_12(const std::shared_ptr<GameStage>& gs) : Gladiator(gs, keyframes(), gladiatorParameter(12)) {}
