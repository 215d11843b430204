#include "gladiators/Gladiator_16.h"

#include "gladiators/GladiatorParameter.h"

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

Gladiator_16::Gladiator_16(const std::shared_ptr<GameStage>& gs) : Gladiator(gs, keyframes(), gladiatorParameter(16)) {}

void Gladiator_16::animateMove() {
    auto gs = gameStage.lock();
    if (!gs || !gs->aktiveKreis) return;
    posX = static_cast<int>(std::trunc(gs->aktiveKreis->x));
    posY = static_cast<int>(std::trunc(gs->aktiveKreis->y));
    setzeZiele();
}
