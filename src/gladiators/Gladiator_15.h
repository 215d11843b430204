#pragma once
#include <memory>

#include "gladiators/Gladiator.h"

// Gladiator 15: a core with seven swinging limbs, once round a fixed centre
// 600 px below the cell every 17 s, two keyframes a second (half-step).
class Gladiator_15 final : public Gladiator {
public:
    explicit Gladiator_15(const std::shared_ptr<GameStage>& gs);
    static const KeyframeTabelle& keyframes();
};
