#pragma once
#include <memory>

#include "gladiators/Gladiator.h"

// Gladiator 1: a cross of twelve small circles about a core, turning a
// quarter of a half turn clockwise every 5 s and walking every 10 s.
class Gladiator_1 final : public Gladiator {
public:
    explicit Gladiator_1(const std::shared_ptr<GameStage>& gs);
    static const KeyframeTabelle& keyframes();
};
