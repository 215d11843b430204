#pragma once
#include <memory>

#include "gladiators/Gladiator.h"

// Gladiator 17: five rings about the cell's starting point, three of them
// walls with one opening each, all turning once in 33 s (rings 1, 2 and 4
// clockwise, 3 and 5 counter-clockwise). The seven circles of the two loose
// rings (0 to 6) pulsate. It never walks.
class Gladiator_17 final : public Gladiator {
public:
    explicit Gladiator_17(const std::shared_ptr<GameStage>& gs);
    static const KeyframeTabelle& keyframes();

protected:
    void nachAnlegen(size_t i, const KreisObjPtr& obj) override;
    void nachKeyframeSchritt(bool autoSchritt) override;
};
