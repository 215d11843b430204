#pragma once
#include <memory>

#include "gladiators/Gladiator.h"

// Gladiator 21: a chain of 26 circles growing from a thin end to a thick
// one, coiled about the cell's starting point; it turns, uncoils, slithers
// through free poses and coils up again once every 24 s. It never walks.
class Gladiator_21 final : public Gladiator {
public:
    explicit Gladiator_21(const std::shared_ptr<GameStage>& gs);
    static const KeyframeTabelle& keyframes();
};
