/*
 * After the notice is added to the stage, juggler tweens drive it: the end of the title's pop-in
 * arms the buttons, a press leads to closeMeldung, and the end of the front disc's shrink leads to
 * killALL, which hands control back to the game stage. Sharing is a side loop that hides the
 * buttons and brings them back. The flags gebaut_, armed_, closing_, torn_ and sharePending_ keep
 * steps from running twice or at the wrong time. Callbacks hold the notice weakly, so a tween,
 * touch or share result that arrives after its release does nothing.
 */
#include "screens/ErfolgsMeldung.h"

#include <algorithm>
#include <string>

#include "Arena.h"
#include "GameStage.h"
#include "QuibboTexteObj.h"
#include "SoundManagerQuibbo.h"
#include "TextJoins.h"
#include "WeltAnsicht.h"
#include "platform/App.h"
#include "platform/Stage.h"
#include "screens/ScreenText.h"
#include "screens/ShareAnfrage.h"

namespace {

platform::App& app() { return platform::App::current(); }
platform::Juggler& juggler() { return app().juggler; }

constexpr unsigned kWeiss = 0xFFFFFF;
constexpr unsigned kSchwarz = 0x000000;

// Null is allowed, so onAddedToStage can pop in the optional buttons and badges without asking
// which of them were built. The scale goes to 0 at once and not through the tween, so the object
// stays unseen during its delay; recordPlakette, for example, waits 0.9 s.
void popIn(const platform::DisplayObjectPtr& obj, double delay, double dauer, double ziel = 1) {
    if (!obj) return;
    obj->setScale(0);
    juggler().tween(obj, dauer, "easeOutElastic")->setDelay(delay).scaleTo(ziel);
}

// Running tweens are dropped first, since a pop-in still under way would fight this shrink over
// the scale. The removal must stay ahead of the new tween, or it would remove that one too.
void popOut(const platform::DisplayObjectPtr& obj, double dauer, double delay = 0) {
    if (!obj) return;
    juggler().removeTweens(obj.get());
    juggler().tween(obj, dauer, "easeInBack")->setDelay(delay).scaleTo(0);
}

void cancelTweens(const platform::DisplayObjectPtr& obj) {
    if (obj) juggler().removeTweens(obj.get());
}

// The parameter is a copy of the pointer, so the object stays alive until the removal has
// returned, whoever else lets go of it meanwhile.
void entferne(platform::DisplayObjectPtr obj) {
    if (obj) obj->removeFromParent(true);
}

}  // namespace

// Only stores its arguments. The parts wait for onAddedToStage because the callbacks need weak
// pointers from shared_from_this, which does not work before a shared_ptr owns the object.
ErfolgsMeldung::ErfolgsMeldung(platform::TexturePtr kreisTextureSchwarz_, platform::TexturePtr kreisTextureWeiss_,
                               const std::shared_ptr<GameStage>& gameStage_, unsigned int erfolgsIndex_,
                               std::optional<std::string> zeit_, int spielzeit_)
    : gameStage(gameStage_),
      kreisTextureWeiss(std::move(kreisTextureWeiss_)),
      kreisTextureSchwarz(std::move(kreisTextureSchwarz_)),
      TEXTE(gameStage_ ? gameStage_->TEXTE : nullptr),
      zeit(std::move(zeit_)),
      spielzeit(spielzeit_),
      erfolgsIndex(erfolgsIndex_) {}

// Covers a notice that is released without a killALL. The app is tested before the stage and the
// share service are used, as the notice may be destroyed after it. The frame handler is keyed by
// this address and must not stay registered once the object is gone.
ErfolgsMeldung::~ErfolgsMeldung() {
    if (cleanUpCall_) cleanUpCall_->cancel();
    if (shareListener_ && platform::App::hasCurrent() && app().sharing)
        app().sharing->removeShareCompleteListener(shareListener_);
    if (platform::App::hasCurrent() && app().stage) app().stage->removeFrameHandler(this);
}

std::shared_ptr<ErfolgsMeldung> ErfolgsMeldung::self() {
    return std::static_pointer_cast<ErfolgsMeldung>(shared_from_this());
}

std::weak_ptr<ErfolgsMeldung> ErfolgsMeldung::weakSelf() { return self(); }

double ErfolgsMeldung::headlineSize(const std::string& katalogHeadline) {
    return isLongHeadline(katalogHeadline) ? 48 : 55;
}

