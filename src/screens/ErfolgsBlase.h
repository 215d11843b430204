#pragma once
// The ring of ten bubbles that frames every achievement notice. A notice
// stacks three of them ("out", "middle", "front") into a bumpy border.
#include <memory>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"

class ErfolgsBlase : public platform::Sprite {
public:
    // kreisTexture_: the black or the white circle; id_: "out", "middle" or "front".
    // The bubbles are made when the ring is added to the stage.
    ErfolgsBlase(platform::TexturePtr kreisTexture_, std::string id_);
    static std::shared_ptr<ErfolgsBlase> create(platform::TexturePtr kreisTexture_, std::string id_) {
        return std::make_shared<ErfolgsBlase>(std::move(kreisTexture_), std::move(id_));
    }

    platform::TexturePtr kreisTexture;
    std::string id;
    double bubbleVorneSkal = 0.127;          // "front": 130 px bubbles
    double bubbleWeissHintenSkal = 0.16;     // "middle": 164 px
    double bubbleSchwarzHintenSkal = 0.2;    // "out": 205 px
    std::vector<platform::Point> kreisPositionen;
    std::vector<platform::ImagePtr> kreisRandArray;

    // The scale every bubble of this ring grows to.
    double bubbleSkalierung() const;
    // Each bubble shrinks to 0 (0.25 s "easeInBack", 0.01 s apart).
    void animateOut();
    // Removes and frees the bubbles.
    void killAll();

protected:
    void onAddedToStage() override;

private:
    bool gebaut_ = false;
};

using ErfolgsBlasePtr = std::shared_ptr<ErfolgsBlase>;
