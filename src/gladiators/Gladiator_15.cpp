#include "gladiators/Gladiator_15.h"

#include "gladiators/GladiatorParameter.h"

const KeyframeTabelle& Gladiator_15::keyframes() {
    // A core (entries 0-3) and seven limbs, each a root (5, 9, 14, 19, 24, 29,
    // 34) with its followers, going clockwise once round a centre 600 px below
    // the cell per cycle of 34 keyframes; each limb swings about its root and
    // once per cycle reaches out across the diagonal. The turn alternates: about
    // 14 degrees from an even to an odd keyframe, about 7 from an odd to an even
    // one, so the formation surges once a second (tools/gladiators).
    static const KeyframeTabelle tabelle{
#include "gladiators/tables/Gladiator_15.inc"
    };
    return tabelle;
}

Gladiator_15::Gladiator_15(const std::shared_ptr<GameStage>& gs) : Gladiator(gs, keyframes(), gladiatorParameter(15)) {}
