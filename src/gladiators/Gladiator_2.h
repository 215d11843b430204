#pragma once
#include <memory>

#include "gladiators/Gladiator.h"

// Gladiator 2: a small rocking shape: two large circles side by side, each in a half ring of
// smaller ones, rocking 30 degrees either way about a point between them.
class Gladiator_2 final : public Gladiator {
public:
    explicit Gladiator_2(const std::shared_ptr<GameStage>& gs);
    static const KeyframeTabelle& keyframes();
};
