/*
 * Shows a pause menu that rides on the cell and closes by continue, home or arena. The constructor
 * leaves just a disc at scale 0; onAdded grows it, showMenu adds the title and buttons at 0.25 s,
 * and the end of the title's tween arms them at 0.75 s. Continue shrinks the menu and ends in
 * killAll, which has the game stage remove it, while home and arena blow up the pressed button's
 * disc and then call the game stage. The scale tweens carry the menu as owner, so killAll and
 * dispose can drop them together.
 */
#include "screens/PauseMenu.h"

#include <cmath>

#include "Arena.h"
#include "GameStage.h"
#include "QuibboTexteObj.h"
#include "SoundManagerQuibbo.h"
#include "WeltAnsicht.h"
#include "platform/App.h"
#include "platform/Stage.h"
#include "platform/Touch.h"

namespace {

platform::App& app() { return platform::App::current(); }
platform::Juggler& juggler() { return app().juggler; }
double zufall() { return app().random->next(); }

constexpr const char* kSchrift = "MoonFlowerBold";

}  // namespace

PauseMenu::PauseMenu(platform::TexturePtr kreisTextureSchwarz_, platform::TexturePtr kreisTextureWeiss_,
                     const std::shared_ptr<GameStage>& gameStage_, std::shared_ptr<QuibboTexteObj> textObj_,
                     bool home_)
    : gameStage(gameStage_), TEXTE(std::move(textObj_)), kreisTextureWeiss(std::move(kreisTextureWeiss_)),
      home(home_) {
    kreis = platform::Image::create(std::move(kreisTextureSchwarz_));
    kreis->pivotToCentre();
    kreis->setScale(0);
    addChild(kreis);
}

PauseMenu::~PauseMenu() { meldeFrameAb(); }

std::shared_ptr<PauseMenu> PauseMenu::self() { return std::static_pointer_cast<PauseMenu>(shared_from_this()); }

// Used by killAll, dispose and the destructor, whichever comes first. The app is tested because
// the menu may be destroyed after it.
void PauseMenu::meldeFrameAb() {
    if (platform::App::hasCurrent() && app().stage) app().stage->removeFrameHandler(this);
}

void PauseMenu::onAddedToStage() {
    if (hinzugefuegt_) return;
    hinzugefuegt_ = true;
    onAdded();
}

void PauseMenu::onAdded() {
    std::weak_ptr<PauseMenu> weak = self();
    // The disc is still growing when showMenu runs: its tween takes 1 s, the call below comes
    // after 0.25 s.
    skaliere(kreis, 0.5, "easeOutElastic", 1, 0);
    juggler().delayedCall(0.25, [weak] {
        if (auto m = weak.lock()) m->showMenu();
    }, 1, this);

    // The menu rides on the cell and its buttons drift while the world's
    // frame update runs: the step comes right before that update, so it sees
    // the cell where the update finds it.
    if (auto* s = stage()) {
        s->addFrameHandler(this, platform::FrameOrder::GameTick - 1, [weak] {
            auto m = weak.lock();
            if (!m) return;
            auto gs = m->gameStage.lock();
            if (!gs || !gs->gameTickAttached() || gs->erfolgsGalerieTeiltGerade) return;
            m->folgeZelle();
            m->randomMovementNavPoints();
        });
    }
    // Places the menu before its first frame. Under a frozen world the handler above returns
    // early, so this call alone puts the menu on the cell.
    folgeZelle();
}

// The cell's position is in world coordinates, so it is converted to stage coordinates before the
// menu takes it over. The menu moves but keeps its size when the world is scaled.
void PauseMenu::folgeZelle() {
    auto gs = gameStage.lock();
    if (!gs || !gs->aktiveKreis || !gs->kreisContainer) return;
    const platform::Point p = welt::zurBuehne(*gs->kreisContainer, {gs->aktiveKreis->x, gs->aktiveKreis->y});
    x = p.x;
    y = p.y;
}

// The optional scheibe hands out the disc itself. Home and arena ask for it, because
// hideMenuByHome later scales their disc apart from the button.
platform::SpritePtr PauseMenu::baueButton(double durchmesser, platform::ImagePtr* scheibe) {
    auto button = platform::Sprite::create();
    auto disc = platform::Image::create(kreisTextureWeiss);
    disc->pivotToCentre();
    // The fallback avoids a division by 0 when the texture reports no width. With a width of 1024,
    // a diameter of 150 gives a scale of about 0.146.
    const double breite = disc->texWidth() > 0 ? disc->texWidth() : 1024;
    disc->setScale(durchmesser / breite);
    button->addChild(disc);
    if (scheibe) *scheibe = disc;
    return button;
}

