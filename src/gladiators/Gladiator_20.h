#pragma once
#include <memory>

#include "gladiators/Gladiator.h"

// Gladiator 20: a fixed circle with two rings that swap places, inside and
// outside, at every keyframe and turn in opposite senses; the fourteen 0.11
// circles pulsate. Its centre starts radius + 100 px above the cell and walks
// within a bound that follows its radius.
class Gladiator_20 final : public Gladiator {
public:
    explicit Gladiator_20(const std::shared_ptr<GameStage>& gs);
    static const KeyframeTabelle& keyframes();

protected:
    void nachAnlegen(size_t i, const KreisObjPtr& obj) override;
    void nachKeyframeSchritt(bool autoSchritt) override;
};
