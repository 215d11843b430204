// Gladiators 8 to 10 as their tables lay them out: three bands turning at
// their own rates, a rocking three-lobed ring, and a core with two wavy arms.
#include <gtest/gtest.h>

#include "GeometrieKit.h"

using namespace geometrie;

// Each band is measured against its own row: bearings in keyframe 0, then distance and turn in
// every keyframe. Over the ten steps, the last leading back to keyframe 0, 36 degrees make one
// clockwise turn, -72 two counter-clockwise ones and -36 one, so every band closes its cycle.
TEST(Geometrie8, ThreeBandsTurningInPlaceAtTheirOwnRates) {
    const auto& t = tabelle(8);
    ASSERT_EQ(t.size(), 10u);
    pruefeGrenzen(8, -765, 754, -755, 756);
    struct Band {
        const char* name;
        std::vector<size_t> kreise;
        double nah, fern, schritt;  // degrees per keyframe step, clockwise positive
        std::vector<double> peilungen0;
    };
    // peilungen0 follows kreise, by circle number and not head to tail: 120 is the middle comet's
    // eighth entry and so belongs to circle 22. Both lists must keep the same order.
    const Band baender[] = {
        {"outer ring", kreise(0, 14), 720, 766, 36,
         {16, 38, 61, 84, 106, 128, 150, 173, 195, 219, 241, 264, 287, 330, 353}},
        // head to tail: circles 22, 23, 19, 20, 21, 18, 15, 16, 17
        {"middle comet", kreise(15, 23), 423, 476, -72, {299, 320, 338, 276, 190, 222, 250, 120, 156}},
        // head to tail: circles 25, 27, 26, 31, 24, 30, 29, 28
        {"inner comet", kreise(24, 31), 226, 258, -36, {69, 316, 17, 349, 120, 107, 90, 45}},
    };
    for (const Band& b : baender) {
        SCOPED_TRACE(b.name);
        // Listed bearings run up to 353 while peilung also gives negative ones, so they are
        // compared through winkelVon: 353 against -7 must count as no difference.
        for (size_t i = 0; i < b.kreise.size(); ++i)
            EXPECT_LE(std::abs(winkelVon(b.peilungen0[i], peilung(t[0][b.kreise[i]]))), 5) << "circle " << b.kreise[i];
        for (size_t k = 0; k < t.size(); ++k) {
            const auto d = abstaende(t[k], b.kreise);
            EXPECT_GE(d.first, b.nah - halb) << "keyframe " << k;
            EXPECT_LE(d.second, b.fern + halb) << "keyframe " << k;
            const Drehung r = drehung(t[k], t[(k + 1) % t.size()], b.kreise);
            EXPECT_NEAR(r.grad, b.schritt, 2) << "step from keyframe " << k;
            // The limit is the chord of 5 degrees at the band's farthest distance plus 1 px: for
            // the outer ring 2 * 766 * sin(2.5 degrees) + 1, about 68 px.
            EXPECT_LE(r.abweichung, 2 * b.fern * std::sin(bogen(5) / 2) + 1) << "within 5 degrees of a rigid turn";
        }
    }
    // Neighbours in the outer ring lie 22 to 24 degrees apart except between 287 and 330, the one
    // 43 degree gap, which must survive every turn.
    for (size_t k = 0; k < t.size(); ++k) {
        const RingMass r = ringMass(t[k], kreise(0, 14));
        EXPECT_GE(r.engsterAbstand, 22 - 1) << "keyframe " << k;
        EXPECT_LE(r.weitesterAbstand, 24 + 1);
        EXPECT_NEAR(r.luecke, 43, 3);
    }
    EXPECT_LE(fernsterKreis(t), 767);
    // shown 0.01 below the table scale
    EXPECT_NEAR(reichweite(t, 0) - koerperRadius(0.01), 915, 5) << "farthest shown body edge";
}