platform::TextFieldPtr PauseMenu::baueLabel(const platform::SpritePtr& button, double durchmesser,
                                            const std::string& text, double size) {
    auto feld = platform::TextField::create(durchmesser, durchmesser, text, kSchrift, size, 0x000000);
    feld->hAlign = platform::HAlign::Center;
    feld->vAlign = platform::VAlign::Center;
    feld->pivotX = durchmesser / 2;
    feld->pivotY = durchmesser / 2;
    button->addChild(feld);
    return feld;
}

platform::ImagePtr PauseMenu::baueIcon(const platform::SpritePtr& button, const std::string& name) {
    auto gs = gameStage.lock();
    auto icon = platform::Image::create(gs && gs->guiAtlas ? gs->guiAtlas->getTexture(name) : nullptr);
    icon->pivotToCentre();
    // Brings icons of different sizes to a width of 100: one that is 50 wide is doubled. An icon
    // without a texture has no width and keeps its scale.
    if (icon->texWidth() > 0) icon->setScale(100 / icon->texWidth());
    button->addChild(icon);
    return icon;
}

void PauseMenu::popIn(const platform::SpritePtr& button, platform::Point platz, double verzoegerung) {
    button->x = platz.x;
    button->y = platz.y;
    button->setScale(0);
    addChild(button);
    skaliere(button, 1, "easeOutElastic", 1, verzoegerung);
    // Home and target start as the same place, so the button does not drift until
    // randomMovementNavPoints draws a first target.
    buttonArray.push_back({button, platz, platz});
}

// Common path for the menu's scale tweens. setOwner is what lets removeByOwner find them, so a
// tween made past this function would survive killAll.
void PauseMenu::skaliere(const platform::DisplayObjectPtr& ziel, double auf, const std::string& kurve, double dauer,
                         double verzoegerung, std::function<void()> fertig) {
    if (!ziel) return;
    auto tween = juggler().tween(ziel, dauer, kurve);
    tween->scaleTo(auf).setOwner(this);
    if (verzoegerung > 0) tween->setDelay(verzoegerung);
    if (fertig) tween->setOnComplete(std::move(fertig));
}

double PauseMenu::continueLabelSize(const std::string& c) {
    if (c == "en" || c == "tr" || c == "nl") return 50;
    if (c == "fr" || c == "it" || c == "es" || c == "pt") return 45;
    if (c == "ru") return 35;
    return 60;
}

double PauseMenu::homeLabelSize(const std::string& c) {
    if (c == "it") return 55;
    if (c == "zh") return 50;
    if (c == "fr") return 45;
    if (c == "ja") return 40;
    if (c == "ru") return 34;
    return 60;
}

double PauseMenu::arenaLabelSize(const std::string& c) { return c == "zh" || c == "ja" ? 50 : 60; }

double PauseMenu::titleSize(const std::string& country) {
    if (country == "tr") return 80;
    if (country == "ko") return 60;
    return 100;
}

