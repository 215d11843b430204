#include "gladiators/Gladiator_20.h"

#include "Kreis.h"
#include "gladiators/GladiatorParameter.h"

namespace {
constexpr size_t pulsierende = 14;  // the 0.11 ring
}

const KeyframeTabelle& Gladiator_20::keyframes() {
    // A core at (-10, 0) and two rings that swap places at every step and turn
    // in opposite senses, one turn per cycle each (tools/gladiators).
    static const KeyframeTabelle tabelle{
#include "gladiators/tables/Gladiator_20.inc"
    };
    return tabelle;
}

Gladiator_20::Gladiator_20(const std::shared_ptr<GameStage>& gs) : Gladiator(gs, keyframes(), gladiatorParameter(20)) {}

void Gladiator_20::nachAnlegen(size_t i, const KreisObjPtr& obj) {
    if (i < pulsierende && obj->kreis) obj->kreis->animate("waber");
}

void Gladiator_20::nachKeyframeSchritt(bool) {
    for (size_t i = 0; i < pulsierende; ++i) {
        auto obj = kreisObj(i);
        if (obj && obj->kreis && !obj->slave) obj->kreis->animate("waber");
    }
}
