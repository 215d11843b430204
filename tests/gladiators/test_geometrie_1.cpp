// Gladiator 1's formation as its table lays it out: a cross of twelve small
// circles about a core, turning clockwise from keyframe to keyframe.
#include <gtest/gtest.h>

#include "GeometrieKit.h"

using namespace geometrie;

namespace {
// Indices into a keyframe. Circle 12, the core, is in neither list, so 8 + 4 + 1 make up the 13
// circles. The order within a list is free, because ringWinkel sorts the bearings.
const std::vector<size_t> ring1 = {0, 1, 2, 3, 5, 6, 7, 8};  // 80 to 93 px out
const std::vector<size_t> arme1 = {4, 9, 10, 11};            // 128 to 138 px out
}  // namespace

TEST(Geometrie1, OffsetsStayWithinTheirBoundsAndTheEdgeMatchesTheRadius) {
    const auto& t = tabelle(1);
    ASSERT_EQ(t.size(), 8u);
    const Grenzen g = mittenGrenzen(t);
    EXPECT_GE(g.minX, -135);
    EXPECT_LE(g.maxX, 138);
    EXPECT_GE(g.minY, -135);
    EXPECT_LE(g.maxY, 138);
    // Sizes come from keyframe 1, the start. Scale 0.05 gives a body radius of 512 * 0.05 = 25.6
    // px, so a centre 138 px out reaches 163.6 px.
    EXPECT_NEAR(reichweite(t, 1), 164, 4) << "farthest body edge";
}

TEST(Geometrie1, EveryKeyframeIsACrossOfTwoCircleArmsAboutTheCore) {
    const auto& t = tabelle(1);
    for (size_t k = 0; k < t.size(); ++k) {
        SCOPED_TRACE("keyframe " + std::to_string(k));
        const Keyframe& f = t[k];
        ASSERT_EQ(f.size(), 13u);
        for (size_t i = 0; i < 12; ++i) EXPECT_DOUBLE_EQ(f[i][2], 0.05);
        EXPECT_DOUBLE_EQ(f[12][2], 0.14);
        EXPECT_LE(abstand(f[12]), 3) << "the core sits at the centre";
        const RingMass r = ringMass(f, ring1);
        EXPECT_GE(r.nah, 80 - halb);
        EXPECT_LE(r.fern, 93 + halb);
        // The eight angles sum to 360, so bounding the smallest and the largest holds each of them
        // near 45.
        EXPECT_GE(r.engsterAbstand, 45 - 6) << "ring circles about 45 degrees apart";
        EXPECT_LE(r.luecke, 45 + 6);
        const RingMass a = ringMass(f, arme1);
        EXPECT_GE(a.nah, 128 - halb);
        EXPECT_LE(a.fern, 138 + halb);
        EXPECT_GE(a.engsterAbstand, 90 - 6) << "outer circles about 90 degrees apart";
        EXPECT_LE(a.luecke, 90 + 6);
        for (size_t i : arme1) {  // each straight outside one ring circle
            // No two bearings differ by more than 180, so this start value never hides a nearer
            // ring circle.
            double naechster = 180;
            for (size_t j : ring1) naechster = std::min(naechster, std::abs(winkelVon(peilung(f[j]), peilung(f[i]))));
            EXPECT_LE(naechster, 6) << "outer circle " << i;
        }
    }
}

TEST(Geometrie1, KeyframesAreKeyframeZeroTurnedClockwiseAboutTheCore) {
    const auto& t = tabelle(1);
    struct Fall {
        size_t keyframe;
        double grad;
    };
    // 47 (the start keyframe), 90, 135, 179, 222, 267 degrees, and back 3
    const Fall faelle[] = {{1, 47}, {2, 90}, {3, 135}, {4, 179}, {5, 222}, {6, 267}, {7, -3}};
    const Punkt kern = punkt(t[0][12]);
    for (const Fall& f : faelle) {
        SCOPED_TRACE("keyframe " + std::to_string(f.keyframe));
        const Drehung d = drehung(t[0], t[f.keyframe], alle(t[0]), kern);
        // drehung reports -180 to 180, so a turn of 222 comes back as about -138; -138 - 222 =
        // -360, which normiert folds to 0.
        EXPECT_NEAR(normiert(d.grad - f.grad), 0, 2);
        EXPECT_LE(d.abweichung, 5) << "px from an exact turn";
    }
}
