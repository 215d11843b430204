/*
 * Builds two edge markers once the tracker reaches the stage, then moves them on each tracking
 * step. World points decide which edge a marker stands on, while stage points and the zoomed
 * radius decide its sliding and visibility. The stage is held weakly, so steps do nothing once it
 * is gone.
 */
#include "gladiators/GladiatorTargetTracker.h"

#include <cmath>

#include "GameStage.h"

namespace {

platform::ImagePtr marker(const GameStage& gs, const char* name) {
    auto img = platform::Image::create(gs.guiAtlas ? gs.guiAtlas->getTexture(name) : nullptr);
    img->pivotX = img->texWidth() / 2;
    img->pivotY = img->texHeight() / 2;
    img->touchable = false;
    return img;
}

}  // namespace

GladiatorTargetTracker::GladiatorTargetTracker(const std::shared_ptr<GameStage>& gameStage_)
    : gameStage(gameStage_) {
    touchable = false;
}

void GladiatorTargetTracker::onAddedToStage() {
    // The flag is set only after the stage is locked, so a failed attempt can be retried, but
    // markers freed by killAll are not rebuilt.
    if (gebaut_) return;
    auto gs = gameStage.lock();
    if (!gs) return;
    gebaut_ = true;
    vertikalTracker = marker(*gs, "zieltracker_vertikal");
    vertikalTracker->x = gs->screenWidth;
    vertikalTracker->visible = false;
    horizontalTracker = marker(*gs, "zieltracker_horizontal");
    // hidden as well until the first step places it: a tracker made under a
    // notice may wait a while for that step
    horizontalTracker->visible = false;
    addChild(vertikalTracker);
    addChild(horizontalTracker);
}

void GladiatorTargetTracker::trackGladiator(platform::Point gladiatorPointGlobal, platform::Point gladiatorPoint,
                                            platform::Point quibboPoint, double, int radius) {
    auto gs = gameStage.lock();
    if (!gs || !vertikalTracker || !horizontalTracker) return;
    const double W = gs->screenWidth;
    const double H = gs->screenHeight;
    const double z = gs->kreisContainer ? gs->kreisContainer->scaleX : 1;
    const platform::Point& G = gladiatorPointGlobal;
    const double ausdehnung = radius * z;

    // Moves a fortieth of the whole-pixel gap: 400 px away gives 10 px, under 1 px gives none.
    // Beyond the 100 px margin the marker keeps its place.
    if (G.x > -100 && G.x < W + 100)
        horizontalTracker->x += std::trunc(G.x - horizontalTracker->x) / 40;
    if (G.y > -100 && G.y < H + 100)
        vertikalTracker->y += std::trunc(G.y - vertikalTracker->y) / 40;

    if (gladiatorPoint.x <= quibboPoint.x) {
        vertikalTracker->x = 0;
        // With an extent of 50, a centre at -60 shows the marker (-10 < 0); at -40 it stays
        // hidden.
        vertikalTracker->visible = G.x + ausdehnung < 0;
    } else {
        vertikalTracker->x = W;
        vertikalTracker->visible = G.x - ausdehnung > W;
    }

    if (gladiatorPoint.y >= quibboPoint.y) {
        horizontalTracker->y = H;
        horizontalTracker->visible = G.y - ausdehnung > H;
    } else {
        horizontalTracker->y = 0;
        horizontalTracker->visible = G.y + ausdehnung < 0;
    }
}

void GladiatorTargetTracker::killAll() {
    if (vertikalTracker) vertikalTracker->removeFromParent(true);
    vertikalTracker.reset();
    if (horizontalTracker) horizontalTracker->removeFromParent(true);
    horizontalTracker.reset();
}
