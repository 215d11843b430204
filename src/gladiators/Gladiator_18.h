#pragma once
#include <array>
#include <memory>

#include "gladiators/Gladiator.h"

// Gladiator 18: a large core with three circles turning about its edge and
// three curled arms sweeping round it in strokes, two keyframes a second
// (half-step); it walks within a bound that follows its radius, and its four
// largest circles start pulsating half a second apart, asked again at every walk.
class Gladiator_18 final : public Gladiator {
public:
    explicit Gladiator_18(const std::shared_ptr<GameStage>& gs);
    static const KeyframeTabelle& keyframes();

    // Replay: the staggered starts of the last lay-out that have not fired go first.
    void replay() override;

protected:
    // Circles 0 to 3: circle i is asked to pulsate i x 0.5 s after it was laid out.
    void nachAnlegen(size_t i, const KreisObjPtr& obj) override;
    // The bounded walk, then circles 0 to 3 that are not held are asked again.
    void animateMove() override;

private:
    void pulsiere(size_t i);
    std::array<platform::DelayedCallPtr, 4> gestaffelteStarts;
};
