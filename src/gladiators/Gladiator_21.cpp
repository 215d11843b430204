#include "gladiators/Gladiator_21.h"

#include "gladiators/GladiatorParameter.h"

const KeyframeTabelle& Gladiator_21::keyframes() {
    // Entries 0 (thin end, 0.05) to 25 (thick end) in chain order, neighbours
    // touching or overlapping: keyframe 0 the coil, 1-4 the coil turning with its
    // tip uncurling, 5-23 free poses laid along drawn paths (tools/gladiators).
    static const KeyframeTabelle tabelle{
#include "gladiators/tables/Gladiator_21.inc"
    };
    return tabelle;
}

Gladiator_21::Gladiator_21(const std::shared_ptr<GameStage>& gs) : Gladiator(gs, keyframes(), gladiatorParameter(21)) {}
