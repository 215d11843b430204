/*
 * Tests the cell against the circles in kreisArray once per pass and settles each contact: a
 * circle shown bigger than the cell pushes it back (zurueckstossen), any other is caught
 * (einfangen). A caught circle is a slave: it counts in checkSlaves, sits at the cell's position
 * and keeps its visible offset in its pivot. A push-back shrinks the cell and frees circles
 * through loslassen, which reverses those steps. Contacts also drive the statistics, the
 * achievements, the change of section and the end of the level.
 */
#include <algorithm>
#include <cmath>

#include "Arena.h"
#include "GameStage.h"
#include "SoundManagerQuibbo.h"
#include "WeltAnsicht.h"
#include "platform/App.h"
#include "screens/Tutorials.h"

namespace {

constexpr double kMindestSkalierung = 0.07;  // the cell never shrinks below this
constexpr double kLevelEndeSkalierung = 1.2;
constexpr int kLevelEndeSlaves = 100;
constexpr double kGruppenDelay = 1.5;

double zufall() { return platform::App::current().random->next(); }

void setzePosition(const KreisObj& obj, double x, double y) {
    obj.kreis->x = x;
    obj.kreis->y = y;
    if (obj.kreisOutline) {
        obj.kreisOutline->x = x;
        obj.kreisOutline->y = y;
    }
}

// A point of the world layer in the local (unscaled, unturned) space of one of its children.
platform::Point imRaumVon(const platform::DisplayObject& o, platform::Point p) {
    return o.transformationMatrix().inverted().transform(p.x, p.y);
}

}  // namespace

// Lets go of one held circle: it shows again centred on the cell, gets a new
// target nearby and stays immune until the countdown of the frame update ends.
static void loslassen(GameStage& gs, const KreisObjPtr& obj) {
    obj->slave = false;
    obj->kreis->slave = false;
    if (gs.spielModus == "arena") obj->partOfGladiator = true;
    gs.checkSlaves -= 1;

    Kreis& k = *obj->kreis;
    k.visible = true;
    // Undoes the offset set by setPivotTracker. The body turns about its own origin, while the rim
    // needs half its texture size to be centred.
    k.pivotX = 0;
    k.pivotY = 0;
    if (obj->kreisOutline) {
        obj->kreisOutline->visible = true;
        obj->kreisOutline->pivotX = obj->kreisOutline->texWidth() / 2;
        obj->kreisOutline->pivotY = obj->kreisOutline->texHeight() / 2;
    }

    const double x = k.x, y = k.y;
    if (gs.spielModus == "tutorial") {
        obj->positionsZiel = {std::trunc(x - 200 + zufall() * 400), std::trunc(y - 300)};
    } else {
        const double zx = std::trunc(x - 400 + zufall() * 800);
        const double zy = std::trunc(y - 400 + zufall() * 800);
        obj->positionsZiel = {zx, zy};
    }

    obj->imun = true;
    // Many releases in one push-back must not stretch the immunity without end: 5 is added only
    // below 60, so 59 becomes 64 and 60 stays.
    if (gs.injectionDownCounter < 60) gs.injectionDownCounter += 5;
    obj->animationsSpeed = obj->animationsSpeedFree;
}

// The cell's new target after a push-back: from the cell away from c by f
// times their distance; the stage point of it becomes the last target.
static void abprallen(GameStage& gs, const Kreis& c, double f) {
    const Kreis& zelle = *gs.aktiveKreis;
    // With the cell at x 100 and the circle at 160, f = 2 gives -20 and f = 1 gives 40.
    gs.zielX = static_cast<int>(zelle.x + f * (zelle.x - c.x));
    gs.zielY = static_cast<int>(zelle.y + f * (zelle.y - c.y));
    gs.lastTouchEnd = welt::zurBuehne(*gs.kreisContainer, {static_cast<double>(gs.zielX), static_cast<double>(gs.zielY)});
}

static void lektion4Rueckmeldung(GameStage& gs, const KreisObjPtr& obj) {
    if (gs.spielModus != "tutorial" || !gs.tutorials || obj->navPointID != "grosser") return;
    gs.tutorials->checkForFeedback("abprallen");
    obj->kreis->animateLater(3, "waber");
}

