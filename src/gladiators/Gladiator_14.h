#pragma once
#include <array>
#include <memory>

#include "gladiators/Gladiator.h"

// Gladiator 14: a swarm of 60 circles that travels once round the arena world
// in 38 s, one keyframe every 2 s. Its keyframes are world points; its centre
// only tells the target tracker where the swarm is heading.
class Gladiator_14 final : public Gladiator {
public:
    explicit Gladiator_14(const std::shared_ptr<GameStage>& gs);
    static const KeyframeTabelle& keyframes();
    // One world point per keyframe: the centre while that keyframe is taken.
    static const std::array<std::array<int, 2>, 19>& virtualMovement();

protected:
    // The travelling step: the centre from virtualMovement, every circle's
    // target the keyframe's world point itself (no centre added).
    void animateAnimate(bool autoSchritt = false) override;
};
