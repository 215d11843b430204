#pragma once
#include <memory>

#include "gladiators/Gladiator.h"

// Gladiator 11: a bar of small circles with two side rows and a tuft, between
// four large circles that ride along and stroke outwards at some keyframes. The
// whole figure turns 18 degrees clockwise per step, a full turn in 20 steps.
class Gladiator_11 final : public Gladiator {
public:
    explicit Gladiator_11(const std::shared_ptr<GameStage>& gs);
    static const KeyframeTabelle& keyframes();
};
