#pragma once
#include <memory>

#include "Kreis.h"
#include "platform/Services.h"

class GameStage;

// Hands the count the cross-promotion badge reports to GameStage, which draws
// it on the home screen's more-games circle. The service's surface stays unused.
class MyBadgeRenderer : public platform::BadgeRenderer {
public:
    MyBadgeRenderer(const std::shared_ptr<GameStage>& gameStage_, const KreisPtr& moreGamesKreis_);

    std::weak_ptr<GameStage> gameStage;
    // The circle of the home build that made this renderer; once that circle is
    // gone (the home screen was left) a late count draws nothing.
    std::weak_ptr<Kreis> moreGamesKreis;

    void render(platform::BadgeSurface& surface, int count) override;
};
