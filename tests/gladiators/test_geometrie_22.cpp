// Gladiator 22's formation as its table lays it out: a body with eight legs and
// a clubbed tail that goes around the centre, tail outward.
#include <gtest/gtest.h>

#include "GeometrieKit.h"
#include "GladiatorData.h"
#include "IconKit.h"

using namespace geometrie;

namespace {
// Entry numbers of one leg from the body outward. The table follows no regular step, so the
// numbers have to be spelled out for each leg.
struct Bein {
    size_t basis, mitte, spitze;
};
const Bein beine[8] = {{17, 4, 3},   {5, 19, 18},  {15, 21, 20}, {14, 23, 22},
                       {13, 25, 24}, {12, 27, 26}, {11, 29, 28}, {16, 31, 30}};
// The body's three circles carry the legs and the tail; the club's three circles end the tail.
const std::vector<size_t> koerper = {8, 9, 10}, keule = {0, 1, 2};

// Positive when the two bodies overlap, 0 when they touch, negative when they stand apart. The
// radii come from the start keyframe, the positions from k.
double ueberlappung(const Keyframe& k, const Keyframe& start, size_t a, size_t b) {
    return koerperRadius(start[a][2]) + koerperRadius(start[b][2]) - abstand(k[a], k[b]);
}

// Offsets in the frame of the body: entry 8 at the origin, the axis 8 -> 9 along +x.
Punkt imKoerper(const Keyframe& k, size_t i) {
    // Turning by the negative of the axis angle cancels the figure's own turn, so poses from
    // different keyframes can be compared. In the start keyframe entry 9 lies (23, -144) from
    // entry 8 and lands at about (146, 0).
    const double a = -std::atan2(k[9][1] - k[8][1], k[9][0] - k[8][0]);
    const double x = k[i][0] - k[8][0], y = k[i][1] - k[8][1];
    return {x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a)};
}
}  // namespace

TEST(Geometrie22, OffsetsStayWithinTheirBounds) {
    const auto& t = tabelle(22);
    ASSERT_EQ(t.size(), 23u);
    const Grenzen g = mittenGrenzen(t);
    EXPECT_GE(g.minX, -1117);
    EXPECT_LE(g.maxX, 1128);
    EXPECT_GE(g.minY, -1070);
    EXPECT_LE(g.maxY, 1099);
    const double fern = fernsterKreis(t);
    EXPECT_LE(fern, 1130);
    EXPECT_LE(reichweite(t, 20), 1202);
    // the start keyframe lies up and to the left, its legs short of the centre
    const Grenzen s = mittenGrenzen({t[20]});
    EXPECT_GE(s.minX, -642); EXPECT_LE(s.maxX, 33);
    EXPECT_GE(s.minY, -819); EXPECT_LE(s.maxY, 84);
    // Together with the limits above, this holds three sides to within 10 px. The fourth, -819 at
    // the top, is met by entry 0, which the next test pins.
    EXPECT_LE(s.minX, -642 + 10); EXPECT_GE(s.maxX, 33 - 10) << "the start keyframe reaches its bounds";
    EXPECT_GE(s.maxY, 84 - 10);
}

TEST(Geometrie22, StartKeyframeAsListed) {
    const Keyframe& k = tabelle(22)[20];
    const std::pair<size_t, KeyframeEintrag> zeilen[] = {
        {8, {-235, -182, 0.35}}, {9, {-212, -326, 0.3}}, {10, {-373, -154, 0.3}}, {7, {-408, -334, 0.11}},
        {36, {-418, -741, 0.1}}, {0, {-363, -819, 0.14}}, {1, {-316, -707, 0.14}}, {2, {-475, -811, 0.14}}};
    for (const auto& [i, e] : zeilen) EXPECT_EQ(k[i], e) << "entry " << i;
}

TEST(Geometrie22, AnatomyHoldsInEveryKeyframe) {
    const auto& t = tabelle(22);
    const Keyframe& start = t[20];
    // The club's entries 1 and 2 stand 190 px apart centre to centre in the
    // start keyframe; read as their edges, that is the 46 to 48 px stated.
    std::vector<std::pair<size_t, size_t>> nachbarn = {{7, 6}, {6, 32}, {32, 33}, {33, 34}, {34, 35},
                                                       {35, 36}, {36, 0}, {36, 1}, {36, 2}, {0, 1}, {0, 2}};
    for (const Bein& b : beine) nachbarn.push_back({b.basis, b.mitte}), nachbarn.push_back({b.mitte, b.spitze});
    for (size_t k = 0; k < t.size(); ++k) {
        SCOPED_TRACE("keyframe " + std::to_string(k));
        const Keyframe& f = t[k];
        // The body's circles sit much deeper in each other than the other joints. In the start
        // keyframe 8 and 9 are about 146 px apart and overlap by about 187.
        for (auto [a, b] : {std::pair<size_t, size_t>{8, 9}, {8, 10}, {9, 10}}) {
            EXPECT_GE(ueberlappung(f, start, a, b), 71 - 1);
            EXPECT_LE(ueberlappung(f, start, a, b), 193 + 1);
        }
        for (auto [a, b] : nachbarn) {
            EXPECT_GE(ueberlappung(f, start, a, b), 2) << a << "-" << b;
            EXPECT_LE(ueberlappung(f, start, a, b), 45) << a << "-" << b;
        }
        std::vector<size_t> wurzeln = {7};
        for (const Bein& b : beine) wurzeln.push_back(b.basis);
        for (size_t w : wurzeln) {
            // A base need only sit on one of the body's circles, so the deepest overlap of the
            // three counts. Its upper limit then holds for all three.
            double am = -1e9;
            for (size_t c : koerper) am = std::max(am, ueberlappung(f, start, w, c));
            EXPECT_GE(am, 2) << "base " << w << " on the body";
            EXPECT_LE(am, 45) << "base " << w;
        }
        const double luecke = abstand(f[1], f[2]) - koerperRadius(0.14) * 2;
        EXPECT_GE(luecke, 46 - 0.5);
        EXPECT_LE(luecke, 48 + 0.5);
    }
}

