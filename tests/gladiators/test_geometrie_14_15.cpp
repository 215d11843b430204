// Gladiators 14 and 15 as their tables lay them out: a swarm that laps the
// world in rigid copies of four shapes, and a core with seven swinging limbs
// that goes once round a fixed centre.
#include <gtest/gtest.h>

#include <array>

#include "GeometrieKit.h"
#include "GladiatorData.h"
#include "IconKit.h"
#include "gladiators/Gladiator_14.h"

using namespace geometrie;

namespace {

// A swarm's extent along the line of its greatest spread (length) and across
// it (width), body edge to body edge, each circle at its laid-out size.
struct Ausdehnung {
    double laenge = 0, breite = 0;
};
// Positions come from k and sizes from start, matched by index, so start needs at least as many
// entries as k. An empty k would leave the sentinel limits in the result.
Ausdehnung ausdehnung(const Keyframe& k, const Keyframe& start) {
    const Punkt m = schwerpunkt(k, alle(k));
    // Sums of squared and mixed offsets from the mean point. They are not divided by the count,
    // since only their ratio matters for the axis.
    double sxx = 0, syy = 0, sxy = 0;
    for (const auto& e : k) sxx += (e[0] - m.x) * (e[0] - m.x), syy += (e[1] - m.y) * (e[1] - m.y), sxy += (e[0] - m.x) * (e[1] - m.y);
    // Half the atan2 angle is the direction in which these sums spread most. Points at (-1, -1)
    // and (1, 1) give sxx = syy = 2 and sxy = 2, so atan2(4, 0) is 90 degrees and the axis lies at
    // 45.
    const double w = 0.5 * std::atan2(2 * sxy, sxx - syy), ux = std::cos(w), uy = std::sin(w);
    double l0 = 1e9, l1 = -1e9, b0 = 1e9, b1 = -1e9;
    for (size_t i = 0; i < k.size(); ++i) {
        // Each offset is projected on the axis (l) and on its perpendicular (b). The radius is
        // then taken off the low end and added to the high end, so the limits run through circle
        // edges, not centres.
        const double r = koerperRadius(start[i][2]), l = (k[i][0] - m.x) * ux + (k[i][1] - m.y) * uy,
                     b = -(k[i][0] - m.x) * uy + (k[i][1] - m.y) * ux;
        l0 = std::min(l0, l - r), l1 = std::max(l1, l + r), b0 = std::min(b0, b - r), b1 = std::max(b1, b + r);
    }
    return {l1 - l0, b1 - b0};
}

// How far p lies along the way from a to b (0 to 1), and how far off that line.
double anteil(Punkt a, Punkt b, Punkt p) {
    // a and b must differ, or the division below is by zero. The share isn't clamped: a point
    // before a gives less than 0, one past b more than 1.
    const double vx = b.x - a.x, vy = b.y - a.y;
    return ((p.x - a.x) * vx + (p.y - a.y) * vy) / (vx * vx + vy * vy);
}
double seitab(Punkt a, Punkt b, Punkt p) {
    // The cross product over the length gives the distance without its side. For a (0, 0), b (10,
    // 0) and p (5, 3), anteil gives 50 / 100 = 0.5 and this gives 30 / 10 = 3.
    const double vx = b.x - a.x, vy = b.y - a.y;
    return std::abs((p.x - a.x) * vy - (p.y - a.y) * vx) / std::hypot(vx, vy);
}

// Entries that still move on in a corner keyframe while the others stand. The largest circle, 57,
// is one of them.
const std::vector<size_t> kopf14 = {26, 27, 28, 29, 30, 49, 50, 51, 52, 53, 55, 56, 57, 58};
constexpr size_t groesster14 = 57;
}  // namespace

