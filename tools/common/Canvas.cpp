/*
 * Builds shapes as closures that return a distance, and turns those distances into coverage on a
 * float pixel grid. The closures capture their parameters by value, so they can be nested through
 * the combining operators and outlive the call that made them. Painting methods blend through one
 * shared helper, while the erasing ones scale alpha alone. Colour stays unpremultiplied
 * throughout, so invisible pixels can be given a colour before the PNG export rounds everything to
 * bytes.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "PngWriter.h"

namespace shape {
Sdf circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}
Sdf ring(float cx, float cy, float r, float width) {
    return [=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - r) - width * 0.5f; };
}
Sdf roundedBox(float cx, float cy, float halfW, float halfH, float radius) {
    return [=](float x, float y) {
        // Measures to a box shrunk by the radius, then subtracts the radius again, so the half
        // extents include the rounded corners. With halfW = halfH = 10 and radius 2, a point 12
        // right of the centre gives qx = 4, qy = -8 and a distance of 2.
        float qx = std::fabs(x - cx) - halfW + radius;
        float qy = std::fabs(y - cy) - halfH + radius;
        float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}
static float segDist(float x, float y, float ax, float ay, float bx, float by) {
    float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    float len2 = dx * dx + dy * dy;
    // t is the nearest point's position along the segment, clamped to its ends. A zero-length
    // segment uses its start, which avoids dividing by zero.
    float t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(px - dx * t, py - dy * t);
}
Sdf segment(float ax, float ay, float bx, float by, float width) {
    return [=](float x, float y) { return segDist(x, y, ax, ay, bx, by) - width * 0.5f; };
}
Sdf polygon(std::vector<std::pair<float, float>> v) {
    return [v](float x, float y) {
        float d = 1e30f;
        bool inside = false;
        for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
            auto [xi, yi] = v[i];
            auto [xj, yj] = v[j];
            d = std::min(d, segDist(x, y, xi, yi, xj, yj));
            // Even-odd test: each edge crossed by a ray towards positive x flips the state. The
            // first condition admits only edges that straddle y, so horizontal ones never reach
            // the division.
            if (((yi > y) != (yj > y)) && (x < (xj - xi) * (y - yi) / (yj - yi) + xi)) inside = !inside;
        }
        return inside ? -d : d;
    };
}
Sdf arc(float cx, float cy, float r, float width, float a0, float a1) {
    return [=](float x, float y) {
        float ang = std::atan2(y - cy, x - cx);
        // bring the angle into [a0, a0 + 2pi)
        const float tau = 2 * std::numbers::pi_v<float>;
        float t = ang;
        while (t < a0) t += tau;
        while (t >= a0 + tau) t -= tau;
        // Within the sweep the ring distance applies: with a0 = 3 and a1 = 4, an angle of -2.5 has
        // become about 3.78 and lands here. Outside it, the nearer end point gives the round cap.
        if (t <= a1) return std::fabs(std::hypot(x - cx, y - cy) - r) - width * 0.5f;
        float e0 = std::hypot(x - (cx + r * std::cos(a0)), y - (cy + r * std::sin(a0)));
        float e1 = std::hypot(x - (cx + r * std::cos(a1)), y - (cy + r * std::sin(a1)));
        return std::min(e0, e1) - width * 0.5f;
    };
}
Sdf unite(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}
Sdf subtract(Sdf a, Sdf b) {
    // Negating b swaps its inside and outside, so the maximum is negative only inside a and
    // outside b.
    return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}
Sdf intersect(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}
}  // namespace shape

Canvas::Canvas(int w, int h, Rgba fillColour) : width(w), height(h), px(static_cast<size_t>(w) * h, fillColour) {}

static void paint(Rgba& d, Rgba c, float cov) {
    float a = c.a * cov;
    if (a <= 0) return;
    // Channels are weighted by alpha and divided by the resulting alpha. Half coverage of an
    // opaque colour averages with an opaque pixel, but on a transparent pixel it stores the full
    // colour with alpha 0.5.
    float outA = a + d.a * (1 - a);
    if (outA <= 0) return;
    d.r = (c.r * a + d.r * d.a * (1 - a)) / outA;
    d.g = (c.g * a + d.g * d.a * (1 - a)) / outA;
    d.b = (c.b * a + d.b * d.a * (1 - a)) / outA;
    d.a = outA;
}

void Canvas::fill(const Sdf& s, Rgba c) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Samples at the pixel centre: an edge through it gives 0.5, and one half a pixel
            // further out gives 1.
            float cov = std::clamp(0.5f - s(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
            if (cov > 0) paint(at(x, y), c, cov);
        }
}

void Canvas::fillMask(const std::vector<float>& mask, int mw, int mh, int ox, int oy, Rgba c) {
    for (int y = 0; y < mh; ++y)
        for (int x = 0; x < mw; ++x) {
            int tx = ox + x, ty = oy + y;
            if (tx < 0 || ty < 0 || tx >= width || ty >= height) continue;
            float cov = mask[static_cast<size_t>(y) * mw + x];
            if (cov > 0) paint(at(tx, ty), c, cov);
        }
}

void Canvas::erase(const Sdf& s) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float cov = std::clamp(0.5f - s(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
            // Colour is kept and repeated erasures multiply: two at 0.5 leave a quarter of the
            // alpha.
            at(x, y).a *= 1 - cov;
        }
}

void Canvas::eraseMask(const std::vector<float>& mask, int mw, int mh, int ox, int oy) {
    for (int y = 0; y < mh; ++y)
        for (int x = 0; x < mw; ++x) {
            int tx = ox + x, ty = oy + y;
            if (tx < 0 || ty < 0 || tx >= width || ty >= height) continue;
            at(tx, ty).a *= 1 - mask[static_cast<size_t>(y) * mw + x];
        }
}

void Canvas::blit(const Canvas& src, int ox, int oy) {
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            int tx = ox + x, ty = oy + y;
            if (tx < 0 || ty < 0 || tx >= width || ty >= height) continue;
            at(tx, ty) = src.at(x, y);
        }
}

void Canvas::over(const Canvas& src, int ox, int oy) {
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            int tx = ox + x, ty = oy + y;
            if (tx < 0 || ty < 0 || tx >= width || ty >= height) continue;
            const Rgba& s = src.at(x, y);
            // The source alpha goes in as coverage and the colour's own alpha is set to 1, so it
            // counts once.
            paint(at(tx, ty), {s.r, s.g, s.b, 1}, s.a);
        }
}

void Canvas::bleedColour(Rgba t) {
    // Fully transparent pixels get the average colour of covered 8-neighbours
    // (a few passes), the rest keep the given colour.
    std::vector<char> known(px.size());
    for (size_t i = 0; i < px.size(); ++i) known[i] = px[i].a > 0.001f;
    for (int pass = 0; pass < 3; ++pass) {
        // Pixels filled in this pass are marked in next only, so they become sources in the
        // following pass. Colour thus spreads one pixel per pass, whatever the scan order.
        std::vector<char> next = known;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                size_t i = static_cast<size_t>(y) * width + x;
                if (known[i]) continue;
                float r = 0, g = 0, b = 0;
                int n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                        size_t j = static_cast<size_t>(ny) * width + nx;
                        if (!known[j]) continue;
                        r += px[j].r, g += px[j].g, b += px[j].b, ++n;
                    }
                if (n) {
                    px[i].r = r / n, px[i].g = g / n, px[i].b = b / n;
                    next[i] = 1;
                }
            }
        known.swap(next);
    }
    // Pixels that three passes did not reach take the given colour; alpha is untouched.
    for (size_t i = 0; i < px.size(); ++i)
        if (!known[i]) px[i].r = t.r, px[i].g = t.g, px[i].b = t.b;
}

bool Canvas::writePng(const std::string& path) const {
    std::vector<unsigned char> rgba(px.size() * 4);
    for (size_t i = 0; i < px.size(); ++i) {
        auto q = [](float v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
        rgba[i * 4 + 0] = q(px[i].r);
        rgba[i * 4 + 1] = q(px[i].g);
        rgba[i * 4 + 2] = q(px[i].b);
        rgba[i * 4 + 3] = q(px[i].a);
    }
    return writeRgbaPng(path, width, height, rgba);
}
