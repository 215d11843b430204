#pragma once
// The pieces a gladiator's keyframe table is built from. Directions are as on
// the screen: world y grows downwards, a bearing is measured in degrees from
// +x towards +y, and turning by a positive angle turns clockwise on screen.
#include <string>
#include <vector>

namespace formation {

// One circle's slot: offset from the formation centre (world px) and scale.
struct Punkt {
    double dx = 0, dy = 0, s = 0;
};

// One entry per circle, in circle order.
using Keyframe = std::vector<Punkt>;

// The whole cycle, with one comment line per keyframe.
struct Tabelle {
    std::vector<Keyframe> keyframes;
    std::vector<std::string> kommentare;
    void neu(Keyframe k, std::string kommentar);
};

double bogenmass(double grad);

// The point `abstand` px from (cx, cy) at bearing `peilung`.
Punkt polar(double peilung, double abstand, double s, double cx = 0, double cy = 0);

// The bearing of the offset (dx, dy), in degrees in -180..180.
double peilung(double dx, double dy);

// Turned by `grad` (clockwise on screen) about the pivot (px, py).
Punkt gedreht(Punkt p, double grad, double px = 0, double py = 0);
Keyframe gedreht(const Keyframe& k, double grad, double px = 0, double py = 0);

// Moved by (x, y).
Keyframe verschoben(const Keyframe& k, double x, double y);

// Circles of scale s on a ring of `radius` about (cx, cy), one per bearing.
Keyframe ring(double radius, const std::vector<double>& peilungen, double s, double cx = 0, double cy = 0);

// `anzahl` circles of scale s along a straight arm from (cx, cy) at bearing
// `peilung`: the first `reichweite` px out, the next ones `abstand` px further each.
Keyframe arm(double peilung, double reichweite, double abstand, int anzahl, double s, double cx = 0, double cy = 0);

// The keyframes' circles one after another.
Keyframe verbunden(const std::vector<Keyframe>& teile);

// Offsets rounded to whole world px (halves away from zero).
Keyframe gerundet(const Keyframe& k);

// Offsets cut to a box (centre bounds).
Keyframe geklemmt(const Keyframe& k, double minX, double maxX, double minY, double maxY);

// The table as the body of a C++ initializer of a KeyframeTabelle: per
// keyframe a comment line and one braced list of {dx, dy, s}; offsets rounded.
std::string alsInitializer(const Tabelle& t);

// Writes the initializer to `pfad` below a header comment; false on failure.
bool schreibe(const Tabelle& t, const std::string& pfad, const std::string& kopf);

}  // namespace formation
