#pragma once
#include <memory>
#include <vector>

#include "gladiators/Gladiator.h"

// Gladiator 13: a star of 32 circles of 0.3 on eight spokes around the cell. It
// never moves; every circle pulsates, ring by ring a quarter second apart, so the
// pulsation runs outwards along the spokes.
class Gladiator_13 final : public Gladiator {
public:
    explicit Gladiator_13(const std::shared_ptr<GameStage>& gs);
    static const KeyframeTabelle& keyframes();

    void replay() override;

protected:
    void nachAnlegen(size_t i, const KreisObjPtr& obj) override;
    void nachKeyframeSchritt(bool autoSchritt) override;

private:
    // The ring starts of the current lay-out still to come.
    std::vector<platform::DelayedCallPtr> ringStarts;
};
