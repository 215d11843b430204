#pragma once
// The achievements gallery: the 70 achievements as panels at fixed points of a
// 4096 px world that the cell explores. Earned achievements get a full panel
// (headline, copy, share icon, best time) from the centre outwards in the
// order earned; the others follow as grey blank panels in ascending order.
// The gallery itself draws nothing: every panel lives in the world layer.
// A tap on an earned panel's share icon frames that panel and shares a
// capture of it.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Juggler.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"

class GameStage;
class QuibboTexteObj;

class ErfolgeGalerie : public platform::Sprite {
public:
    explicit ErfolgeGalerie(const std::shared_ptr<GameStage>& gameStage_);
    ~ErfolgeGalerie() override;

    // One position of the gallery world and, once built, its panel.
    struct ErfolgsPosition {
        double x = 0, y = 0;
        platform::SpritePtr panel;
        bool erreicht = false;  // an earned panel; false for a blank one
        int nummer = -1;        // the achievement the panel shows
        // half the panel's box, for the culling (whole world pixels)
        double halbeBreite = 0, halbeHoehe = 0;
    };
    // The 70 positions, world pixels around the origin, from the centre outwards.
    static const std::array<platform::Point, 70> positionen;
    static constexpr int anzahlErfolge = 70;
    // The share icon's centre on an earned panel, and the half side of its hit square.
    static constexpr double iconX = 44, iconY = 163, iconTreffer = 45;
    static constexpr int iconIndex = 3;  // the share icon's child index in an earned panel

    std::weak_ptr<GameStage> gameStage;
    std::shared_ptr<QuibboTexteObj> TEXTE;
    // None until init and after killAll.
    std::optional<std::vector<ErfolgsPosition>> erfolgsPositionen;
    platform::SpritePtr zuTeilenderErfolg;              // the panel being shared
    std::shared_ptr<platform::ImageData> screenshot;    // the capture being shared

    // Builds every panel. eventObj is true for the call on being added to the
    // display tree, which alone subscribes to the share sheet's completion.
    void init(bool eventObj = false);
    // Removes and frees every panel and a capture still held; viralKill (on
    // leaving the gallery) also ends the subscription.
    void killAll(bool viralKill);
    // The share-icon test for a tapped world point.
    void checkTrefferSharButton(platform::Point point, bool hitQuibbo = false);
    // The share's completion; heeded only while a share of the gallery is pending.
    void onShareEvent();

    bool teiltGerade() const { return sharePending_; }

protected:
    void onAddedToStage() override;

private:
    platform::SpritePtr erfolgsPanel(GameStage& gs, int nummer) const;
    platform::SpritePtr blankPanel(const GameStage& gs, int nummer) const;
    platform::SpritePtr zeitPlakette(const GameStage& gs, int nummer) const;
    void setzePanel(GameStage& gs, size_t position, platform::SpritePtr panel, bool erreicht, int nummer);
    void starteShare(GameStage& gs, const ErfolgsPosition& eintrag);
    void sendeShare();
    bool gehoertZurGalerie(const platform::SpritePtr& panel) const;

    bool sharePending_ = false;
    int shareListener_ = 0;
    platform::DelayedCallPtr anfrageCall_;
};

using ErfolgeGaleriePtr = std::shared_ptr<ErfolgeGalerie>;