// "ja" gets 35 just for notice 12, whose button carries the home label; on other notices it falls
// through to 50, like the languages not listed.
double ErfolgsMeldung::spielenLabelSize(const std::string& country, unsigned int n) {
    if (country == "en" || country == "it" || country == "tr") return 40;
    if (country == "fr" || country == "es" || country == "pt") return 35;
    if (country == "ru") return 26;
    if (country == "nl") return 36;
    if (country == "ja" && n == 12) return 35;
    return 50;
}

platform::SpritePtr ErfolgsMeldung::knopf(double x, double y) {
    auto button = platform::Sprite::create();
    button->addChild(platform::Image::centred(kreisTextureWeiss, 0.11));
    button->x = x;
    button->y = y;
    return button;
}

void ErfolgsMeldung::onAddedToStage() {
    // The flag is set before the checks below. A notice added a second time is therefore not built
    // twice, and one added without a game stage or texts stays empty; closeMeldung can still end
    // it, since it calls killALL directly when there is no front disc.
    if (gebaut_) return;
    gebaut_ = true;
    auto gs = gameStage.lock();
    if (!gs || !TEXTE) return;
    const std::string& country = gs->country;
    const std::string nummer = std::to_string(erfolgsIndex);
    // Index 70 is the victory: it gets its own title and headline, a replay button, and in
    // closeMeldung a branch that changes the arena.
    const bool sieg = erfolgsIndex == 70;

    // rings: the front one first in the notice, the others in the world layer
    vordergrund = ErfolgsBlase::create(kreisTextureSchwarz, "front");
    addChild(vordergrund);
    if (gs->kreisContainer) {
        hintergrundWeiss = ErfolgsBlase::create(kreisTextureWeiss, "middle");
        gs->kreisContainer->addChild(hintergrundWeiss);
        hintergrundSchwarz = ErfolgsBlase::create(kreisTextureSchwarz, "out");
        gs->kreisContainer->addChildAt(hintergrundSchwarz, 0);
    }

    kreisVorne = platform::Image::centred(kreisTextureSchwarz, 0);
    addChild(kreisVorne);

    // title
    double titelY = -150;
    if (country == "zh") titelY = sieg ? -130 : -180;
    label = textMitte(420, 420, sieg ? TEXTE->victory : TEXTE->erfolg_label, 80, kWeiss, 0, 0);
    label->pivotX = 210;
    label->pivotY = 210;
    label->x = 0;
    label->y = titelY;
    addChild(label);

    // headline over copy, centred on (0, 40)
    const std::string katalogHeadline = TEXTE->get("erfolg_" + nummer + "_Headline");
    const std::string headlineText =
        sieg ? victoryHeadline(TEXTE->nummer_short, gs->besiegterGladiator, katalogHeadline) : katalogHeadline;
    info = platform::Sprite::create();
    // The last two numbers are the centre of the text box: 50 for the 100 high headline that
    // starts at 0, and copyOben + 150 for the 300 high copy below.
    headline = textMitte(500, 100, headlineText, headlineSize(katalogHeadline), kWeiss, 250, 50);
    const double copyOben = sieg ? -25 : 0;
    copy = textMitte(400, 300, TEXTE->get("erfolg_" + nummer + "_Copy"), 35, kWeiss, 250, copyOben + 150);
    info->addChild(headline);
    info->addChild(copy);
    // the block runs from the higher of the two tops to the lower of the two bottoms
    const double blockOben = std::min(0.0, copyOben);
    const double blockUnten = std::max(100.0, copyOben + 300);
    // On the victory the copy starts at -25, so the block runs from -25 to 275 and the pivot is
    // 125. Otherwise it runs from 0 to 300 and the pivot is 150. Either way the middle of the
    // block lands on y 40, and the pop-in scales about that point.
    info->pivotX = 250;
    info->pivotY = (blockOben + blockUnten) / 2;
    info->x = 0;
    info->y = 40;
    addChild(info);

    // continue (or home)
    spielenButton = knopf(106, 171);
    // Notice 12 leads to the home screen in killALL, so its button shows the home label. The box
    // of 112.64 is 1024 times 0.11, the factor knopf uses for the disc.
    spielenLabel = textMitte(112.64, 112.64, erfolgsIndex == 12 ? TEXTE->pauseHomeButtonLabel : TEXTE->pauseSpielenButtonLabel,
                             spielenLabelSize(country, erfolgsIndex), kSchwarz, 0, 0);
    spielenButton->addChild(spielenLabel);
    addChild(spielenButton);

    // share, only where sharing exists and no gallery is open
    const bool teilen = shareAnfrage::unterstuetzt() && !gs->erfolge;
    if (teilen) {
        teilenButton = knopf(-16, 197);
        // Without the atlas the button is a plain disc, but it is still added and armed.
        if (gs->guiAtlas) teilenButton->addChild(platform::Image::centred(gs->guiAtlas->getTexture("share_button"), 1));
        addChild(teilenButton);
    }

    if (sieg) {
        replaybutton = knopf(-132, 152);
        if (gs->guiAtlas) replaybutton->addChild(platform::Image::centred(gs->guiAtlas->getTexture("replay_button"), 1));
        addChild(replaybutton);
    }

    if (zeit) {
        buildZeitPlakette(country);
        if (mitRecord()) buildRecordPlakette(country);
    }

    // pop-in; the title's end arms the buttons
    popIn(kreisVorne, 0, 1, 0.4);
    // The title does not use popIn because it needs a completion call. When that call arms the
    // buttons at 1.3 s, the continue button, which started at 0.6 s, is still bouncing until 1.6 s
    // and can already be pressed; this is why closeMeldung cancels running tweens before it starts
    // its own.
    std::weak_ptr<ErfolgsMeldung> weak = weakSelf();
    label->setScale(0);
    juggler().tween(label, 1, "easeOutElastic")->setDelay(0.3).scaleTo(1).setOnComplete([weak] {
        if (auto m = weak.lock()) m->initTouchListener();
    });
    popIn(info, 0.5, 0.5);
    popIn(spielenButton, 0.6, 1);
    popIn(teilenButton, 0.7, 1);
    popIn(zeitPlakette, 0.7, 1);
    popIn(replaybutton, 0.8, 1);
    popIn(recordPlakette, 0.9, 1);

    if (sieg) {
        // Holds while the victory notice is up; a replay sets it back to false in closeMeldung,
        // while continuing sets it to true again.
        gs->nextGladiatorModus = true;
        cleanUpCall_ = juggler().delayedCall(0.5, [weak] {
            if (auto m = weak.lock()) m->cleanUpGladiator();
        });
    }

    // while the world runs behind the notice, its rings stay on the screen centre
    if (auto* s = stage()) {
        // Registered under this address, which is the key that killALL and the destructor use to
        // remove the handler.
        s->addFrameHandler(this, platform::FrameOrder::Screens, [weak] {
            if (auto m = weak.lock()) m->keepRingsOnScreen();
        });
    }
}

