// Gladiators 11 to 13 as their tables lay them out: a turning bar with
// stroking large circles, four spinning wheels, and a star of 32.
#include <gtest/gtest.h>

#include "GeometrieKit.h"

using namespace geometrie;

// Circles 4 to 30 form the part that turns rigidly; circles 0 to 3 turn along but also stroke, so
// they are left out of the fitted turns. Keyframe 0 is measured in detail, and the other keyframes
// are tied to it through the turn.
TEST(Geometrie11, AnUprightBarTurning18DegreesAStep) {
    const auto& t = tabelle(11);
    ASSERT_EQ(t.size(), 20u);
    pruefeGrenzen(11, -587, 587, -587, 587);
    EXPECT_LE(fernsterKreis(t), 588 + halb);
    EXPECT_NEAR(reichweite(t, 14), 695, 6) << "farthest body edge";
    const Keyframe& k0 = t[0];
    struct Ort {
        size_t kreis;
        double dy;  // on the vertical line through the centre
    };
    // Listed outwards from the centre: first the five circles above it (negative y), then the six
    // below.
    const Ort bar[] = {{29, -34}, {28, -130}, {4, -226}, {27, -317}, {26, -409}, {22, 57},
                       {12, 160}, {21, 253},  {30, 360}, {5, 454},   {8, 546}};
    for (const Ort& o : bar) EXPECT_LE(abstand(Punkt{0, o.dy}, punkt(k0[o.kreis])), 3) << "bar circle " << o.kreis;
    // Entry j of both rows shares the height range unten[j]. The left row has negative x, so its
    // sign is flipped to reuse the limits 91 to 99.
    const size_t links[] = {6, 24, 9, 10}, rechts[] = {7, 25, 23, 11};
    const double unten[][2] = {{68, 82}, {181, 191}, {283, 297}, {389, 398}};
    for (size_t j = 0; j < 4; ++j) {
        EXPECT_GE(-k0[links[j]][0], 91 - halb) << "left row " << links[j];
        EXPECT_LE(-k0[links[j]][0], 99 + halb);
        EXPECT_GE(k0[rechts[j]][0], 91 - halb) << "right row " << rechts[j];
        EXPECT_LE(k0[rechts[j]][0], 99 + halb);
        for (size_t i : {links[j], rechts[j]}) {
            EXPECT_GE(k0[i][1], unten[j][0] - halb) << "row circle " << i;
            EXPECT_LE(k0[i][1], unten[j][1] + halb) << "row circle " << i;
        }
    }
    // Screen y grows downwards, so bearings around -90 put the tuft at the top of the bar. The
    // range stays clear of the jump at 180, which is why plain comparisons suffice here.
    for (size_t i = 13; i <= 20; ++i) {
        EXPECT_GE(abstand(k0[i]), 470 - halb) << "tuft circle " << i;
        EXPECT_LE(abstand(k0[i]), 588 + halb);
        EXPECT_GE(peilung(k0[i]), -109 - 1);
        EXPECT_LE(peilung(k0[i]), -68 + 1);
    }
    // Distance and bearing at rest in keyframe 0, indexed by circle number. The loop over all
    // keyframes below reuses them as the reference.
    const double grosse[][2] = {{287, -152}, {287, -25}, {414, 33}, {419, 148}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(abstand(k0[i]), grosse[i][0], 2) << "large circle " << i;
        EXPECT_NEAR(winkelVon(grosse[i][1], peilung(k0[i])), 0, 1.5) << "large circle " << i;
    }
    // the start keyframe 14 is keyframe 0 turned 252 degrees clockwise
    EXPECT_NEAR(normiert(drehung(k0, t[14], kreise(4, 30)).grad - 252), 0, 1);
    // strokes: keyframes at which a pair is out (a stroke turns it up to 14
    // degrees away from the bar, to at most 491 and 510 px)
    const std::vector<size_t> aussen01 = {1, 2, 3, 6, 7, 16, 17};
    // Keyframe 14, the start keyframe, is in this list but not in aussen01, so a fight opens with
    // circles 2 and 3 stroked out.
    const std::vector<size_t> aussen23 = {3, 4, 5, 8, 10, 12, 13, 14, 19};
    for (size_t k = 0; k < t.size(); ++k) {
        SCOPED_TRACE("keyframe " + std::to_string(k));
        // The modulo also checks the step from keyframe 19 back to 0: twenty steps of 18 degrees
        // close a full circle.
        const Drehung d = drehung(t[k], t[(k + 1) % t.size()], kreise(4, 30));
        EXPECT_NEAR(d.grad, 18, 1);
        EXPECT_LE(d.abweichung, 2 * 588 * std::sin(bogen(1) / 2) + 1) << "rigid within about 1 degree";
        // Measured from the rigid circles instead of taken as 18 * k, so the small errors of
        // single steps do not count as a stroke. For keyframe 14 it is about -108, which is 252
        // folded.
        const double gedreht = drehung(k0, t[k], kreise(4, 30)).grad;
        for (size_t i = 0; i < 4; ++i) {
            // Both vectors have the same const type, so the conditional names the vector itself,
            // not a copy, and begin() and end() belong to one container.
            const bool aus = std::count((i < 2 ? aussen01 : aussen23).begin(), (i < 2 ? aussen01 : aussen23).end(), k);
            const double ruhe = grosse[i][0];
            if (aus) EXPECT_GT(abstand(t[k][i]), ruhe + 20) << "circle " << i << " out";
            else EXPECT_NEAR(abstand(t[k][i]), ruhe, 3) << "circle " << i << " in its place";
            EXPECT_LE(abstand(t[k][i]), (i < 2 ? 491 : 510) + halb);
            // Where the circle would rest had it only turned with the bar, compared with where it
            // is. Circle 2 in keyframe 14 would rest near 33 - 108 = -75 degrees.
            const double weg = winkelVon(normiert(grosse[i][1] + gedreht), peilung(t[k][i]));
            EXPECT_LE(std::abs(weg), 14 + 1) << "circle " << i;
        }
    }
    const auto start23 = abstaende(t[14], {2, 3});
    EXPECT_GE(start23.first, 468 - halb);
    EXPECT_LE(start23.second, 475 + halb);
}

