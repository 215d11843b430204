// Gladiator 21: a chain of 26 circles, thin end (entry 0) to thick end (25),
// each lying against its neighbours. Keyframe 0 is the coil as it stands;
// keyframes 1 to 4 are the coil turned counter-clockwise by 85 / 4 degrees a
// keyframe while the thin tip (entries 0 to 2) uncurls outward. Keyframes 5 to
// 23 are free poses: each is a path drawn like a pen that runs on in arcs (a
// length and how far it turns; a negative turn is counter-clockwise on the
// screen), and the chain is laid along it from the thin end, every circle
// 0.75 of the two radii from the one before (in 19 to 23 the stretched chain
// opens after entries 14 and 16).
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Formation.h"

using namespace formation;

namespace {

struct P2 {
    double x, y;
};
double laenge(P2 a, P2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

const std::vector<double> skalen = {0.05, 0.06, 0.07, 0.08, 0.09, 0.1,  0.11, 0.12, 0.13, 0.14, 0.15, 0.2,  0.17,
                                    0.18, 0.19, 0.28, 0.21, 0.22, 0.28, 0.24, 0.25, 0.3,  0.27, 0.28, 0.35, 0.3};
double radius(size_t i) { return 512 * skalen[i]; }

// The coil: 1.2 turns counter-clockwise from the thin end inside to the thick end outside.
const P2 spirale[26] = {{268, -105}, {261, -158}, {245, -214}, {217, -268}, {177, -319}, {126, -361}, {19, -384},
                        {-100, -375}, {-209, -329}, {-298, -253}, {-360, -154}, {-392, -42}, {-396, 104},
                        {-348, 249}, {-247, 370}, {-103, 448}, {90, 468},   {285, 435},  {512, 340},  {632, 171},
                        {699, -41},  {685, -274}, {588, -489}, {417, -659}, {210, -713}, {-43, -708}};

// How far the tip's circles 2, 1 and 0 turn out towards the line from the centre at keyframe 4.
const double aufrollen[3] = {0.195, 0.312, 0.39};

struct Bogen {
    double laenge, drehung;
};
struct Pose {
    P2 anfang;
    double richtung;
    std::vector<Bogen> boegen;
};
const std::map<int, Pose> posen = {
    // the thick end swings in across the coil, entry 25 passing the centre at 6
    {5, {{88, -410}, 227.1, {{1861, -351.3}, {1685, -253.0}}}},
    {6, {{-85, -423}, 114.9, {{1596, -224.2}, {1541, -206.4}}}},
    {7, {{-575, 134}, 36.2, {{2035, -260.6}, {459, -143.0}, {1506, 86.4}}}},
    {8, {{-698, -128}, 139.5, {{1432, -315.9}, {329, -233.4}, {958, 90.5}}}},
    // a hook, then an S-curve with the thin end far out
    {9, {{-615, -334}, 66.5, {{1117, -93.2}, {876, -155.8}, {2886, -329.4}}}},
    {10, {{-778, -569}, 82.0, {{1561, -108.2}, {1079, -149.2}, {2537, -305.8}}}},
    {11, {{-794, -484}, 13.3, {{1400, 16.5}, {976, 164.1}, {1580, 120.5}}}},
    {12, {{-868, -385}, -15.7, {{1026, 10.0}, {1015, 173.8}, {1322, -228.1}}}},
    {13, {{-396, -836}, 9.0, {{921, 13.1}, {1059, 186.7}, {1263, -165.7}}}},
    {14, {{-365, -779}, 23.4, {{874, 3.5}, {1025, 201.8}, {1328, -176.5}}}},
    // a loop, the thick end lying across the thin part
    {15, {{114, -490}, 162.8, {{915, -179.8}, {346, -404.2}, {2258, -323.1}}}},
    {16, {{202, -465}, 176.4, {{869, -192.7}, {597, -418.6}, {1803, -296.7}}}},
    {17, {{-153, 93}, 317.7, {{716, -138.0}, {870, -425.7}, {1632, -240.8}}}},
    // an arc, the thick end far out
    {18, {{463, 412}, 324.5, {{1225, -105.9}, {1395, -105.3}, {1051, -29.0}}}},
    {19, {{146, 589}, 360.6, {{1192, -114.5}, {1230, -90.1}, {1085, -56.0}}}},
    {20, {{-136, 591}, 48.7, {{1208, -152.2}, {1206, -93.8}, {776, -14.4}}}},
    // the thin end swings around, then the chain curls back towards the coil
    {21, {{-759, 666}, 1.7, {{949, -18.4}, {1491, -124.8}, {1348, -90.2}}}},
    {22, {{757, -661}, 117.1, {{1009, 6.7}, {1411, 189.6}, {1255, 77.5}}}},
    {23, {{254, -293}, -148.9, {{954, -217.2}, {346, -398.3}, {1598, -269.7}}}},
};
// px by which the stretched chain opens after entries 14 and 16
const std::map<int, std::map<size_t, double>> oeffnungen = {
    {19, {{14, 80}, {16, 80}}}, {20, {{14, 120}, {16, 120}}}, {21, {{14, 165}, {16, 150}}},
    {22, {{14, 100}, {16, 100}}}, {23, {{14, 40}, {16, 40}}}};
constexpr double abstandAnteil = 0.75;

std::vector<P2> pfad(const Pose& p) {
    std::vector<P2> r{p.anfang};
    P2 q = p.anfang;
    double h = p.richtung;
    for (const Bogen& b : p.boegen) {
        const int n = std::max(1, int(b.laenge / 10));
        for (int i = 0; i < n; ++i) {
            h += b.drehung / n;
            q = {q.x + std::cos(bogenmass(h)) * b.laenge / n, q.y + std::sin(bogenmass(h)) * b.laenge / n};
            r.push_back(q);
        }
    }
    return r;
}

// The chain laid along the path from its start, each circle at its distance from the one before.
std::vector<P2> gelegt(const std::vector<P2>& pfad, const std::map<size_t, double>& oeffnung) {
    std::vector<P2> r{pfad[0]};
    size_t j = 0;
    for (size_t i = 0; i + 1 < 26; ++i) {
        const auto o = oeffnung.find(i);
        const double d = (radius(i) + radius(i + 1)) * abstandAnteil + (o == oeffnung.end() ? 0 : o->second);
        const P2 von = r.back();
        while (j + 1 < pfad.size() && laenge(pfad[j], von) < d) ++j;
        const P2 a = pfad[j - 1], b = pfad[j];
        double lo = 0, hi = 1;
        for (int n = 0; n < 30; ++n) {
            const double m = (lo + hi) / 2;
            (laenge({a.x + (b.x - a.x) * m, a.y + (b.y - a.y) * m}, von) < d ? lo : hi) = m;
        }
        r.push_back({a.x + (b.x - a.x) * lo, a.y + (b.y - a.y) * lo});
    }
    return r;
}

// Keyframes 1 to 4: the coil turned, its tip laid again from entry 3, bending out.
std::vector<P2> gedrehteSpirale(int k) {
    std::vector<P2> r;
    for (const P2& p : spirale) {
        const Punkt q = gedreht({p.x, p.y, 0}, -85.0 * k / 4);
        r.push_back({q.dx, q.dy});
    }
    const double f = k / 4.0;
    auto winkel = [](P2 a, P2 b) { return std::atan2(b.y - a.y, b.x - a.x); };
    P2 vorher = r[3];
    double richtung = winkel(r[3], r[2]);
    const double hinaus = std::atan2(r[3].y, r[3].x);
    for (int i = 2; i >= 0; --i) {
        const double d = laenge(spirale[i], spirale[i + 1]);
        const double zu = std::atan2(std::sin(hinaus - richtung), std::cos(hinaus - richtung));
        richtung += zu * f * aufrollen[2 - i];
        vorher = r[size_t(i)] = {vorher.x + d * std::cos(richtung), vorher.y + d * std::sin(richtung)};
    }
    return r;
}

}  // namespace

Tabelle gladiator_21_table() {
    Tabelle t;
    for (int k = 0; k < 24; ++k) {
        std::vector<P2> kette;
        std::string kommentar = "keyframe " + std::to_string(k);
        if (k == 0) {
            kette.assign(std::begin(spirale), std::end(spirale));
            kommentar += " (the start): the coil";
        } else if (k <= 4) {
            kette = gedrehteSpirale(k);
            kommentar += ": the coil turned, its tip uncurling";
        } else {
            const auto o = oeffnungen.find(k);
            kette = gelegt(pfad(posen.at(k)), o == oeffnungen.end() ? std::map<size_t, double>{} : o->second);
        }
        Keyframe f;
        for (size_t i = 0; i < 26; ++i) {
            // entry 6 lists 0.15 from keyframe 6 on; only the start keyframe's 0.11 is read
            const double s = i == 6 && k >= 6 ? 0.15 : skalen[i];
            f.push_back({kette[i].x, kette[i].y, s});
        }
        t.neu(gerundet(f), kommentar);
    }
    return t;
}
