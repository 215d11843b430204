#pragma once
#include <memory>

#include "gladiators/Gladiator.h"

// Gladiator 19: a fixed ring of ten circles with ten arms that fold in
// through the gaps of the ring and out again, two keyframes a second
// (half-step). It never walks; the cell starts inside the ring.
class Gladiator_19 final : public Gladiator {
public:
    explicit Gladiator_19(const std::shared_ptr<GameStage>& gs);
    static const KeyframeTabelle& keyframes();
};