// Nine steps of 18 degrees make the 162; the other nine lead back, the last from keyframe 17 to 0.
TEST(Geometrie9, AThreeLobedRingRockingThrough162Degrees) {
    const auto& t = tabelle(9);
    ASSERT_EQ(t.size(), 18u);
    pruefeGrenzen(9, -499, 553, -551, 503);
    EXPECT_LE(fernsterKreis(t), 555);
    const auto ring = kreise(4, 23);
    for (size_t k = 0; k < t.size(); ++k) {
        SCOPED_TRACE("keyframe " + std::to_string(k));
        EXPECT_LE(abstand(t[k][3]), 4) << "the 0.4 circle at the centre";
        const auto d = abstaende(t[k], ring);
        EXPECT_GE(d.first, 252 - halb);
        EXPECT_LE(d.second, 441 + halb);
        
        // 18 degrees counter-clockwise per step to keyframe 9, then back, rigidly:
        // every circle within about 1 degree of that turn (at the farthest, 555 px)
        const Drehung r = drehung(t[k], t[(k + 1) % t.size()], alle(t[k]));
        EXPECT_NEAR(r.grad, k < 9 ? -18 : 18, 1);
        // One degree of arc at 555 px is about 9.7 px; circles nearer the centre get the same
        // allowance in pixels.
        EXPECT_LE(r.abweichung, bogen(1) * 555) << "every circle turned with the figure";
    }
    // keyframe 0: the lobes and, beyond them, the three 0.18 circles
    struct Lobus {
        double von, bis, nah, fern;  // bearings, and how far its outermost circles reach
    };
    const Lobus lobi[] = {{5, 24, 429, 440}, {118, 145, 359, 373}, {-122, -97, 379, 381}};
    for (const Lobus& l : lobi) {
        // Starting at 0 makes a lobe without circles fail the lower limit below.
        double fern = 0;
        // Only ring circles count: circles 0, 1 and 2 lie within the same bearings but farther
        // out, such as circle 1 at 14 degrees and 553 px against the first lobe's 440.
        for (size_t i : ring) {
            const double b = peilung(t[0][i]);
            if (b >= l.von - 1 && b <= l.bis + 1) fern = std::max(fern, abstand(t[0][i]));
        }
        EXPECT_GE(fern, l.nah - 1) << "lobe at " << l.von << " to " << l.bis;
        EXPECT_LE(fern, l.fern + 1) << "lobe at " << l.von << " to " << l.bis;
    }
    struct Ort {
        size_t kreis;
        double abstand, peilung;
    };
    for (const Ort& o : {Ort{1, 553, 14}, Ort{0, 470, 132}, Ort{2, 500, -108}}) {
        EXPECT_NEAR(abstand(t[0][o.kreis]), o.abstand, 2) << "circle " << o.kreis;
        EXPECT_NEAR(winkelVon(o.peilung, peilung(t[0][o.kreis])), 0, 1.5) << "circle " << o.kreis;
    }
    // circles 4 to 23 are shown 0.02 above their table scale
    KeyframeTabelle gezeigt = t;
    // The scales are raised in a copy, since t refers to the shared table; circles 0 to 3 keep
    // their table scale.
    for (auto& k : gezeigt)
        for (size_t i : ring) k[i][2] += 0.02;
    for (size_t i : ring) gezeigt[0][i][2] = t[0][i][2] + 0.02;
    EXPECT_NEAR(reichweite(gezeigt, 0), 647, 5) << "farthest body edge";
}

