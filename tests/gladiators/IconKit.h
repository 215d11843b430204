#pragma once
// The icon an arena circle draws for a gladiator, measured as drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "../arena/ArenaKit.h"
#include "Kreis.h"

namespace icon_test {

// How far gladiator n's icon reaches from its arena circle's centre, in the
// circle's local units: the farthest disc edge (a disc of scale s has a radius
// of 512 s units), after the icon's scale and shift; with `verschoben` false,
// the same drawn discs without the shift. Every gladiator unlocked.
inline double reichweite(int n, bool verschoben = true) {
    kit::TestApp t;
    auto gs = arena_test::arenaWelt(t, {{"gladiatoren_done", 26}});
    gs->detachGameTick();
    for (const auto& o : arena_test::gladiatorKreise(*gs)) {
        if (o->navPointID != "gladiator_" + std::to_string(n) || !o->kreis->icon) continue;
        const auto& icon = *o->kreis->icon;
        const double x = verschoben ? icon.x : 0, y = verschoben ? icon.y : 0;
        double r = 0;
        for (const auto& d : icon.children())
            r = std::max(r, std::hypot(x + icon.scaleX * d->x, y + icon.scaleY * d->y) + 512 * d->scaleX * icon.scaleX);
        return r;
    }
    ADD_FAILURE() << "no arena circle with an icon for gladiator " << n;
    return 0;
}

}  // namespace icon_test
