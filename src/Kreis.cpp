/*
 * Gives a circle its animations, labels and badges. The body (this sprite) and the rim are
 * separate objects, so the named animations run one tween on each. currentSkalierung is the scale
 * they return to, and the flags waber and pause decide what a new request may do. Bounces and the
 * return from pulsation end in finalize(), which sets the exact scales and reports a held circle
 * to the GameStage. The create methods add parts as children of the circle, and hideLabel() takes
 * them away again.
 */
#include "Kreis.h"

#include <algorithm>

#include "Arena.h"
#include "GameStage.h"
#include "QuibboTexteObj.h"
#include "TextJoins.h"
#include "platform/App.h"

namespace {

constexpr const char* kFont = "MoonFlowerBold";

// Chinese texts end in a line break and a blank, so their words stand on the
// upper of two lines, and the Chinese glyphs sit low in their line. This is
// how far to move such a field so that its drawn glyphs sit centred in its box.
double zhVersatz(const platform::TextField& tf) {
    // The reversed start values let the first drawn glyph set both edges; with no drawn glyph oben
    // stays greater than unten and the result is 0. Glyphs reaching from 10 to 50 in a box of
    // height 100 give 50 - 30 = 20.
    double oben = 1e300, unten = -1e300;
    for (const auto& g : tf.layout()) {
        if (!g.glyph || g.glyph->region.height <= 0) continue;
        oben = std::min(oben, g.y);
        unten = std::max(unten, g.y + g.glyph->region.height * g.scale);
    }
    if (oben > unten) return 0;
    return tf.boxHeight / 2 - (oben + unten) / 2;
}

platform::Juggler& juggler() { return platform::App::current().juggler; }

}  // namespace

Kreis::Kreis(platform::TexturePtr kreisTexture_, platform::ImagePtr outline_, const std::shared_ptr<GameStage>& gameStage_)
    : outline(std::move(outline_)), kreis(platform::Image::create(std::move(kreisTexture_))), gameStage(gameStage_) {}

void Kreis::onAddedToStage() {
    // From now on a missing parent means removed; before the first adding it only means not placed
    // yet, see entfernt().
    addedOnce = true;
    // The body is attached and the pivot reset only the first time, so a pivot set later by
    // setPivotTracker() survives another entry to the stage.
    if (bodyAdded) return;
    bodyAdded = true;
    kreis->x = -512;
    kreis->y = -512;
    addChildAt(kreis, 0);
    pivotX = 0;
    pivotY = 0;
}

std::shared_ptr<Kreis> Kreis::self() { return std::static_pointer_cast<Kreis>(shared_from_this()); }

bool Kreis::entfernt() const { return disposed() || (addedOnce && parent() == nullptr); }

platform::TexturePtr Kreis::texture(const std::string& name) const {
    auto gs = gameStage.lock();
    if (!gs || !gs->kreisAtlas) return nullptr;
    return gs->kreisAtlas->getTexture(name);
}

void Kreis::cancelTweens() {
    juggler().removeTweens(this);
    if (outline) juggler().removeTweens(outline.get());
}

void Kreis::animate(const std::string& action) {
    if (entfernt()) return;
    if (action == "intro") intro();
    else if (action == "bounce") animateBounce(0.05, false, 0.8);
    else if (action == "bounce_absorbed") animateBounce(0.02, true, 1);
    else if (action == "bounce_slave") animateBounce(0.02, false, 1);
    else if (action == "waber") startWaber();
    else if (action == "waberOff") startWaberOff();
    else if (action == "pausemenuIN") pausemenuIn();
    else if (action == "pausemenuOUT") pausemenuOut();
}

void Kreis::animateLater(double delay, const std::string& action) {
    std::weak_ptr<Kreis> weak = self();
    juggler().delayedCall(delay, [weak, action] {
        if (auto k = weak.lock()) k->animate(action);
    });
}

void Kreis::intro() {
    const double rest = currentSkalierung;
    juggler().tween(shared_from_this(), 1, "easeOutElastic")->fromTo(platform::Prop::ScaleX, 0, rest).fromTo(platform::Prop::ScaleY, 0, rest);
    if (outline)
        juggler().tween(outline, 1, "easeOutElastic")
            ->fromTo(platform::Prop::ScaleX, 0, rest + 0.05)
            .fromTo(platform::Prop::ScaleY, 0, rest + 0.05);
}

