/*
 * Grows ten circle images around the ring's origin once it is on the stage, and later shrinks and
 * frees them. onAddedToStage fills kreisRandArray, which animateOut and killAll walk, so both do
 * nothing before that. animateOut only shrinks the images; killAll must follow to remove them.
 */
#include "screens/ErfolgsBlase.h"

#include "platform/App.h"

namespace {

platform::Juggler& juggler() { return platform::App::current().juggler; }

}  // namespace

ErfolgsBlase::ErfolgsBlase(platform::TexturePtr kreisTexture_, std::string id_)
    : kreisTexture(std::move(kreisTexture_)), id(std::move(id_)) {
    kreisPositionen = {{18, -203},  {133, -157}, {199, -47},  {189, 78},   {107, 176},
                       {-17, 203},  {-133, 153}, {-199, 44},  {-189, -81}, {-106, -177}};
    touchable = false;
}

double ErfolgsBlase::bubbleSkalierung() const {
    if (id == "out") return bubbleSchwarzHintenSkal;
    if (id == "middle") return bubbleWeissHintenSkal;
    // Any other id, "front" included, gets the front scale.
    return bubbleVorneSkal;
}

void ErfolgsBlase::onAddedToStage() {
    // The flag is not reset by killAll, so a ring is built once in its life.
    if (gebaut_) return;
    gebaut_ = true;
    const double ziel = bubbleSkalierung();
    for (size_t i = 0; i < kreisPositionen.size(); ++i) {
        auto bubble = platform::Image::create(kreisTexture);
        bubble->pivotX = bubble->texWidth() / 2;
        bubble->pivotY = bubble->texHeight() / 2;
        bubble->x = kreisPositionen[i].x;
        bubble->y = kreisPositionen[i].y;
        bubble->setScale(0);
        bubble->touchable = false;
        addChild(bubble);
        kreisRandArray.push_back(bubble);
        // The starts are staggered: bubble 0 begins at 0.1 s, bubble 9 at 0.28 s, and the last one
        // settles at 1.28 s.
        juggler()
            .tween(bubble, 1, "easeOutElastic")
            ->setDelay(0.1 + 0.02 * static_cast<double>(i))
            .scaleTo(ziel);
    }
}

void ErfolgsBlase::animateOut() {
    for (size_t i = 0; i < kreisRandArray.size(); ++i) {
        const auto& bubble = kreisRandArray[i];
        // A bubble may still be growing; without this, two tweens would set its scale at once.
        juggler().removeTweens(bubble.get());
        juggler().tween(bubble, 0.25, "easeInBack")->setDelay(0.01 * static_cast<double>(i)).scaleTo(0);
    }
}

void ErfolgsBlase::killAll() {
    for (const auto& bubble : kreisRandArray) bubble->removeFromParent(true);
    kreisRandArray.clear();
}