TEST(Geometrie12, FourWheelsSpinningAboutTheirHubsAndMovingOut) {
    const auto& t = tabelle(12);
    ASSERT_EQ(t.size(), 12u);
    pruefeGrenzen(12, -439, 450, -459, 464);
    EXPECT_LE(fernsterKreis(t), 542 + halb);
    EXPECT_NEAR(reichweite(t, 1), 573, 12) << "farthest body edge";
    // Nine steps of 40 degrees make 360, so keyframe 9 can match keyframe 0 exactly; the wheels
    // then stand still until the table wraps.
    for (size_t k : {9u, 10u, 11u}) EXPECT_EQ(t[k], t[0]) << "keyframe " << k << " equals keyframe 0";
    struct Rad {
        size_t nabe;
        double abstand0, peilung0;
        std::vector<size_t> grosse, kleine;
        size_t zehntel;
        double drehung;  // per keyframe step, clockwise positive
    };
    // Each wheel owns nine consecutive circles, hub first, but the 0.1 circle's place among them
    // varies. Diagonally opposite wheels turn the same way.
    const Rad raeder[] = {
        {1, 262, -41, {2, 3, 4, 5}, {6, 7, 8}, 9, 40},
        {10, 236, -131, {11, 12, 13, 14}, {16, 17, 18}, 15, -40},
        {19, 268, 47, {20, 21, 22, 23}, {24, 25, 27}, 26, -40},
        {28, 264, 130, {29, 30, 31, 32}, {33, 34, 36}, 35, 40},
    };
    for (const Rad& r : raeder) {
        SCOPED_TRACE("wheel about circle " + std::to_string(r.nabe));
        EXPECT_NEAR(abstand(t[0][r.nabe]), r.abstand0, 2);
        EXPECT_NEAR(winkelVon(r.peilung0, peilung(t[0][r.nabe])), 0, 1.5);
        const Punkt nabe0 = punkt(t[0][r.nabe]);
        // Seen from the hub, the spoke must have the bearing the hub has from the centre, which
        // puts it on the outward extension of that line.
        EXPECT_LE(std::abs(winkelVon(peilung(nabe0), peilung(t[0][r.zehntel], nabe0))), 10)
            << "the 0.1 spoke points away from the centre";
        std::vector<size_t> rad = r.grosse;
        rad.insert(rad.end(), r.kleine.begin(), r.kleine.end());
        rad.push_back(r.zehntel);
        double weitester = 0;
        for (size_t k = 0; k < t.size(); ++k) {
            const Keyframe& f = t[k];
            const Punkt nabe = punkt(f[r.nabe]);
            // Circle 0 belongs to no wheel and holds this place in every keyframe.
            EXPECT_DOUBLE_EQ(f[0][0], 3);
            EXPECT_DOUBLE_EQ(f[0][1], -2);
            for (size_t i : r.grosse) {
                EXPECT_GE(abstand(punkt(f[i]), nabe), 117 - halb) << "keyframe " << k << ", circle " << i;
                EXPECT_LE(abstand(punkt(f[i]), nabe), 165 + halb) << "keyframe " << k << ", circle " << i;
            }
            for (size_t i : r.kleine) {
                EXPECT_GE(abstand(punkt(f[i]), nabe), 214 - halb) << "keyframe " << k << ", circle " << i;
                EXPECT_LE(abstand(punkt(f[i]), nabe), 275 + halb) << "keyframe " << k << ", circle " << i;
            }
            for (size_t i : rad)  // rigid about the hub
                EXPECT_NEAR(abstand(punkt(f[i]), nabe), abstand(punkt(t[0][i]), nabe0), 3)
                    << "keyframe " << k << ", circle " << i;
            EXPECT_LE(std::abs(winkelVon(r.peilung0, peilung(nabe))), 15) << "the hub keeps to its diagonal";
            weitester = std::max(weitester, abstand(nabe));
            // Only steps 0 to 8 turn; from keyframe 9 on, the fitted turn would be 0 and fail the
            // check below.
            if (k < 9) {
                const Keyframe& g = t[k + 1];
                // Subtracting each keyframe's own hub removes the outward travel, so drehung can
                // use its default pivot at the origin. The copies are renumbered from 0, hence
                // alle(a) and not rad.
                Keyframe a, b;  // the wheel about its hub in both keyframes
                for (size_t i : rad) {
                    a.push_back({f[i][0] - nabe.x, f[i][1] - nabe.y, f[i][2]});
                    b.push_back({g[i][0] - g[r.nabe][0], g[i][1] - g[r.nabe][1], g[i][2]});
                }
                const Drehung d = drehung(a, b, alle(a));
                EXPECT_NEAR(d.grad, r.drehung, 1.5) << "step from keyframe " << k;
                EXPECT_LE(d.abweichung, 3) << "every circle of the wheel turned with it, step from keyframe " << k;
            }
        }
        EXPECT_GE(weitester, 309 - halb) << "the hub moves out";
        EXPECT_LE(weitester, 317 + halb);
        // Either keyframe may hold the peak, so the larger of the two distances counts.
        EXPECT_GE(std::max(abstand(t[4][r.nabe]), abstand(t[5][r.nabe])), 309 - halb) << "at keyframes 4 to 5";
    }
}

