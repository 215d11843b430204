#pragma once
// Helpers for the notice tests: the real root on a test app, and closing the
// notice on screen through its continue button as a player would.
#include <memory>

#include "core/CoreGame.h"
#include "screens/ErfolgsMeldung.h"
#include "screens/ErfolgsMeldungStream.h"

namespace meldungen_test {

// The stage point of a button's centre.
inline platform::Point mitte(const platform::DisplayObjectPtr& obj) { return obj->localToGlobal({0, 0}); }

// Waits until the notice on screen is armed, taps its continue button (or
// replay) and steps until that notice is gone. False if nothing closed.
inline bool schliesse(kit::TestApp& t, const std::shared_ptr<GameStage>& gs, bool replay = false) {
    if (!gs->erfolgsMeldung) return false;
    std::weak_ptr<ErfolgsMeldung> alt = gs->erfolgsMeldung;
    if (!t.stepUntil([&] { return gs->erfolgsMeldung && gs->erfolgsMeldung->armed(); }, 200)) return false;
    const auto& knopf = replay ? gs->erfolgsMeldung->replaybutton : gs->erfolgsMeldung->spielenButton;
    if (!knopf) return false;
    const platform::Point p = mitte(knopf);
    t.tap(p.x, p.y);
    return t.stepUntil([&] { return gs->erfolgsMeldung.get() != alt.lock().get() || alt.expired(); }, 120);
}

}  // namespace meldungen_test