// Two of the rings live in the world layer, which can move and scale behind the notice. This step
// puts them where the screen centre lies in world coordinates and gives them the inverse of the
// world's scale, so on the screen they stand still around the disc.
void ErfolgsMeldung::keepRingsOnScreen() {
    auto gs = gameStage.lock();
    // they rest with the world: under a frozen world and while the gallery shares a panel
    if (!gs || !gs->kreisContainer || !gs->gameTickAttached() || gs->erfolgsGalerieTeiltGerade) return;
    setBlasenPosition(welt::zurWelt(*gs->kreisContainer, gs->centerPoint));
    setSkalierung(gs->kreisContainer->scaleX);
}

// Reads *zeit without a test, so the caller must have checked that a time was given.
void ErfolgsMeldung::buildZeitPlakette(const std::string& country) {
    zeitPlakette = platform::Sprite::create();
    zeitPlakette->addChild(platform::Image::centred(kreisTextureSchwarz, 0.17));
    zeitPlakette->addChild(platform::Image::centred(kreisTextureWeiss, 0.15));
    double size = 90;
    double oben = 20;
    if (country == "zh") {
        size = 60;
        oben = 40;
    } else if (country == "ja") {
        size = 60;
    } else if (country == "ru") {
        size = 70;
    }
    // oben counts upwards from the middle of the badge: the time sits at y -20 by default and at
    // -40 for "zh", above the unit at y 30.
    zeitPlakette->addChild(textMitte(153.6, 153.6, *zeit, size, kSchwarz, 0, -oben));
    zeitPlakette->addChild(textMitte(153.6, 153.6, TEXTE->zeiteinheit_sekunde, 40, kSchwarz, 0, 30));
    zeitPlakette->x = -200;
    zeitPlakette->y = -200;
    zeitPlakette->touchable = false;
    addChild(zeitPlakette);
}

