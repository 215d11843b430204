/*
 * Passes a reported count on to GameStage while the stage lives and the circle still has a parent;
 * otherwise the count is dropped.
 */
#include "screens/MyBadgeRenderer.h"

#include "GameStage.h"

MyBadgeRenderer::MyBadgeRenderer(const std::shared_ptr<GameStage>& gameStage_, const KreisPtr& moreGamesKreis_)
    : gameStage(gameStage_), moreGamesKreis(moreGamesKreis_) {}

void MyBadgeRenderer::render(platform::BadgeSurface& surface, int count) {
    (void)surface;
    auto gs = gameStage.lock();
    auto kreis = moreGamesKreis.lock();
    if (!gs || !kreis || !kreis->parent()) return;
    gs->showBadge(kreis, count);
}
