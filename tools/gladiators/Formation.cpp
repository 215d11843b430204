/*
 * Builds keyframes from polar points, reshapes them and prints a finished table as C++ initializer
 * text. The shaping functions leave their input alone and return a new value, so calls can be
 * nested. They also keep the order of the entries, which matters because an entry's index is its
 * circle's number. Offsets may carry fractions until the printing step rounds them.
 */
#include "Formation.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace formation {

// Both lists grow together, so a comment has the same index as its keyframe.
void Tabelle::neu(Keyframe k, std::string kommentar) {
    keyframes.push_back(std::move(k));
    kommentare.push_back(std::move(kommentar));
}

double bogenmass(double grad) { return grad * M_PI / 180.0; }

// atan2 takes y first. With y down, (0, 5) gives 90, straight down on screen.
double peilung(double dx, double dy) { return std::atan2(dy, dx) * 180 / M_PI; }

// A bearing of 90 and a distance of 100 give (cx, cy + 100). A negative distance lands on the
// opposite side, which the wave in Gladiator_10_table.cpp relies on.
Punkt polar(double peilung, double abstand, double s, double cx, double cy) {
    const double a = bogenmass(peilung);
    return {cx + abstand * std::cos(a), cy + abstand * std::sin(a), s};
}

// Turns the offset from the pivot and keeps the scale: (10, 0) turned by 90 about the origin
// becomes (0, 10).
Punkt gedreht(Punkt p, double grad, double px, double py) {
    // with y down, the usual rotation matrix turns clockwise on screen
    const double a = bogenmass(grad), x = p.dx - px, y = p.dy - py;
    return {px + x * std::cos(a) - y * std::sin(a), py + x * std::sin(a) + y * std::cos(a), p.s};
}

// All points share one pivot, so the distances between circles stay the same.
Keyframe gedreht(const Keyframe& k, double grad, double px, double py) {
    Keyframe r;
    for (const auto& p : k) r.push_back(gedreht(p, grad, px, py));
    return r;
}

Keyframe verschoben(const Keyframe& k, double x, double y) {
    Keyframe r = k;
    for (auto& p : r) p.dx += x, p.dy += y;
    return r;
}

Keyframe ring(double radius, const std::vector<double>& peilungen, double s, double cx, double cy) {
    Keyframe r;
    for (double b : peilungen) r.push_back(polar(b, radius, s, cx, cy));
    return r;
}

// Distances 100 and 40 with three circles give 100, 140 and 180 px. A count of zero or less gives
// an empty keyframe.
Keyframe arm(double peilung, double reichweite, double abstand, int anzahl, double s, double cx, double cy) {
    Keyframe r;
    for (int i = 0; i < anzahl; ++i) r.push_back(polar(peilung, reichweite + i * abstand, s, cx, cy));
    return r;
}

// The order of the parts decides the circle numbers in the result.
Keyframe verbunden(const std::vector<Keyframe>& teile) {
    Keyframe r;
    for (const auto& t : teile) r.insert(r.end(), t.begin(), t.end());
    return r;
}

// The scale is left out, as rounding would turn 0.05 into 0.
Keyframe gerundet(const Keyframe& k) {
    Keyframe r = k;
    for (auto& p : r) p.dx = std::round(p.dx), p.dy = std::round(p.dy);
    return r;
}

// The upper bound is applied last and so wins if the bounds cross.
Keyframe geklemmt(const Keyframe& k, double minX, double maxX, double minY, double maxY) {
    Keyframe r = k;
    for (auto& p : r) {
        p.dx = std::fmin(std::fmax(p.dx, minX), maxX);
        p.dy = std::fmin(std::fmax(p.dy, minY), maxY);
    }
    return r;
}

namespace {
std::string zahl(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}
}  // namespace

std::string alsInitializer(const Tabelle& t) {
    constexpr size_t breite = 110;
    std::ostringstream out;
    for (size_t k = 0; k < t.keyframes.size(); ++k) {
        // The comment list may be shorter than the keyframe list; a missing or empty comment is
        // replaced by the keyframe's number.
        const bool hatKommentar = k < t.kommentare.size() && !t.kommentare[k].empty();
        out << "// " << (hatKommentar ? t.kommentare[k] : "keyframe " + std::to_string(k)) << "\n";
        std::string zeile = "{";
        const Keyframe r = gerundet(t.keyframes[k]);
        for (size_t i = 0; i < r.size(); ++i) {
            std::string e = "{";
            e.append(zahl(r[i].dx)).append(", ").append(zahl(r[i].dy)).append(", ").append(zahl(r[i].s)).append("}");
            // The last entry also closes the keyframe's list.
            e += i + 1 < r.size() ? "," : "},";
            // The extra 1 is the joining space: a line of 100 takes an entry of 9 characters,
            // while one of 10 wraps. A line holding only the brace is not broken, however long the
            // entry.
            if (zeile.size() > 1 && zeile.size() + 1 + e.size() > breite) {
                out << zeile << "\n";
                // The leading space stands under the opening brace, so wrapped entries line up
                // with the first.
                zeile = std::string(1, ' ') + e;
            } else {
                if (zeile.size() > 1) zeile.append(" ");
                zeile.append(e);
            }
        }
        // Without entries the loop closed nothing, so this completes the list to "{},".
        if (r.empty()) zeile += "},";
        out << zeile << "\n";
    }
    return out.str();
}

bool schreibe(const Tabelle& t, const std::string& pfad, const std::string& kopf) {
    std::ofstream out(pfad);
    std::istringstream zeilen(kopf);
    for (std::string z; std::getline(zeilen, z);) out << "// " << z << "\n";
    out << alsInitializer(t);
    // A failed open or write leaves the stream in a failed state, so one check at the end is
    // enough.
    return static_cast<bool>(out);
}

}  // namespace formation
