#include "gladiators/Gladiator_16.h"

#include <cmath>

#include "GameStage.h"
#include "Kreis.h"

const KeyframeTabelle& Gladiator_16::keyframes() {
    // Keyframe k (0 to 32) is pose A (k mod 4 is 0 or 1: long and slim) or
    // pose B (2 or 3: short and deep), turned counter-clockwise by k x 360/33
    // degrees about (3, -1); keyframe 33 repeats keyframe 0, one second of
    // standstill per turn. The big circles run along the crescent's middle
    // (tools/gladiators).
    static const KeyframeTabelle tabelle{
#include "gladiators/tables/Gladiator_16.inc"
    };
    return tabelle;
}

const Gladiator::Parameter& Gladiator_16::parameterZeile() {
    static const Parameter p = [] {
        Parameter r;
        r.nummer = 16;
        r.startKeyframe = 3;
        r.versatzX = 0;
        r.versatzY = 0;
        r.spielDaempfer = 0.95;
        r.skalierungsBremse = 1;
        r.animationSpeed = 1;
        r.animationSpeedCounter = 1;
        r.moveSpeed = 3;  // the following step, no draw and no bound
        r.radius = 400;
        r.frei = {20, 20};
        r.gehalten = Gleitteiler{40, 20};
        return r;
    }();
    return p;
}

Gladiator_16::Gladiator_16(const std::shared_ptr<GameStage>& gs) : Gladiator(gs, keyframes(), parameterZeile()) {}

void Gladiator_16::animateMove() {
    auto gs = gameStage.lock();
    if (!gs || !gs->aktiveKreis) return;
    posX = static_cast<int>(std::trunc(gs->aktiveKreis->x));
    posY = static_cast<int>(std::trunc(gs->aktiveKreis->y));
    setzeZiele();
}
