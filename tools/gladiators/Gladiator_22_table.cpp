// Gladiator 22: a figure of a body (8: 0.35; 9, 10: 0.3), eight legs of three
// (0.09 on the body, then 0.06 and 0.05) and a tail (7: 0.11; 6, 32-36: 0.1)
// that ends in a club of three 0.14 circles (0, 1, 2) about entry 36. The
// figure goes around the centre clockwise, its tail pointing outward.
//
// The figure is drawn in the body's own frame, which is the start keyframe 20
// as it stands. Keyframe k carries that frame around the centre: the body's
// mean point by 334 / 22 degrees a step (26 on the step from 22 back to 0)
// and the body's axis (entry 8 to entry 9) by 14 to 17 degrees a step, the
// difference taken up so that the figure shows the centre the same side at
// every third of the cycle. In the frame, the body, the legs' first circles and
// entries 7 and 6 stand still, while the tail and the legs' outer circles take
// the pose of keyframe k mod 8: the tail trails at poses 0, leads at 4 (the
// start keyframe's own curl) and stands straight out at 2 and 6; each leg
// paddles once per 8 keyframes.
#include <cmath>
#include <iterator>
#include <map>
#include <string>

#include "Formation.h"

using namespace formation;

namespace {

struct P2 {
    double x, y;
};
P2 plus(P2 a, P2 b, double f = 1) { return {a.x + f * b.x, a.y + f * b.y}; }
P2 richtung(double grad) { return {std::cos(bogenmass(grad)), std::sin(bogenmass(grad))}; }
double peilung(P2 p) { return formation::peilung(p.x, p.y); }
double laenge(P2 p) { return std::hypot(p.x, p.y); }
P2 gedrehtUm(P2 p, double grad, P2 um = {0, 0}) {
    const Punkt q = gedreht({p.x, p.y, 0}, grad, um.x, um.y);
    return {q.dx, q.dy};
}

// The start keyframe's rows that the figure is built on.
const P2 k8{-235, -182}, k9{-212, -326}, k10{-373, -154}, k7{-408, -334}, k36{-418, -741};
const P2 keule[3] = {{-363, -819}, {-316, -707}, {-475, -811}};

// Legs (0.09, 0.06, 0.05): the 0.09 circle on the body and the direction the
// leg points in the frame; each leg swings 25 degrees either way, at its own phase
// (in eighths of the stroke).
struct Bein {
    int basis, mitte, spitze;
    P2 ort;
    double richtung;
    int phase;
};
const Bein beine[8] = {
    {17, 4, 3, {-218, -508}, -140, 0},    {5, 19, 18, {-95, -460}, -136, -1},  {15, 21, 20, {-24, -349}, -100, 1},
    {14, 23, 22, {-32, -217}, -40, 7},    {13, 25, 24, {-546, -105}, 184, 5},  {12, 27, 26, {-466, 0}, 208, 10},
    {11, 29, 28, {-343, 38}, 179, 5},     {16, 31, 30, {-217, 22}, 164, 14},
};
constexpr double beinAusschlag = 25, beinKnick = 7;  // degrees
constexpr double beinMitte = 58, beinSpitze = 44;    // px from circle to circle

// The tail: entry 6 is 85 px beyond entry 7, away from the body; 32 to 36 follow
// at 87 px, each segment turned from the one before by the pose's curl.
constexpr double schwanzWurzel = 85, schwanzGlied = 87;
constexpr double nachziehKruemmung = -23, nachziehDrehung = -4;  // pose 0, against the straight tail
constexpr double gestreckteKeule = 1084.5;                        // the club's mean point, tail straight out
constexpr double geradeDrehung = 0;                                // the straight tail against the line from the centre

constexpr double koerperSchritt = 334.0 / 22;
// The body turns about this point between entry 8 (0) and its mean point (1).
constexpr double drehpunktAnteil = 1;

P2 mittel(P2 a, P2 b, P2 c) { return {(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3}; }

// How far the body's axis has turned beyond its mean point's bearing, against
// the start keyframe 20, at some keyframes; in between it changes evenly. The
// axis so turns by 14 to 17 degrees on every step while the mean point keeps
// its steps, and the tail leads and trails the figure by about the same at each
// third of the cycle.
struct Vorlauf {
    int keyframe;
    double grad;
};
const Vorlauf vorlauf[] = {{0, -8.5}, {4, -2.8}, {8, -5.0}, {12, -1.5}, {16, -2.5}, {18, 0.3}, {20, 0}, {22, 1.0}, {23, -8.5}};

double achsVorlauf(int k) {
    for (size_t i = 0; i + 1 < std::size(vorlauf); ++i)
        if (k >= vorlauf[i].keyframe && k <= vorlauf[i + 1].keyframe) {
            const double f = double(k - vorlauf[i].keyframe) / (vorlauf[i + 1].keyframe - vorlauf[i].keyframe);
            return vorlauf[i].grad + f * (vorlauf[i + 1].grad - vorlauf[i].grad);
        }
    return 0;
}

struct Schwanz {
    P2 wurzel;                  // entry 6
    double gerade;              // the straight tail's direction
    double kruemmung, erstes;   // pose 4: the curl per segment and the first segment's direction
    P2 keulenForm[3];           // the club about entry 36, in the frame of the last segment
};

Schwanz schwanz() {
    Schwanz s;
    const P2 mitte = mittel(k8, k9, k10);
    s.wurzel = plus(k7, richtung(peilung(plus(k7, mitte, -1))), schwanzWurzel);
    s.gerade = peilung(s.wurzel) + geradeDrehung;
    // pose 4 ends at entry 36: five equal segments on an arc from entry 6
    const P2 sehne = plus(k36, s.wurzel, -1);
    double lo = 0.001, hi = 179;
    for (int i = 0; i < 60; ++i) {
        const double c = (lo + hi) / 2;
        const double l = schwanzGlied * std::sin(bogenmass(2.5 * c)) / std::sin(bogenmass(c / 2));
        (l > laenge(sehne) ? lo : hi) = c;
    }
    s.kruemmung = (lo + hi) / 2;
    double abw = std::remainder(peilung(sehne) - s.gerade, 360);
    if (abw < 0) s.kruemmung = -s.kruemmung;
    s.erstes = peilung(sehne) - 2 * s.kruemmung;
    const double letztes = s.erstes + 4 * s.kruemmung;
    for (int i = 0; i < 3; ++i) s.keulenForm[i] = gedrehtUm(plus(keule[i], k36, -1), -letztes);
    return s;
}

// The figure in the body's frame at pose p (0 to 7), the tail's segments `glied` px long.
std::map<int, P2> figur(const Schwanz& s, int p, double glied) {
    std::map<int, P2> f{{8, k8}, {9, k9}, {10, k10}, {7, k7}, {6, s.wurzel}};
    const double w = -std::cos(M_PI * p / 4);  // -1 trailing, 0 straight, 1 leading
    double c, erstes, l;
    if (w >= 0) {
        c = s.kruemmung * w, erstes = s.gerade + (s.erstes - s.gerade) * w, l = glied + (schwanzGlied - glied) * w;
    } else {
        c = nachziehKruemmung * -w, erstes = s.gerade + nachziehDrehung * -w, l = glied + (schwanzGlied - glied) * -w;
    }
    P2 q = s.wurzel;
    const int glieder[5] = {32, 33, 34, 35, 36};
    for (int i = 0; i < 5; ++i) f[glieder[i]] = q = plus(q, richtung(erstes + i * c), l);
    for (int i = 0; i < 3; ++i) f[i] = plus(q, gedrehtUm(s.keulenForm[i], erstes + 4 * c));
    for (const Bein& b : beine) {
        const double phase = 2 * M_PI * p / 8 + b.phase * M_PI / 8;
        const double a = b.richtung + beinAusschlag * std::sin(phase);
        f[b.basis] = b.ort;
        f[b.mitte] = plus(b.ort, richtung(a), beinMitte);
        f[b.spitze] = plus(f[b.mitte], richtung(a + beinKnick * std::sin(phase - 1)), beinSpitze);
    }
    return f;
}

// The frame carried to keyframe k.
std::map<int, P2> inKeyframe(const std::map<int, P2>& f, int k) {
    const P2 drehpunkt = plus(k8, plus(mittel(k8, k9, k10), k8, -1), drehpunktAnteil);
    std::map<int, P2> r;
    // the start keyframe's body lies at the near end of its distances: the
    // others stand a px further out, clear of them after rounding
    const P2 hinaus = k == 20 ? P2{0, 0} : richtung(peilung(mittel(k8, k9, k10)));
    for (const auto& [i, p] : f)
        r[i] = gedrehtUm(plus(gedrehtUm(p, achsVorlauf(k), drehpunkt), hinaus), koerperSchritt * (k - 20));
    return r;
}

double skala(int i) {
    if (i <= 2) return 0.14;
    if (i == 8) return 0.35;
    if (i == 9 || i == 10) return 0.3;
    if (i == 7) return 0.11;
    if (i == 6 || i >= 32) return 0.1;
    for (const Bein& b : beine) {
        if (i == b.basis) return 0.09;
        if (i == b.mitte) return 0.06;
    }
    return 0.05;
}

}  // namespace

Tabelle gladiator_22_table() {
    const Schwanz s = schwanz();
    Tabelle t;
    for (int k = 0; k < 23; ++k) {
        const int pose = k % 8;
        double glied = schwanzGlied;
        if (pose == 2 || pose == 6) {
            // the straight tail: its length puts the club's mean point at its distance
            double lo = 50, hi = 110;
            for (int i = 0; i < 50; ++i) {
                glied = (lo + hi) / 2;
                const auto w = inKeyframe(figur(s, pose, glied), k);
                (laenge(mittel(w.at(0), w.at(1), w.at(2))) > gestreckteKeule ? hi : lo) = glied;
            }
        }
        auto f = figur(s, pose, glied);
        if (k == 20) {  // the start keyframe as it stands
            f[36] = k36;
            for (int i = 0; i < 3; ++i) f[i] = keule[i];
        }
        const auto w = inKeyframe(f, k);
        Keyframe kf;
        for (int i = 0; i < 37; ++i) kf.push_back({w.at(i).x, w.at(i).y, skala(i)});
        std::string kommentar = "keyframe " + std::to_string(k);
        if (k == 20) kommentar += " (the start)";
        kommentar += pose == 0 ? ": the tail trails" : pose == 4 ? ": the tail leads" : pose % 2 == 0 ? ": the tail straight out" : "";
        t.neu(gerundet(kf), kommentar);
    }
    return t;
}
