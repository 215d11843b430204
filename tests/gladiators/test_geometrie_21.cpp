// Gladiator 21's formation as its table lays it out: a chain of growing
// circles, coiled about the centre, that turns, uncoils, slithers through free
// poses and coils up again.
#include <gtest/gtest.h>

#include "GeometrieKit.h"
#include "GladiatorData.h"
#include "IconKit.h"

using namespace geometrie;

namespace {
// The gap between the bodies of neighbours i and i + 1 (negative: they overlap).
double luecke(const Keyframe& k, const Keyframe& start, size_t i) {
    // The radii come from the start keyframe, so sizes listed in k have no effect. The caller must
    // keep i + 1 inside the chain.
    return abstand(k[i], k[i + 1]) - koerperRadius(start[i][2]) - koerperRadius(start[i + 1][2]);
}
// The chain's bends: how far its direction turns from each link to the next, summed
// over runs of one sense (clockwise positive).
std::vector<double> biegungen(const Keyframe& k) {
    // The list starts with one empty run, so back() is valid from the start and a straight chain
    // gives a single 0.
    std::vector<double> runs{0};
    for (size_t i = 1; i + 1 < k.size(); ++i) {
        // Compares the direction of the link from i - 1 to i with that of the link from i to i +
        // 1, so the two end entries have no bend of their own.
        const double w = winkelVon(peilung(punkt(k[i]), punkt(k[i - 1])), peilung(punkt(k[i + 1]), punkt(k[i])));
        // Turns under 2 degrees neither add to a run nor end it: 30, -1, 20 stays one run of 50.
        if (std::abs(w) < 2) continue;
        // A change of sense opens a new run: 30, 20, -40 gives 50 and -40. The test against 0
        // keeps the first bend in the run that is already there.
        if (runs.back() != 0 && (runs.back() > 0) != (w > 0)) runs.push_back(0);
        runs.back() += w;
    }
    return runs;
}
// The farthest that one entry gets from the centre over the keyframes von to bis, both included.
double weitester(const KeyframeTabelle& t, size_t eintrag, size_t von, size_t bis) {
    double r = 0;
    for (size_t k = von; k <= bis; ++k) r = std::max(r, abstand(t[k][eintrag]));
    return r;
}
}  // namespace

TEST(Geometrie21, OffsetsStayWithinTheirBounds) {
    const auto& t = tabelle(21);
    ASSERT_EQ(t.size(), 24u);
    const Grenzen g = mittenGrenzen(t);
    EXPECT_GE(g.minX, -1015);
    EXPECT_LE(g.maxX, 760);
    EXPECT_GE(g.minY, -930);
    EXPECT_LE(g.maxY, 771);
    double fern = 0;
    for (const auto& k : t) {
        for (const auto& e : k) fern = std::max(fern, abstand(e));
        // The ends may swing out beyond 1000 px, but the mean point ties the chain as a whole to
        // the centre in every keyframe.
        EXPECT_LE(abstand(schwerpunkt(k, alle(k))), 435) << "the chain's mean point";
    }
    EXPECT_NEAR(fern, 1031, 3);
    EXPECT_LE(reichweite(t, 0), 1185);
    // Compares each pair of keyframes, not just neighbours, so no pose may come back or be held as
    // a pause.
    for (size_t a = 0; a < t.size(); ++a)
        for (size_t b = a + 1; b < t.size(); ++b) EXPECT_NE(t[a], t[b]) << "keyframes " << a << " and " << b;
}

TEST(Geometrie21, TheChainHoldsTogether) {
    const auto& t = tabelle(21);
    for (size_t k = 0; k < t.size(); ++k) {
        SCOPED_TRACE("keyframe " + std::to_string(k));
        for (size_t i = 0; i + 1 < 26; ++i) {
            // From keyframe 19 on, only the links 14-15 and 16-17 may open, up to 165 px. The
            // limit is one-sided, so an overlap of any depth passes.
            const bool oeffnet = k >= 19 && (i == 14 || i == 16);
            EXPECT_LE(luecke(t[k], t[0], i), oeffnet ? 165 : 3) << "after entry " << i;
        }
    }
}