// Push-back by the bigger circle of obj.
static void zurueckstossen(GameStage& gs, const KreisObjPtr& obj) {
    Kreis& c = *obj->kreis;
    Kreis& zelle = *gs.aktiveKreis;

    if (gs.spielModus == "home" || gs.spielModus == "arena") {
        const bool uebergabe = gs.arena ? (!gs.arena->fight || gs.nextGladiatorModus) : true;
        if (uebergabe) {
            // Has to be set before the call, because gotoGameSection clears it again when nothing
            // opens, for example at a locked gladiator.
            gs.gameOver = true;
            gs.gotoGameSection(obj);
        }
    }

    if (gs.STATS) {
        zaehleHoch(gs.STATS->anzahl_kollisionen_aktuell);
        zaehleHoch(gs.STATS->anzahl_kollisionen_gesamt);
        zaehleHoch(gs.STATS->pingpong_counter);
    }
    obj->rache = true;

    if (gs.spielModus != "arena") gs.checkKollisonenErfolge();

    // the held circles that this push-back lets go, in list order
    unsigned int losgelassen = 0;
    if (zelle.currentSkalierung > kMindestSkalierung && gs.spielModus != "arena") {
        lektion4Rueckmeldung(gs, obj);
        // A quarter of the circle's shown scale is lost: 0.3 against a circle of 0.4 leaves 0.2,
        // while 0.12 would fall to 0.02 and is held at 0.07.
        zelle.currentSkalierung -= c.scaleX / 4;
        if (zelle.currentSkalierung < kMindestSkalierung) zelle.currentSkalierung = kMindestSkalierung;
        c.animate("bounce_absorbed");
        zelle.animate("bounce");
        for (size_t i = 0; i < gs.kreisArray.size(); ++i) {
            const KreisObjPtr held = gs.kreisArray[i];
            if (!held->slave || held->aktiv) continue;
            // At the minimum all held circles go, otherwise just those that stick out of the cell.
            // The exact comparison holds because the clamp above assigns this very constant.
            if (gs.checkRelease(held->kreis) || zelle.currentSkalierung == kMindestSkalierung) {
                loslassen(gs, held);
                ++losgelassen;
            } else {
                held->kreis->animate("bounce_slave");
            }
        }
        gs.checkVerlorenErfolge(losgelassen);
        abprallen(gs, c, 2);
    } else {
        zelle.currentSkalierung = kMindestSkalierung;
        lektion4Rueckmeldung(gs, obj);
        zelle.animate("bounce");
        c.animate("bounce");
        for (size_t i = 0; i < gs.kreisArray.size(); ++i) {
            const KreisObjPtr held = gs.kreisArray[i];
            if (!held->slave || held->aktiv) continue;
            loslassen(gs, held);
            ++losgelassen;
        }
        gs.checkVerlorenErfolge(losgelassen);
        // The bigger the circle, the farther the rebound: 0.105 against 0.07 gives 1.5, and from
        // 0.14 upwards it stays at 2. The divisor was set to the minimum above, so it is not zero.
        double f = std::min(c.currentSkalierung / zelle.currentSkalierung, 2.0);
        if (gs.arena && !gs.arena->fight) f = 1;
        abprallen(gs, c, f);
    }

    gs.gruppenSammelDelay = true;
    gs.lastSlaveCount = gs.checkSlaves;
    gs.startGruppenDelay = true;
}

static void levelEnde(GameStage& gs) {
    gs.aktiveKreis->currentSkalierung = kLevelEndeSkalierung;
    gs.gameOver = true;
    gs.lastTouchEnd = {static_cast<double>(static_cast<int>(gs.screenWidth / 2.0)),
                       static_cast<double>(static_cast<int>(gs.screenHeight / 2.0))};
    const platform::Point ziel = welt::zurWelt(*gs.kreisContainer, gs.lastTouchEnd);
    gs.zielX = static_cast<int>(ziel.x);
    gs.zielY = static_cast<int>(ziel.y);
    gs.rotatiereSklaven();
    gs.checkLevelEndeErfolge();
}

// Capture of the circle of obj, which is not bigger than the cell.
static void einfangen(GameStage& gs, const KreisObjPtr& obj) {
    Kreis& c = *obj->kreis;
    Kreis& zelle = *gs.aktiveKreis;

    // Only the first capture after a push-back starts the timer; later ones find the flag cleared.
    if (gs.startGruppenDelay) {
        std::weak_ptr<GameStage> weak = gs.weakSelf();
        gs.checkGruppenDelayInstance = platform::App::current().juggler.delayedCall(kGruppenDelay, [weak] {
            if (auto g = weak.lock()) g->checkGruppenSammeln();
        });
        gs.startGruppenDelay = false;
    }

    if (obj->rache && !obj->rache_erlitten) {
        if (gs.STATS) zaehleHoch(gs.STATS->rache_counter);
        obj->rache_erlitten = true;
        gs.checkRacheErfolge();
    }

    // lesson 5 of the tutorial: the big circle caught
    if (gs.spielModus == "tutorial" && gs.tutorials && obj->navPointID == "grosser")
        gs.tutorials->checkForFeedback("waber");

    if (gs.spielModus == "spielen" && gs.STATS) {
        if (!gs.STATS->erfolg_oberchecker_assimilate_little && !c.waber) {
            gs.STATS->erfolg_oberchecker_assimilate_little = true;
            gs.STATS->saveDatasOnDevice();
            gs.pruefeAufErfolgOberchecker();
        }
        if (!gs.STATS->erfolg_oberchecker_assimilate_large && c.waber) {
            gs.STATS->erfolg_oberchecker_assimilate_large = true;
            gs.STATS->saveDatasOnDevice();
            gs.pruefeAufErfolgOberchecker();
        }
    }

    obj->slave = true;
    c.slave = true;
    obj->partOfGladiator = false;
    gs.checkSlaves += 1;

    // Stopped before the pivots are measured below, since imRaumVon reads the circle's current
    // transformation.
    c.killAnimations();
    obj->animationsSpeed = obj->animationsSpeedSlave;
    gs.autoBounce = GameStage::autoBounceFrameDelay;

    // pulled 15 % of the way towards the cell's centre, then turning about it
    const platform::Point P{std::trunc(zelle.x), std::trunc(zelle.y)};
    setzePosition(*obj, P.x + 0.85 * (c.x - P.x), P.y + 0.85 * (c.y - P.y));
    // The cell's centre as seen from inside the circle. With this as pivot, the circle can later
    // be put at the cell's own position and still appear where it was caught.
    const platform::Point kreisPivot = imRaumVon(c, P);
    const platform::Point randPivot = obj->kreisOutline ? imRaumVon(*obj->kreisOutline, P) : platform::Point{};
    c.setPivotTracker(kreisPivot, randPivot);

    // A capture adds a seventh of the circle's scale: 0.35 adds 0.05.
    zelle.currentSkalierung += c.scaleX / 7;

    c.animate("bounce_absorbed");
    zelle.animate("bounce");
    for (size_t i = 0; i < gs.kreisArray.size(); ++i) {
        const KreisObjPtr held = gs.kreisArray[i];
        if (held == obj || !held->slave || held->aktiv) continue;
        held->kreis->animate("bounce_slave");
    }

    gs.checkSammelErfolge();

    // In a fight the arena decides about the end. Elsewhere the count can be tested by equality
    // because each capture adds exactly one.
    if (gs.arena && gs.arena->fight) {
        gs.arena->checkEnde(gs.checkSlaves);
    } else if (zelle.currentSkalierung > GameStage::quibboMaxSkal || gs.checkSlaves == kLevelEndeSlaves) {
        levelEnde(gs);
    }
}

