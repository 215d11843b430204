#pragma once
#include <memory>

#include "gladiators/Gladiator.h"

// Gladiator 23: a cluster of 37 small circles turning counter-clockwise about
// a centre 450 px above the cell while three large circles turn clockwise
// round it, each group once every 23 s. The centre walks within a bound that
// follows its radius.
class Gladiator_23 final : public Gladiator {
public:
    explicit Gladiator_23(const std::shared_ptr<GameStage>& gs);
    static const KeyframeTabelle& keyframes();
};