TEST(Geometrie21, StartsAsACoilAboutTheCell) {
    const auto& t = tabelle(21);
    const Keyframe& k0 = t[0];
    // Only the x and y offsets are pinned here, not the sizes.
    const std::pair<size_t, std::array<double, 2>> zeilen[] = {{0, {268, -105}}, {5, {126, -361}},  {11, {-392, -42}},
                                                               {15, {-103, 448}}, {18, {512, 340}}, {21, {685, -274}},
                                                               {25, {-43, -708}}};
    for (const auto& [i, p] : zeilen) {
        EXPECT_EQ(k0[i][0], p[0]) << "entry " << i;
        EXPECT_EQ(k0[i][1], p[1]) << "entry " << i;
    }
    const Grenzen s = mittenGrenzen({k0});
    EXPECT_GE(s.minX, -404); EXPECT_LE(s.maxX, 719);
    EXPECT_GE(s.minY, -713); EXPECT_LE(s.maxY, 470);
    // The half pixel allows for offsets rounded to whole numbers: entry 0 at (268, -105) is 287.8
    // px out and entry 18 at (512, 340) is 614.6 px out.
    auto [n1, f1] = abstaende(k0, kreise(0, 17));
    auto [n2, f2] = abstaende(k0, kreise(18, 25));
    EXPECT_GE(n1, 288 - 0.5); EXPECT_LE(f1, 522 + 0.5);
    EXPECT_GE(n2, 615 - 0.5); EXPECT_LE(f2, 780 + 0.5);
    // about 1.2 turns counter-clockwise from the thin end inside to the thick end outside
    double umlauf = 0;
    // The bearings of the two ends, about -21 and -94 degrees, differ by only -72. Summing link by
    // link keeps the full turn as well: -72 - 360 = -432. This needs each link to span less than
    // half a turn.
    for (size_t i = 0; i + 1 < 26; ++i) umlauf += winkelVon(peilung(k0[i]), peilung(k0[i + 1]));
    EXPECT_NEAR(umlauf, -432, 15);
}

TEST(Geometrie21, TheCoilTurnsWhileItsTipUncurls) {
    const auto& t = tabelle(21);
    for (size_t k = 1; k <= 4; ++k) {
        SCOPED_TRACE("keyframe " + std::to_string(k));
        // Entries 0 to 2 are left out because they uncurl and would disturb the measured turn of
        // the rest.
        const Drehung d = drehung(t[k - 1], t[k], kreise(3, 25));
        EXPECT_GE(-d.grad, 20); EXPECT_LE(-d.grad, 24) << "counter-clockwise";
        // Distances are compared with keyframe 0, not with the keyframe before, so small drifts
        // cannot add up unseen.
        for (size_t i = 3; i < 26; ++i) EXPECT_NEAR(abstand(t[k][i]), abstand(t[0][i]), 28) << "entry " << i;
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_GE(abstand(t[k][i]), abstand(t[0][i]) - 1) << "entry " << i << " uncurls outward";
            EXPECT_LE(abstand(t[k][i]) - abstand(t[0][i]), 160) << "entry " << i;
        }
    }
    EXPECT_NEAR(drehung(t[0], t[4], kreise(3, 25)).grad, -85, 2);
    // From 288 px at the start this is about 157 px outward, just inside the 160 allowed above.
    EXPECT_NEAR(abstand(t[4][0]), 445, 10) << "the thin end at keyframe 4";
}

TEST(Geometrie21, FreePosesReachTheirStatedPlaces) {
    const auto& t = tabelle(21);
    EXPECT_NEAR(abstand(t[6][25]), 66, 3) << "the thick end crosses the centre at keyframe 6";
    EXPECT_NEAR(weitester(t, 0, 9, 14), 950, 20) << "the thin end in the hook and S-curve";
    EXPECT_NEAR(weitester(t, 25, 18, 20), 1031, 3) << "the thick end in the arc";
    EXPECT_NEAR(weitester(t, 0, 21, 22), 1010, 10) << "the thin end swung around";
    // keyframe 12 is an S-curve: one bend and then one the other way, neither a loop
    std::vector<double> b = biegungen(t[12]);
    // Small wiggles leave short runs of their own, so the two largest bends are picked by size
    // whatever their sense. A full loop would need 360 degrees in one run, well above the 240
    // allowed.
    std::sort(b.begin(), b.end(), [](double x, double y) { return std::abs(x) > std::abs(y); });
    ASSERT_GE(b.size(), 2u);
    EXPECT_GE(std::abs(b[0]), 90); EXPECT_LE(std::abs(b[0]), 240);
    EXPECT_GE(std::abs(b[1]), 90); EXPECT_LE(std::abs(b[1]), 240);
    EXPECT_NE(b[0] > 0, b[1] > 0);
}

TEST(Geometrie21, IconIsKeyframeThirteen) {
    const GladiatorData d;
    ASSERT_EQ(d.dna(21), tabelle(21)[13]);
    const double r = icon_test::reichweite(21);
    EXPECT_GE(r, 486);
    EXPECT_LE(r, 630);
}