TEST(Geometrie14, SidesAreRigidCopiesOfFourShapesTurnedCounterClockwise) {
    const auto& t = tabelle(14);
    ASSERT_EQ(t.size(), 19u);
    const Grenzen g = mittenGrenzen(t);
    EXPECT_GE(g.minX, -1790);
    EXPECT_LE(g.maxX, 1886);
    EXPECT_GE(g.minY, -1670);
    EXPECT_LE(g.maxY, 1826);
    // keyframe, its shape (keyframe 0 to 3: A to D) and its turn, counter-clockwise
    struct Kopie {
        // Both are indices into the table: form picks the keyframe that keyframe is compared with.
        size_t keyframe, form;
        double grad;
    };
    // Corner keyframes 4, 9, 13 and 18 are left out because only their head moves, which breaks
    // the rigid shape. The third side has no copy of shape A: it starts at keyframe 10 with shape
    // B.
    const Kopie kopien[] = {{5, 0, 90},   {6, 1, 100},   {7, 2, 102.7},  {8, 3, 101},  {10, 1, 180}, {11, 2, 180},
                            {12, 3, 180}, {14, 0, 270},  {15, 1, 280},   {16, 2, 282.7}, {17, 3, 281}};
    for (const Kopie& c : kopien) {
        SCOPED_TRACE("keyframe " + std::to_string(c.keyframe));
        const Bewegung b = starreBewegung(t[c.form], t[c.keyframe], alle(t[0]));
        // grad counts clockwise as positive, so it is negated. The comparison goes through
        // winkelVon because 270 and -90 are the same turn, though their plain difference is 360.
        EXPECT_LE(std::abs(winkelVon(c.grad, -b.grad)), 0.3);
        EXPECT_LE(b.abweichung, 2);
    }
    // within a side: the mean point moves 183 to 454 px and the swarm turns 14.5 to 27.8 degrees
    for (size_t k : {0, 1, 2, 5, 6, 7, 10, 11, 14, 15, 16}) {
        // Steps into a corner keyframe (3 to 4) are missing from the list because most of the
        // swarm stands still there, and steps out of one (4 to 5) because they are jumps.
        SCOPED_TRACE("step " + std::to_string(k) + " to " + std::to_string(k + 1));
        const Bewegung b = starreBewegung(t[k], t[k + 1], alle(t[k]));
        EXPECT_GE(-b.grad, 14.5) << "counter-clockwise";
        EXPECT_LE(-b.grad, 27.8);
        const double weg = abstand(schwerpunkt(t[k], alle(t[k])), schwerpunkt(t[k + 1], alle(t[k])));
        EXPECT_GE(weg, 183);
        EXPECT_LE(weg, 454);
    }
}

TEST(Geometrie14, TheSwarmsSizeItsLapAndItsJumpsAtTheCorners) {
    const auto& t = tabelle(14);
    // The counts add up to 60, the number of entries the loops below run through.
    EXPECT_EQ(groessen(t[0]), (std::map<double, int>{{0.05, 3}, {0.06, 16}, {0.07, 2}, {0.08, 2}, {0.1, 16}, {0.11, 9},
                                                      {0.12, 1}, {0.13, 5}, {0.15, 4}, {0.21, 1}, {0.35, 1}}));
    for (size_t k = 0; k < t.size(); ++k) {
        SCOPED_TRACE("keyframe " + std::to_string(k));
        // length and width along and across its greatest spread, edge to edge
        const Ausdehnung a = ausdehnung(t[k], t[0]);
        EXPECT_GE(a.laenge, 1430);
        EXPECT_LE(a.laenge, 1630);
        EXPECT_GE(a.breite, 1020);
        EXPECT_LE(a.breite, 1220);
        // the side's line: top y -784 to -899, left x -794 to -1044, bottom y 939 to 1055, right x 890 to 1140
        const Punkt m = schwerpunkt(t[k], alle(t[k]));
        // The sides take keyframes 0 to 4, 5 to 9, 10 to 13 and 14 to 18. With y growing
        // downwards, top, left, bottom, right is a counter-clockwise lap.
        if (k <= 4) EXPECT_TRUE(m.y <= -784 + halb && m.y >= -899 - halb) << m.y;
        else if (k <= 9) EXPECT_TRUE(m.x <= -794 + halb && m.x >= -1044 - halb) << m.x;
        else if (k <= 13) EXPECT_TRUE(m.y >= 939 - halb && m.y <= 1055 + halb) << m.y;
        else EXPECT_TRUE(m.x >= 890 - halb && m.x <= 1140 + halb) << m.x;
    }
    EXPECT_NEAR(abstand(punkt(t[0][groesster14]), schwerpunkt(t[0], alle(t[0]))), 510, 15) << "the head leads the swarm";
    // a corner: only the head moves on (entry 49 stays in keyframe 9), then the whole swarm jumps
    for (size_t pause : {4, 9, 13, 18}) {
        SCOPED_TRACE("corner keyframe " + std::to_string(pause));
        double weitester = 0;
        for (size_t i = 0; i < 60; ++i) {
            const bool imKopf = std::find(kopf14.begin(), kopf14.end(), i) != kopf14.end() && !(pause == 9 && i == 49);
            // An index stands for the same circle in both keyframes. Circles outside the head must
            // repeat their coordinates exactly, as the check for 0 has no tolerance.
            const double d = abstand(t[pause - 1][i], t[pause][i]);
            if (imKopf) EXPECT_GT(d, 0) << "head circle " << i;
            else EXPECT_EQ(d, 0) << "circle " << i;
            weitester = std::max(weitester, d);
        }
        EXPECT_LE(weitester, 434 + halb);
        // The remainder closes the lap: after keyframe 18 comes keyframe 0.
        const Keyframe& weiter = t[(pause + 1) % t.size()];
        const double sprung = abstand(schwerpunkt(t[pause], alle(weiter)), schwerpunkt(weiter, alle(weiter)));
        EXPECT_GE(sprung, 890);
        EXPECT_LE(sprung, 1199);
        double kleinster = 1e9;
        // The mean point could move far while single circles stayed behind, so the shortest jump
        // is checked too.
        for (size_t i = 0; i < 60; ++i) kleinster = std::min(kleinster, abstand(t[pause][i], weiter[i]));
        EXPECT_GE(kleinster, 513 - halb);
        EXPECT_LE(groessterSprung(t[pause], weiter), 1598 + halb);
    }
}

