#pragma once
// Measuring a gladiator's keyframe table, as the game reads it
// (gladiatorKeyframes). Directions are as on the screen: world y grows
// downwards, and a bearing is measured in degrees about the formation centre
// from +x towards +y, so growing bearings turn clockwise on screen. Bearings
// are given in -180 to 180.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "gladiators/GladiatorFactory.h"

namespace geometrie {

// The table the game uses for gladiator n (fails the test if there is none).
inline const KeyframeTabelle& tabelle(int n) {
    const KeyframeTabelle* t = gladiatorKeyframes(n);
    if (!t) {
        ADD_FAILURE() << "gladiator " << n << " has no table";
        static const KeyframeTabelle leer;
        return leer;
    }
    return *t;
}

// Circle indices from..bis, both included.
inline std::vector<size_t> kreise(size_t von, size_t bis) {
    std::vector<size_t> r;
    for (size_t i = von; i <= bis; ++i) r.push_back(i);
    return r;
}
inline std::vector<size_t> alle(const Keyframe& k) { return kreise(0, k.size() - 1); }

// The body radius of a circle of scale s (world px).
inline double koerperRadius(double s) { return 512 * s; }

struct Punkt {
    double x = 0, y = 0;
};
inline Punkt punkt(const KeyframeEintrag& e) { return {e[0], e[1]}; }

struct Grenzen {
    double minX = std::numeric_limits<double>::infinity(), maxX = -std::numeric_limits<double>::infinity();
    double minY = std::numeric_limits<double>::infinity(), maxY = -std::numeric_limits<double>::infinity();
    void nimm(double x0, double x1, double y0, double y1) {
        minX = std::min(minX, x0), maxX = std::max(maxX, x1);
        minY = std::min(minY, y0), maxY = std::max(maxY, y1);
    }
};

// Bounds of the circle centres (the offsets) over every keyframe.
inline Grenzen mittenGrenzen(const KeyframeTabelle& t) {
    Grenzen g;
    for (const auto& k : t)
        for (const auto& e : k) g.nimm(e[0], e[0], e[1], e[1]);
    return g;
}

// Bounds of the circle bodies' edges (offset +- 512 s) over every keyframe,
// each circle at the size it is laid out with: the start keyframe's s.
inline Grenzen randGrenzen(const KeyframeTabelle& t, size_t startKeyframe) {
    Grenzen g;
    for (const auto& k : t)
        for (size_t i = 0; i < k.size(); ++i) {
            const double r = koerperRadius(t[startKeyframe][i][2]);
            g.nimm(k[i][0] - r, k[i][0] + r, k[i][1] - r, k[i][1] + r);
        }
    return g;
}

inline double abstand(Punkt a, Punkt b = {}) { return std::hypot(a.x - b.x, a.y - b.y); }
inline double abstand(const KeyframeEintrag& e) { return abstand(punkt(e)); }
inline double abstand(const KeyframeEintrag& a, const KeyframeEintrag& b) { return abstand(punkt(a), punkt(b)); }

// -180 to 180
inline double normiert(double grad) {
    double g = std::fmod(grad, 360.0);
    if (g > 180) g -= 360;
    if (g <= -180) g += 360;
    return g;
}

inline double bogen(double grad) { return grad * M_PI / 180.0; }

// Bearing of p about the pivot, degrees (-180 to 180).
inline double peilung(Punkt p, Punkt pivot = {}) {
    return std::atan2(p.y - pivot.y, p.x - pivot.x) * 180.0 / M_PI;
}
inline double peilung(const KeyframeEintrag& e, Punkt pivot = {}) { return peilung(punkt(e), pivot); }

// How far bearing b lies clockwise of bearing a (-180 to 180).
inline double winkelVon(double a, double b) { return normiert(b - a); }

// The angles between neighbouring circles of a ring, going round clockwise
// from the smallest bearing; they sum to 360. The largest is the ring's gap.
inline std::vector<double> ringWinkel(const Keyframe& k, const std::vector<size_t>& ring, Punkt pivot = {}) {
    std::vector<double> b;
    for (size_t i : ring) b.push_back(peilung(k[i], pivot));
    std::sort(b.begin(), b.end());
    std::vector<double> w;
    for (size_t i = 0; i < b.size(); ++i) w.push_back(i + 1 < b.size() ? b[i + 1] - b[i] : b[0] + 360 - b[i]);
    return w;
}

struct RingMass {
    double luecke = 0;                                  // the largest angle
    double engsterAbstand = 0, weitesterAbstand = 0;    // the others' smallest and largest
    double nah = 0, fern = 0;                           // distances from the pivot
};
inline RingMass ringMass(const Keyframe& k, const std::vector<size_t>& ring, Punkt pivot = {}) {
    std::vector<double> w = ringWinkel(k, ring, pivot);
    std::sort(w.begin(), w.end());
    RingMass m;
    m.luecke = w.back();
    m.engsterAbstand = w.front();
    m.weitesterAbstand = w.size() > 1 ? w[w.size() - 2] : w.back();
    m.nah = std::numeric_limits<double>::infinity();
    for (size_t i : ring) {
        const double d = abstand(punkt(k[i]), pivot);
        m.nah = std::min(m.nah, d), m.fern = std::max(m.fern, d);
    }
    return m;
}

// Smallest and largest distance from the pivot over the given circles.
inline std::pair<double, double> abstaende(const Keyframe& k, const std::vector<size_t>& kreise, Punkt pivot = {}) {
    double nah = std::numeric_limits<double>::infinity(), fern = 0;
    for (size_t i : kreise) {
        const double d = abstand(punkt(k[i]), pivot);
        nah = std::min(nah, d), fern = std::max(fern, d);
    }
    return {nah, fern};
}

// Distances are stated to the whole px.
constexpr double halb = 0.5;

// Measured bounds within the given ones.
inline void pruefeGrenzen(const Grenzen& g, double minX, double maxX, double minY, double maxY) {
    EXPECT_GE(g.minX, minX);
    EXPECT_LE(g.maxX, maxX);
    EXPECT_GE(g.minY, minY);
    EXPECT_LE(g.maxY, maxY);
}

// The circle centres of gladiator n stay within the given bounds.
inline void pruefeGrenzen(int n, double minX, double maxX, double minY, double maxY) {
    SCOPED_TRACE("gladiator " + std::to_string(n));
    pruefeGrenzen(mittenGrenzen(tabelle(n)), minX, maxX, minY, maxY);
}

// The farthest circle centre from the centre in any keyframe.
inline double fernsterKreis(const KeyframeTabelle& t) {
    double r = 0;
    for (const auto& k : t)
        for (const auto& e : k) r = std::max(r, abstand(e));
    return r;
}

// The farthest body edge from the centre in any keyframe (start keyframe's sizes).
inline double reichweite(const KeyframeTabelle& t, size_t startKeyframe) {
    double r = 0;
    for (const auto& k : t)
        for (size_t i = 0; i < k.size(); ++i) r = std::max(r, abstand(k[i]) + koerperRadius(t[startKeyframe][i][2]));
    return r;
}

// The mean point of the given circles.
inline Punkt schwerpunkt(const Keyframe& k, const std::vector<size_t>& kreise) {
    Punkt p;
    for (size_t i : kreise) p.x += k[i][0], p.y += k[i][1];
    p.x /= double(kreise.size()), p.y /= double(kreise.size());
    return p;
}

// The longest way a circle moves from keyframe a to keyframe b.
inline double groessterSprung(const Keyframe& a, const Keyframe& b) {
    double r = 0;
    for (size_t i = 0; i < a.size(); ++i) r = std::max(r, abstand(a[i], b[i]));
    return r;
}

// The turn (degrees, clockwise positive) that best carries keyframe a's
// circles onto keyframe b's about the pivot (least squares), and the largest
// distance of a circle of b from a's circle so turned.
struct Drehung {
    double grad = 0;
    double abweichung = 0;
};
// The turn (radians) that best carries a's circles, about ca, onto b's, about cb.
inline double besteDrehung(const Keyframe& a, const Keyframe& b, const std::vector<size_t>& kreise, Punkt ca,
                           Punkt cb) {
    double sin = 0, cos = 0;
    for (size_t i : kreise) {
        const double ax = a[i][0] - ca.x, ay = a[i][1] - ca.y, bx = b[i][0] - cb.x, by = b[i][1] - cb.y;
        cos += ax * bx + ay * by;
        sin += ax * by - ay * bx;
    }
    return std::atan2(sin, cos);
}

inline Drehung drehung(const Keyframe& a, const Keyframe& b, const std::vector<size_t>& kreise, Punkt pivot = {}) {
    Drehung d;
    const double w = besteDrehung(a, b, kreise, pivot, pivot);
    d.grad = w * 180.0 / M_PI;
    for (size_t i : kreise) {
        const double ax = a[i][0] - pivot.x, ay = a[i][1] - pivot.y;
        const Punkt g{pivot.x + ax * std::cos(w) - ay * std::sin(w), pivot.y + ax * std::sin(w) + ay * std::cos(w)};
        d.abweichung = std::max(d.abweichung, abstand(g, punkt(b[i])));
    }
    return d;
}

// The rigid motion that best carries keyframe a's circles onto keyframe b's
// (least squares): its turn (degrees, clockwise positive), the point it turns
// about (undefined for a turn near 0), and the largest distance of a circle
// of b from a's circle so moved.
struct Bewegung {
    double grad = 0;
    Punkt drehpunkt;
    double abweichung = 0;
};
inline Bewegung starreBewegung(const Keyframe& a, const Keyframe& b, const std::vector<size_t>& kreise) {
    const Punkt ca = schwerpunkt(a, kreise), cb = schwerpunkt(b, kreise);
    Bewegung m;
    const double w = besteDrehung(a, b, kreise, ca, cb), c = std::cos(w), s = std::sin(w);
    m.grad = w * 180.0 / M_PI;
    // the fixed point p = cb + R (p - ca)
    const double rx = cb.x - (c * ca.x - s * ca.y), ry = cb.y - (s * ca.x + c * ca.y);
    const double det = (1 - c) * (1 - c) + s * s;
    if (det > 1e-9) m.drehpunkt = {((1 - c) * rx - s * ry) / det, (s * rx + (1 - c) * ry) / det};
    else m.drehpunkt = {std::nan(""), std::nan("")};
    for (size_t i : kreise) {
        const double ax = a[i][0] - ca.x, ay = a[i][1] - ca.y;
        m.abweichung = std::max(m.abweichung, abstand(Punkt{cb.x + c * ax - s * ay, cb.y + s * ax + c * ay}, punkt(b[i])));
    }
    return m;
}

// The start keyframe's circles counted by scale, as "0.05 x 12, 0.14 x 1".
inline std::map<double, int> groessen(const Keyframe& k) {
    std::map<double, int> r;
    for (const auto& e : k) ++r[std::round(e[2] * 100) / 100];
    return r;
}

}  // namespace geometrie
