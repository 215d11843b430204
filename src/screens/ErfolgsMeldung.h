#pragma once
// The full achievement notice in the middle of the screen: a black disc in
// three rings of bubbles, title, headline and copy, the time and record
// badges, and the continue (or home), share and, for the victory, replay
// buttons. It pops in, arms its buttons after 1.3 s, pops out on a button and
// then tears itself down and calls the root back.
#include <memory>
#include <optional>
#include <string>

#include "platform/Geometry.h"
#include "platform/Image.h"
#include "platform/Juggler.h"
#include "platform/Sprite.h"
#include "platform/TextField.h"
#include "platform/Texture.h"
#include "screens/ErfolgsBlase.h"

class GameStage;
class QuibboTexteObj;

class ErfolgsMeldung : public platform::Sprite {
public:
    ErfolgsMeldung(platform::TexturePtr kreisTextureSchwarz_, platform::TexturePtr kreisTextureWeiss_,
                   const std::shared_ptr<GameStage>& gameStage_, unsigned int erfolgsIndex_,
                   std::optional<std::string> zeit_ = std::nullopt, int spielzeit_ = 0);
    ~ErfolgsMeldung() override;

    std::weak_ptr<GameStage> gameStage;
    platform::TexturePtr kreisTextureWeiss;
    platform::TexturePtr kreisTextureSchwarz;
    std::shared_ptr<QuibboTexteObj> TEXTE;
    platform::ImagePtr kreisVorne;
    platform::SpritePtr spielenButton;
    platform::TextFieldPtr spielenLabel;
    platform::TextFieldPtr label;
    platform::SpritePtr info;
    platform::TextFieldPtr headline;
    platform::TextFieldPtr copy;
    platform::SpritePtr zeitPlakette;
    platform::SpritePtr recordPlakette;
    std::optional<std::string> zeit;
    int spielzeit = 0;
    platform::SpritePtr teilenButton;
    platform::SpritePtr replaybutton;
    std::shared_ptr<platform::ImageData> screenshot;
    ErfolgsBlasePtr vordergrund;         // "front", black, the notice's first child
    ErfolgsBlasePtr hintergrundWeiss;    // "middle", white, on top of the world layer
    ErfolgsBlasePtr hintergrundSchwarz;  // "out", black, at the bottom of the world layer
    unsigned int erfolgsIndex = 0;

    // Headline size from the catalogue headline alone: 48 over 30 UTF-16 units, else 55.
    static double headlineSize(const std::string& katalogHeadline);
    // The label size of the continue button for a language and notice.
    static double spielenLabelSize(const std::string& country, unsigned int erfolgsIndex);

    // Puts the two world rings at a world point / keeps their screen size at the world's scale.
    void setBlasenPosition(platform::Point position);
    void setSkalierung(double skalierung);

    void initTouchListener();
    void removeTouchListener();
    void onSpielen();
    void onReplay();
    void onTeilen();
    void closeMeldung(bool replay = false);
    void killALL();
    void cleanUpGladiator();
    void teileMeldung();
    void onShareEvent();

    bool armed() const { return armed_; }
    bool closing() const { return closing_; }

protected:
    void onAddedToStage() override;

private:
    std::shared_ptr<ErfolgsMeldung> self();
    std::weak_ptr<ErfolgsMeldung> weakSelf();
    platform::SpritePtr knopf(double x, double y);
    void buildZeitPlakette(const std::string& country);
    void buildRecordPlakette(const std::string& country);
    bool mitRecord() const;
    void armButton(const platform::SpritePtr& button, void (ErfolgsMeldung::*handler)(), int& id);
    void startShare();
    void keepRingsOnScreen();

    bool gebaut_ = false;
    bool armed_ = false;
    bool closing_ = false;
    bool torn_ = false;
    bool sharePending_ = false;
    int spielenListener_ = 0;
    int teilenListener_ = 0;
    int replayListener_ = 0;
    int shareListener_ = 0;  // the share sheet's completion, while armed with a share button
    platform::DelayedCallPtr cleanUpCall_;
};

using ErfolgsMeldungPtr = std::shared_ptr<ErfolgsMeldung>;
