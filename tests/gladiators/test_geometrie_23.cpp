// Gladiator 23's formation as its table lays it out: three large circles
// turning clockwise about a cluster that turns the other way.
#include <gtest/gtest.h>

#include "GeometrieKit.h"
#include "GladiatorData.h"
#include "IconKit.h"

using namespace geometrie;

TEST(Geometrie23, OffsetsStayWithinTheirBoundsAndEveryKeyframeIsTheStartTurned) {
    const auto& t = tabelle(23);
    ASSERT_EQ(t.size(), 23u);
    const Grenzen g = mittenGrenzen(t);
    EXPECT_GE(g.minX, -437);
    EXPECT_LE(g.maxX, 429);
    EXPECT_GE(g.minY, -434);
    EXPECT_LE(g.maxY, 434);
    // Keyframe 2 is the reference for every other, so its own bearings are pinned first.
    const Keyframe& start = t[2];
    const double abstandGross[3] = {363, 435, 342}, peilungGross[3] = {-137.7, 118.4, 11.0};
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(peilung(start[i]), peilungGross[i], 0.5) << i;
    for (size_t k = 0; k < t.size(); ++k) {
        SCOPED_TRACE("keyframe " + std::to_string(k));
        // The turn counts from keyframe 2: keyframe 0 is at about -31.3 degrees and keyframe 2 at
        // 0. 23 equal steps close the circle without a pause.
        const double w = (double(k) - 2) * 360.0 / 23;
        for (size_t i = 0; i < 40; ++i) {
            // With y pointing down a positive angle turns clockwise, so entries 0 to 2 take w and
            // the cluster takes its negative.
            const double a = i < 3 ? w : -w, r = a * M_PI / 180;
            const double x = start[i][0] * std::cos(r) - start[i][1] * std::sin(r);
            const double y = start[i][0] * std::sin(r) + start[i][1] * std::cos(r);
            EXPECT_LE(std::hypot(t[k][i][0] - x, t[k][i][1] - y), 7) << "circle " << i;
            EXPECT_DOUBLE_EQ(t[k][i][2], start[i][2]);
            if (i < 3) {
                EXPECT_NEAR(abstand(t[k][i]), abstandGross[i], 3 + 0.5) << "circle " << i;
            } else {
                // The cluster is limited by its outer edge, not by its centres: 512 times the size
                // is the body's radius, added to the distance.
                EXPECT_LE(abstand(t[k][i]) + 512 * start[i][2], 387 + 1) << "cluster circle " << i;
            }
        }
    }
}

TEST(Geometrie23, IconIsTheStartKeyframeWithinItsCircle) {
    const GladiatorData d;
    ASSERT_EQ(d.dna(23), tabelle(23)[2]);
    const double r = icon_test::reichweite(23);
    EXPECT_GE(r, 486);
    EXPECT_LE(r, 630);
    // The strict comparison makes a shift that leaves the reach unchanged fail.
    EXPECT_LT(r, icon_test::reichweite(23, false)) << "the shift moves the icon towards the centre";
}