TEST(Geometrie13, AStarOf32OnEightSpokes) {
    const auto& t = tabelle(13);
    ASSERT_EQ(t.size(), 1u);
    const Keyframe& f = t[0];
    ASSERT_EQ(f.size(), 32u);
    // Circles 0 to 23 come in three rings of eight with the same spoke order; the outer eight
    // follow a different order, so i % 8 does not give their spoke.
    const int orte[32][2] = {
        {-1, 268},   {280, -9},   {-1, -316},  {-274, -5},  {211, 177},   {185, -229},  {-164, -237}, {-199, 180},
        {-1, 484},   {493, -9},   {-1, -578},  {-491, -9},  {413, 329},   {361, -407},  {-328, -389}, {-351, 329},
        {-1, 712},   {721, -9},   {-1, -818},  {-693, -9},  {592, 484},   {518, -578},  {-491, -537}, {-515, 484},
        {668, -753}, {775, 636},  {952, -9},   {-658, -696}, {-658, 659}, {-883, -9},   {-1, -1042},  {-1, 944},
    };
    for (size_t i = 0; i < 32; ++i) {
        EXPECT_EQ(f[i][0], orte[i][0]) << "circle " << i;
        EXPECT_EQ(f[i][1], orte[i][1]) << "circle " << i;
        EXPECT_DOUBLE_EQ(f[i][2], 0.3) << "circle " << i;
    }
    pruefeGrenzen(13, -883, 952, -1042, 944);
    EXPECT_LE(fernsterKreis(t), 1042 + halb);
    // Circle 30 sets this: 1042 to its centre plus a radius of 512 * 0.3 = 153.6 gives about
    // 1195.6, close to the lower limit of 1195.
    EXPECT_NEAR(reichweite(t, 0), 1200, 5) << "farthest body edge";
}
