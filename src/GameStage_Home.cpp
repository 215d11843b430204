/*
 * Builds the home page, leads from it into tutorial, level, gallery and arena, and clears up again
 * on the way back. gotoGameSection notes the chosen circle, sets spielModus and starts the
 * animations; two seconds later a delayed call builds the section, and the builders of the four
 * sections remove the home circles themselves. backToHome tears everything down and ends in
 * createStartseite, while backToArena keeps the Arena object. The methods share kreisArray, whose
 * first entry survives removeAllKreise, and STATS, which is used here without a null test.
 */
#include <algorithm>
#include <cctype>
#include <string>

#include "Arena.h"
#include "gladiators/GladiatorTargetTracker.h"
#include "GameStage.h"
#include "KreisBau.h"
#include "QuibboTexteObj.h"
#include "platform/App.h"
#include "platform/Filter.h"
#include "screens/ErfolgeGalerie.h"
#include "screens/MoreGamesModul.h"
#include "screens/PauseMenu.h"
#include "screens/Tutorials.h"

namespace {

platform::Juggler& juggler() { return platform::App::current().juggler; }

bool crossPromotionDa() {
    auto& app = platform::App::current();
    return app.crossPromotion && app.crossPromotion->isSupported();
}

// The gladiator number of "gladiator_<n>" for n = 1 to 25; 0 for any other id.
int gladiatorNummer(const std::string& id) {
    const std::string praefix = "gladiator_";
    if (id.rfind(praefix, 0) != 0) return 0;
    const std::string rest = id.substr(praefix.size());
    // At most two characters reach std::stoi, so it cannot overflow. "gladiator_7" gives 7, while
    // "gladiator_07", "gladiator_26" and "gladiator_7x" give 0.
    if (rest.empty() || rest.size() > 2) return 0;
    if (!std::all_of(rest.begin(), rest.end(), [](unsigned char c) { return std::isdigit(c); })) return 0;
    if (rest[0] == '0') return 0;
    const int n = std::stoi(rest);
    return n >= 1 && n <= 25 ? n : 0;
}

// The middle between the top and the bottom of a text's drawn letters, in the
// field's own coordinates (the box's middle when nothing is drawn).
double tintenMitte(const platform::TextField& feld) {
    double oben = feld.boxHeight / 2, unten = feld.boxHeight / 2;
    bool erste = true;
    for (const auto& g : feld.layout()) {
        const double t = g.y, b = g.y + g.glyph->region.height * g.scale;
        // The first letter replaces the box's middle instead of being compared with it, or the
        // middle would always lie within the span. Letters from 60 to 80 in a box 100 high give
        // 70; with the middle at 50 included it would be 65.
        oben = erste ? t : std::min(oben, t);
        unten = erste ? b : std::max(unten, b);
        erste = false;
    }
    return (oben + unten) / 2;
}

void entferne(const KreisObjPtr& obj) {
    if (!obj) return;
    if (obj->kreis) obj->kreis->removeFromParent(true);
    if (obj->kreisOutline) obj->kreisOutline->removeFromParent(true);
}

}  // namespace

// Needs the old circles gone from kreisArray first, as backToHome sees to with removeAllKreise;
// only startseitenKreise is emptied here.
void GameStage::createStartseite() {
    spielDaempfer = 1;
    skalierungsBremse = 1;
    spielModus = "home";
    spielfeldGroesseWidth = screenWidth;
    spielfeldGroesseHeight = screenHeight;
    pauseMenuDa = false;
    STATS->waberKreise = 0;
    STATS->waberKreiseMax = 0;

    // An existing filter is kept; createErfolgeGalerie drops it, and this line then makes a new
    // one as long as lastColorMode is still "dark".
    if (STATS->lastColorMode == "dark" && !filter) filter = platform::ColorMatrixFilter::inverting();

    startseitenKreise.clear();
    const bool mitMoreGames = crossPromotionDa();
    for (size_t row = 0; row < navPoints.size(); ++row) {
        const NavPoint& np = navPoints[row];
        if (np.id == "moregames" && !mitMoreGames) continue;

        KreisBauplan plan;
        plan.position = np.offset;
        plan.randSkalierung = np.scale + 0.05;
        plan.koerperSkalierung = np.scale;
        plan.ruheSkalierung = np.scale;
        // The row counts a skipped "moregames" too, so the notes of later circles do not shift
        // without it: row 2 gets 0.1 + 0.16 = 0.26.
        plan.notenWert = 0.1 + 0.08 * static_cast<double>(row);
        plan.navPointID = np.id;
        auto obj = baueKreis(*this, plan);
        obj->positionsAnker = np.offset;
        obj->kreis->createNavPoint(np.label, np.size, np.id);
        startseitenKreise.push_back(obj);

        if (np.id == "erfolge") {
            obj->kreis->createErfolgsCounter(static_cast<int>(STATS->erfolgsReihenfolge.size()),
                                             country == "zh" ? 250 : 300);
            erfolgsKreis = obj->kreis;
        }
        if (np.id == "moregames" && moreGamesModul) moreGamesModul->createBadge(obj->kreis);
        obj->kreis->animate("intro");
    }

    if (homeFooter) homeFooter->removeFromParent(true);
    homeFooter = platform::TextField::create(screenWidth - 60, 100, TEXTE->homeFooter, "MoonFlowerBold", 35, 0x000000);
    homeFooter->hAlign = platform::HAlign::Center;
    homeFooter->vAlign = platform::VAlign::Center;
    homeFooter->touchable = false;
    homeFooter->x = 30;
    homeFooter->y = screenHeight - (country == "zh" ? 130 : 100);
    addChildAt(homeFooter, 1);

    if (aktiveKreis) aktiveKreis->animate("bounce");
}

