// The arena navigation: the spiral by the number of unlocked gladiators, the
// circles' records, icons and locks, rebuilding, and the icon tables.
#include <cmath>

#include <gtest/gtest.h>

#include "ArenaKit.h"
#include "GladiatorData.h"
#include "gladiators/Gladiator_1.h"
#include "QuibboTexteObj.h"
#include "platform/TextField.h"

using namespace arena_test;

namespace {

// What the icon of an arena circle shows: "?" (locked) or the number of discs.
struct IconInhalt {
    bool fragezeichen = false;
    int scheiben = 0;
};

// Sorts the icon's children by type: a text field means the "?", and anything else counts as one
// disc. A circle without an icon gives false and 0, the same as an empty icon.
IconInhalt inhalt(const Kreis& k) {
    IconInhalt r;
    if (!k.icon) return r;
    for (const auto& c : k.icon->children()) {
        if (std::dynamic_pointer_cast<platform::TextField>(c)) r.fragezeichen = true;
        else ++r.scheiben;
    }
    return r;
}

}  // namespace

// Builds the arena anew for each count of unlocked gladiators, then compares every circle with its
// row of the spiral table. With 2 or 25 unlocked, row 0 holds the newest gladiator and the list
// from 1 to 25 follows, which makes 26 circles. With 1 or 26 unlocked there is no such extra
// circle, so gladiator 1 sits on row 0.
TEST(ArenaNavigation, SpiralByUnlockedGladiators) {
    struct Case {
        int done;
        size_t kreise;
        // (gladiator, spiral row) of the first rows, in kreisArray order
        std::vector<std::pair<int, int>> anfang;
    };
    for (const Case& c : {Case{1, 25, {{1, 0}, {2, 1}, {3, 2}}}, Case{2, 26, {{2, 0}, {1, 1}, {2, 2}, {3, 3}}},
                          Case{25, 26, {{25, 0}, {1, 1}, {2, 2}}}, Case{26, 25, {{1, 0}, {2, 1}}}}) {
        SCOPED_TRACE(c.done);
        kit::TestApp t;
        // Only gladiator 1 gets a stored best time, so the plaque check below can tell a circle
        // with a record from an open one without.
        auto gs = arenaWelt(t, {{"gladiatoren_done", c.done}, {"gladiator_1_bestzeit", 42}});
        gs->detachGameTick();
        const auto kreise = gladiatorKreise(*gs);
        ASSERT_EQ(kreise.size(), c.kreise);
        // The spiral is laid around the cell, so its position is the zero point for the table's
        // offsets.
        const double zx = gs->aktiveKreis->x, zy = gs->aktiveKreis->y;

        // every circle: its row of the spiral, gladiator k on row k (26 rows) or k - 1 (25)
        for (size_t row = 0; row < kreise.size(); ++row) {
            SCOPED_TRACE(row);
            const auto& o = kreise[row];
            // "gladiator_" has ten characters, so the rest is the number: "gladiator_25" gives 25.
            const int n = std::stoi(o->navPointID.substr(10));
            // Row 0 of the 26-circle layout breaks the row-to-number rule because it repeats the
            // newest gladiator. The list of first rows checks it further down.
            if (row > 0 || c.kreise == 25) {
                EXPECT_EQ(n, c.kreise == 26 ? static_cast<int>(row) : static_cast<int>(row) + 1);
            }
            // A spiral row holds the x offset, the y offset and the scale of the rim. The body
            // rests 0.05 below that scale.
            const auto& s = Arena::spirale[row];
            EXPECT_DOUBLE_EQ(o->kreis->x, zx + s[0]);
            EXPECT_DOUBLE_EQ(o->kreis->y, zy + s[1]);
            EXPECT_DOUBLE_EQ(o->kreisOutline->scaleX, s[2]);
            EXPECT_DOUBLE_EQ(o->kreis->currentSkalierung, s[2] - 0.05);
            ASSERT_TRUE(o->positionsAnker);
            EXPECT_EQ(o->positionsAnker->x, o->kreis->x);
            EXPECT_EQ(o->positionsZiel.y, o->kreis->y);
            EXPECT_GE(o->animationsSpeed, 61);
            EXPECT_LE(o->animationsSpeed, 80);
            EXPECT_FALSE(o->partOfGladiator);
            EXPECT_FALSE(o->kreis->kreis->visible) << "the body hides behind the icon";
            // A gladiator is open up to and including the unlocked count: with 2 unlocked, 1 and 2
            // show discs and 3 shows "?". With 26, all 25 are open.
            const bool offen = n <= c.done;
            EXPECT_EQ(inhalt(*o->kreis).fragezeichen, !offen);
            ASSERT_TRUE(o->kreis->gladiatornummer) << "the number badge shows locked or not";
            ASSERT_TRUE(o->kreis->zeitPlakette);
            EXPECT_EQ(o->kreis->zeitPlakette->visible, offen && n == 1);
        }
        for (const auto& [n, row] : c.anfang)
            EXPECT_EQ(kreise[static_cast<size_t>(row)]->navPointID, "gladiator_" + std::to_string(n));
        if (c.kreise == 26) {
            // The last row still carries gladiator 25, so the extra circle on row 0 pushes nobody
            // off the spiral.
            EXPECT_EQ(kreise[25]->navPointID, "gladiator_25");
        }
        EXPECT_EQ(inhalt(*kreise[c.kreise == 26 ? 1 : 0]->kreis).scheiben, 13) << "gladiator 1's icon: 13 discs";

        EXPECT_TRUE(gs->hinweisLabel);
        EXPECT_FALSE(gs->hinweisLabel1) << "the upper hint only while the pause menu was never found";
    }
}

