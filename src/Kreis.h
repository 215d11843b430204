#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/Image.h"
#include "platform/Juggler.h"
#include "platform/Sprite.h"
#include "platform/TextField.h"
#include "platform/Texture.h"

class GameStage;

// The display object of every circle: a white body disc (1024 units, placed at
// (-512, -512)) and a separate black rim image that lives beside it in the
// world layer and rests 0.05 larger in scale. Animations are asked for by name.
class Kreis : public platform::Sprite {
public:
    // One white disc per row [x, y, s] of an arena icon.
    using IconArray = std::vector<std::array<double, 3>>;

    Kreis(platform::TexturePtr kreisTexture_, platform::ImagePtr outline_, const std::shared_ptr<GameStage>& gameStage_);
    static std::shared_ptr<Kreis> create(platform::TexturePtr kreisTexture_, platform::ImagePtr outline_,
                                         const std::shared_ptr<GameStage>& gameStage_) {
        return std::make_shared<Kreis>(std::move(kreisTexture_), std::move(outline_), gameStage_);
    }

    platform::ImagePtr outline;       // the rim
    double currentSkalierung = 0;     // rest scale
    bool waber = false;               // counts as pulsating
    bool waberOffAnimation = false;   // the return from pulsation is running
    bool pause = false;               // held still under the pause menu
    bool quibboInstance = false;      // the player's cell
    bool slave = false;               // held by the cell
    bool zoomer = false;              // a zoom circle

    // "intro", "bounce", "bounce_slave", "bounce_absorbed", "waber", "waberOff",
    // "pausemenuIN", "pausemenuOUT"; any other name does nothing. A circle that
    // was removed from its world ignores every request.
    void animate(const std::string& action);
    // Asks for an animation after delay seconds; nothing happens if the circle
    // has been removed (or freed) by then. The pending call keeps no strong hold.
    void animateLater(double delay, const std::string& action);
    void animateBounce(double skalierung, bool absorb, double zeit);
    void finalize();
    void killAnimations();
    void setPivotTracker(platform::Point kreisPos, platform::Point outlinePos);
    void setZoomer();

    // Dressings
    void createNavPoint(const std::string& label, double size, const std::string& id_);
    void createErfolgsCounter(int erfolge, int size);
    void showTransition();
    void hideNavPoint(double delay_);
    void hideLabel();
    void createMoreGamesBadge(int value);
    void removeMoreGamesBadge();
    void createArenaKreis(const IconArray& iconArray, int index, double scale);

    // Width in world units of the axis-aligned box around every part of the
    // circle (hidden body, labels, badges) as placed, scaled and turned. The
    // contact pass takes half of it as the radius.
    double displayedWidth() const;

    // Parts (read by tests and the screens; null when absent)
    platform::ImagePtr kreis;                   // the white body
    platform::TextFieldPtr textLabel;
    platform::TextFieldPtr textLabelCounter;
    platform::SpritePtr icon;
    platform::SpritePtr zeitPlakette;
    platform::SpritePtr gladiatornummer;
    platform::SpritePtr gladiatornummerBG;

    // The root this circle was made with.
    std::weak_ptr<GameStage> gameStage;

protected:
    void onAddedToStage() override;

private:
    std::shared_ptr<Kreis> self();
    bool entfernt() const;                 // removed from its world, or freed
    void cancelTweens();                   // every tween of body and rim
    void startWaber();
    void startWaberOff();
    void pausemenuIn();
    void pausemenuOut();
    void intro();
    void removePart(platform::DisplayObjectPtr part);
    platform::TexturePtr texture(const std::string& name) const;
    bool bodyAdded = false;
    bool addedOnce = false;
};

using KreisPtr = std::shared_ptr<Kreis>;
