#pragma once
#include <memory>

#include "gladiators/Gladiator.h"

// Gladiator 24: a wavy three-lobed ring of 30 circles around an inner figure
// of three big and six small circles, laid out around the cell; the ring turns
// clockwise once per cycle while its lobes flatten and grow again between
// their old places; two keyframes a second (half-step). It never walks.
class Gladiator_24 final : public Gladiator {
public:
    explicit Gladiator_24(const std::shared_ptr<GameStage>& gs);
    static const KeyframeTabelle& keyframes();
};