TEST(Geometrie14, HeadingPointsFollowTheLargestCircle) {
    const auto& t = tabelle(14);
    const auto& punkte = Gladiator_14::virtualMovement();
    auto p = [&](size_t k) { return Punkt{double(punkte[k][0]), double(punkte[k][1])}; };
    // The index wraps, so kopf(19) is the head in keyframe 0. Point 18 needs this for its corner.
    auto kopf = [&](size_t k) { return punkt(t[k % t.size()][groesster14]); };
    EXPECT_EQ(p(0).x, -500);  // where the tracker points at the start of a lap
    EXPECT_EQ(p(0).y, -800);
    for (size_t k = 0; k < 19; ++k) {
        SCOPED_TRACE("point " + std::to_string(k));
        switch (k) {
            // These points run one keyframe ahead: point 3 is held against the head in keyframe 4,
            // not in keyframe 3.
            case 3: case 8: case 12: case 17:  // heading for the corner
                EXPECT_LE(abstand(p(k), kopf(k + 1)), 9);
                break;
            case 4: case 9: case 13: case 18: {  // at the corner: about half-way round it
                // The share fixes the place along the straight line between the two heads, with
                // 0.5 as its middle. The point may bow out from that line, so its distance is
                // limited separately.
                const double a = anteil(kopf(k), kopf(k + 1), p(k));
                EXPECT_GE(a, 0.48);
                EXPECT_LE(a, 0.57);
                EXPECT_LE(seitab(kopf(k), kopf(k + 1), p(k)), 184);
                break;
            }
            default:
                EXPECT_LE(abstand(p(k), kopf(k)), 22);
        }
    }
}

TEST(Geometrie14, IconIsKeyframe11MovedRoundTheOrigin) {
    const GladiatorData d;
    const auto& t = tabelle(14);
    const Kreis::IconArray& form = d.dna(14);
    ASSERT_EQ(form.size(), 60u);
    for (size_t i = 0; i < 60; ++i) {
        // One shift for each circle keeps the shape: a centre at (760, 960) in the keyframe lands
        // on (0, 0) in the icon. Sizes must match without any shift.
        EXPECT_NEAR(form[i][0] - t[11][i][0], -760, 1) << i;
        EXPECT_NEAR(form[i][1] - t[11][i][1], -960, 1) << i;
        EXPECT_DOUBLE_EQ(form[i][2], t[11][i][2]);
    }
    const double r = icon_test::reichweite(14);
    EXPECT_GE(r, 486);
    EXPECT_LE(r, 630);
}