void GameStage::showLogo() {
    if (!logo) {
        logo = platform::Sprite::create();
        logo->touchable = false;
        auto scheibe = platform::Image::create(kreisAtlas ? kreisAtlas->getTexture("kreis_weiss") : nullptr);
        scheibe->setScale(0.15);
        scheibe->x = -10;
        scheibe->y = 70;
        logo->addChild(scheibe);

        double size = 60;
        if (country == "zh") size = 50;
        else if (country == "ja") size = 35;
        else if (country == "ru") size = 54;
        auto name = platform::TextField::create(180, 300, "Quibbo", "MoonFlowerBold", size, 0x000000);
        name->hAlign = platform::HAlign::Left;
        logo->addChild(name);
        // The pivot is fixed while the name still stands at its first height; moving the name
        // afterwards shifts only the letters against the pivot.
        logo->alignPivotCenter();
        // The name's letters centred on the pivot, so the logo stands on the
        // cell's centre line in every script (each font sets its letters at a
        // height of its own in the line; the Chinese one lower).
        name->y = logo->pivotY - tintenMitte(*name);

        // The cell lives in the world layer and the logo on the stage, hence the conversion. It
        // runs only when the logo is first made; later calls keep the position.
        if (aktiveKreis && kreisContainer) {
            const platform::Point p = kreisContainer->localToGlobal({aktiveKreis->x, aktiveKreis->y});
            logo->x = p.x + 167;
            logo->y = p.y;
        }
        logo->setScale(0);
        addChild(logo);
    } else {
        // a pending shrink from hideLogo must not hide the logo again
        juggler().removeTweens(logo.get());
        logo->visible = true;
    }
    juggler().tween(logo, 0.5, "easeOutBack")->scaleTo(1);
}

void GameStage::hideLogo() {
    if (!logo) return;
    std::weak_ptr<platform::Sprite> weak = logo;
    // The logo is shrunk and hidden but kept for showLogo to reuse. Delay and tween end after 0.9
    // seconds, and the callback does nothing if the logo is gone by then.
    juggler().tween(logo, 0.5, "easeInBack")->scaleTo(0).setDelay(0.4).setOnComplete([weak] {
        if (auto l = weak.lock()) l->visible = false;
    });
}

void GameStage::removeStartseitenElements() {
    // The home records go by identity: whatever was appended after them stays.
    for (const auto& obj : startseitenKreise) {
        std::erase(kreisArray, obj);
        // The chosen circle is left to the call further down, so that it is taken off once, and
        // also when it is not in this list.
        if (obj != lastTransitionObj) entferne(obj);
    }
    startseitenKreise.clear();
    moreGamesKreisMem.reset();

    if (homeFooter) homeFooter->removeFromParent(true);
    homeFooter.reset();

    entferne(lastTransitionObj);
    gameOver = false;
}

void GameStage::showBadge(const KreisPtr& moreGamesKreis, int value) {
    if (!moreGamesKreis) return;
    moreGamesKreis->createMoreGamesBadge(value);
    // Remembered so that hideBadge can reach it. Code that removes the circles has to reset this
    // pointer too, as removeStartseitenElements and removeAllKreise do, or it would keep a removed
    // circle alive.
    moreGamesKreisMem = moreGamesKreis;
}