void ErfolgsMeldung::buildRecordPlakette(const std::string& country) {
    recordPlakette = platform::Sprite::create();
    recordPlakette->addChild(platform::Image::centred(kreisTextureSchwarz, 0.15));
    recordPlakette->addChild(platform::Image::centred(kreisTextureWeiss, 0.13));
    recordPlakette->addChild(textMitte(133.12, 133.12, TEXTE->neuer_record, 40, kSchwarz, 0, country == "ja" ? -10 : 0));
    recordPlakette->x = 40;
    recordPlakette->y = -280;
    recordPlakette->touchable = false;
    addChild(recordPlakette);
}

// Decides whether this run's time earned the record badge. For 11, 12 and 22 the stored best is
// compared for equality, so a new best must be in STATS before the notice is added. With a stored
// best of 48, a run of 48 shows the badge and a run of 50 does not; a run that merely ties the old
// best shows it too.
bool ErfolgsMeldung::mitRecord() const {
    if (!zeit) return false;
    auto gs = gameStage.lock();
    if (!gs) return false;
    switch (erfolgsIndex) {
        case 11: return gs->STATS->erfolg_11_bestzeit == spielzeit;
        case 12: return gs->STATS->erfolg_12_bestzeit == spielzeit;
        case 22: return gs->STATS->erfolg_22_bestzeit == spielzeit;
        case 70: return gs->gladiatorBestzeit;
        default: return true;  // 7 to 10, 32, 59: shown only on a first grant or a new best
    }
}

// Moves just the rings in the world layer; the front ring is a child of the notice and goes where
// the notice goes. Both rings are null when there was no kreisContainer at build time.
void ErfolgsMeldung::setBlasenPosition(platform::Point position) {
    for (const auto& ring : {hintergrundWeiss, hintergrundSchwarz}) {
        if (!ring) continue;
        ring->x = position.x;
        ring->y = position.y;
    }
}

// A scale of 0 is refused because its inverse would be infinite. At a world scale of 0.5 the rings
// get 2, and 0.5 times 2 shows them at size 1.
void ErfolgsMeldung::setSkalierung(double skalierung) {
    if (skalierung == 0) return;
    for (const auto& ring : {hintergrundWeiss, hintergrundSchwarz}) {
        if (ring) ring->setScale(1 / skalierung);
    }
}

// The id doubles as the armed mark: 0 means no listener, so arming a button twice leaves one
// listener and one call per touch. It is taken by reference because removeTouchListener later
// needs the value to undo this.
void ErfolgsMeldung::armButton(const platform::SpritePtr& button, void (ErfolgsMeldung::*handler)(), int& id) {
    if (!button || id != 0) return;
    std::weak_ptr<ErfolgsMeldung> weak = weakSelf();
    id = button->addTouchListener([weak, handler](platform::TouchEvent& e) {
        if (e.phase != platform::TouchPhase::Ended) return;
        // the notice may be torn down from inside the handler: hold it until it returns
        if (auto m = weak.lock()) ((*m).*handler)();
    });
}

void ErfolgsMeldung::initTouchListener() {
    // A notice that has begun to close must not be armed again, whoever calls this.
    if (closing_ || torn_) return;
    armed_ = true;
    armButton(spielenButton, &ErfolgsMeldung::onSpielen, spielenListener_);
    armButton(replaybutton, &ErfolgsMeldung::onReplay, replayListener_);
    armButton(teilenButton, &ErfolgsMeldung::onTeilen, teilenListener_);
    // only a notice with a share button hears the share sheet's completions
    if (teilenButton && shareListener_ == 0 && shareAnfrage::unterstuetzt()) {
        std::weak_ptr<ErfolgsMeldung> weak = weakSelf();
        shareListener_ = app().sharing->addShareCompleteListener([weak] {
            if (auto m = weak.lock()) m->onShareEvent();
        });
    }
}

