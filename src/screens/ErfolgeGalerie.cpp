/*
 * Lays out one panel per achievement in the world layer of the game stage and runs the sharing of
 * a single earned panel. Being added to the stage triggers init, which reads the saved earned
 * order and fills the fixed points: full panels first, blank ones after. A tap then goes through
 * checkTrefferSharButton to starteShare, which frames the panel and holds the game, and a moment
 * later to sendeShare; onShareEvent gives the game back. The flag sharePending_ ties these steps
 * together, and killAll(true) undoes the hold if the gallery is left halfway.
 */
#include "screens/ErfolgeGalerie.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "GameStage.h"
#include "QuibboTexteObj.h"
#include "StatistikObject.h"
#include "WeltAnsicht.h"
#include "platform/App.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/TextField.h"
#include "screens/ScreenText.h"
#include "screens/ShareAnfrage.h"

namespace {

platform::App& app() { return platform::App::current(); }

constexpr const char* kFont = "MoonFlowerBold";
constexpr unsigned kWeiss = 0xFFFFFF;
constexpr unsigned kSchwarz = 0x000000;
constexpr unsigned kGrau = 0xAAAAAA;  // 170 of 255 on each channel


// A top-aligned, centred text field whose top left corner is at (x, y).
platform::TextFieldPtr textOben(double w, double h, const std::string& text, double size, unsigned color, double x,
                                double y) {
    auto tf = platform::TextField::create(w, h, text, kFont, size, color);
    tf->hAlign = platform::HAlign::Center;
    tf->vAlign = platform::VAlign::Top;
    tf->x = x;
    tf->y = y;
    return tf;
}

// Null when the atlas is not there; the panel builders hand that null on to Image::centred
// unchecked.
platform::TexturePtr guiTextur(const GameStage& gs, const std::string& name) {
    return gs.guiAtlas ? gs.guiAtlas->getTexture(name) : nullptr;
}

platform::TexturePtr kreisTextur(const GameStage& gs, const std::string& name) {
    return gs.kreisAtlas ? gs.kreisAtlas->getTexture(name) : nullptr;
}

}  // namespace

// The index here is the filling order, not an achievement number: the first earned achievement
// takes entry 0, whatever its number. Reordering entries therefore moves panels for every player.
// The length matches anzahlErfolge, so each achievement finds exactly one point.
const std::array<platform::Point, 70> ErfolgeGalerie::positionen{{
    {371, 31},     {-148, -496},  {-413, -68},   {-315, 436},   {157, 497},    {620, 468},    {358, -496},
    {128, -934},   {-364, -953},  {-657, -522},  {-906, -91},   {-830, 405},   {-435, 937},   {50, 1006},
    {561, 986},    {1124, 479},   {883, 53},     {917, -463},   {661, -895},   {385, -1349},  {-110, -1370},
    {-602, -1370}, {-876, -978},  {-1152, -549}, {-1391, -91},  {-1302, 422},  {-920, 904},   {-714, 1365},
    {-223, 1427},  {345, 1437},   {860, 1401},   {1132, 986},   {1601, 479},   {1363, 5},     {1382, -504},
    {1165, -938},  {900, -1342},  {626, -1770},  {157, -1782},  {-352, -1786}, {-876, -1799}, {-1132, -1384},
    {-1381, -975}, {-1645, -542}, {-1765, 408},  {-1396, 915},  {-1230, 1395}, {-961, 1802},  {-472, 1843},
    {98, 1863},    {626, 1843},   {1217, 1735},  {1481, 1320},  {1777, 951},   {1832, 53},    {1845, -468},
    {1634, -953},  {1089, -1791}, {1369, -1395}, {1634, -1799}, {1855, -1379}, {-1365, -1799}, {-1872, -1799},
    {-1621, -1395}, {-1859, -978}, {-1888, -96},  {-1872, 917},  {-1784, 1437}, {-1499, 1834}, {1787, 1772},
}};

// The stage is held weakly, so every method has to lock it again before use, while the texts are
// shared and stay alive with the gallery. Without a stage both stay empty and init returns early.
ErfolgeGalerie::ErfolgeGalerie(const std::shared_ptr<GameStage>& gameStage_)
    : gameStage(gameStage_), TEXTE(gameStage_ ? gameStage_->TEXTE : nullptr) {}

