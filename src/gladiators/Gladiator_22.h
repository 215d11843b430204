#pragma once
#include <memory>

#include "gladiators/Gladiator.h"

// Gladiator 22: a body of three large circles with eight paddling legs and
// a tail ending in a club, circling the cell's starting point clockwise once
// every 23 s with its tail outward. It never walks.
class Gladiator_22 final : public Gladiator {
public:
    explicit Gladiator_22(const std::shared_ptr<GameStage>& gs);
    static const KeyframeTabelle& keyframes();
};
