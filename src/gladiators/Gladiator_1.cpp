#include "gladiators/Gladiator_1.h"

const KeyframeTabelle& Gladiator_1::keyframes() {
    // 12 x 0.05 around a core of 0.14; keyframe k (2 to 6) is keyframe 0 turned
    // clockwise about the core, keyframe 7 turned back 3 degrees (tools/gladiators).
    static const KeyframeTabelle tabelle{
#include "gladiators/tables/Gladiator_1.inc"
    };
    return tabelle;
}

const Gladiator::Parameter& Gladiator_1::parameterZeile() {
    static const Parameter p = [] {
        Parameter r;
        r.nummer = 1;
        r.startKeyframe = 1;
        r.versatzX = 300;
        r.versatzY = -300;
        r.spielDaempfer = 1.25;
        r.skalierungsBremse = 1.25;
        r.animationSpeed = 5;
        r.animationSpeedCounter = 5;
        r.moveSpeed = 10;
        r.walkSchritt = 200;
        r.walkGrenze = 1448;
        r.radius = 160;
        r.frei = {40, 20};  // held: the same value
        return r;
    }();
    return p;
}

Gladiator_1::Gladiator_1(const std::shared_ptr<GameStage>& gs) : Gladiator(gs, keyframes(), parameterZeile()) {}
