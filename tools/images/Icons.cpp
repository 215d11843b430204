/*
 * Draws the interface icons and plain discs from geometric shapes, given as functions of a pixel's
 * position that are negative inside. An icon function starts with an empty canvas and fills or
 * erases shapes in order, so later ones cover earlier ones. makeInterfaceIcons runs them all and
 * pairs the pictures with the names under which they are stored. The numbered targets also need a
 * font face, whose pixel size must be set beforehand.
 */
#include "Icons.h"

#include <cmath>
#include <numbers>

namespace {
const Rgba kBlack{0, 0, 0, 1};
const Rgba kWhite{1, 1, 1, 1};
constexpr float kPi = std::numbers::pi_v<float>;
float deg(float d) { return d * kPi / 180.0f; }

Canvas blank(int w, int h, Rgba ground = {0, 0, 0, 0}) { return Canvas(w, h, ground); }

// Subtracting r moves the zero line outward, so the shape grows by r on all sides while its
// corners become round. Coordinates passed in must therefore lie r inside the wanted outline. The
// shape is captured by value, so the result may outlive the argument.
Sdf rounded(Sdf s, float r) {
    return [s, r](float x, float y) { return s(x, y) - r; };
}

// The box reaches from ox + 2 to ox + 20 and the cone begins at ox + 16, before rounding. This
// overlap joins them without a seam.
void speaker(Canvas& c, float ox) {
    c.fill(shape::roundedBox(ox + 11, 50, 9, 12, 3), kBlack);
    c.fill(rounded(shape::polygon({{ox + 16, 40}, {ox + 34, 24}, {ox + 34, 76}, {ox + 16, 60}}), 3), kBlack);
}

Canvas soundOn() {
    Canvas c = blank(100, 100);
    const float ox = 10;
    speaker(c, ox);
    // The y axis points down and angle 0 to the right, so a range symmetric about 0 opens away
    // from the speaker. Both waves share one centre.
    c.fill(shape::arc(ox + 36, 50, 14, 8, deg(-50), deg(50)), kBlack);
    c.fill(shape::arc(ox + 36, 50, 30, 8, deg(-52), deg(52)), kBlack);
    return c;
}

Canvas soundOff() {
    Canvas c = blank(100, 100);
    const float ox = 10;
    speaker(c, ox);
    c.fill(shape::segment(ox + 50, 38, ox + 72, 62, 8), kBlack);
    c.fill(shape::segment(ox + 50, 62, ox + 72, 38, 8), kBlack);
    return c;
}

Canvas colourSwap() {
    Canvas c = blank(100, 100);
    c.fill(shape::ring(50, 50, 40, 7), kBlack);
    // the right half filled: black and white side by side
    c.fill(shape::intersect(shape::circle(50, 50, 40), shape::roundedBox(75, 50, 25, 50, 0)), kBlack);
    return c;
}

// Renders the number at whatever pixel size the face has at the time, so the caller controls how
// well it fills the disc.
Canvas target(const Face& face, int number) {
    Canvas c = blank(124, 124);
    c.fill(shape::ring(62, 62, 57, 5), kBlack);
    c.fill(shape::circle(62, 62, 44), kBlack);
    TextMask t = renderLine(face, std::to_string(number));
    // centre the numeral's ink box on the disc
    int minX = t.width, maxX = 0, minY = t.height, maxY = 0;
    // Finds the outermost pixels with visible ink, since the mask may have empty margins that
    // would push the numeral off centre.
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x)
            if (t.coverage[static_cast<size_t>(y) * t.width + x] > 0.01f) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    // Ink in columns 10 to 29 gives 62 - 40 / 2 = 42, which puts it in columns 52 to 71, evenly
    // about x = 62. The + 1 counts the last pixel's full width.
    int ox = 62 - (minX + maxX + 1) / 2;
    int oy = 62 - (minY + maxY + 1) / 2;
    // The numeral is cut out of the disc, not painted white, so the ground behind the icon shows
    // through it.
    c.eraseMask(t.coverage, t.width, t.height, ox, oy);
    return c;
}

Canvas share() {
    Canvas c = blank(90, 90);
    c.fill(shape::circle(45, 45, 45), kWhite);
    const float ax = 57, ay = 27, bx = 31, by = 45, cx = 57, cy = 63;
    // The lines come first so that the dots cover their ends. Both run to point b, the joint on
    // the left.
    c.fill(shape::segment(ax, ay, bx, by, 6), kBlack);
    c.fill(shape::segment(cx, cy, bx, by, 6), kBlack);
    c.fill(shape::circle(ax, ay, 9.5f), kBlack);
    c.fill(shape::circle(bx, by, 9.5f), kBlack);
    c.fill(shape::circle(cx, cy, 9.5f), kBlack);
    return c;
}