// Drops body and rim by skalierung at once and lets them spring back over zeit seconds. With a
// rest scale of 0.5 and skalierung 0.05 the body runs from 0.45 to 0.5 and the rim from 0.5 to
// 0.55.
void Kreis::animateBounce(double skalierung, bool absorb, double zeit) {
    if (pause) return;
    cancelTweens();
    // An absorbed circle takes the scale it shows at this moment, even in mid-pulse, as its new
    // rest scale. This has to happen before rest is read below.
    if (absorb) currentSkalierung = scaleX > 0.05 ? scaleX : 0.05;
    if (waber) {
        // The cancelled tweens include the pulse, so the count of pulsating circles goes down here
        // and a later "waberOff" finds nothing to undo.
        if (auto gs = gameStage.lock(); gs && gs->STATS) gs->STATS->waberKreise -= 1;
        waber = false;
    }
    const double rest = currentSkalierung;
    juggler().tween(shared_from_this(), zeit, "easeOutElastic")
        ->fromTo(platform::Prop::ScaleX, rest - skalierung, rest)
        .fromTo(platform::Prop::ScaleY, rest - skalierung, rest);
    if (outline) {
        std::weak_ptr<Kreis> weak = self();
        juggler().tween(outline, zeit, "easeOutElastic")
            ->fromTo(platform::Prop::ScaleX, rest + 0.05 - skalierung, rest + 0.05)
            .fromTo(platform::Prop::ScaleY, rest + 0.05 - skalierung, rest + 0.05)
            .setOnComplete([weak] {
                if (auto k = weak.lock()) k->finalize();
            });
    }
}

void Kreis::startWaber() {
    if (waber) return;
    // Counted once per pulsation, also for a circle that is paused or too small to animate,
    // because the way down in startWaberOff() and animateBounce() goes by the waber flag alone.
    if (auto gs = gameStage.lock(); gs && gs->STATS) gs->STATS->waberKreise += 1;
    waber = true;
    if (pause || currentSkalierung <= 0.08) return;
    cancelTweens();
    // The pulse changes only the shown scales; currentSkalierung keeps the rest scale for the way
    // back. The targets 0.05 and 0.1 keep the rim 0.05 larger.
    juggler().tween(shared_from_this(), 1, "easeInOutBack")->scaleTo(0.05).setRepeat(0, true);
    if (outline) juggler().tween(outline, 1, "easeInOutBack")->scaleTo(0.1).setRepeat(0, true);
}

void Kreis::startWaberOff() {
    // The mark of a return stays until that return completes; a bounce, a
    // capture or a new pulsation that cuts the return short leaves it set.
    if (!waber || waberOffAnimation) return;
    cancelTweens();
    waberOffAnimation = true;
    waber = false;
    if (auto gs = gameStage.lock(); gs && gs->STATS) gs->STATS->waberKreise -= 1;
    const double rest = currentSkalierung;
    juggler().tween(shared_from_this(), 1, "easeInOutBack")->scaleTo(rest);
    if (outline) {
        std::weak_ptr<Kreis> weak = self();
        juggler().tween(outline, 1, "easeInOutBack")->scaleTo(rest + 0.05).setOnComplete([weak] {
            if (auto k = weak.lock()) {
                k->finalize();
                k->waberOffAnimation = false;
            }
        });
    } else {
        // Without a rim there is no completion callback to clear the mark, so it is cleared at
        // once.
        waberOffAnimation = false;
    }
}

void Kreis::pausemenuIn() {
    cancelTweens();
    // While this is set, bounces and killAnimations() do nothing and startWaber() only counts, so
    // they do not disturb the menu size.
    pause = true;
    double z = 1;
    if (auto gs = gameStage.lock(); gs && gs->zielSkalierung > 0) z = gs->zielSkalierung;
    // Dividing by zielSkalierung cancels that factor: at 0.5 the body goes to 1.06 and the rim to
    // 1.12. A missing root or a value of 0 or less counts as 1.
    juggler().tween(shared_from_this(), 1, "easeOutElastic")->scaleTo(0.53 / z);
    if (outline) juggler().tween(outline, 1, "easeOutElastic")->scaleTo(0.56 / z);
}

void Kreis::pausemenuOut() {
    cancelTweens();
    const double rest = currentSkalierung;
    juggler().tween(shared_from_this(), 0.5, "easeInBack")->scaleTo(rest).setDelay(0.2);
    if (outline) juggler().tween(outline, 0.5, "easeInBack")->scaleTo(rest + 0.05).setDelay(0.2);
    // Cleared at once, not when the tweens end, so a bounce may cut in on the way back.
    pause = false;
}

void Kreis::finalize() {
    if (currentSkalierung < 0.05) currentSkalierung = 0.05;
    if (outline) outline->setScale(currentSkalierung + 0.05);
    setScale(currentSkalierung);
    // Only a circle held by the cell is reported, not the player's cell or a zoom circle.
    if (!quibboInstance && slave && !zoomer) {
        if (auto gs = gameStage.lock()) gs->checkCompleteAbsorb(self());
    }
}

