#pragma once
#include <memory>

#include "gladiators/Gladiator.h"

// Gladiator 6: a chain of nine graded circles among small ones, swirling counter-clockwise
// a full turn in 12 s, slow near keyframe 0 and fast near 5 to 8; it never walks.
class Gladiator_6 final : public Gladiator {
public:
    explicit Gladiator_6(const std::shared_ptr<GameStage>& gs);
    static const KeyframeTabelle& keyframes();

protected:
    // The centre stays where the lay-out put it: the walk step returns at once.
    void animateMove() override {}
};
