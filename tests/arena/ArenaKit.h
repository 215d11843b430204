#pragma once
// Helpers for the arena tests: the real game on a test app, in the arena.
#include <cmath>
#include <memory>
#include <string>

#include "Arena.h"
#include "core/CoreGame.h"
#include "gladiators/Gladiator.h"
#include "gladiators/GladiatorFactory.h"
#include "gladiators/GladiatorTargetTracker.h"

namespace arena_test {

// A record with the first-time notices behind it (0, the pause menu, 65 and
// 15), so nothing comes up in the middle of a test unless a test asks for it.
inline nlohmann::json ruhig(nlohmann::json extra = nlohmann::json::object()) {
    nlohmann::json j = {{"erfolg_pausemenu", true}, {"erfolg_arena", true}, {"erfolg_naturtalent", true},
                        {"erfolg_falsch_sein", true}};
    j.update(extra);
    return j;
}

// The stage point of a world point.
inline platform::Point buehne(const GameStage& gs, double x, double y) {
    return gs.kreisContainer->localToGlobal({x, y});
}

// The arena navigation, entered the way the section build enters it (the 2 s
// after the bump on the home circle skipped).
inline std::shared_ptr<GameStage> arenaWelt(kit::TestApp& t, nlohmann::json extra = nlohmann::json::object()) {
    auto gs = core_test::startWorld(t, ruhig(std::move(extra)));
    gs->spielModus = "arena";
    gs->hideLogo();
    gs->showArena();
    return gs;
}

// A fight against gladiator n started as the bump's delayed steps start it:
// showArena, then a new tracker.
inline std::shared_ptr<Gladiator> kampf(GameStage& gs, int n) {
    gs.arena->showArena("gladiator_" + std::to_string(n));
    gs.createGladiatorTracker();
    return gs.arena->gladiator;
}

// The navigation records of gladiator circles, in kreisArray order.
inline std::vector<KreisObjPtr> gladiatorKreise(const GameStage& gs) {
    std::vector<KreisObjPtr> r;
    for (const auto& o : gs.kreisArray)
        if (o->navPointID.rfind("gladiator_", 0) == 0) r.push_back(o);
    return r;
}

// Puts the cell (and its movement target) at a world point, outside circle
// `obj` on the side away from (awayX, awayY), within contact reach of it.
inline void neben(GameStage& gs, const KreisObjPtr& obj, double awayX, double awayY) {
    auto& zelle = *gs.aktiveKreis;
    double dx = obj->kreis->x - awayX, dy = obj->kreis->y - awayY;
    const double l = std::hypot(dx, dy);
    if (l < 1) dx = 1, dy = 0;
    else dx /= l, dy /= l;
    const double reichweite = std::trunc(zelle.scaleX * 1010 / 2) + std::trunc(obj->kreis->displayedWidth() / 2);
    const double a = reichweite * 0.95;
    zelle.x = obj->kreis->x + dx * a;
    zelle.y = obj->kreis->y + dy * a;
    if (gs.aktiveOutline) gs.aktiveOutline->x = zelle.x, gs.aktiveOutline->y = zelle.y;
    gs.zielX = static_cast<int>(zelle.x);
    gs.zielY = static_cast<int>(zelle.y);
}

}  // namespace arena_test
