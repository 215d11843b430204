#pragma once
#include <memory>

#include "gladiators/Gladiator.h"

// Gladiator 8: three bands turning in place around the cell: an outer ring of
// fifteen 0.3 circles (36 degrees clockwise per step), a middle comet graded
// 0.28 to 0.12 (72 degrees counter-clockwise) and an inner comet (36 degrees
// counter-clockwise). It never walks, and shows every circle 0.01 smaller than
// its table scale, which stays its rest scale.
class Gladiator_8 final : public Gladiator {
public:
    explicit Gladiator_8(const std::shared_ptr<GameStage>& gs);
    static const KeyframeTabelle& keyframes();

protected:
    double gezeigteSkalierung(size_t i, double s) const override;
    int freierGleitteiler(size_t i) override;
};
