#pragma once
#include <memory>

#include "gladiators/Gladiator.h"

// Gladiator 7: a core in a ring of six and a ring of twenty-four, with four arms of two,
// turning 36 degrees clockwise every second; the core and the ring of six pulsate.
class Gladiator_7 final : public Gladiator {
public:
    explicit Gladiator_7(const std::shared_ptr<GameStage>& gs);
    static const KeyframeTabelle& keyframes();

protected:
    // Circles 0 to 6 are asked to pulsate as they are laid out, and again at
    // every keyframe step while they are not held.
    void nachAnlegen(size_t i, const KreisObjPtr& obj) override;
    void nachKeyframeSchritt(bool autoSchritt) override;
};
