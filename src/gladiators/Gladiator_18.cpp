#include "gladiators/Gladiator_18.h"

#include "GameStage.h"
#include "Kreis.h"
#include "gladiators/GladiatorParameter.h"

const KeyframeTabelle& Gladiator_18::keyframes() {
    // Circle 0 the core; 1-3 the triangle with their hidden companions 34-36;
    // arms 4-13, 14-23, 24-33 (spines 5-8, 15-18, 25-28, inner end last). The whole
    // turns counter-clockwise by 360/23 degrees a keyframe and not from 23 to 0;
    // the arms advance in strokes of six keyframes (tools/gladiators).
    static const KeyframeTabelle tabelle{
#include "gladiators/tables/Gladiator_18.inc"
    };
    return tabelle;
}

Gladiator_18::Gladiator_18(const std::shared_ptr<GameStage>& gs) : Gladiator(gs, keyframes(), gladiatorParameter(18)) {}

void Gladiator_18::nachAnlegen(size_t i, const KreisObjPtr&) {
    if (i >= gestaffelteStarts.size()) return;
    gestaffelteStarts[i] = spaeter(0.5 * static_cast<double>(i),
                                   [i](Gladiator& g) { static_cast<Gladiator_18&>(g).pulsiere(i); });
}

void Gladiator_18::pulsiere(size_t i) {
    auto obj = kreisObj(i);
    if (obj && obj->kreis) obj->kreis->animate("waber");
}

void Gladiator_18::animateMove() {
    Gladiator::animateMove();
    for (size_t i = 0; i < gestaffelteStarts.size(); ++i) {
        auto obj = kreisObj(i);
        if (obj && obj->kreis && !obj->slave) obj->kreis->animate("waber");
    }
}

void Gladiator_18::replay() {
    for (auto& start : gestaffelteStarts) {
        if (start) start->cancel();
        start.reset();
    }
    Gladiator::replay();
}