void GameStage::hideBadge() {
    if (!moreGamesKreisMem) return;
    moreGamesKreisMem->removeMoreGamesBadge();
    moreGamesKreisMem.reset();
}

void GameStage::gotoGameSection(const KreisObjPtr& kreisObj) {
    if (!kreisObj) {
        gameOver = false;
        return;
    }
    // One change at a time: the build that is waiting clears gameOver itself.
    if (sektionswechselLaeuft) return;

    const std::string id = kreisObj->navPointID;
    if (id == "moregames") {
        gameOver = false;
        if (moreGamesModul) moreGamesModul->callMoreGames();
        return;
    }

    const int gladiator = gladiatorNummer(id);
    const bool sektion = id == "tutorial" || id == "spielen" || id == "erfolge" || id == "arena";
    // With gladiatoren_done at 7, "gladiator_7" goes through and "gladiator_8" is still locked.
    if (!sektion && (gladiator == 0 || gladiator > STATS->gladiatoren_done)) {
        // "zoomer", a locked gladiator or an unknown id: only the rebound
        gameOver = false;
        return;
    }

    std::weak_ptr<GameStage> weak = weakSelf();
    std::weak_ptr<Kreis> weakKreis = kreisObj->kreis;
    juggler().delayedCall(1, [weakKreis] {
        if (auto k = weakKreis.lock()) k->showTransition();
    });
    lastTransitionObj = kreisObj;
    sektionswechselLaeuft = true;

    const bool kampfWahl = !sektion;
    const bool arenaWarDa = arena != nullptr;
    // Switched at once, so checks that read spielModus follow the new section during the two
    // seconds before it is built.
    spielModus = sektion ? id : "arena";
    juggler().delayedCall(2, [weak, id, kampfWahl] {
        auto gs = weak.lock();
        if (!gs) return;
        gs->sektionswechselLaeuft = false;
        if (id == "tutorial") gs->createTutorial();
        else if (id == "spielen") gs->showLevel();
        else if (id == "erfolge") gs->createErfolgeGalerie();
        else if (id == "arena") gs->showArena();
        else if (kampfWahl && gs->arena) gs->arena->showArena(id);
        else gs->gameOver = false;  // no arena to start the fight
    });
    if (kampfWahl) {
        juggler().delayedCall(2, [weak] {
            if (auto gs = weak.lock()) gs->createGladiatorTracker();
        });
    }

    // From the arena's own navigation the other circles vanish together; otherwise they go one by
    // one, entry 5 after 0.5 seconds. Entries skipped in the loop still count in i.
    const bool ohneVerzoegerung = arenaWarDa && spielModus == "arena";
    for (size_t i = 0; i < kreisArray.size(); ++i) {
        const auto& obj = kreisArray[i];
        if (obj == kreisObj || obj->navPointID.empty() || !obj->kreis) continue;
        obj->kreis->hideNavPoint(ohneVerzoegerung ? 0 : 0.1 * static_cast<double>(i));
    }
    hideLogo();
}

void GameStage::createTutorial() {
    removeStartseitenElements();
    // below the world layer, so the cell and the circles pass over its lines
    tutorials = std::make_shared<Tutorials>(TEXTE, kreisAtlas ? kreisAtlas->getTexture("kreis_schwarz") : nullptr,
                                            selfPtr());
    addChildAt(tutorials, 1);
    checkSlaves = 0;
    STATS->waberKreise = 0;
    STATS->waberKreiseMax = 0;

    // Pairs with showLevel, which awards 15: only with that flag set does opening the tutorial
    // earn 16.
    if (STATS->erfolg_naturtalent && !STATS->erfolg_nachhilfe) erteileErfolg(16);
    if (!STATS->im_tutorial_gewesen) {
        STATS->im_tutorial_gewesen = true;
        STATS->saveDatasOnDevice();
    }
    zaehleHoch(STATS->tutorial_seen);
    if (STATS->tutorial_seen == 2 && !STATS->erfolg_doppelt_besser) erteileErfolg(52);
    if (STATS->tutorial_seen == 3 && !STATS->erfolg_lernresistent) erteileErfolg(53);
}

