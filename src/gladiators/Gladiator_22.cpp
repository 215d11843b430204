#include "gladiators/Gladiator_22.h"

#include "gladiators/GladiatorParameter.h"

const KeyframeTabelle& Gladiator_22::keyframes() {
    // Body 8 (0.35), 9 and 10 (0.3); legs (0.09, 0.06, 0.05) 17-4-3, 5-19-18,
    // 15-21-20, 14-23-22, 13-25-24, 12-27-26, 11-29-28, 16-31-30; tail 7, 6,
    // 32-36 and the club 0-2. The figure goes around the centre; tail and legs
    // repeat their poses every 8 keyframes as seen from the body (tools/gladiators).
    static const KeyframeTabelle tabelle{
#include "gladiators/tables/Gladiator_22.inc"
    };
    return tabelle;
}

Gladiator_22::Gladiator_22(const std::shared_ptr<GameStage>& gs) : Gladiator(gs, keyframes(), gladiatorParameter(22)) {}
