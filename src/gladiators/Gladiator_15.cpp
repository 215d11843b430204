#include "gladiators/Gladiator_15.h"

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

const Gladiator::Parameter& Gladiator_15::parameterZeile() {
    static const Parameter p = [] {
        Parameter r;
        r.nummer = 15;
        r.startKeyframe = 4;
        r.versatzX = 0;
        r.versatzY = 600;
        r.spielDaempfer = 0.85;
        r.skalierungsBremse = 1;
        r.animationSpeed = 1;
        r.animationSpeedCounter = 1;
        r.moveSpeed = 0;  // its centre never moves
        r.radius = 400;
        r.frei = {20, 10};
        r.gehalten = Gleitteiler{40, 20};
        r.halbschritt = true;
        return r;
    }();
    return p;
}

Gladiator_15::Gladiator_15(const std::shared_ptr<GameStage>& gs) : Gladiator(gs, keyframes(), parameterZeile()) {}
