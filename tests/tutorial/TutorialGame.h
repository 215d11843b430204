#pragma once
// Helpers for the tutorial tests: the real root on a test app, entered into
// the tutorial by bumping the home circle, and short ways to a given lesson.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "QuibboTexteObj.h"
#include "core/CoreGame.h"
#include "kit/TestApp.h"
#include "screens/Tutorials.h"

namespace tutorial_test {

// A later start that has seen the pause menu, plus extras.
inline std::shared_ptr<GameStage> startHome(kit::TestApp& t, nlohmann::json extra = nlohmann::json::object()) {
    nlohmann::json j = {{"erfolg_pausemenu", true}};
    j.update(extra);
    auto gs = core_test::startWorld(t, j);
    t.stepSeconds(1);  // the home circles' intros are over
    return gs;
}

// Taps the home circle "tutorial" and steps until the tutorial is built.
inline std::shared_ptr<Tutorials> betrete(kit::TestApp& t, GameStage& gs) {
    for (const auto& o : gs.kreisArray) {
        if (o->navPointID != "tutorial") continue;
        const platform::Point p = gs.kreisContainer->localToGlobal({o->kreis->x, o->kreis->y});
        t.tap(p.x, p.y);
        break;
    }
    t.stepUntil([&] { return gs.tutorials != nullptr; }, 600);
    return gs.tutorials;
}

// The cell jumps to a stage point (target included), as a test's shortcut for a move.
inline void springe(GameStage& gs, platform::Point p) { gs.moveKreisToPosition(p, false, true); }

inline std::string aufgabe(const Tutorials& tut) { return tut.aufgabeText ? tut.aufgabeText->text : ""; }

// From the lesson now running to lesson n, by the shortest actions each lesson
// takes; stops once lesson n has opened input (3 s after its start).
inline void zuLektion(kit::TestApp& t, GameStage& gs, Tutorials& tut, int n) {
    while (tut.lektion < n) {
        const int von = tut.lektion;
        switch (von) {
            case 1: tut.checkForFeedback("gotoLektion2"); break;
            case 2:
                for (int m : {2, 1, 3}) {  // an order that grants nothing
                    springe(gs, Tutorials::zielPlatz(m, gs.screenWidth, gs.screenHeight));
                    t.stepFrames(1);
                }
                break;
            case 3: gs.checkSlaves = 3; break;
            case 4: tut.checkForFeedback("abprallen"); break;
            default: return;
        }
        if (!t.stepUntil([&] { return tut.lektion == von + 1; }, 600)) return;
        t.stepSeconds(3);
    }
}

}  // namespace tutorial_test
