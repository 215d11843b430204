#pragma once
#include <memory>

#include "gladiators/Gladiator.h"

// Gladiator 12: a 0.4 centre with four wheels of nine circles around it. The
// wheels turn 40 degrees per step, neighbours in opposite senses, and move out
// along their diagonals and back in nine steps; then the figure rests for three.
class Gladiator_12 final : public Gladiator {
public:
    explicit Gladiator_12(const std::shared_ptr<GameStage>& gs);
    static const KeyframeTabelle& keyframes();
};
