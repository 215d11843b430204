#pragma once
#include <memory>

#include "platform/Geometry.h"
#include "platform/Image.h"
#include "platform/Sprite.h"

class GameStage;

// The fight's off-screen pointer: two markers centred on the screen edges. The
// side marker (vertikalTracker) stands on the left or right edge and slides up
// and down after the formation's centre; the top/bottom marker
// (horizontalTracker) stands on the top or bottom edge and slides left and
// right. A marker shows only while the whole formation lies beyond its edge.
// GameStage adds it on top of the root, at the stage origin, unscaled.
class GladiatorTargetTracker : public platform::Sprite {
public:
    explicit GladiatorTargetTracker(const std::shared_ptr<GameStage>& gameStage_);

    // One step per frame of a running fight. gladiatorPointGlobal: the formation
    // centre in stage px; gladiatorPoint: the centre in world px; quibboPoint: the
    // cell in world px; weg: their distance times the zoom (not read); radius: the
    // formation's extent in world px.
    void trackGladiator(platform::Point gladiatorPointGlobal, platform::Point gladiatorPoint,
                        platform::Point quibboPoint, double weg, int radius);
    // Removes and frees both markers; nothing may be tracked afterwards.
    void killAll();

    std::weak_ptr<GameStage> gameStage;
    platform::ImagePtr vertikalTracker;    // the side marker
    platform::ImagePtr horizontalTracker;  // the top/bottom marker

protected:
    void onAddedToStage() override;

private:
    bool gebaut_ = false;
};

using GladiatorTargetTrackerPtr = std::shared_ptr<GladiatorTargetTracker>;
