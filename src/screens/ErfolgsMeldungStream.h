#pragma once
// The small notice in the lower right corner for an achievement earned again:
// the black disc, the three rings and the headline. It takes no touches,
// pauses nothing and closes itself 2 s after it was added.
#include <memory>

#include "platform/Image.h"
#include "platform/Juggler.h"
#include "platform/Sprite.h"
#include "platform/TextField.h"
#include "platform/Texture.h"
#include "screens/ErfolgsBlase.h"

class GameStage;
class QuibboTexteObj;

class ErfolgsMeldungStream : public platform::Sprite {
public:
    ErfolgsMeldungStream(platform::TexturePtr kreisTextureSchwarz_, platform::TexturePtr kreisTextureWeiss_,
                         const std::shared_ptr<GameStage>& gameStage_, unsigned int erfolgsIndex_);
    ~ErfolgsMeldungStream() override;

    std::weak_ptr<GameStage> gameStage;
    platform::TexturePtr kreisTextureWeiss;
    platform::TexturePtr kreisTextureSchwarz;
    std::shared_ptr<QuibboTexteObj> TEXTE;
    platform::ImagePtr kreisVorne;
    platform::SpritePtr info;
    platform::TextFieldPtr headline;
    unsigned int erfolgsIndex = 0;
    ErfolgsBlasePtr vordergrund;
    ErfolgsBlasePtr hintergrundWeiss;
    ErfolgsBlasePtr hintergrundSchwarz;

    // The headline's size: 100, or 75 for a headline over 30 UTF-16 units.
    static double headlineSize(const std::string& headline);

    void closeMeldung();
    void killALL();

protected:
    void onAddedToStage() override;

private:
    bool gebaut_ = false;
    bool schliesst_ = false;
    bool entfernt_ = false;
    platform::DelayedCallPtr schliessen_;
};

using ErfolgsMeldungStreamPtr = std::shared_ptr<ErfolgsMeldungStream>;