TEST(Geometrie22, TheFigureCirclesTheCentreTailOutward) {
    const auto& t = tabelle(22);
    const size_t n = t.size();
    for (size_t k = 0; k < n; ++k) {
        SCOPED_TRACE("keyframe " + std::to_string(k));
        const Keyframe& f = t[k];
        const Keyframe& g = t[(k + 1) % n];
        const Punkt m = schwerpunkt(f, koerper), mn = schwerpunkt(g, koerper);
        EXPECT_GE(abstand(m), 351 - 0.5); EXPECT_LE(abstand(m), 353 + 0.5);
        EXPECT_GE(abstand(f[8]), 297 - 0.5); EXPECT_LE(abstand(f[8]), 299 + 0.5);
        const double schritt = winkelVon(peilung(m), peilung(mn));
        if (k == n - 1) {
            // The 22 steps before it average about 15.2 degrees and make about 334, so 26 are left
            // to close the circle.
            EXPECT_NEAR(schritt, 26, 0.6) << "the step back to keyframe 0";
        } else { EXPECT_GE(schritt, 15.0 - 0.1); EXPECT_LE(schritt, 15.3 + 0.1); }
        // Unlike the step of the mean point, the axis has no larger step at the wrap: 23 steps of
        // about 15.65 degrees make one turn.
        const double achse = winkelVon(peilung(punkt(f[9]), punkt(f[8])), peilung(punkt(g[9]), punkt(g[8])));
        EXPECT_GE(achse, 14); EXPECT_LE(achse, 17) << "the body's axis";
        const double mitte = abstand(schwerpunkt(f, alle(f)));
        EXPECT_GE(mitte, 455); EXPECT_LE(mitte, 510) << "the figure's mean point";
        const Punkt c = schwerpunkt(f, keule);
        // Positive means the club is ahead of entry 8 in the clockwise sense of travel. At
        // keyframe 20 the club is at about -116 degrees and entry 8 at about -142, so it leads by
        // about 26.
        const double vor = winkelVon(peilung(f[8]), peilung(c));
        if (k % 8 == 0) { EXPECT_GE(-vor, 21); EXPECT_LE(-vor, 27) << "the club trails"; }
        if (k % 8 == 4) { EXPECT_GE(vor, 20); EXPECT_LE(vor, 26) << "the club leads"; }
        // Keyframes at multiples of 4 are the ends of the swing, where the bent tail brings the
        // club closer. Halfway between them the tail is straight and the club farthest out.
        if (k % 4 == 0) { EXPECT_GE(abstand(c), 866); EXPECT_LE(abstand(c), 888); }
        if (k % 4 == 2) { EXPECT_GE(abstand(c), 1084 - 0.5); EXPECT_LE(abstand(c), 1085 + 0.5) << "tail straight out"; }
    }
}

TEST(Geometrie22, SeenFromTheBodyTailAndLegsKeepARhythmOfEight) {
    const auto& t = tabelle(22);
    // The entries in fest keep their place in the body's frame, while those in bewegt swing and
    // must return to it after eight keyframes.
    std::vector<size_t> fest = {8, 9, 10, 7, 6}, bewegt = {32, 33, 34, 35, 36, 0, 1, 2};
    for (const Bein& b : beine) fest.push_back(b.basis), bewegt.push_back(b.mitte), bewegt.push_back(b.spitze);
    for (size_t k = 0; k < t.size(); ++k) {
        SCOPED_TRACE("keyframe " + std::to_string(k));
        for (size_t i : fest) EXPECT_LE(abstand(imKoerper(t[k], i), imKoerper(t[20], i)), 10) << i;
        // No comparison runs over the wrap: 23 is not a multiple of 8, so the rhythm breaks
        // between keyframe 22 and 0.
        if (k + 8 < t.size()) {
            for (size_t i : bewegt) EXPECT_LE(abstand(imKoerper(t[k], i), imKoerper(t[k + 8], i)), 8) << i;
        }
    }
    for (const Bein& b : beine) {
        double weg = 0;
        // Takes the widest distance between any two poses of the tip, so the result does not
        // depend on a reference keyframe. The lower limit makes a leg that stands still fail.
        for (const auto& a : t)
            for (const auto& c : t) weg = std::max(weg, abstand(imKoerper(a, b.spitze), imKoerper(c, b.spitze)));
        EXPECT_LE(weg, 136) << "tip " << b.spitze;
        EXPECT_GE(weg, 40) << "tip " << b.spitze << " paddles";
    }
}

TEST(Geometrie22, IconReachesItsCircleAfterTheShift) {
    const GladiatorData d;
    const Kreis::IconArray& form = d.dna(22);
    ASSERT_EQ(form, tabelle(22)[20]);
    // The start keyframe lies far up and to the left, so its reach from the centre is about twice
    // what remains once the shift has moved it in.
    EXPECT_NEAR(icon_test::reichweite(22, false), 1012, 2) << "before the shift";
    EXPECT_NEAR(icon_test::reichweite(22), 522, 6) << "after the shift";
}