TEST(ArenaNavigation, FirstVisitAroundTheCellAndEveryReturnAroundTheOriginAlike) {
    kit::TestApp t;
    auto gs = core_test::startWorld(t, ruhig({{"gladiatoren_done", 3}}));
    gs->detachGameTick();
    // A place away from the origin is needed here. With the cell at 0, 0 the first layout could
    // not be told from the one after a return.
    gs->aktiveKreis->x = 57;
    gs->aktiveKreis->y = -31;
    gs->spielModus = "arena";
    gs->showArena();
    auto kreise = gladiatorKreise(*gs);
    ASSERT_EQ(kreise.size(), 26u);
    EXPECT_DOUBLE_EQ(kreise[0]->kreis->x, 57 + Arena::spirale[0][0]);
    EXPECT_DOUBLE_EQ(kreise[0]->kreis->y, -31 + Arena::spirale[0][1]);

    std::vector<std::string> ids[2];
    std::vector<double> xs[2];
    // Two returns in a row must give the same order and the same x positions, so nothing from the
    // previous layout may carry over into the next.
    for (int mal = 0; mal < 2; ++mal) {
        gs->backToArena();
        for (const auto& o : gladiatorKreise(*gs)) ids[mal].push_back(o->navPointID), xs[mal].push_back(o->kreis->x);
    }
    EXPECT_EQ(ids[0].size(), 26u);
    EXPECT_EQ(ids[0], ids[1]);
    EXPECT_EQ(xs[0], xs[1]);
    // After a return the table offset stands alone, without the 57 that was added on the first
    // visit.
    EXPECT_DOUBLE_EQ(xs[0][0], Arena::spirale[0][0]);
}

TEST(ArenaNavigation, ALockedCircleOnlyBouncesTheCell) {
    kit::TestApp t;
    auto gs = arenaWelt(t);
    auto locked = gladiatorKreise(*gs)[1];  // gladiator 2
    ASSERT_EQ(locked->navPointID, "gladiator_2");
    locked->kreis->visible = true;
    const size_t vorher = gs->kreisArray.size();
    neben(*gs, locked, 0, 0);
    t.stepFrames(1);
    // One counted collision proves that the cell did touch the circle. Without it the checks for
    // "no fight" would also pass if the two had never met.
    EXPECT_EQ(gs->STATS->anzahl_kollisionen_aktuell, 1);
    // The wait gives a delayed fight start time to show itself before its absence is checked.
    t.stepSeconds(2.5);
    EXPECT_FALSE(gs->arena->fight);
    EXPECT_FALSE(gs->arena->gladiator);
    EXPECT_FALSE(gs->gameOver);
    EXPECT_EQ(gs->kreisArray.size(), vorher);
}

