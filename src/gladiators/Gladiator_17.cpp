#include "gladiators/Gladiator_17.h"

#include "Kreis.h"
#include "gladiators/GladiatorParameter.h"

namespace {
constexpr size_t pulsierende = 7;  // circles 0 to 6: rings 2 and 4
}

const KeyframeTabelle& Gladiator_17::keyframes() {
    // Rings from the inside out: 1 (entries 29-36, 0.1, pivot (17, -1)),
    // 2 (4-6, 0.13, pivot (-3, 0)), 3 (7-28, 0.1, pivot (13, 0)), 4 (0-3, 0.13,
    // pivot (-3, 0)), 5 (37-65, 0.13, pivot (2, 0)). Keyframe k is keyframe 0
    // with each ring turned by k x 360/33 degrees about its pivot (tools/gladiators).
    static const KeyframeTabelle tabelle{
#include "gladiators/tables/Gladiator_17.inc"
    };
    return tabelle;
}

Gladiator_17::Gladiator_17(const std::shared_ptr<GameStage>& gs) : Gladiator(gs, keyframes(), gladiatorParameter(17)) {}

void Gladiator_17::nachAnlegen(size_t i, const KreisObjPtr& obj) {
    if (i < pulsierende && obj->kreis) obj->kreis->animate("waber");
}

void Gladiator_17::nachKeyframeSchritt(bool) {
    for (size_t i = 0; i < pulsierende; ++i) {
        auto obj = kreisObj(i);
        if (obj && obj->kreis && !obj->slave) obj->kreis->animate("waber");
    }
}
