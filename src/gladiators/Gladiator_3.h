#pragma once
#include <memory>

#include "gladiators/Gladiator.h"

// Gladiator 3: three open rings of nine circles (0.05, 0.07, 0.18), turning together
// 36 degrees counter-clockwise every 3 s, with one step of pause.
class Gladiator_3 final : public Gladiator {
public:
    explicit Gladiator_3(const std::shared_ptr<GameStage>& gs);
    static const KeyframeTabelle& keyframes();
};