void Kreis::killAnimations() {
    if (pause) return;
    cancelTweens();
    if (!outline) return;
    // The rim is no child of the circle, so once the tweens stop, its place and scale must be
    // matched to the body by hand. The body stays at the scale where it was stopped;
    // currentSkalierung does not change.
    outline->x = x;
    outline->y = y;
    outline->setScale(scaleX + 0.05);
}

// Body and rim take separate pivots because their origins differ: the body's centre is at (0, 0),
// while baueKreis() puts the rim's pivot at the middle of its texture.
void Kreis::setPivotTracker(platform::Point kreisPos, platform::Point outlinePos) {
    pivotX = kreisPos.x;
    pivotY = kreisPos.y;
    if (outline) {
        outline->pivotX = outlinePos.x;
        outline->pivotY = outlinePos.y;
    }
}

void Kreis::setZoomer() { zoomer = true; }

double Kreis::displayedWidth() const { return getBounds(parent()).width; }

// Accepts null. The pointer comes in by value, so a caller that does not replace the part has to
// reset its own member.
void Kreis::removePart(platform::DisplayObjectPtr part) {
    if (part) part->removeFromParent(true);
}

void Kreis::createNavPoint(const std::string& label, double size, const std::string& id_) {
    auto gs = gameStage.lock();
    const std::string country = gs ? gs->country : "";
    kreis->visible = false;
    removePart(textLabel);
    textLabel = platform::TextField::create(1024, 1024, label, kFont, size, 0xFFFFFF);
    textLabel->x = -512;
    textLabel->y = -512;
    // Raised by 70 to leave room for the counter, which createErfolgsCounter() sets 220 below the
    // middle.
    if (id_ == "erfolge" && country != "ja") textLabel->y -= 70;
    if (country == "zh" && (id_ == "arena" || id_ == "spielen" || id_ == "moregames" || id_ == "erfolge"))
        textLabel->y += zhVersatz(*textLabel);
    addChild(textLabel);
}

void Kreis::createErfolgsCounter(int erfolge, int size) {
    removePart(textLabelCounter);
    textLabelCounter = platform::TextField::create(1024, 1024, std::to_string(erfolge) + "/70", kFont, size, 0xFFFFFF);
    textLabelCounter->x = -512;
    textLabelCounter->y = -512 + 220;
    addChild(textLabelCounter);
}

void Kreis::showTransition() {
    if (!outline) return;
    std::weak_ptr<Kreis> weak = self();
    juggler().tween(outline, 1, "easeInOutBack")->scaleTo(icon ? 2.5 : 2).setOnComplete([weak] {
        if (auto k = weak.lock()) k->hideLabel();
    });
}

void Kreis::hideNavPoint(double delay_) {
    if (!outline) return;
    std::weak_ptr<Kreis> weak = self();
    juggler().tween(outline, 0.5, "easeInBack")->scaleTo(0).setDelay(delay_).setOnComplete([weak] {
        if (auto k = weak.lock()) k->hideLabel();
    });
}

void Kreis::hideLabel() {
    // The hint label is held by the GameStage, not by this circle, and goes only while a fight is
    // on. The resets below let later null tests, such as the one in showTransition(), see the
    // parts as absent.
    if (auto gs = gameStage.lock(); gs && gs->hinweisLabel1 && gs->arena && gs->arena->fight) {
        gs->hinweisLabel1->removeFromParent(true);
        gs->hinweisLabel1.reset();
    }
    removePart(textLabel);
    textLabel.reset();
    removePart(textLabelCounter);
    textLabelCounter.reset();
    removePart(zeitPlakette);
    zeitPlakette.reset();
    removePart(gladiatornummer);
    gladiatornummer.reset();
    removePart(gladiatornummerBG);
    gladiatornummerBG.reset();
    removePart(icon);
    icon.reset();
    kreis->visible = false;
    if (outline) outline->visible = false;
}

namespace {


// A text in a square field of side `seite`, centred on (cx, cy); with `zh`
// a Chinese text is lowered to sit centred.
platform::TextFieldPtr feld(double seite, const std::string& text, double size, unsigned color, double cx = 0,
                            double cy = 0, bool zh = false) {
    auto tf = platform::TextField::create(seite, seite, text, kFont, size, color);
    tf->x = cx - seite / 2;
    tf->y = cy - seite / 2;
    if (zh) tf->y += zhVersatz(*tf);
    return tf;
}

platform::SpritePtr gruppe(double x, double y, double scale) {
    auto s = platform::Sprite::create();
    s->x = x;
    s->y = y;
    s->setScale(scale);
    return s;
}

}  // namespace

