#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "Arena.h"
#include "GameStage.h"
#include "WeltAnsicht.h"
#include "gladiators/Gladiator.h"
#include "gladiators/GladiatorTargetTracker.h"
#include "platform/App.h"
#include "screens/ErfolgeGalerie.h"

namespace {

constexpr double kPi = std::numbers::pi;

double zufall() { return platform::App::current().random->next(); }

// A whole number of pixels, truncated and held within int's range (a value beyond it
// has no int; not a number counts as 0).
int wholePixels(double v) {
    if (!(v == v)) return 0;
    if (v <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (v >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

// Moves a circle and its rim by (dx, dy).
void verschiebe(const KreisObj& obj, double dx, double dy) {
    obj.kreis->x += dx;
    obj.kreis->y += dy;
    if (obj.kreisOutline) {
        obj.kreisOutline->x += dx;
        obj.kreisOutline->y += dy;
    }
}

// One glide step towards positionsZiel: the whole part of the remaining gap
// divided by the divisor, as a real quotient. A divisor of 0 (records whose
// divisor for this state was never set) leaves the circle where it is.
void gleite(const KreisObj& obj) {
    if (obj.animationsSpeed == 0) return;
    const double gapX = obj.positionsZiel.x - obj.kreis->x;
    const double gapY = obj.positionsZiel.y - obj.kreis->y;
    double dx = 0, dy = 0;
    if (gapX != 0) dx = std::trunc(gapX) / obj.animationsSpeed;
    if (gapY != 0) dy = std::trunc(gapY) / obj.animationsSpeed;
    if (dx != 0 || dy != 0) verschiebe(obj, dx, dy);
}

// A new wander target on one axis of a circle without anchor.
double wanderZiel(double pos, double L, double R, double M) {
    if (pos >= L / 2 - M) return std::trunc(L / 2 - M - zufall() * R);
    if (pos <= -(L / 2) + M) return std::trunc(-(L / 2) + M + zufall() * R);
    return std::trunc(pos - R / 2 + zufall() * R);
}

// Per axis of the scroll: the offset k (stage pixels) of the cell from the
// view's aim. p is the cell's stage coordinate, welt its world coordinate,
// feld the world's size on this axis, buehne the stage's.
int scrollVersatz(const platform::Sprite& layer, bool xAchse, double p, double welt, double feld, double buehne,
                  double mitte) {
    const double rand = welt > 0 ? feld / 2 : -feld / 2;
    const platform::Point randPunkt = welt::zurBuehne(layer, xAchse ? platform::Point{rand, 0} : platform::Point{0, rand});
    const double E = xAchse ? randPunkt.x : randPunkt.y;
    const int g = wholePixels(std::abs(E - p));
    int e = 0;
    if (g < buehne / 2) {
        e = wholePixels(buehne / 2 - g);
        if (welt <= 0) e = -e;
    }
    return wholePixels(mitte - p + e);
}

}  // namespace

void GameStage::gameTick() {
    if (!aktiveKreis || !kreisContainer) return;

    if (!erfolgsGalerieTeiltGerade) {
        const platform::Point zelle = welt::zurBuehne(*kreisContainer, {aktiveKreis->x, aktiveKreis->y});

        // the logo rides beside the cell on the home screen
        if (spielModus == "home" && logo) {
            logo->x = zelle.x + 167;
            logo->y = zelle.y;
        }
        // The pause menu (placed on the cell, its buttons drifting) and the rings
        // of a full notice (kept on the screen centre) follow from frame
        // handlers of their own, which run only while this update is installed.

        // the cell glides 1/30 of the way, scaled by the zoom
        const double s = kreisContainer->scaleX;
        if (s > 0) {
            const double teiler = 30 / s;
            const double dx = (zielX - aktiveKreis->x) / teiler;
            const double dy = (zielY - aktiveKreis->y) / teiler;
            aktiveKreis->x += dx;
            aktiveKreis->y += dy;
            if (aktiveOutline) {
                aktiveOutline->x += dx;
                aktiveOutline->y += dy;
            }
            const int weg = wholePixels(std::sqrt(dx * dx + dy * dy));
            if (STATS) {
                zaehleHoch(STATS->weg_aktuell, weg);
                zaehleHoch(STATS->weg_gesamt, weg);
            }
            checkWegErfolge();  // 33 and 34
        }

        checkKollisionen();

        // zoom
        const double rest = aktiveKreis->currentSkalierung;
        if (rest > 0) {
            zielSkalierung = 0.07 / rest * spielDaempfer * skalierungsBremse;
            if (zielSkalierung < minimumKreisContainerSkalierung) zielSkalierung = minimumKreisContainerSkalierung;
            const double d = zielSkalierung - kreisContainer->scaleX;
            kreisContainer->scaleX += d / viewPortSpeedSkal;
            kreisContainer->scaleY += d / viewPortSpeedSkal;
        }

        // idle bounce
        autoBounce -= 1;
        if (autoBounce == 0) moveKreisToPosition(lastTouchEnd, false);

        // immunity of released circles
        if (injectionDownCounter >= 1) {
            injectionDownCounter -= 1;
            if (injectionDownCounter == 0)
                for (const auto& obj : kreisArray) obj->imun = false;
        }

        // scroll, held at the world's edges
        if (spielModus != "home" && spielModus != "tutorial") {
            const platform::Point p = welt::zurBuehne(*kreisContainer, {aktiveKreis->x, aktiveKreis->y});
            const int kx = scrollVersatz(*kreisContainer, true, p.x, aktiveKreis->x, spielfeldGroesseWidth,
                                         screenWidth, centerPoint.x);
            const int ky = scrollVersatz(*kreisContainer, false, p.y, aktiveKreis->y, spielfeldGroesseHeight,
                                         screenHeight, centerPoint.y);
            kreisContainer->pivotX -= static_cast<double>(kx) / viewPortSpeedMove;
            kreisContainer->pivotY -= static_cast<double>(ky) / viewPortSpeedMove;
        }

        if (spielModus == "erfolge") checkVisibilityGaleriePanels();
    }

    // In a running fight the off-screen pointer follows the formation.
    if (arena && arena->fight && !gameOver && gladiatorTracker && arena->gladiator && kreisContainer) {
        const std::shared_ptr<Gladiator> gladiator = arena->gladiator;
        const platform::Point mitte{static_cast<double>(gladiator->posX), static_cast<double>(gladiator->posY)};
        const platform::Point zelle{aktiveKreis->x, aktiveKreis->y};
        const double weg = std::hypot(mitte.x - zelle.x, mitte.y - zelle.y) * kreisContainer->scaleX;
        gladiatorTracker->trackGladiator(welt::zurBuehne(*kreisContainer, mitte), mitte, zelle, weg,
                                         gladiator->radius);
    }
}

void GameStage::moveKreisToPosition(platform::Point posPoint, bool moving, bool sofort) {
    autoBounce = autoBounceFrameDelay;
    if (!aktiveKreis || !kreisContainer) return;
    platform::Point q = welt::zurWelt(*kreisContainer, posPoint);

    if (sofort) {
        aktiveKreis->x = q.x;
        aktiveKreis->y = q.y;
        if (aktiveOutline) {
            aktiveOutline->x = q.x;
            aktiveOutline->y = q.y;
        }
        zielX = wholePixels(q.x);
        zielY = wholePixels(q.y);
        return;
    }

    const double w = spielfeldGroesseWidth;
    const double h = spielfeldGroesseHeight;
    if (pauseMenuDa) {
        // half a screen away from the world's edges (a world no bigger than
        // the stage leaves only its centre)
        q.x = std::min(std::max(q.x, -(w / 2) + screenWidth / 2.0), w / 2 - screenWidth / 2.0);
        q.y = std::min(std::max(q.y, -(h / 2) + screenHeight / 2.0), h / 2 - screenHeight / 2.0);
    } else {
        if (q.x < -(w / 2)) q.x = -(w / 2) + 20;
        else if (q.x > w / 2) q.x = w / 2 - 20;
        if (q.y < -(h / 2)) q.y = -(h / 2) + 20;
        else if (q.y > h / 2) q.y = h / 2 - 20;
    }

    const double a = std::atan2(aktiveKreis->y - q.y, aktiveKreis->x - q.x);
    for (const auto& obj : kreisArray) {
        if (obj->slave && obj->kreis->visible) {
            obj->rotationsZiel = a - kPi;
            if (!gameOver) obj->kreis->animate("bounce_slave");
        } else if (obj->aktiv) {
            if (!gameOver) obj->kreis->animate("bounce");
        }
    }

    if (moving) {
        zielX = wholePixels(q.x);
        zielY = wholePixels(q.y);
    } else {
        rotatiereSklaven();
    }
}

void GameStage::rotatiereSklaven() {
    for (const auto& obj : kreisArray) {
        if (!obj->slave || !obj->kreis->visible) continue;
        obj->rotationsZiel += zufall() < 0.5 ? kPi : -kPi;
    }
}

void GameStage::checkBehavior(const KreisObjPtr& kreisObj) {
    KreisObj& obj = *kreisObj;
    Kreis& k = *obj.kreis;

    if (obj.slave) {
        // turn towards the turn target, in degrees; the display wraps the angle
        if (obj.animationsSpeed == 0) return;
        const double r = static_cast<double>(k.rotation) * 180 / kPi;
        const double ziel = obj.rotationsZiel * 180 / kPi;
        const double winkel = (r + (ziel - r) / obj.animationsSpeed) * kPi / 180;
        k.rotation = winkel;
        if (obj.kreisOutline) obj.kreisOutline->rotation = winkel;
        return;
    }

    if (!obj.aktiv && !obj.imun && k.visible) {
        // wander: now and then a new target near the anchor or the position
        if (std::ceil(zufall() * 200) == 1) {
            double R = 100, M = 0;
            if (spielModus == "home") R = 50, M = 100;
            else if (spielModus == "arena") R = 25, M = 0;
            if (obj.positionsAnker) {
                obj.positionsZiel.x = std::trunc(obj.positionsAnker->x - R / 2 + zufall() * R);
                obj.positionsZiel.y = std::trunc(obj.positionsAnker->y - R / 2 + zufall() * R);
            } else {
                obj.positionsZiel.x = wanderZiel(k.x, spielfeldGroesseWidth, R, M);
                obj.positionsZiel.y = wanderZiel(k.y, spielfeldGroesseHeight, R, M);
            }
        }
        if (spielModus == "spielen") {
            if (std::ceil(zufall() * 4000) == 500) {
                obj.positionsZiel = {k.x, k.y};
                k.animate("waber");
                checkWaberErfolge();
            }
            if (std::ceil(zufall() * 4000) == 700) {
                if (!k.waber && !k.waberOffAnimation) k.animate("bounce");
                else k.animate("waberOff");
            }
        }
        gleite(obj);
    }

    // view test: what lies wholly outside the view is hidden and stands still
    if (!kreisContainer) return;
    const welt::Ansicht view = welt::ansicht(*kreisContainer, screenWidth, screenHeight);
    double hw = 0, hh = 0;
    if (obj.kreisOutline) {
        const platform::Rectangle b = obj.kreisOutline->bounds();
        hw = std::trunc(b.width / 2);
        hh = std::trunc(b.height / 2);
    }
    const bool draussen = view.ausserhalb(k.x - hw, k.y - hh, k.x + hw, k.y + hh);
    if (draussen) {
        if (k.visible) {
            k.visible = false;
            if (obj.kreisOutline) obj.kreisOutline->visible = false;
        }
    } else if (!k.visible && !welt::ausgemustert(k)) {
        k.visible = true;
        if (obj.kreisOutline) obj.kreisOutline->visible = true;
    }
}

void GameStage::checkBehaviorGladiator(const KreisObjPtr& kreisObj) { gleite(*kreisObj); }

void GameStage::checkVisibilityGaleriePanels() {
    if (!erfolge || !erfolge->erfolgsPositionen || !kreisContainer) return;
    const welt::Ansicht view = welt::ansicht(*kreisContainer, screenWidth, screenHeight);
    for (const auto& e : *erfolge->erfolgsPositionen) {
        if (!e.panel) continue;
        const bool draussen = view.ausserhalb(std::trunc(e.panel->x - e.halbeBreite), std::trunc(e.panel->y - e.halbeHoehe),
                                              std::trunc(e.panel->x + e.halbeBreite), std::trunc(e.panel->y + e.halbeHoehe));
        e.panel->visible = !draussen;
    }
}