void ErfolgsMeldung::removeTouchListener() {
    armed_ = false;
    if (spielenButton && spielenListener_) spielenButton->platform::DisplayObject::removeTouchListener(spielenListener_);
    if (replaybutton && replayListener_) replaybutton->platform::DisplayObject::removeTouchListener(replayListener_);
    if (teilenButton && teilenListener_) teilenButton->platform::DisplayObject::removeTouchListener(teilenListener_);
    // Cleared ids let initTouchListener register anew, and they turn a repeated call into a no-op:
    // killALL comes through here again after closeMeldung already has.
    spielenListener_ = replayListener_ = teilenListener_ = 0;
    if (shareListener_ && app().sharing) app().sharing->removeShareCompleteListener(shareListener_);
    shareListener_ = 0;
}

// Ignored while a share is pending, so the notice stays until onShareEvent has brought its buttons
// back. The other two handlers keep the same rule.
void ErfolgsMeldung::onSpielen() {
    if (armed_ && !sharePending_) closeMeldung(false);
}

void ErfolgsMeldung::onReplay() {
    if (armed_ && !sharePending_) closeMeldung(true);
}

void ErfolgsMeldung::onTeilen() {
    if (armed_ && !sharePending_) teileMeldung();
}

// The share starts when the 1 s bounce has ended, not on the press. Another press within that
// second removes the running tween together with its completion, so quick taps lead to one
// request. Closing the notice meanwhile cancels it in the same way.
void ErfolgsMeldung::teileMeldung() {
    if (!teilenButton) return;
    juggler().removeTweens(teilenButton.get());
    teilenButton->setScale(0.3);
    std::weak_ptr<ErfolgsMeldung> weak = weakSelf();
    juggler().tween(teilenButton, 1, "easeOutElastic")->scaleTo(1).setOnComplete([weak] {
        if (auto m = weak.lock()) m->startShare();
    });
}

void ErfolgsMeldung::startShare() {
    if (closing_ || torn_ || sharePending_) return;
    auto gs = gameStage.lock();
    if (!gs || !shareAnfrage::unterstuetzt()) return;
    // Set before the request goes out, so that onShareEvent accepts a completion even if it is
    // reported from inside sendeAnfrage.
    sharePending_ = true;
    for (const auto& b : {spielenButton, teilenButton, replaybutton}) {
        if (b) b->visible = false;
    }
    std::weak_ptr<ErfolgsMeldung> weak = weakSelf();
    shareAnfrage::sendeAnfrage(TEXTE.get(), screenshot, [weak] {
        if (auto m = weak.lock()) m->onShareEvent();
    });
}

// One share can be reported twice, by the callback given to sendeAnfrage and by the listener from
// initTouchListener. The first report clears sharePending_ and the second is dropped, so
// anzahl_sharings goes from 4 to 5 and not to 6.
void ErfolgsMeldung::onShareEvent() {
    if (!sharePending_) return;  // not a share of this notice
    sharePending_ = false;
    screenshot.reset();
    if (auto gs = gameStage.lock()) zaehleHoch(gs->STATS->anzahl_sharings);
    // A share that ends after the teardown still counts above, but there are no buttons left to
    // restore.
    if (torn_) return;
    for (const auto& b : {spielenButton, teilenButton, replaybutton}) {
        if (b) b->visible = true;
    }
    popIn(spielenButton, 0, 1);
    popIn(teilenButton, 0.1, 1);
    if (replaybutton) replaybutton->setScale(1);
}

void ErfolgsMeldung::cleanUpGladiator() {
    if (auto gs = gameStage.lock()) {
        gs->spielDaempfer = 0.85;
        gs->skalierungsBremse = 1;
    }
}

