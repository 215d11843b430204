#pragma once
#include <memory>

#include "gladiators/Gladiator.h"

// Gladiator 4: a four-armed cross about a 0.18 core, turning 36 degrees clockwise
// every 6 s and walking in small steps.
class Gladiator_4 final : public Gladiator {
public:
    explicit Gladiator_4(const std::shared_ptr<GameStage>& gs);
    static const KeyframeTabelle& keyframes();
};