TEST(GladiatorIcons, ScalesAndShapesFromTheKeyframeTables) {
    const GladiatorData d;
    const double scales[25] = {3, 2.5, 1.2, 1.2, 1.1, 1.2, 1, 0.6, 0.88, 0.9, 0.8, 1, 0.45,
                               0.7, 1, 1, 0.7, 0.9, 0.5, 1, 0.6, 1, 1, 0.9, 1};
    const size_t scheiben[25] = {13, 13, 27, 29, 33, 33, 39, 33, 24, 30, 31, 37, 32,
                                 60, 41, 41, 66, 37, 70, 33, 26, 37, 40, 39, 64};
    for (int n = 1; n <= 25; ++n) {
        SCOPED_TRACE(n);
        EXPECT_DOUBLE_EQ(d.scale(n), scales[n - 1]);
        // A gladiator without keyframes still has its scale checked above, but has no shape to
        // measure.
        if (!gladiatorKeyframes(n)) continue;  // that class is not written yet
        const Kreis::IconArray& form = d.dna(n);
        EXPECT_EQ(form.size(), scheiben[n - 1]);
        // every icon reaches 486 to 630 units from the circle's centre (shift in createArenaKreis)
        double sx = 0, sy = 0;
        // These shifts are added after scaling, in the units of the finished icon. For gladiator
        // 22 a disc at x lands at x * 1 + 350.
        switch (n) {
            case 10: sx = -100, sy = 100; break;
            case 15: sy = -100; break;
            case 16: sx = 200, sy = -100; break;
            case 20: case 23: sy = -50; break;
            case 21: sx = -100; break;
            case 22: sx = 350, sy = 400; break;
            default: break;
        }
        // Reach is the distance of a disc's centre plus its radius, 512 * s * scale, and the
        // farthest disc counts. A disc at the centre with s 0.3 and scale 1 would reach 153.6.
        double reach = 0;
        for (const auto& [x, y, s] : form)
            reach = std::max(reach, std::hypot(x * d.scale(n) + sx, y * d.scale(n) + sy) + 512 * s * d.scale(n));
        // The limits leave 6 units of slack on either side of the range named above.
        EXPECT_GE(reach, 480);
        EXPECT_LE(reach, 636);
    }
    EXPECT_EQ(d.dna(1), Gladiator_1::keyframes()[1]);
    // Number 0 has no gladiator: the shape is empty and the scale neutral, so a caller gets usable
    // values.
    EXPECT_TRUE(d.dna(0).empty());
    EXPECT_DOUBLE_EQ(d.scale(0), 1);

    // the listed differences, for the classes that exist
    if (const auto* k = gladiatorKeyframes(8)) {
        // One disc is put in front of the keyframe entries, so entry i of the keyframe is found at
        // i + 1 in the icon.
        EXPECT_EQ(d.dna(8)[0], (KeyframeEintrag{467, -574, 0.3}));
        EXPECT_DOUBLE_EQ(d.dna(8)[1 + 25][2], 0.15);
        EXPECT_EQ(d.dna(8)[1][0], (*k)[0][0][0]);
    }
    if (gladiatorKeyframes(9)) {
        EXPECT_DOUBLE_EQ(d.dna(9)[2][2], 0.25);
    }
    if (gladiatorKeyframes(11)) {
        EXPECT_DOUBLE_EQ(d.dna(11)[3][2], 0.4);
    }
    if (const auto* k = gladiatorKeyframes(14)) {
        // The icon of 14 comes from keyframe 11, moved 760 units to the left before scaling.
        EXPECT_EQ(d.dna(14)[0][0], (*k)[11][0][0] - 760);
    }
    if (gladiatorKeyframes(19)) {
        EXPECT_DOUBLE_EQ(d.dna(19)[68][2], 0.15);
    }
    if (const auto* k = gladiatorKeyframes(24)) {
        // The order differs from the keyframe here: its entry 9 comes first and its entry 0 lands
        // at place 30.
        EXPECT_EQ(d.dna(24)[0], (*k)[0][9]);
        EXPECT_EQ(d.dna(24)[30], (*k)[0][0]);
    }
}