// Builds the contents once the disc has begun to grow. The buttons start 0.1 to 0.4 s later and
// take 1 s each, so the arena button settles at 1.4 s after this call, while the title is done
// after 0.5 s and arms them by then.
void PauseMenu::showMenu() {
    if (abgebaut_) return;
    auto gs = gameStage.lock();
    const std::string country = gs ? gs->country : std::string();

    label = platform::TextField::create(512, 512, TEXTE ? TEXTE->pauseLabel : std::string(), kSchrift,
                                        titleSize(country), 0xFFFFFF);
    label->hAlign = platform::HAlign::Center;
    label->vAlign = platform::VAlign::Center;
    label->pivotX = 256;
    label->pivotY = 256;
    label->setScale(0);
    addChild(label);
    std::weak_ptr<PauseMenu> weak = self();
    skaliere(label, 1, "easeOutElastic", 0.5, 0, [weak] {
        if (auto m = weak.lock()) m->initTouchListener();
    });

    spielenButton = baueButton(150);
    spielenLabel = baueLabel(spielenButton, 150, TEXTE ? TEXTE->pauseSpielenButtonLabel : std::string(),
                             continueLabelSize(country));
    popIn(spielenButton, spielenPlatz, 0.1);

    homeButton = baueButton(120, &homeScheibe);
    homeLabel = baueLabel(homeButton, 120, TEXTE ? TEXTE->pauseHomeButtonLabel : std::string(),
                          homeLabelSize(country));
    popIn(homeButton, homePlatz, 0.2);
    // Hidden when the menu was opened at home; hideMenuByHome refuses in that case as well.
    homeButton->visible = !home;

    statistikButton = baueButton(120);
    soundOnIcon = baueIcon(statistikButton, "sound_icon_on");
    soundOffIcon = baueIcon(statistikButton, "sound_icon_off");
    // sound_on means muted, against its name: true shows the sound-off icon. Both icons lie on the
    // same button and exactly one is visible.
    const bool stumm = gs && gs->STATS && gs->STATS->sound_on;
    soundOnIcon->visible = !stumm;
    soundOffIcon->visible = stumm;
    popIn(statistikButton, statistikPlatz, 0.3);

    colorSwapButton = baueButton(120);
    swapIcon = baueIcon(colorSwapButton, "sw_wechsler_icon");
    popIn(colorSwapButton, colorSwapPlatz, 0.3);

    arenaButton = baueButton(130, &arenaScheibe);
    arenaLabel = baueLabel(arenaButton, 130, TEXTE ? TEXTE->naviPointArena : std::string(), arenaLabelSize(country));
    if (country == "zh") arenaLabel->y = -15;
    popIn(arenaButton, arenaPlatz, 0.4);
    // The way back to the arena is offered during a fight only.
    arenaButton->visible = gs && gs->arena && gs->arena->fight;
}

void PauseMenu::initTouchListener() {
    // A filled touchIds_ means the buttons are armed, so a second call cannot attach the handlers
    // twice.
    if (abgebaut_ || !touchIds_.empty()) return;
    haengeAn(spielenButton, &PauseMenu::onSpielen);
    haengeAn(homeButton, &PauseMenu::onHome);
    haengeAn(arenaButton, &PauseMenu::onArena);
    haengeAn(statistikButton, &PauseMenu::onStatistik);
    haengeAn(colorSwapButton, &PauseMenu::onSwap);
}

// A button acts when a touch that began on it ends; the handler holds the menu weakly.
void PauseMenu::haengeAn(const platform::SpritePtr& button, void (PauseMenu::*handler)()) {
    if (!button) return;
    std::weak_ptr<PauseMenu> weak = self();
    const int id = button->addTouchListener([weak, handler](platform::TouchEvent& e) {
        if (e.phase != platform::TouchPhase::Ended) return;
        if (auto m = weak.lock()) ((*m).*handler)();
    });
    // The pair keeps the button alive, so removeTouchListener can reach it even if the member has
    // been reset.
    touchIds_.emplace_back(button, id);
}

void PauseMenu::removeTouchListener() {
    for (auto& [button, id] : touchIds_) button->removeTouchListener(id);
    touchIds_.clear();
}

// Lets the buttons wander slowly around their home places: now and then a button gets a new
// target, and in each step it covers a small part of the way there.
void PauseMenu::randomMovementNavPoints() {
    const long frame = app().frameCount();
    // The frame number guards against two steps within one frame, which would double the speed.
    if (frame == letzterDriftFrame_) return;
    letzterDriftFrame_ = frame;
    for (auto& eintrag : buttonArray) {
        if (!eintrag.button) continue;
        // For draws between 0 and 1 this holds for values above 0 up to 0.01, about one frame in a
        // hundred per button. The new target lies within 25 of the home place on both axes, so the
        // drift cannot wander off.
        if (std::ceil(zufall() * 100) == 1) {
            eintrag.ziel.x = std::trunc(eintrag.heimat.x - 25 + 50 * zufall());
            eintrag.ziel.y = std::trunc(eintrag.heimat.y - 25 + 50 * zufall());
        }
        // The distance is cut to whole units before the division: 24.7 away gives 24 / 50 = 0.48
        // for this step, and less than 1 away gives 0, so the button comes to rest near its
        // target.
        eintrag.button->x += std::trunc(eintrag.ziel.x - eintrag.button->x) / 50;
        eintrag.button->y += std::trunc(eintrag.ziel.y - eintrag.button->y) / 50;
    }
}

