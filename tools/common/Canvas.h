#pragma once
// An RGBA float canvas with anti-aliased shapes. Every shape is a signed
// distance function in pixels (negative inside); its coverage is
// clamp(0.5 - d), which gives a one-pixel soft edge at any size.
#include <functional>
#include <string>
#include <vector>

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

using Sdf = std::function<float(float x, float y)>;

namespace shape {
Sdf circle(float cx, float cy, float r);
Sdf ring(float cx, float cy, float r, float width);
Sdf roundedBox(float cx, float cy, float halfW, float halfH, float radius);
Sdf segment(float ax, float ay, float bx, float by, float width);  // round caps
Sdf polygon(std::vector<std::pair<float, float>> points);           // any simple polygon
// An arc of a ring from angle a0 to a1 (radians, y down, clockwise positive), round caps.
Sdf arc(float cx, float cy, float r, float width, float a0, float a1);
Sdf unite(Sdf a, Sdf b);
Sdf subtract(Sdf a, Sdf b);
Sdf intersect(Sdf a, Sdf b);
}  // namespace shape

struct Canvas {
    int width = 0, height = 0;
    std::vector<Rgba> px;  // straight (not premultiplied) colour

    Canvas(int w, int h, Rgba fill = {});
    Rgba& at(int x, int y) { return px[static_cast<size_t>(y) * width + x]; }
    const Rgba& at(int x, int y) const { return px[static_cast<size_t>(y) * width + x]; }

    // Paints colour c over the canvas where the shape covers it.
    void fill(const Sdf& s, Rgba c);
    // Paints a coverage mask (0..1, mw x mh) at (ox, oy) in colour c.
    void fillMask(const std::vector<float>& mask, int mw, int mh, int ox, int oy, Rgba c);
    // Makes the canvas transparent where the shape covers it (a cut-out).
    void erase(const Sdf& s);
    void eraseMask(const std::vector<float>& mask, int mw, int mh, int ox, int oy);
    // Copies another canvas in at (ox, oy), replacing what is there.
    void blit(const Canvas& src, int ox, int oy);
    // Composites another canvas over this one at (ox, oy).
    void over(const Canvas& src, int ox, int oy);
    // Transparent pixels take the colour of their covered neighbours, so that
    // filtering never pulls a dark fringe into a light shape.
    void bleedColour(Rgba transparentColour);

    bool writePng(const std::string& path) const;
};
