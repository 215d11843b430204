#pragma once
#include <memory>

#include "gladiators/Gladiator.h"

// Gladiator 9: a three-lobed ring of twenty small circles about a 0.4 core,
// with three 0.18 circles beyond the lobes, rocking 162 degrees to and fro. The
// four largest circles pulsate; the ring circles show 0.02 above their table
// scale, which stays their rest scale.
class Gladiator_9 final : public Gladiator {
public:
    explicit Gladiator_9(const std::shared_ptr<GameStage>& gs);
    static const KeyframeTabelle& keyframes();

protected:
    double gezeigteSkalierung(size_t i, double s) const override;
    void nachAnlegen(size_t i, const KreisObjPtr& obj) override;
    void nachKeyframeSchritt(bool autoSchritt) override;
};