ErfolgeGalerie::~ErfolgeGalerie() {
    // Both callbacks hold the gallery only weakly, so this removes leftovers rather than
    // preventing a dangling call. The app itself may already be gone at this point, hence the test
    // with hasCurrent before app() is used.
    if (anfrageCall_) anfrageCall_->cancel();
    if (shareListener_ && platform::App::hasCurrent() && app().sharing)
        app().sharing->removeShareCompleteListener(shareListener_);
}

void ErfolgeGalerie::onAddedToStage() { init(true); }

void ErfolgeGalerie::init(bool eventObj) {
    auto gs = gameStage.lock();
    // Leaves before subscribing or touching old panels, so a call that comes too early changes
    // nothing. The panel builders rely on this test when they use STATS and the world layer
    // without checking.
    if (!gs || !gs->kreisContainer || !gs->STATS) return;

    // The test for 0 keeps a second call on being added from subscribing twice; killAll(true) sets
    // the id back to 0, so a gallery that is added again subscribes anew.
    if (eventObj && shareListener_ == 0 && shareAnfrage::unterstuetzt()) {
        std::weak_ptr<ErfolgeGalerie> weak = std::static_pointer_cast<ErfolgeGalerie>(shared_from_this());
        shareListener_ = app().sharing->addShareCompleteListener([weak] {
            if (auto g = weak.lock()) g->onShareEvent();
        });
    }
    // built twice without a teardown between: the old panels go first
    if (erfolgsPositionen) {
        for (auto& e : *erfolgsPositionen)
            if (e.panel) e.panel->removeFromParent(true);
    }

    erfolgsPositionen.emplace();
    erfolgsPositionen->reserve(positionen.size());
    for (const auto& p : positionen) {
        ErfolgsPosition e;
        e.x = p.x;
        e.y = p.y;
        erfolgsPositionen->push_back(e);
    }

    // The earned order comes from the saved record: an entry that names no
    // achievement, or one already placed, gets no panel of its own.
    std::array<bool, anzahlErfolge> verdient{};
    // Example: a saved order of 5, 2, 5, 70 leaves 5 and 2 here. The second 5 is already placed
    // and 70 is out of range, so points 0 and 1 get full panels and the 68 others get blank ones.
    std::vector<int> reihenfolge;
    for (int n : gs->STATS->erfolgsReihenfolge) {
        if (n < 0 || n >= anzahlErfolge || verdient[static_cast<size_t>(n)]) {
            platform::logWarning("gallery: earned order entry " + std::to_string(n) + " skipped (" +
                          (n < 0 || n >= anzahlErfolge ? "no such achievement" : "already placed") + ")");
            continue;
        }
        verdient[static_cast<size_t>(n)] = true;
        reihenfolge.push_back(n);
    }

    size_t position = 0;
    for (; position < reihenfolge.size() && position < positionen.size(); ++position) {
        const int n = reihenfolge[position];
        setzePanel(*gs, position, erfolgsPanel(*gs, n), true, n);
    }
    // Position moves on only after a panel is placed, so an earned number that is skipped here
    // uses up no point.
    for (int n = 0; n < anzahlErfolge && position < positionen.size(); ++n) {
        if (verdient[static_cast<size_t>(n)]) continue;
        setzePanel(*gs, position, blankPanel(*gs, n), false, n);
        ++position;
    }
}

void ErfolgeGalerie::setzePanel(GameStage& gs, size_t position, platform::SpritePtr panel, bool erreicht, int nummer) {
    ErfolgsPosition& e = (*erfolgsPositionen)[position];
    panel->x = e.x;
    panel->y = e.y;
    panel->touchable = false;
    // at the bottom of the world layer: under every circle and every panel made before
    gs.kreisContainer->addChildAt(panel, 0);
    const platform::Rectangle box = panel->bounds();
    // Rounded towards zero: a box 301 wide gives 150.
    e.halbeBreite = std::trunc(box.width / 2);
    e.halbeHoehe = std::trunc(box.height / 2);
    e.panel = panel;
    e.erreicht = erreicht;
    e.nummer = nummer;
    panel->flatten();
}