namespace {
const std::vector<size_t> kern15 = {0, 1, 2, 3};
struct Glied15 {
    // Index of the circle the limb swings about; gefolge holds the indices of the circles that
    // swing with it.
    size_t wurzel;
    std::vector<size_t> gefolge;
};
// The first root is 5, with follower 4 before it, and the last limb has six followers instead of
// four. With the core this makes 4 + 7 + 30 = 41 circles.
const Glied15 glieder15[] = {{5, {4, 6, 7, 8}},     {9, {10, 11, 12, 13}},  {14, {15, 16, 17, 18}}, {19, {20, 21, 22, 23}},
                             {24, {25, 26, 27, 28}}, {29, {30, 31, 32, 33}}, {34, {35, 36, 37, 38, 39, 40}}};
}  // namespace

TEST(Geometrie15, ARigidCoreWithSevenLimbsWithinItsBounds) {
    const auto& t = tabelle(15);
    ASSERT_EQ(t.size(), 34u);
    const Grenzen g = mittenGrenzen(t);
    EXPECT_GE(g.minX, -620);
    EXPECT_LE(g.maxX, 636);
    EXPECT_GE(g.minY, -579);
    EXPECT_LE(g.maxY, 570);
    // The world origin, where the cell starts, lies 600 px above the centre.
    // The nearest circle edge comes 27 px from it, once: only that slot (a
    // 0.05 follower in keyframe 20) reaches into the cell's starting disc.
    double fern = 0, randZumUrsprung = 1e9;
    std::vector<std::pair<size_t, size_t>> imStartKreis;  // keyframe, circle
    for (size_t k = 0; k < t.size(); ++k)
        for (size_t i = 0; i < t[k].size(); ++i) {
            fern = std::max(fern, abstand(t[k][i]));
            // Table offsets count from the centre, so the world origin is (0, -600) here. The
            // radius comes from keyframe 4, the start keyframe, whichever keyframe k is.
            const double rand = abstand(punkt(t[k][i]), Punkt{0, -600}) - koerperRadius(t[4][i][2]);
            randZumUrsprung = std::min(randZumUrsprung, rand);
            if (rand < koerperRadius(0.07)) imStartKreis.emplace_back(k, i);
        }
    EXPECT_NEAR(fern, 671, 12) << "the farthest circle";
    EXPECT_GE(randZumUrsprung, 27 - halb) << "the nearest circle edge to the cell's start";
    EXPECT_LE(randZumUrsprung, 27 + halb);
    // This must stop the test on failure, because the next lines read element 0.
    ASSERT_EQ(imStartKreis.size(), 1u) << "slots reaching into the cell's starting disc";
    EXPECT_EQ(imStartKreis[0].first, 20u);
    EXPECT_DOUBLE_EQ(t[4][imStartKreis[0].second][2], 0.05);

    // the start keyframe's core and roots as listed
    const std::array<std::array<double, 3>, 11> zeilen{{{0, -126, 130}, {1, -34, 278}, {2, -207, -11}, {3, -259, 28},
                                                        {5, 44, 198}, {9, 38, 49}, {14, -96, -50}, {19, -172, 316},
                                                        {24, -295, 227}, {29, -331, 73}, {34, -302, -99}}};
    for (const auto& z : zeilen) {
        // The index is stored as a double beside the coordinates, hence the cast.
        EXPECT_EQ(t[4][size_t(z[0])][0], z[1]) << "entry " << z[0];
        EXPECT_EQ(t[4][size_t(z[0])][1], z[2]) << "entry " << z[0];
    }

    std::vector<size_t> kernUndWurzeln = kern15;
    for (const auto& l : glieder15) kernUndWurzeln.push_back(l.wurzel);
    double kernSpiel = 0, koerperSpiel = 0, folgerNah = 1e9, folgerFern = 0;
    for (size_t a : kernUndWurzeln)
        for (size_t b : kernUndWurzeln) {
            double lo = 1e9, hi = 0;
            // Range of one pair's distance over the whole cycle; a perfectly rigid pair would give
            // hi - lo = 0. A circle paired with itself also gives 0 and doesn't affect the
            // maximum.
            for (const auto& k : t) lo = std::min(lo, abstand(k[a], k[b])), hi = std::max(hi, abstand(k[a], k[b]));
            koerperSpiel = std::max(koerperSpiel, hi - lo);
            if (a < 4 && b < 4) kernSpiel = std::max(kernSpiel, hi - lo);
        }
    EXPECT_LE(kernSpiel, 3) << "the core keeps its shape";
    EXPECT_LE(koerperSpiel, 56) << "core and roots keep their distances";
    for (const auto& l : glieder15) {
        SCOPED_TRACE("limb of root " + std::to_string(l.wurzel));
        double lo = 1e9, hi = -1e9, vorher = 0;
        for (size_t k = 0; k < t.size(); ++k) {
            double mx = 0, my = 0;
            for (size_t f : l.gefolge) {
                folgerNah = std::min(folgerNah, abstand(t[k][f], t[k][l.wurzel]));
                folgerFern = std::max(folgerFern, abstand(t[k][f], t[k][l.wurzel]));
                mx += t[k][f][0], my += t[k][f][1];
            }
            mx /= double(l.gefolge.size()), my /= double(l.gefolge.size());
            // the limb's bearing about its root, against the core's own bearing (circle 0 to circle 2)
            const double w = winkelVon(peilung(t[k][2], punkt(t[k][0])), peilung(Punkt{mx, my}, punkt(t[k][l.wurzel])));
            // Adding the signed difference keeps the angle continuous across the 180 degree seam.
            // From 175 to -170 the step is 15, giving 190, where the raw values would show a false
            // swing of 345.
            const double fortlaufend = k == 0 ? w : vorher + winkelVon(vorher, w);
            lo = std::min(lo, fortlaufend), hi = std::max(hi, fortlaufend), vorher = fortlaufend;
        }
        EXPECT_GE(hi - lo, 31) << "swings about its root";
        EXPECT_LE(hi - lo, 67);
    }
    EXPECT_GE(folgerNah, 88 - halb);
    EXPECT_LE(folgerFern, 261 + halb);
}