Canvas replay() {
    Canvas c = blank(90, 90);
    c.fill(shape::circle(45, 45, 45), kWhite);
    // a circular arrow turning anticlockwise; its head sits at the upper-right end
    const float cx = 45, cy = 47, r = 24, stroke = 9, a0 = deg(-40), a1 = deg(230);
    // With y pointing down, growing angles run clockwise on screen. The arc starts 8 degrees past
    // the head's angle, about 3.4 px along the circle, so that the stroke does not show beside the
    // arrow's tip.
    c.fill(shape::arc(cx, cy, r, stroke, a0 + deg(8), a1), kBlack);
    float px = cx + r * std::cos(a0), py = cy + r * std::sin(a0);
    float dx = std::sin(a0), dy = -std::cos(a0);  // the tangent, anticlockwise on screen
    float nx = std::cos(a0), ny = std::sin(a0);   // outward
    // The tip lies 15 px ahead along the tangent, and the base 3 px behind, 13 px to either side.
    // Rounding adds 1.5 px, which takes the base back over the start of the arc.
    c.fill(rounded(shape::polygon({{px + dx * 15, py + dy * 15},
                                   {px + nx * 13 - dx * 3, py + ny * 13 - dy * 3},
                                   {px - nx * 13 - dx * 3, py - ny * 13 - dy * 3}}),
                   1.5f),
           kBlack);
    return c;
}

Canvas galleryPanel() {
    // the share icon (90 px, centred 163 px below the middle) stays clear of the inner line
    Canvas c = blank(400, 460);
    // The half extents of 199 and 229 leave a 1 px margin to the canvas edge.
    c.fill(shape::roundedBox(200, 230, 199, 229, 38), kBlack);
    // The white line is what remains between two boxes 3 px apart. The corner radii differ by the
    // same 3 px, which keeps the line equally wide around the corners.
    c.fill(shape::subtract(shape::roundedBox(200, 230, 186, 216, 27), shape::roundedBox(200, 230, 183, 213, 24)),
           kWhite);
    return c;
}

Canvas galleryPanelBlank() {
    // drawn at twice its size: soft, without fine detail
    Canvas c = blank(200, 230);
    const float g = 236 / 255.0f, line = 212 / 255.0f;
    // The darker box is covered by a lighter one 1.5 px smaller on each side, leaving a thin
    // border. The radius shrinks by 1.5 as well, to keep the border even at the corners.
    c.fill(shape::roundedBox(100, 115, 99, 114, 19), {line, line, line, 1});
    c.fill(shape::roundedBox(100, 115, 97.5f, 112.5f, 17.5f), {g, g, g, 1});
    return c;
}

// A marker centred on a screen edge: half of it shows, as an arrow pointing inward.
Canvas edgeMarker(int w, int h) {
    Canvas c = blank(w, h);
    const float in = 5;
    // Builds a diamond pulled in by in + s, then grows it by in to round its points. At width 76
    // and s = 0 the half width is 33, and growing by 5 brings it back to 38, the canvas edge.
    auto outer = [&](float s) {
        float hw = w / 2.0f - in - s, hh = h / 2.0f - in - s;
        float cx = w / 2.0f, cy = h / 2.0f;
        Sdf p = shape::polygon({{cx - hw, cy}, {cx, cy - hh}, {cx + hw, cy}, {cx, cy + hh}});
        return Sdf([p, rad = in](float x, float y) { return p(x, y) - rad; });
    };
    c.fill(outer(0), kBlack);
    // The hole is measured by the shorter side, so the upright and the lying marker get the same
    // radius, about 12 px.
    c.erase(shape::circle(w / 2.0f, h / 2.0f, std::min(w, h) * 0.16f));
    return c;
}
}  // namespace

// The transparent ground has the disc's own colour with alpha 0. The radius stops half a pixel
// short of the edge, leaving room for a soft rim.
Canvas makeDisc(int diameter, Rgba colour) {
    Canvas c(diameter, diameter, {colour.r, colour.g, colour.b, 0});
    const float r = diameter / 2.0f;
    c.fill(shape::circle(r, r, r - 0.5f), colour);
    return c;
}

// The names end up in the atlas description, so changing one changes the key under which the
// picture is found. boldFace must already have its pixel size.
std::vector<NamedImage> makeInterfaceIcons(const Face& boldFace) {
    std::vector<NamedImage> icons;
    icons.push_back({"sound_icon_on", soundOn()});
    icons.push_back({"sound_icon_off", soundOff()});
    icons.push_back({"sw_wechsler_icon", colourSwap()});
    for (int n = 1; n <= 3; ++n) icons.push_back({"zielmarkierung_" + std::to_string(n), target(boldFace, n)});
    icons.push_back({"share_button", share()});
    icons.push_back({"replay_button", replay()});
    icons.push_back({"erfolge_galerie_panel", galleryPanel()});
    icons.push_back({"erfolge_galerie_panel_blank", galleryPanelBlank()});
    icons.push_back({"zieltracker_vertikal", edgeMarker(76, 116)});
    icons.push_back({"zieltracker_horizontal", edgeMarker(116, 76)});
    return icons;
}
