#include "gladiators/Gladiator_7.h"

#include "Kreis.h"
#include "gladiators/GladiatorParameter.h"

const KeyframeTabelle& Gladiator_7::keyframes() {
    // core 0 (0.14), ring 1 to 6 (0.1), arms 7 to 14 (0.14), small ring 15 to 38 (0.05); keyframe k
    // is the start keyframe 2 turned 36 degrees x (k - 2) clockwise about the core (tools/gladiators).
    static const KeyframeTabelle tabelle{
#include "gladiators/tables/Gladiator_7.inc"
    };
    return tabelle;
}

Gladiator_7::Gladiator_7(const std::shared_ptr<GameStage>& gs) : Gladiator(gs, keyframes(), gladiatorParameter(7)) {}

namespace {
constexpr size_t pulsierende = 7;  // circles 0 to 6
}

void Gladiator_7::nachAnlegen(size_t i, const KreisObjPtr& obj) {
    if (i < pulsierende && obj && obj->kreis) obj->kreis->animate("waber");
}

void Gladiator_7::nachKeyframeSchritt(bool) {
    for (size_t i = 0; i < pulsierende; ++i) {
        const KreisObjPtr obj = kreisObj(i);
        if (obj && obj->kreis && !obj->slave) obj->kreis->animate("waber");
    }
}