platform::SpritePtr ErfolgeGalerie::erfolgsPanel(GameStage& gs, int nummer) const {
    const std::string n = std::to_string(nummer);
    auto panel = platform::Sprite::create();
    panel->addChild(platform::Image::centred(guiTextur(gs, "erfolge_galerie_panel")));
    auto headline = textOben(300, 200, TEXTE ? TEXTE->get("erfolg_" + n + "_Headline") : "", 45, kWeiss, -150, -130);
    panel->addChild(headline);
    // The copy starts 30 below the measured end of the headline, so a headline that wraps pushes
    // it down: a text height of 90 puts the copy at -130 + 90 + 30 = -10.
    panel->addChild(textOben(320, 300, TEXTE ? TEXTE->get("erfolg_" + n + "_Copy") : "", 35, kWeiss, -160,
                             -130 + headline->textHeight() + 30));
    if (shareAnfrage::unterstuetzt()) {
        // This must stay the fourth child, after background, headline and copy, because iconIndex
        // 3 is how the share hides and shows it. The badge is therefore added after it. Where
        // sharing is not supported, index 3 can be the badge, but then no tap gets as far as
        // starteShare.
        auto icon = platform::Image::centred(guiTextur(gs, "share_button"));
        icon->x = iconX;
        icon->y = iconY;
        panel->addChild(icon);
    }
    if (gs.checkZeitPlakette(static_cast<unsigned>(nummer)))
        panel->addChild(zeitPlakette(gs, nummer));
    return panel;
}

platform::SpritePtr ErfolgeGalerie::zeitPlakette(const GameStage& gs, int nummer) const {
    // A missing field is logged and shown as 0 instead of dropping the badge.
    const int* bestzeit = gs.STATS->intFeld("erfolg_" + std::to_string(nummer) + "_bestzeit");
    if (!bestzeit) platform::logWarning("gallery: no best time field for achievement " + std::to_string(nummer));
    double zeitSize = 90, zeitOben = 20, einheitUnten = 30;
    if (gs.country == "ja") {
        zeitSize = 60;
    } else if (gs.country == "zh") {
        zeitSize = 60;
        zeitOben = 40;
        einheitUnten = 25;
    } else if (gs.country == "ru") {
        zeitSize = 70;
    }
    auto plakette = platform::Sprite::create();
    // The slightly larger black circle goes in first, leaving a black rim around the white one.
    plakette->addChild(platform::Image::centred(kreisTextur(gs, "kreis_schwarz"), 0.17));
    plakette->addChild(platform::Image::centred(kreisTextur(gs, "kreis_weiss"), 0.15));
    plakette->addChild(textMitte(153.6, 153.6, std::to_string(bestzeit ? *bestzeit : 0), zeitSize, kSchwarz, 0, -zeitOben));
    plakette->addChild(
        textMitte(153.6, 153.6, TEXTE ? TEXTE->zeiteinheit_sekunde : "", 40, kSchwarz, 0, einheitUnten));
    plakette->setScale(0.8);
    plakette->y = -200;
    return plakette;
}

platform::SpritePtr ErfolgeGalerie::blankPanel(const GameStage& gs, int nummer) const {
    auto panel = platform::Sprite::create();
    panel->addChild(platform::Image::centred(guiTextur(gs, "erfolge_galerie_panel_blank"), 2));
    panel->addChild(textOben(300, 200, TEXTE ? TEXTE->get("erfolg_" + std::to_string(nummer) + "_Headline") : "", 50,
                             kGrau, -150, -130));
    return panel;
}

void ErfolgeGalerie::killAll(bool viralKill) {
    if (erfolgsPositionen) {
        for (auto& e : *erfolgsPositionen)
            if (e.panel) e.panel->removeFromParent(true);
    }
    erfolgsPositionen.reset();
    // With viralKill false the subscription and a pending share survive, so panels can be rebuilt
    // by init while a share is open; its completion still arrives in onShareEvent.
    if (viralKill) {
        if (shareListener_ && app().sharing) app().sharing->removeShareCompleteListener(shareListener_);
        shareListener_ = 0;
        if (anfrageCall_) anfrageCall_->cancel();
        anfrageCall_.reset();
        // Torn down with a share still open: its completion can no longer
        // arrive here, so the world and input it held are given back now.
        if (sharePending_) {
            sharePending_ = false;
            if (auto gs = gameStage.lock()) {
                gs->showQuibboUndKreise();
                gs->erfolgsGalerieTeiltGerade = false;
                gs->gameOver = false;
            }
        }
        zuTeilenderErfolg.reset();
    }
    screenshot.reset();
}