void GameStage::showLevel() {
    removeStartseitenElements();
    STATS->resetAktuelleSpielstatistik();
    createPlayStage();
    kreisContainer->setScale(0.5);
    if (!STATS->erfolg_naturtalent && !STATS->erfolg_gelehrter) erteileErfolg(15);
    // createHinweisGame leaves out the second text once erfolg_pausemenu is set.
    createHinweisGame(TEXTE->firstSpiellHinweis, TEXTE->lookingForWayOut);
}

void GameStage::createErfolgeGalerie() {
    spielfeldGroesseWidth = spielfeldLaenge;
    spielfeldGroesseHeight = spielfeldLaenge;
    removeStartseitenElements();
    checkSlaves = 0;
    STATS->waberKreise = 0;
    STATS->waberKreiseMax = 0;
    // the gallery always opens light; lastColorMode stays, so home turns dark again
    if (filter) filter.reset();
    createHinweisGalerie(TEXTE->lookingForWayOut);
    erzeugeDreiKreiseFuerNavigation(false);
    // its panels go into the world layer as it is added (init)
    erfolge = std::make_shared<ErfolgeGalerie>(selfPtr());
    addChildAt(erfolge, 1);

    if (!STATS->erfolg_galerist) erteileErfolg(6);
    zaehleHoch(STATS->erfolg_kurator_counter);
    if (STATS->erfolg_kurator_counter == 15 && !STATS->erfolg_kurator) erteileErfolg(13);
}

void GameStage::showArena() {
    removeStartseitenElements();
    STATS->resetAktuelleSpielstatistik();
    createArenaNavigation();
    if (!STATS->erfolg_arena) erteileErfolg(65);
}

void GameStage::createArenaNavigation() {
    checkSlaves = 0;
    spielDaempfer = 0.85;
    skalierungsBremse = 1;
    spielfeldGroesseWidth = spielfeldLaenge;
    spielfeldGroesseHeight = spielfeldLaenge;
    STATS->waberKreise = 0;
    STATS->waberKreiseMax = 0;
    STATS->clearEcken();
    STATS->rache_counter = 0;

    if (arena) {
        // localToGlobal goes by the current pivot, so the origin's place on screen is taken before
        // the pivot is cleared.
        moveKreisToPosition(kreisContainer->localToGlobal({0, 0}), false, true);
        kreisContainer->pivotX = 0;
        kreisContainer->pivotY = 0;
    } else {
        // the spiral is laid around the cell where it stands
        arena = std::make_shared<Arena>(selfPtr());
    }
    erzeugeDreiKreiseFuerNavigation(true);
}

void GameStage::createGladiatorTracker() {
    if (gladiatorTracker) {
        // Stopped and detached before the pointer is overwritten, since afterwards this method
        // could no longer reach the old tracker.
        gladiatorTracker->killAll();
        gladiatorTracker->removeFromParent(true);
    }
    gladiatorTracker = std::make_shared<GladiatorTargetTracker>(selfPtr());
    addChild(gladiatorTracker);
}

// Judges the achievements first, since they depend on spielModus and on arena, tutorials and
// erfolge, all of which are changed further down. The home page comes last, because its circles
// would otherwise fall to removeAllKreise.
void GameStage::backToHome() {
    if (spielModus == "spielen" && STATS->spielzeit_aktuell <= 10 && !STATS->erfolg_falsch_sein)
        erteileErfolg(14);
    // checkSlaves > 0 keeps a run without touches from passing as 0 >= 0. With 30 touches, 20 are
    // enough; the three null tests rule out the other sections.
    if (!tutorials && !erfolge && !arena && checkSlaves > 0 &&
        checkSlaves >= STATS->anzahl_ziel_touches_aktuell / 1.5) {
        // full every time, entered in the earned order only the first time
        if (!STATS->erfolg_rumgeeiert) erteileErfolg(54);
        else createErfolgsMeldung(54);
    }
    checkSharings();

    if (hinweisLabel1) hinweisLabel1->removeFromParent(true);
    hinweisLabel1.reset();

    spielModus = "home";
    if (aktiveKreis) {
        aktiveKreis->currentSkalierung = 0.07;
        aktiveKreis->pause = false;
        aktiveKreis->animate("bounce");
    }
    removeAllKreise();

    if (arena) {
        arena->killAll();
        arena.reset();
        nextGladiatorModus = false;
    }
    if (gladiatorTracker) {
        gladiatorTracker->killAll();
        gladiatorTracker->removeFromParent(true);
        gladiatorTracker.reset();
    }
    if (tutorials) {
        // The member is emptied before killAll, so calls coming back to the stage from there find
        // no tutorial, while the local pointer keeps the object alive until the block ends. The
        // gallery below goes the same way.
        const std::shared_ptr<Tutorials> tutorial = std::move(tutorials);
        tutorials.reset();
        tutorial->killAll();
        tutorial->removeFromParent(true);
    }
    if (erfolge) {
        const std::shared_ptr<ErfolgeGalerie> galerie = std::move(erfolge);
        erfolge.reset();
        galerie->killAll(true);
        galerie->removeFromParent(true);
    }
    if (pauseMenu) pauseMenu->killAll();  // ends in removePauseMenu
    // Also covers the case without a pauseMenu, so it has to bear a second call in a row when the
    // menu was there.
    removePauseMenu();

    showLogo();

    // Read before pivot and scale change, and used twice: as the cell's target and as
    // lastTouchEnd.
    const platform::Point ursprung = kreisContainer->localToGlobal({0, 0});
    moveKreisToPosition(ursprung, false, true);
    kreisContainer->pivotX = 0;
    kreisContainer->pivotY = 0;
    kreisContainer->setScale(0.8);
    zielSkalierung = 1;
    lastTouchEnd = ursprung;

    STATS->saveDatasOnDevice();
    createStartseite();
}

