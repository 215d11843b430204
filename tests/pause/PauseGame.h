#pragma once
// Helpers for the pause-menu, hint and clock tests: the real root on a test app.
#include <memory>

#include "Arena.h"
#include "core/CoreGame.h"
#include "gladiators/Gladiator.h"
#include "screens/PauseMenu.h"

namespace pause_test {

// A record in which the pause menu, the play section's start, the colour
// swap and the quick way home have been seen, so no first-time notice
// comes up in the middle of a test.
inline nlohmann::json ruhig(nlohmann::json extra = nlohmann::json::object()) {
    nlohmann::json j = {{"erfolg_pausemenu", true}, {"erfolg_naturtalent", true}, {"erfolg_darkside", true},
                        {"erfolg_falsch_sein", true}};
    j.update(extra);
    return j;
}

// The stage point of a part of the menu (its origin).
inline platform::Point punkt(const platform::DisplayObjectPtr& teil) { return teil->localToGlobal({0, 0}); }

// A long press on the cell, as a player makes it.
inline void langerDruck(kit::TestApp& t, GameStage& gs) {
    const platform::Point p = gs.kreisContainer->localToGlobal({gs.aktiveKreis->x, gs.aktiveKreis->y});
    t.press(p.x, p.y, 700);
}

// Opens the menu by a long press and steps until its buttons are armed.
inline std::shared_ptr<PauseMenu> offenesMenu(kit::TestApp& t, GameStage& gs) {
    langerDruck(t, gs);
    auto menu = gs.pauseMenu;
    if (menu) t.stepUntil([&] { return menu->touchListenerAktiv(); }, 120);
    return menu;
}

// A gladiator that counts its steps and can run a test's action inside one.
struct ZaehlGladiator : Gladiator {
    int schritte = 0;
    std::function<void()> beimSchritt;
    void triggerAction() override {
        ++schritte;
        if (beimSchritt) beimSchritt();
    }
};

// An arena controller in a fight (or not), with a counting gladiator.
inline std::shared_ptr<ZaehlGladiator> arenaMitKampf(const std::shared_ptr<GameStage>& gs, bool fight) {
    gs->arena = std::make_shared<Arena>(gs);
    gs->arena->fight = fight;
    auto g = std::make_shared<ZaehlGladiator>();
    g->nummer = 1;
    gs->arena->gladiator = g;
    return g;
}

}  // namespace pause_test