void ErfolgeGalerie::checkTrefferSharButton(platform::Point point, bool hitQuibbo) {
    if (hitQuibbo || !shareAnfrage::unterstuetzt() || sharePending_ || !erfolgsPositionen) return;
    auto gs = gameStage.lock();
    if (!gs || gs->erfolgsMeldungOnScreen) return;
    for (const auto& e : *erfolgsPositionen) {
        if (!e.erreicht || !e.panel) continue;
        // Point and panel are both in world pixels. For a panel at (371, 31) the icon's centre is
        // (415, 194), so x between 370 and 460 and y between 149 and 239 hit, the edges themselves
        // excluded.
        if (std::abs(point.x - (e.panel->x + iconX)) < iconTreffer &&
            std::abs(point.y - (e.panel->y + iconY)) < iconTreffer) {
            starteShare(*gs, e);
            return;
        }
    }
}

void ErfolgeGalerie::starteShare(GameStage& gs, const ErfolgsPosition& eintrag) {
    const platform::SpritePtr panel = eintrag.panel;
    // From here on the game is held: input, hidden figures and the sharing flag are released only
    // by onShareEvent or killAll(true). A new way out of a share must release them too.
    sharePending_ = true;
    gs.gameOver = true;
    gs.erfolgsGalerieTeiltGerade = true;
    gs.hideQuibboUndKreise();
    // the cell's new target: the panel's stage point before the framing
    gs.moveKreisToPosition(welt::zurBuehne(*gs.kreisContainer, {panel->x, panel->y}), true, false);

    if (auto icon = panel->getChildAt(iconIndex)) icon->visible = false;
    zuTeilenderErfolg = panel;
    panel->unflatten();

    // the panel fills the middle of the screen at 1.3 times its size
    gs.kreisContainer->setScale(1.3);
    // With the pivot on the panel and the layer at half the screen size, the panel's origin lands
    // in the middle whatever its world point.
    gs.kreisContainer->pivotX = panel->x;
    gs.kreisContainer->pivotY = panel->y;
    gs.kreisContainer->x = gs.screenWidth / 2.0;
    gs.kreisContainer->y = gs.screenHeight / 2.0;

    std::weak_ptr<ErfolgeGalerie> weak = std::static_pointer_cast<ErfolgeGalerie>(shared_from_this());
    // The handle is kept so that leaving the gallery within this tenth of a second cancels the
    // request.
    anfrageCall_ = app().juggler.delayedCall(0.1, [weak] {
        if (auto g = weak.lock()) g->sendeShare();
    });
}

void ErfolgeGalerie::sendeShare() {
    anfrageCall_.reset();
    if (!sharePending_) return;
    std::weak_ptr<ErfolgeGalerie> weak = std::static_pointer_cast<ErfolgeGalerie>(shared_from_this());
    shareAnfrage::sendeAnfrage(TEXTE.get(), screenshot, [weak] {
        if (auto g = weak.lock()) g->onShareEvent();
    });
}

bool ErfolgeGalerie::gehoertZurGalerie(const platform::SpritePtr& panel) const {
    if (!panel || !erfolgsPositionen) return false;
    return std::any_of(erfolgsPositionen->begin(), erfolgsPositionen->end(),
                       [&](const ErfolgsPosition& e) { return e.panel == panel; });
}

void ErfolgeGalerie::onShareEvent() {
    // Completion can come from the subscription and from the callback given to sendeAnfrage. The
    // first one clears the flag and the second ends here, so a share is counted once.
    if (!sharePending_) return;  // not a share of the gallery
    sharePending_ = false;
    screenshot.reset();
    auto gs = gameStage.lock();
    if (!gs) return;
    if (gs->STATS) zaehleHoch(gs->STATS->anzahl_sharings);
    gs->showQuibboUndKreise();
    gs->erfolgsGalerieTeiltGerade = false;
    // The panels may have been removed or rebuilt during the share. The old panel is then merely
    // let go, without restoring its icon.
    if (gehoertZurGalerie(zuTeilenderErfolg)) {
        if (auto icon = zuTeilenderErfolg->getChildAt(iconIndex)) icon->visible = true;
        zuTeilenderErfolg->flatten();
    }
    zuTeilenderErfolg.reset();
    // a notice that opened during the share keeps input held until it closes
    if (!gs->erfolgsMeldungOnScreen) gs->gameOver = false;
    // Captures the stage, not the gallery, so the check still runs if the gallery is closed within
    // that second.
    std::weak_ptr<GameStage> weakGs = gs;
    app().juggler.delayedCall(1, [weakGs] {
        if (auto g = weakGs.lock()) g->checkSharings();
    });
}
