#include "gladiators/Gladiator_19.h"

#include "gladiators/GladiatorParameter.h"

const KeyframeTabelle& Gladiator_19::keyframes() {
    // Circles 0-9 the ring, standing still; ten arms of six from 10 (four 0.07,
    // the 0.11 tip, the 0.15 base), each the first arm's stroke turned to its
    // bearing and scaled to its reach (tools/gladiators).
    static const KeyframeTabelle tabelle{
#include "gladiators/tables/Gladiator_19.inc"
    };
    return tabelle;
}

Gladiator_19::Gladiator_19(const std::shared_ptr<GameStage>& gs) : Gladiator(gs, keyframes(), gladiatorParameter(19)) {}
