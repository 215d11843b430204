#pragma once
#include <memory>

#include "gladiators/Gladiator.h"

// Gladiator 25, the last: an eight-armed spiral of 64 circles 600 px above
// the cell, turning counter-clockwise once per cycle while its arms wind up
// and unwind; two keyframes a second (half-step) and a walk within a bound
// that follows its radius. Its zoom factor 0 holds the view at 0.5.
class Gladiator_25 final : public Gladiator {
public:
    explicit Gladiator_25(const std::shared_ptr<GameStage>& gs);
    static const KeyframeTabelle& keyframes();
};