void PauseMenu::onSpielen() { hideMenuBySpielen(); }

void PauseMenu::onHome() {
    auto keep = self();
    // The sound comes 0.2 s later and depends on the game stage alone, so it still plays if the
    // menu is gone by then.
    std::weak_ptr<GameStage> weakGs = gameStage;
    juggler().delayedCall(0.2, [weakGs] {
        if (auto gs = weakGs.lock(); gs && gs->SOUND) gs->SOUND->playSound("home_fx", 1);
    });
    hideMenuByHome(false);
}

void PauseMenu::onArena() {
    auto keep = self();
    std::weak_ptr<GameStage> weakGs = gameStage;
    juggler().delayedCall(0.2, [weakGs] {
        if (auto gs = weakGs.lock(); gs && gs->SOUND) gs->SOUND->playSound("home_fx", 1);
    });
    hideMenuByArena();
}

// Closes the menu and lets the game go on. The disc's tween ends last, at 0.7 s (0.2 delay plus
// 0.5), after the title at 0.65 s and the arena button at 0.58 s, so killAll on its completion
// cuts nothing off. Keep it the longest when changing times.
void PauseMenu::hideMenuBySpielen() {
    auto keep = self();
    auto gs = gameStage.lock();
    if (gs && gs->SOUND) gs->SOUND->playSound("menu_fx_out", 0.7);
    // First of all the touches go, so that no other button can start a second way out during the
    // animation.
    removeTouchListener();
    bringToFront(spielenButton);
    // the flat contents go at once; the sound-off icon shrinks with its button
    if (homeLabel) homeLabel->visible = false;
    if (soundOnIcon) soundOnIcon->visible = false;
    if (swapIcon) swapIcon->visible = false;
    for (const auto& teil : std::initializer_list<platform::DisplayObjectPtr>{
             spielenButton, homeButton, statistikButton, colorSwapButton, arenaButton, label, kreis})
        if (teil) juggler().removeTweens(teil.get());

    // Two tweens in a row: the pressed button swells to 1.5 until 0.25 s, then shrinks to 0 until
    // 0.5 s. The second needs its delay, or both would set the scale at once.
    skaliere(spielenButton, 1.5, "easeOutBack", 0.25, 0);
    skaliere(spielenButton, 0, "easeInBack", 0.25, 0.25);
    skaliere(homeButton, 0, "easeInBack", 0.5, 0.025);
    skaliere(statistikButton, 0, "easeInBack", 0.5, 0.05);
    skaliere(colorSwapButton, 0, "easeInBack", 0.5, 0.075);
    skaliere(arenaButton, 0, "easeInBack", 0.5, 0.08);
    skaliere(label, 0, "easeInBack", 0.5, 0.15);
    std::weak_ptr<PauseMenu> weak = keep;
    skaliere(kreis, 0, "easeInBack", 0.5, 0.2, [weak] {
        if (auto m = weak.lock()) m->killAll();
    });

    // The game stage is told at once and does not wait for the animation.
    if (gs) {
        gs->OutlineBack();
        gs->checkTutorialActions();
    }
}

void PauseMenu::hideMenuByArena() { hideMenuByHome(true); }