TEST(Geometrie15, GoesOnceRoundTheCentreClockwiseInUnevenSteps) {
    const auto& t = tabelle(15);
    // every circle goes once round the centre, clockwise
    for (size_t i = 0; i < 41; ++i) {
        double summe = 0;
        // The last step leads back to keyframe 0, so the sum can only be a whole multiple of 360.
        // One clockwise round gives 360, and a circle that merely swung to and fro would give 0.
        for (size_t k = 0; k < t.size(); ++k) summe += winkelVon(peilung(t[k][i]), peilung(t[(k + 1) % t.size()][i]));
        EXPECT_NEAR(summe, 360, 1e-6) << "circle " << i;
    }
    double schwerNah = 1e9, schwerFern = 0, kernNah = 1e9, kernFern = 0;
    for (size_t k = 0; k < t.size(); ++k) {
        SCOPED_TRACE("step " + std::to_string(k));
        // One angle for the step of all circles together, the step from 33 back to 0 included.
        // Since 33 is odd, that one counts as a smaller turn.
        const double grad = drehung(t[k], t[(k + 1) % t.size()], alle(t[k])).grad;
        if (k % 2 == 0) {
            EXPECT_GE(grad, 9.6) << "even to odd: the larger turn, on the play clock's tick";
            EXPECT_LE(grad, 19);
        } else {
            EXPECT_GE(grad, 3.7) << "odd to even: the smaller turn, on the half-step";
            EXPECT_LE(grad, 11.5);
        }
        const double s = abstand(schwerpunkt(t[k], alle(t[k])));
        schwerNah = std::min(schwerNah, s), schwerFern = std::max(schwerFern, s);
        // Circle 0 stands for the core here, while s follows the mean point of the whole
        // formation.
        kernNah = std::min(kernNah, abstand(t[k][0])), kernFern = std::max(kernFern, abstand(t[k][0]));
    }
    EXPECT_GE(schwerNah, 155 - halb) << "the formation lies off the centre";
    EXPECT_LE(schwerFern, 255 + halb);
    EXPECT_GE(kernNah, 149 - halb);
    EXPECT_LE(kernFern, 244 + halb);
    EXPECT_GE(kernFern - kernNah, 20) << "the core moves in and out over the cycle";
}

TEST(Geometrie15, IconIsKeyframe2WithRoomToSpare) {
    const GladiatorData d;
    // Unlike the icon of 14, this one must equal its keyframe exactly, without a shift, as the
    // table's offsets already lie about the centre.
    EXPECT_EQ(d.dna(15), tabelle(15)[2]);
    const double r = icon_test::reichweite(15);
    EXPECT_GE(r, 486);
    EXPECT_LE(r, 630);
}
