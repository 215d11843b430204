#pragma once
#include <memory>

#include "gladiators/Gladiator.h"

// Gladiator 16: a crescent of 41 circles that circles its centre
// counter-clockwise once every 34 s, changing between a long and a deep pose
// every 2 s; every third second its centre jumps to the cell (following walk).
class Gladiator_16 final : public Gladiator {
public:
    explicit Gladiator_16(const std::shared_ptr<GameStage>& gs);
    static const KeyframeTabelle& keyframes();

protected:
    // The following walk: the centre = the cell's position, cut to whole px.
    void animateMove() override;
};