// Returns from a fight to the arena's navigation: the Arena object stays, only its gladiator is
// ended, and spielModus is not touched.
void GameStage::backToArena() {
    if (hinweisLabel1) hinweisLabel1->removeFromParent(true);
    hinweisLabel1.reset();
    if (gladiatorTracker) {
        gladiatorTracker->killAll();
        gladiatorTracker->removeFromParent(true);
        gladiatorTracker.reset();
    }
    if (arena) arena->killGladiator();

    pauseMenuDa = false;
    if (aktiveKreis) {
        aktiveKreis->currentSkalierung = 0.07;
        aktiveKreis->pause = false;
    }
    removeAllKreise();

    nextGladiatorModus = false;
    if (arena) arena->fight = false;
    removePauseMenu();

    // Unlike in backToHome, pivot and scale are reset first, so the origin read for the move below
    // already follows the new values.
    kreisContainer->pivotX = 0;
    kreisContainer->pivotY = 0;
    kreisContainer->setScale(1);
    zielSkalierung = 1;
    moveKreisToPosition(kreisContainer->localToGlobal({0, 0}), false, true);

    checkSlaves = 0;
    spielDaempfer = 0.85;
    skalierungsBremse = 1;
    STATS->waberKreise = 0;
    STATS->waberKreiseMax = 0;
    STATS->clearEcken();
    STATS->rache_counter = 0;

    // Comes after removeAllKreise, which would take away anything added behind the first entry of
    // kreisArray.
    erzeugeDreiKreiseFuerNavigation(true);
    checkSharings();
    lastTouchEnd = {screenWidth / 2.0, screenHeight / 2.0};
    STATS->saveDatasOnDevice();
    if (arena) arena->buildArenaNavigation();
    if (aktiveKreis) aktiveKreis->animateLater(0.5, "bounce");
}

void GameStage::removeAllKreise() {
    for (size_t i = 1; i < kreisArray.size(); ++i) entferne(kreisArray[i]);
    // The size test matters for an empty array: resize(1) would add a null entry there, and the
    // loops over kreisArray use their entries without a test.
    if (kreisArray.size() > 1) kreisArray.resize(1);
    // the home circles, if any were still standing, are gone with the rest
    startseitenKreise.clear();
    moreGamesKreisMem.reset();
}

void GameStage::hideQuibboUndKreise() {
    for (const auto& obj : kreisArray) {
        if (obj->kreis) obj->kreis->visible = false;
        if (obj->kreisOutline) obj->kreisOutline->visible = false;
    }
}

// Makes every circle and rim in kreisArray visible, also one that was hidden before
// hideQuibboUndKreise ran.
void GameStage::showQuibboUndKreise() {
    for (const auto& obj : kreisArray) {
        if (obj->kreis) obj->kreis->visible = true;
        if (obj->kreisOutline) obj->kreisOutline->visible = true;
    }
}

// Converts the cell's place in the world layer into global coordinates. Without a cell or a world
// layer the caller gets a default Point.
platform::Point GameStage::getQuibboPosInTutorials() {
    if (!aktiveKreis || !kreisContainer) return {};
    return kreisContainer->localToGlobal({aktiveKreis->x, aktiveKreis->y});
}