void Kreis::createMoreGamesBadge(int value) {
    // The old badge goes first, so a value of 0 or less just clears it. createArenaKreis() uses
    // the same two members, so a circle carries one kind of badge at a time.
    removeMoreGamesBadge();
    if (value <= 0) return;
    auto gs = gameStage.lock();
    const bool zh = gs && gs->country == "zh";
    gladiatornummerBG = gruppe(550, -500, 0.9);
    gladiatornummerBG->addChild(platform::Image::centred(texture("kreis_schwarz"), 0.7));
    gladiatornummerBG->flatten();
    gladiatornummer = gruppe(550, -500, 0.9);
    gladiatornummer->addChild(platform::Image::centred(texture("kreis_weiss"), 0.6));
    // The field is as wide as the white disc: 1024 * 0.6 = 614.4.
    gladiatornummer->addChild(feld(614.4, std::to_string(value), 400, 0x000000, 0, 0, zh));
    gladiatornummer->flatten();
    addChild(gladiatornummerBG);
    addChild(gladiatornummer);
}

void Kreis::removeMoreGamesBadge() {
    removePart(gladiatornummer);
    gladiatornummer.reset();
    removePart(gladiatornummerBG);
    gladiatornummerBG.reset();
}

void Kreis::createArenaKreis(const IconArray& iconArray, int index, double scale) {
    auto gs = gameStage.lock();
    const std::string country = gs ? gs->country : "";
    const bool zh = country == "zh";
    auto text = [&](std::string QuibboTexteObj::*f) -> std::string {
        return gs && gs->TEXTE ? (*gs->TEXTE).*f : std::string();
    };
    // With 4 gladiators done, circles 1 to 4 are open and circle 5 shows the question mark.
    // Missing stats count as locked.
    const bool locked = !gs || !gs->STATS || gs->STATS->gladiatoren_done < index;
    kreis->visible = false;

    // icon
    removePart(icon);
    icon = platform::Sprite::create();
    if (locked) {
        icon->addChild(feld(1024, text(&QuibboTexteObj::fragezeichen), 500, 0xFFFFFF, 0, 0, zh));
    } else {
        for (const auto& row : iconArray) icon->addChild(platform::Image::centred(texture("kreis_weiss"), row[2], row[0], row[1]));
        icon->setScale(scale);
        // These shifts are in the circle's own units and are not multiplied by scale, since they
        // move the icon as a whole.
        switch (index) {
            case 10: icon->x = -100, icon->y = 100; break;
            case 15: icon->x = 0, icon->y = -100; break;
            case 16: icon->x = 200, icon->y = -100; break;
            case 20: icon->x = 0, icon->y = -50; break;
            case 21: icon->x = -100, icon->y = 0; break;
            case 22: icon->x = 350, icon->y = 400; break;
            case 23: icon->x = 0, icon->y = -50; break;
            default: break;
        }
    }
    icon->flatten();
    addChild(icon);

    // number badge
    removePart(gladiatornummerBG);
    removePart(gladiatornummer);
    // The black disc is added before the smaller white one, so it shows as an edge around it: 0.7
    // against 0.6.
    gladiatornummerBG = gruppe(500, -80, 0.5);
    gladiatornummerBG->addChild(platform::Image::centred(texture("kreis_schwarz"), zh ? 0.8 : 0.7));
    gladiatornummerBG->flatten();
    const std::string nummer = std::to_string(index);
    const std::string beschriftung = numberBadge(country, text(&QuibboTexteObj::nummer_short), index);
    double size = 340;
    if (country == "ja") size = 220;
    else if (country == "pt") size = 280;
    else if (zh) size = 230;
    gladiatornummer = gruppe(500, -80, 0.5);
    gladiatornummer->addChild(platform::Image::centred(texture("kreis_weiss"), zh ? 0.7 : 0.6));
    gladiatornummer->addChild(feld(614.4, beschriftung, size, 0x000000, 0, 0, zh));
    gladiatornummer->flatten();
    addChild(gladiatornummerBG);
    addChild(gladiatornummer);

    // best-time plaque
    removePart(zeitPlakette);
    // Stays 0 when there are no stats or no field of that name, and 0 keeps the plaque hidden
    // below.
    int bestzeit = 0;
    if (gs && gs->STATS)
        if (const int* b = gs->STATS->intFeld("gladiator_" + nummer + "_bestzeit")) bestzeit = *b;
    zeitPlakette = gruppe(350, -420, 0.8);
    zeitPlakette->addChild(platform::Image::centred(texture("kreis_schwarz"), 0.7));
    zeitPlakette->addChild(platform::Image::centred(texture("kreis_weiss"), 0.63));
    zeitPlakette->addChild(feld(645.12, std::to_string(bestzeit), zh ? 230 : 280, 0x000000, 0, -100));
    zeitPlakette->addChild(feld(645.12, text(&QuibboTexteObj::zeiteinheit_sekunde), 180, 0x000000, 0, 110));
    zeitPlakette->flatten();
    zeitPlakette->visible = !locked && bestzeit != 0;
    addChild(zeitPlakette);
}
