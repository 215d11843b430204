/*
 * Builds a short-lived notice once it is added to the stage, lets it pop in and takes it down
 * again on a timer. closeMeldung starts the shrinking, and the end of the disc's tween calls
 * killALL, which releases the parts and reports back to GameStage. Three flags let building,
 * closing and teardown each run once, whoever calls. Timer and tween callbacks hold the notice
 * weakly, so a shared pointer must own it before it is added.
 */
#include "screens/ErfolgsMeldungStream.h"

#include <string>

#include "GameStage.h"
#include "QuibboTexteObj.h"
#include "TextJoins.h"
#include "platform/App.h"

namespace {

platform::Juggler& juggler() { return platform::App::current().juggler; }

// Side of the square headline field; half of it, 225, is the offset that centres the field on
// info's origin.
constexpr double kFeld = 450;

}  // namespace

ErfolgsMeldungStream::ErfolgsMeldungStream(platform::TexturePtr kreisTextureSchwarz_,
                                           platform::TexturePtr kreisTextureWeiss_,
                                           const std::shared_ptr<GameStage>& gameStage_, unsigned int erfolgsIndex_)
    : gameStage(gameStage_),
      kreisTextureWeiss(std::move(kreisTextureWeiss_)),
      kreisTextureSchwarz(std::move(kreisTextureSchwarz_)),
      TEXTE(gameStage_ ? gameStage_->TEXTE : nullptr),
      erfolgsIndex(erfolgsIndex_) {
    touchable = false;  // a tap here is a tap on the world
}

ErfolgsMeldungStream::~ErfolgsMeldungStream() {
    if (schliessen_) schliessen_->cancel();
}

double ErfolgsMeldungStream::headlineSize(const std::string& text) { return isLongHeadline(text) ? 75 : 100; }

void ErfolgsMeldungStream::onAddedToStage() {
    if (gebaut_) return;
    gebaut_ = true;

    // each ring is added right after it is made, so it builds with its own texture and id
    hintergrundWeiss = ErfolgsBlase::create(kreisTextureWeiss, "middle");
    addChild(hintergrundWeiss);
    hintergrundSchwarz = ErfolgsBlase::create(kreisTextureSchwarz, "out");
    // Inserting at the white ring's index pushes that ring up one place, so the black one lies
    // beneath it.
    addChildAt(hintergrundSchwarz, getChildIndex(hintergrundWeiss.get()));
    vordergrund = ErfolgsBlase::create(kreisTextureSchwarz, "front");
    addChild(vordergrund);

    kreisVorne = platform::Image::create(kreisTextureSchwarz);
    kreisVorne->pivotX = kreisVorne->texWidth() / 2;
    kreisVorne->pivotY = kreisVorne->texHeight() / 2;
    kreisVorne->touchable = false;
    kreisVorne->setScale(0);
    addChild(kreisVorne);
    juggler().tween(kreisVorne, 1, "easeOutElastic")->scaleTo(0.4);

    const std::string text = TEXTE ? TEXTE->get("erfolg_" + std::to_string(erfolgsIndex) + "_Headline") : "";
    info = platform::Sprite::create();
    info->touchable = false;
    headline = platform::TextField::create(kFeld, kFeld, text, "MoonFlowerBold", headlineSize(text), 0xFFFFFF);
    headline->hAlign = platform::HAlign::Center;
    headline->vAlign = platform::VAlign::Center;
    headline->x = -kFeld / 2;
    headline->y = -kFeld / 2;
    headline->touchable = false;
    info->addChild(headline);
    info->setScale(0);
    addChild(info);
    // Waits until the disc's pop is half done: the headline runs from 0.5 s to 1 s and stands for
    // another second before the close.
    juggler().tween(info, 0.5, "easeOutElastic")->setDelay(0.5).scaleTo(1);

    std::weak_ptr<ErfolgsMeldungStream> weak =
        std::static_pointer_cast<ErfolgsMeldungStream>(shared_from_this());
    schliessen_ = juggler().delayedCall(2, [weak] {
        if (auto self = weak.lock()) self->closeMeldung();
    });
}

void ErfolgsMeldungStream::closeMeldung() {
    if (schliesst_) return;
    schliesst_ = true;
    if (hintergrundSchwarz) hintergrundSchwarz->animateOut();
    if (hintergrundWeiss) hintergrundWeiss->animateOut();
    if (vordergrund) vordergrund->animateOut();
    if (info) {
        // A pop-in still running would go on writing the scale, so it is dropped before the shrink
        // starts.
        juggler().removeTweens(info.get());
        juggler().tween(info, 0.25, "easeInBack")->scaleTo(0);
    }
    // Closed before it was built: there is no disc tween to wait for, so teardown follows at once.
    if (!kreisVorne) {
        killALL();
        return;
    }
    juggler().removeTweens(kreisVorne.get());
    std::weak_ptr<ErfolgsMeldungStream> weak =
        std::static_pointer_cast<ErfolgsMeldungStream>(shared_from_this());
    // Of the two tweens made here the disc's ends last, at 0.05 + 0.4 = 0.45 s against 0.25 s for
    // info, so its completion triggers the teardown.
    juggler().tween(kreisVorne, 0.4, "easeInBack")->setDelay(0.05).scaleTo(0).setOnComplete([weak] {
        if (auto self = weak.lock()) self->killALL();
    });
}

void ErfolgsMeldungStream::killALL() {
    if (entfernt_) return;
    entfernt_ = true;
    // the root lets go of this notice below; keep it until this call returns
    auto self = shared_from_this();
    // headline is a child of info and leaves with it; the resets drop this object's own
    // references.
    if (info) info->removeFromParent(true);
    info.reset();
    headline.reset();
    for (ErfolgsBlasePtr* ring : {&vordergrund, &hintergrundWeiss, &hintergrundSchwarz}) {
        if (!*ring) continue;
        (*ring)->killAll();
        (*ring)->removeFromParent(true);
        ring->reset();
    }
    if (kreisVorne) kreisVorne->removeFromParent(true);
    kreisVorne.reset();
    if (auto gs = gameStage.lock()) gs->backFromErfolgsMeldungStream();
}