TEST(Geometrie10, ACoreAndTwoWavyArmsSwingingForthAndBack) {
    const auto& t = tabelle(10);
    ASSERT_EQ(t.size(), 16u);
    pruefeGrenzen(10, -302, 815, -744, 183);
    EXPECT_LE(fernsterKreis(t), 883 + halb);
    // 5 is the keyframe in which gladiator 10 starts its fight.
    EXPECT_NEAR(reichweite(t, 5), 929, 30) << "farthest body edge";
    // Both arms are listed from base to tip. The checks below take front() as the base, back() as
    // the tip and adjacent entries as neighbours, so the order matters.
    const std::vector<size_t> armA = {29, 5, 6, 7, 8, 10, 11, 12, 15, 13};
    const std::vector<size_t> armB = {25, 26, 4, 27, 28, 9, 24, 23, 14, 22};
    std::vector<size_t> arme = armA;
    arme.insert(arme.end(), armB.begin(), armB.end());
    for (size_t k = 0; k < t.size(); ++k) {
        SCOPED_TRACE("keyframe " + std::to_string(k));
        const Keyframe& f = t[k];
        EXPECT_LE(abstand(f[3]), 7);
        for (size_t i : {0u, 1u}) {
            EXPECT_GE(abstand(f[i]), 209 - halb);
            EXPECT_LE(abstand(f[i]), 247 + halb);
            EXPECT_LT(f[i][1], 0) << "circle " << i << " above the centre";
        }
        EXPECT_GE(abstand(f[2]), 188 - halb);
        EXPECT_LE(abstand(f[2]), 213 + halb);
        // The upper limit ends at 180, where bearings change sign, so plain comparisons are enough
        // here.
        EXPECT_GE(peilung(f[2]), 51 - 1);
        EXPECT_LE(peilung(f[2]), 179 + 1);
        const auto cl = abstaende(f, kreise(16, 21));
        EXPECT_GE(cl.first, 274 - halb);
        EXPECT_LE(cl.second, 348 + halb);
        for (const auto* arm : {&armA, &armB}) {
            const std::vector<size_t>& a = *arm;
            EXPECT_GE(abstand(f[a.front()]), 321 - halb) << "base";
            EXPECT_LE(abstand(f[a.front()]), 397 + halb);
            EXPECT_GE(abstand(f[a.back()]), 657 - halb) << "tip";
            EXPECT_LE(abstand(f[a.back()]), 883 + halb);
            int links = 0, rechts = 0;  // bends of 10 degrees or more either way
            // Ten circles give nine neighbour distances but only eight bends, as a bend needs a
            // third circle.
            for (size_t j = 0; j + 1 < a.size(); ++j) {
                const double d = abstand(f[a[j]], f[a[j + 1]]);
                EXPECT_GE(d, 41 - halb) << "neighbours " << a[j] << ", " << a[j + 1];
                EXPECT_LE(d, 91 + halb) << "neighbours " << a[j] << ", " << a[j + 1];
                if (j + 2 < a.size()) {
                    const Punkt p = punkt(f[a[j]]), q = punkt(f[a[j + 1]]), r = punkt(f[a[j + 2]]);
                    // A bend is the change of direction from one link to the next, clockwise
                    // positive: links at -40 and then -55 degrees give -15 and count as left,
                    // while -40 and then -45 count for neither side.
                    const double w = winkelVon(peilung(q, p), peilung(r, q));
                    links += w <= -10, rechts += w >= 10;
                }
            }
            EXPECT_GE(links, 1) << "a wavy chain bends both ways";
            EXPECT_GE(rechts, 1) << "a wavy chain bends both ways";
        }
        for (size_t i : arme) {
            EXPECT_GE(peilung(f[i]), -125) << "circle " << i;
            EXPECT_LE(peilung(f[i]), 0) << "circle " << i;
        }
    }
    EXPECT_NEAR(peilung(t[0][2]), 141, 2);
    EXPECT_NEAR(peilung(t[8][2]), 51, 2);
    // The bearing of the common centre of gravity stands for both arms, which avoids averaging
    // angles. It swings from -39 to -85, 46 degrees counter-clockwise.
    auto mittlerePeilung = [&](const Keyframe& f) { return peilung(schwerpunkt(f, arme)); };
    EXPECT_NEAR(mittlerePeilung(t[0]), -39, 4);
    EXPECT_NEAR(mittlerePeilung(t[8]), -85, 4);
    // Keyframe 9 repeats 7 and 15 repeats 1; 0 and 8 are the turning points and occur once.
    // Positions must match exactly.
    for (size_t k = 9; k <= 15; ++k)
        for (size_t i = 0; i < 30; ++i) {
            EXPECT_EQ(t[k][i][0], t[16 - k][i][0]) << "keyframe " << k;
            EXPECT_EQ(t[k][i][1], t[16 - k][i][1]) << "keyframe " << k;
        }
    // circles 0, 1, 3 and the cluster move every second keyframe only
    std::vector<size_t> ruhig = {0, 1, 3};
    for (size_t i = 16; i <= 21; ++i) ruhig.push_back(i);
    // The pairs are 0-1, 2-3, 4-5 and 6-7. With the mirroring checked above, the way back rests in
    // 9-10, 11-12, 13-14 and 15-0.
    for (size_t k = 0; k <= 6; k += 2)
        for (size_t i : ruhig) {
            EXPECT_EQ(t[k][i][0], t[k + 1][i][0]) << "keyframes " << k << ", " << k + 1 << ", circle " << i;
            EXPECT_EQ(t[k][i][1], t[k + 1][i][1]) << "keyframes " << k << ", " << k + 1 << ", circle " << i;
        }
}