void GameStage::checkKollisionen() {
    if (!aktiveKreis || !kreisContainer) return;
    // Taken once for the whole pass, so a capture that makes the cell grow does not change the
    // reach for the records after it. A scale of 0.1 gives 50.
    const int rP = static_cast<int>(aktiveKreis->scaleX * 1010 / 2);

    // Records may be added while the pass runs (a grant or a section change
    // reacting to a contact): walk by index and hold each record while it is handled.
    for (size_t i = 0; i < kreisArray.size(); ++i) {
        const KreisObjPtr obj = kreisArray[i];
        Kreis& c = *obj->kreis;

        const bool kannBeruehren = !gameOver && c.visible && (!obj->kreisOutline || obj->kreisOutline->visible) &&
                                   !welt::ausgemustert(c) && !obj->aktiv && !obj->slave && !obj->imun;
        if (kannBeruehren) {
            const int dx = static_cast<int>(aktiveKreis->x - c.x);
            const int dy = static_cast<int>(aktiveKreis->y - c.y);
            const int d = static_cast<int>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
            const int rc = static_cast<int>(c.displayedWidth() / 2);
            const int R = rP + rc;
            // A contact counts only in a ring near touching distance: with R = 210 the distance
            // must lie above 180 and below 210. A circle lying deeper inside is ignored.
            if (R - R / 7.0 < d && d < R) {
                if (SOUND) SOUND->playNote(noteId(obj->currentSkalierung));
                if (aktiveKreis->scaleX < c.scaleX) zurueckstossen(*this, obj);
                else einfangen(*this, obj);
            }
        }

        if (!erfolgsGalerieTeiltGerade) {
            if (obj->partOfGladiator) checkBehaviorGladiator(obj);
            else checkBehavior(obj);
        }

        if (gameOver && spielModus == "home") return;

        // Comes after the behaviour call, so the held circle ends the step on the cell whatever
        // its behaviour did to the position.
        if (obj->slave && !obj->aktiv) setzePosition(*obj, aktiveKreis->x, aktiveKreis->y);
    }
}

bool GameStage::checkRelease(const KreisPtr& checkKreis) {
    if (!checkKreis || !aktiveKreis) return false;
    // Estimates how far the circle reaches from the cell's centre: offset plus 506 on both axes,
    // then the diagonal, scaled to the world. Without offset that is about 715 units, so at scale
    // 0.1 it reaches 71 and counts as sticking out of a cell at 0.14 (70) but not of one at 0.2
    // (101).
    const int ax = static_cast<int>(std::abs(checkKreis->pivotX) + 506);
    const int ay = static_cast<int>(std::abs(checkKreis->pivotY) + 506);
    const double laenge = std::sqrt(static_cast<double>(ax) * ax + static_cast<double>(ay) * ay);
    return static_cast<int>(laenge * checkKreis->scaleX) > static_cast<int>(aktiveKreis->scaleX * 506);
}

void GameStage::checkCompleteAbsorb(const KreisPtr& checkKreis) {
    if (gameOver || erfolgsGalerieTeiltGerade || !checkKreis) return;
    // Same test as for a release, so a circle fully inside the cell is hidden and one that sticks
    // out is shown.
    const bool sichtbar = checkRelease(checkKreis);
    checkKreis->visible = sichtbar;
    if (checkKreis->outline) checkKreis->outline->visible = sichtbar;
}