// Serves home and arena with the roles of the two buttons swapped. The pressed button comes to the
// front so that its growing disc covers the rest, and the switch of screens follows when the disc
// is full size. It returns before touching anything if the menu has not been built yet.
void PauseMenu::hideMenuByHome(bool arena) {
    if (home) return;
    auto keep = self();
    const platform::SpritePtr gedrueckt = arena ? arenaButton : homeButton;
    const platform::SpritePtr anderer = arena ? homeButton : arenaButton;
    const platform::ImagePtr scheibe = arena ? arenaScheibe : homeScheibe;
    const platform::TextFieldPtr gedruecktLabel = arena ? arenaLabel : homeLabel;
    const platform::TextFieldPtr andererLabel = arena ? homeLabel : arenaLabel;
    if (!gedrueckt || !scheibe) return;

    removeTouchListener();
    bringToFront(gedrueckt);
    // the disc grows about the button's centre
    const platform::Point mitte = scheibe->transformationMatrix().transform(scheibe->texWidth() / 2,
                                                                             scheibe->texHeight() / 2);
    // The disc's centre was computed in the button's coordinates before the pivot moves. Setting
    // the position to it afterwards keeps the disc where it is; without that it would jump when
    // the pivot changes.
    scheibe->pivotToCentre();
    scheibe->x = mitte.x;
    scheibe->y = mitte.y;
    if (spielenLabel) spielenLabel->visible = false;
    if (soundOnIcon) soundOnIcon->visible = false;
    if (swapIcon) swapIcon->visible = false;
    if (andererLabel) andererLabel->visible = false;
    for (const auto& teil : std::initializer_list<platform::DisplayObjectPtr>{
             spielenButton, homeButton, statistikButton, colorSwapButton, arenaButton, label})
        if (teil) juggler().removeTweens(teil.get());

    std::weak_ptr<GameStage> weakGs = gameStage;
    skaliere(gedrueckt, 1.5, "easeOutBack", 0.25, 0);
    skaliere(gedruecktLabel, 0, "easeInBack", 0.25, 0.25);
    // Waits until the button has swollen, then grows for 0.75 s, so the switch comes at 1.25 s.
    // The tween belongs to the menu: if the menu is disposed of sooner, the tween is removed and
    // the switch with it.
    skaliere(scheibe, 2, "easeIn", 0.75, 0.5, [weakGs, arena] {
        auto gs = weakGs.lock();
        if (!gs) return;
        if (arena) gs->backToArena();
        else gs->backToHome();
    });
    skaliere(anderer, 0, "easeInBack", 0.5, 0.08);
    skaliere(spielenButton, 0, "easeInBack", 0.25, 0.25);
    skaliere(statistikButton, 0, "easeInBack", 0.5, 0.05);
    skaliere(colorSwapButton, 0, "easeInBack", 0.5, 0.075);
    skaliere(label, 0, "easeInBack", 0.5, 0.15);
}

void PauseMenu::onStatistik() {
    auto gs = gameStage.lock();
    if (!gs || !gs->STATS || !statistikButton) return;
    bringToFront(statistikButton);
    // The new muted state is the opposite of the stored one. From sound_on false it becomes true:
    // the off icon shows and muteSound(true) follows.
    const bool stumm = !gs->STATS->sound_on;
    gs->STATS->sound_on = stumm;
    if (soundOffIcon) soundOffIcon->visible = stumm;
    if (soundOnIcon) soundOnIcon->visible = !stumm;
    if (gs->SOUND) gs->SOUND->muteSound(stumm);
    // A pop-in or an earlier bounce may still be running and would overwrite the 0.3 set next.
    juggler().removeTweens(statistikButton.get());
    statistikButton->setScale(0.3);
    skaliere(statistikButton, 1, "easeOutElastic", 1, 0);
}

void PauseMenu::onSwap() {
    // Holds the menu while swapColors runs game code, as the button is used again after it.
    auto keep = self();
    auto gs = gameStage.lock();
    if (!colorSwapButton) return;
    bringToFront(colorSwapButton);
    juggler().removeTweens(colorSwapButton.get());
    if (gs) gs->swapColors();
    colorSwapButton->setScale(0.3);
    skaliere(colorSwapButton, 1, "easeOutElastic", 1, 0);
}

// End of the continue path. The flag goes up first, so a late showMenu or a second killAll returns
// at once, and the game stage is told last, when the menu is already empty.
void PauseMenu::killAll() {
    if (abgebaut_) return;
    auto keep = self();
    abgebaut_ = true;
    removeTouchListener();
    meldeFrameAb();
    // Drops the tweens that are still open, so none goes on scaling a button released below.
    juggler().removeByOwner(this);
    for (auto* button : {&spielenButton, &homeButton, &statistikButton, &colorSwapButton, &arenaButton}) {
        if (*button) (*button)->removeFromParent(true);
        button->reset();
    }
    buttonArray.clear();
    if (kreis) kreis->removeFromParent(true);
    kreis.reset();
    kreisTextureWeiss.reset();
    if (auto gs = gameStage.lock()) gs->removePauseMenu();
}

// For a menu that is taken down from outside: it cleans up like killAll but does not call the game
// stage. Since abgebaut_ is set, a killAll that comes later does nothing, so removePauseMenu is
// not called from here.
void PauseMenu::dispose() {
    if (disposed()) return;
    abgebaut_ = true;
    removeTouchListener();
    meldeFrameAb();
    if (platform::App::hasCurrent()) juggler().removeByOwner(this);
    buttonArray.clear();
    platform::Sprite::dispose();
}
