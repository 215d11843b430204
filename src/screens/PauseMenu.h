#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/TextField.h"
#include "platform/Texture.h"

class GameStage;
class QuibboTexteObj;

// The pause menu: a black disc with the title over the player's cell, and
// around it five white disc buttons (continue, home, sound, colour, arena)
// that pop out and drift about their places. GameStage makes it on a long
// press on the cell and adds it on top of its children; there is at most one.
class PauseMenu : public platform::Sprite {
public:
    PauseMenu(platform::TexturePtr kreisTextureSchwarz_, platform::TexturePtr kreisTextureWeiss_,
              const std::shared_ptr<GameStage>& gameStage_, std::shared_ptr<QuibboTexteObj> textObj_,
              bool home_ = false);
    ~PauseMenu() override;

    // One entry of the drift table: the button, where it drifts to, where it belongs.
    struct NavPunkt {
        platform::SpritePtr button;
        platform::Point ziel;
        platform::Point heimat;
    };

    std::weak_ptr<GameStage> gameStage;
    std::shared_ptr<QuibboTexteObj> TEXTE;
    platform::TexturePtr kreisTextureWeiss;
    platform::TextFieldPtr label;              // the title
    platform::SpritePtr spielenButton;         // continue
    platform::SpritePtr homeButton;
    platform::SpritePtr statistikButton;       // sound toggle
    platform::SpritePtr colorSwapButton;
    platform::SpritePtr arenaButton;
    platform::ImagePtr kreis;                  // the backdrop
    bool home = false;                         // opened on the home screen
    std::vector<NavPunkt> buttonArray;

    // Parts of the buttons that the closing sequences hide or animate on their own.
    platform::TextFieldPtr spielenLabel;
    platform::TextFieldPtr homeLabel;
    platform::TextFieldPtr arenaLabel;
    platform::ImagePtr homeScheibe;            // white discs of the two exit buttons
    platform::ImagePtr arenaScheibe;
    platform::ImagePtr soundOnIcon;
    platform::ImagePtr soundOffIcon;
    platform::ImagePtr swapIcon;

    // Button places in menu coordinates (origin at the cell's centre).
    static constexpr platform::Point spielenPlatz{-50, 130};
    static constexpr platform::Point homePlatz{150, 90};
    static constexpr platform::Point statistikPlatz{70, -150};
    static constexpr platform::Point colorSwapPlatz{-100, -130};
    static constexpr platform::Point arenaPlatz{-170, 0};

    // Size of the title: 100, smaller where a long title would reach the home button.
    static double titleSize(const std::string& country);
    // Sizes of the continue, home and arena labels by language.
    static double continueLabelSize(const std::string& country);
    static double homeLabelSize(const std::string& country);
    static double arenaLabelSize(const std::string& country);

    // One drift step of every button (once per frame; a second call in the same frame does nothing).
    void randomMovementNavPoints();
    // Puts the menu's centre on the cell's stage point.
    void folgeZelle();
    void killAll();

    void onSpielen();
    void onHome();
    void onArena();
    void onStatistik();
    void onSwap();
    void initTouchListener();
    void removeTouchListener();
    void haengeAn(const platform::SpritePtr& button, void (PauseMenu::*handler)());
    bool touchListenerAktiv() const { return !touchIds_.empty(); }

    void dispose() override;

protected:
    void onAddedToStage() override;

private:
    void onAdded();
    void showMenu();
    void hideMenuBySpielen();
    void hideMenuByHome(bool arena = false);
    void hideMenuByArena();
    platform::SpritePtr baueButton(double durchmesser, platform::ImagePtr* scheibe = nullptr);
    platform::TextFieldPtr baueLabel(const platform::SpritePtr& button, double durchmesser, const std::string& text,
                                     double size);
    platform::ImagePtr baueIcon(const platform::SpritePtr& button, const std::string& name);
    void popIn(const platform::SpritePtr& button, platform::Point platz, double verzoegerung);
    void skaliere(const platform::DisplayObjectPtr& ziel, double auf, const std::string& kurve, double dauer,
                  double verzoegerung, std::function<void()> fertig = nullptr);
    void meldeFrameAb();
    std::shared_ptr<PauseMenu> self();

    bool hinzugefuegt_ = false;
    bool abgebaut_ = false;
    long letzterDriftFrame_ = -1;
    std::vector<std::pair<platform::SpritePtr, int>> touchIds_;
};

using PauseMenuPtr = std::shared_ptr<PauseMenu>;
