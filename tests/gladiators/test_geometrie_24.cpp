// Gladiator 24 as its table lays it out: an inner figure of nine inside a
// wavy ring of thirty, both turning clockwise, with five held keyframes.
#include <gtest/gtest.h>

#include <array>

#include "GeometrieKit.h"
#include "GladiatorData.h"
#include "IconKit.h"

using namespace geometrie;

namespace {
// Compares gladiator 24's table with a model of its motion built from the step and angle tables
// declared here. Entries 0 to 8 are the inner figure, checked against its keyframe 0 turned by a
// listed angle; entries 9 to 38 are the ring, checked against a blend of two listed shapes turned
// at a steady rate. Both models depend on the keyframe index, so adding or moving a held keyframe
// means changing bewegt and innenGrad together. The icon holds the circles of keyframe 0 with the
// ring put first.
constexpr double schritt = 360.0 / 23;
// moving steps from keyframe 0 to keyframe k
constexpr int bewegt[28] = {0, 1, 2, 2, 3, 4, 5, 5, 6, 7, 8, 8, 9, 10, 11, 11, 12, 13, 14, 14, 15, 16, 17, 18, 19, 20, 21, 22};
// the inner figure's turn from keyframe 0, clockwise
constexpr double innenGrad[28] = {0,   13,  34,  34,  51,  64,  84,  84,  108, 126, 159, 159, 194, 214,
                                  234, 234, 247, 262, 278, 278, 289, 311, 332, 347, 407, 447, 450, 465};

Punkt gedreht(Punkt p, double grad) {
    // Positive angles turn clockwise because dy grows downwards: (1, 0) turned by 90 becomes (0,
    // 1), which points down.
    const double w = grad * M_PI / 180;
    return {p.x * std::cos(w) - p.y * std::sin(w), p.x * std::sin(w) + p.y * std::cos(w)};
}
const std::vector<size_t> ring24 = kreise(9, 38);
}  // namespace

TEST(Geometrie24, BoundsTheInnerFigureAndItsSpringBack) {
    const auto& t = tabelle(24);
    ASSERT_EQ(t.size(), 28u);
    const Grenzen g = mittenGrenzen(t);
    EXPECT_GE(g.minX, -477);
    EXPECT_LE(g.maxX, 463);
    EXPECT_GE(g.minY, -496);
    EXPECT_LE(g.maxY, 475);
    for (const auto& k : t) EXPECT_LE(abstaende(k, alle(k)).second, 530 + halb);
    for (size_t k : {3, 7, 11, 15, 19}) EXPECT_EQ(t[k], t[k - 1]) << "keyframe " << k << " holds the shape";

    const std::array<std::array<double, 2>, 9> innen0{
        {{-232, 162}, {230, 140}, {6, -256}, {117, -55}, {6, 177}, {-118, -82}, {-117, 92}, {104, 78}, {4, -126}}};
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(t[0][i][0], innen0[i][0]) << i;
        EXPECT_EQ(t[0][i][1], innen0[i][1]) << i;
    }
    for (size_t k = 0; k < t.size(); ++k) {
        SCOPED_TRACE("keyframe " + std::to_string(k));
        const Keyframe& f = t[k];
        const auto gross = abstaende(f, {0, 1, 2});
        EXPECT_GE(gross.first, 232 - halb);
        EXPECT_LE(gross.second, 294 + halb);
        for (double w : ringWinkel(f, {0, 1, 2})) {
            EXPECT_GE(w, 110);
            EXPECT_LE(w, 133);
        }
        // 6, 7, 8 on the spokes of 0, 1, 2; 3, 4, 5 half-way between 2 and 1, 1 and 0, 0 and 2
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_LE(std::abs(winkelVon(peilung(f[i]), peilung(f[6 + i]))), 8) << 6 + i;
            const double d = abstand(f[6 + i]);
            EXPECT_GE(d, 91 - halb);
            EXPECT_LE(d, 164 + halb);
        }
        const size_t zwischen[3][2] = {{2, 1}, {1, 0}, {0, 2}};
        for (size_t i = 0; i < 3; ++i) {
            const double a = peilung(f[zwischen[i][0]]), b = peilung(f[zwischen[i][1]]);
            // Half-way along the shorter arc. At keyframe 0, circles 0 and 2 have bearings of
            // about 145.1 and -88.7, so the arc is 126.2 and the middle 208.2; a value above 180
            // is fine here, as it is compared through winkelVon.
            const double mitte = a + winkelVon(a, b) / 2;
            // Takes whichever of the two opposite directions lies on the circle's side, so the 16
            // degrees are measured from the line through the centre.
            const double halbweg = std::abs(winkelVon(mitte, peilung(f[3 + i]))) < 90 ? mitte : mitte + 180;
            EXPECT_LE(std::abs(winkelVon(halbweg, peilung(f[3 + i]))), 16) << 3 + i;
            const double d = abstand(f[3 + i]);
            EXPECT_GE(d, 117 - halb);
            EXPECT_LE(d, 184 + halb);
        }
        // the figure as a whole turned by its listed angle, each circle within 45 px
        for (size_t i = 0; i < 9; ++i) {
            const Punkt soll = gedreht(Punkt{innen0[i][0], innen0[i][1]}, innenGrad[k]);
            EXPECT_LE(abstand(soll, punkt(f[i])), 45) << i;
        }
    }
    // from 27 back to 0 each inner circle springs back about 105 degrees, its longest move of the cycle
    for (size_t i = 0; i < 9; ++i) {
        SCOPED_TRACE("inner circle " + std::to_string(i));
        const double zurueck = abstand(t[27][i], t[0][i]);
        EXPECT_GE(zurueck, 184 - halb);
        EXPECT_LE(zurueck, 441 + halb);
        // innenGrad ends at 465, a full turn plus 105, so the way back to keyframe 0 is 105
        // degrees counter-clockwise.
        EXPECT_NEAR(winkelVon(peilung(t[27][i]), peilung(t[0][i])), -105, 5) << "counter-clockwise";
        for (size_t k = 0; k + 1 < t.size(); ++k) EXPECT_LT(abstand(t[k][i], t[k + 1][i]), zurueck) << k;
    }
}