// Starts the closing animation and leaves the teardown to the end of the front disc's tween at
// 0.45 s (0.05 delay plus 0.4). The pressed button is done at 0.4 s and the pop-outs by 0.25 s; a
// tween made longer than 0.45 s would be cut off by killALL.
void ErfolgsMeldung::closeMeldung(bool replay) {
    if (closing_ || torn_) return;
    closing_ = true;
    // Keeps the notice alive to the end of this method, since killALL and the game stage calls
    // below may make its owner let go of it.
    auto halt = self();
    auto gs = gameStage.lock();

    if (gs && gs->SOUND) {
        if (erfolgsIndex == 0) gs->SOUND->playSound("home_fx", 1);
        else if (erfolgsIndex == 12 || (erfolgsIndex == 70 && !replay)) gs->SOUND->playSound("home_fx_short", 1);
    }
    // The listeners go before the animation starts, so a button that is shrinking takes no second
    // press.
    removeTouchListener();

    for (const auto& ring : {hintergrundSchwarz, hintergrundWeiss, vordergrund}) {
        if (ring) ring->animateOut();
    }
    for (const auto& part : std::initializer_list<platform::DisplayObjectPtr>{spielenButton, teilenButton, label,
                                                                             kreisVorne, replaybutton}) {
        cancelTweens(part);
    }

    const platform::SpritePtr gedrueckt = replay ? replaybutton : spielenButton;
    const platform::SpritePtr anderer = replay ? spielenButton : replaybutton;
    if (gedrueckt) {
        juggler().tween(gedrueckt, 0.15, "easeOutBack")->scaleTo(1.2);
        juggler().tween(gedrueckt, 0.25, "easeInBack")->setDelay(0.15).scaleTo(0);
    }
    if (anderer) juggler().tween(anderer, 0.25, "easeInBack")->scaleTo(0);

    popOut(label, 0.25);
    popOut(teilenButton, 0.25);
    popOut(zeitPlakette, 0.2);
    popOut(recordPlakette, 0.2);

    std::weak_ptr<ErfolgsMeldung> weak = weakSelf();
    if (kreisVorne) {
        juggler().tween(kreisVorne, 0.4, "easeInBack")->setDelay(0.05).scaleTo(0).setOnComplete([weak] {
            if (auto m = weak.lock()) m->killALL();
        });
    }

    // The victory changes the world at once, while the notice is still shrinking in front of it.
    if (erfolgsIndex == 70 && gs) {
        if (!replay) {
            gs->removeAllKreise();
            if (gs->arena) gs->arena->killGladiator();
            if (gs->aktiveKreis) gs->aktiveKreis->finalize();
            gs->createArenaNavigation();
            if (gs->aktiveKreis) gs->aktiveKreis->currentSkalierung = 0.07;
            gs->nextGladiatorModus = true;
            std::weak_ptr<GameStage> weakGs = gs;
            // Fires 0.75 s from now, when the notice has been torn down for about 0.3 s, so it
            // captures the game stage and not the notice.
            juggler().delayedCall(0.75, [weakGs] {
                if (auto g = weakGs.lock(); g && g->arena) g->arena->createNextGladiatorButtonAfterVictory();
            });
        } else {
            gs->removeAllKreise();
            if (gs->aktiveKreis) {
                gs->aktiveKreis->currentSkalierung = 0.07;
                gs->aktiveKreis->finalize();
            }
            gs->createArenaNavigation();
            if (gs->arena) gs->arena->replayGladiator();
            gs->nextGladiatorModus = false;
            gs->createGladiatorTracker();
        }
    }

    if (info) info->visible = false;
    // Without the disc there is no tween to lead to killALL, so the teardown happens here. It
    // comes last, because killALL calls the game stage back and the victory branch has to be
    // through by then.
    if (!kreisVorne) killALL();
}

// Removes and releases the parts first and tells the game stage last, so the stage finds the
// notice already empty. torn_ is set before anything else, so a call that comes back in from there
// returns at once.
void ErfolgsMeldung::killALL() {
    if (torn_) return;
    torn_ = true;
    // the root releases this notice from inside the call back below
    auto halt = self();
    if (platform::App::hasCurrent() && app().stage) app().stage->removeFrameHandler(this);
    removeTouchListener();

    entferne(info);
    info.reset();
    headline.reset();
    copy.reset();
    for (ErfolgsBlasePtr* ring : {&hintergrundSchwarz, &hintergrundWeiss, &vordergrund}) {
        if (!*ring) continue;
        (*ring)->killAll();
        (*ring)->removeFromParent(true);
        ring->reset();
    }
    entferne(kreisVorne);
    kreisVorne.reset();
    entferne(label);
    label.reset();
    entferne(spielenButton);
    spielenButton.reset();
    spielenLabel.reset();
    entferne(replaybutton);
    replaybutton.reset();
    if (teilenButton) screenshot.reset();
    entferne(teilenButton);
    teilenButton.reset();
    entferne(recordPlakette);
    recordPlakette.reset();
    entferne(zeitPlakette);
    zeitPlakette.reset();
    zeit.reset();

    auto gs = gameStage.lock();
    if (!gs) return;
    // Notice 12 goes home without checkSharings; the others run it before the return.
    if (erfolgsIndex == 12) {
        gs->backFromErfolgsMeldungToHome();
    } else {
        gs->checkSharings();
        gs->backFromErfolgsMeldung();
    }
}
