#pragma once
#include <memory>

#include "gladiators/Gladiator.h"

// Gladiator 10: a core with two waving arms of ten small circles each and a
// cluster of six between their bases. The figure swings about 45 degrees
// counter-clockwise from keyframe 0 to keyframe 8, the arms curling, and back.
class Gladiator_10 final : public Gladiator {
public:
    explicit Gladiator_10(const std::shared_ptr<GameStage>& gs);
    static const KeyframeTabelle& keyframes();
};