TEST(Geometrie24, TheWavyRingTurnsAndReshapesByItsRule) {
    const auto& t = tabelle(24);
    struct Zeile {
        double x0, y0, x14, y14;
    };
    // Row j is entry 9 + j, first at keyframe 0, then at keyframe 14, where 11 moving steps have
    // been made.
    const Zeile zeilen[30] = {
        {-291, -49, 463, 100},  {-373, -5, 444, 4},     {-440, 59, 370, -60},   {-454, 155, 269, -92},
        {-429, 251, 188, -168}, {-363, 323, 153, -278}, {-272, 368, 152, -376}, {-172, 357, 89, -451},
        {-86, 307, -13, -496},  {11, 287, -113, -487},  {111, 309, -193, -435}, {196, 361, -259, -360},
        {300, 359, -238, -259}, {384, 295, -224, -158}, {436, 202, -262, -60},  {451, 101, -344, 14},
        {433, 9, -438, 62},     {340, -19, -452, 151},  {253, -72, -448, 250},  {197, -160, -407, 340},
        {195, -263, -326, 393}, {225, -360, -232, 407}, {143, -424, -155, 381}, {51, -462, -90, 313},
        {-49, -462, 2, 267},    {-134, -425, 102, 269}, {-205, -358, 197, 307}, {-187, -263, 291, 333},
        {-194, -182, 378, 284}, {-230, -107, 445, 202}};
    for (size_t j = 0; j < 30; ++j) {
        EXPECT_EQ(punkt(t[0][9 + j]).x, zeilen[j].x0) << 9 + j;
        EXPECT_EQ(punkt(t[0][9 + j]).y, zeilen[j].y0) << 9 + j;
        EXPECT_EQ(punkt(t[14][9 + j]).x, zeilen[j].x14) << 9 + j;
        EXPECT_EQ(punkt(t[14][9 + j]).y, zeilen[j].y14) << 9 + j;
    }
    for (size_t k = 0; k < t.size(); ++k) {
        SCOPED_TRACE("keyframe " + std::to_string(k));
        const Keyframe& f = t[k];
        const int m = bewegt[k];
        // Share of the second shape: 0 at m = 0, 1 at m = 11, then down to 1/12 at m = 22, so that
        // the step back to keyframe 0 reaches 0. Dividing by 11.0 rather than 11 avoids integer
        // division.
        const double anteil = m <= 11 ? m / 11.0 : (23 - m) / 12.0;
        for (size_t j = 0; j < 30; ++j) {
            const Punkt a{zeilen[j].x0, zeilen[j].y0};
            // Turns the keyframe 14 shape back by its 11 steps, about 172 degrees, so both shapes
            // are blended in the same orientation; the blend is then turned forward by m steps. At
            // m = 11 the two turns cancel and the listed row comes out.
            const Punkt b = gedreht(Punkt{zeilen[j].x14, zeilen[j].y14}, -11 * schritt);
            const Punkt soll = gedreht(Punkt{a.x + anteil * (b.x - a.x), a.y + anteil * (b.y - a.y)}, m * schritt);
            EXPECT_LE(abstand(soll, punkt(f[9 + j])), 13) << "ring circle " << 9 + j;
            const double nachbar = abstand(f[9 + j], f[9 + (j + 1) % 30]);
            EXPECT_GE(nachbar, 46 - halb) << 9 + j;
            EXPECT_LE(nachbar, 115 + halb) << 9 + j;
        }
        const auto r = abstaende(f, ring24);
        EXPECT_GE(r.first, 252 - halb);
        EXPECT_LE(r.second, 530 + halb);
        // Here the two shapes are mixed about evenly, 5/11 at keyframes 6 and 7 and 1/2 at 22, and
        // the band of distances is narrower.
        if (k == 6 || k == 7 || k == 22) {
            EXPECT_GE(r.first, 354 - halb) << "nearly circular";
            EXPECT_LE(r.second, 447 + halb);
        }
        // every moving step turns the ring clockwise by 15.2 to 16.0 degrees
        const size_t n = (k + 1) % t.size();
        if (bewegt[n % t.size()] != bewegt[k] || n == 0) {
            const double grad = drehung(f, t[n], ring24).grad;
            EXPECT_GE(grad, 15.2);
            EXPECT_LE(grad, 16.0);
        }
    }
}

TEST(Geometrie24, IconIsKeyframe0RingFirst) {
    const GladiatorData d;
    const Keyframe& k0 = tabelle(24)[0];
    // Puts entries 9 to 38 first and 0 to 8 after them, so icon entry 30 is table entry 0.
    Keyframe soll(k0.begin() + 9, k0.end());
    soll.insert(soll.end(), k0.begin(), k0.begin() + 9);
    EXPECT_EQ(d.dna(24), soll);
    const double r = icon_test::reichweite(24);
    EXPECT_GE(r, 486);
    EXPECT_LE(r, 630);
}
