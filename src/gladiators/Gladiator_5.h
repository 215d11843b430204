#pragma once
#include <memory>

#include "gladiators/Gladiator.h"

// Gladiator 5: a dense core with a tail that turns half a turn counter-clockwise
// in fits and starts and back again, the tail swinging behind and ahead.
class Gladiator_5 final : public Gladiator {
public:
    explicit Gladiator_5(const std::shared_ptr<GameStage>& gs);
    static const KeyframeTabelle& keyframes();
};
