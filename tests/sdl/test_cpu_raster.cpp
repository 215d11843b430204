// The CPU rasteriser of the software backends: coverage, tint and blending of quads,
// and the one scaling pass into a window's surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "../../platform/sdl/CpuRaster.h"

using namespace platform;

namespace {

struct Canvas {
    int w, h;
    std::vector<unsigned char> px;
    Canvas(int w_, int h_, unsigned char fill = 255) : w(w_), h(h_), px(static_cast<size_t>(w_) * h_ * 4, fill) {}
    PixelTarget target() { return PixelTarget{px.data(), w * 4, w, h}; }
    const unsigned char* at(int x, int y) const { return &px[(static_cast<size_t>(y) * w + x) * 4]; }
};

// A w x h quad at (x, y) rotated by `angle` about its top-left corner, one colour.
Batch quad(double x, double y, double w, double h, double angle, uint8_t r, uint8_t g, uint8_t b, uint8_t a,
           std::shared_ptr<ImageData> image = nullptr) {
    Batch batch;
    batch.image = std::move(image);
    const double c = std::cos(angle), s = std::sin(angle);
    auto v = [&](double qx, double qy, float u, float tv) {
        return Vertex{static_cast<float>(x + qx * c - qy * s), static_cast<float>(y + qx * s + qy * c), r, g, b, a, u, tv};
    };
    batch.vertices = {v(0, 0, 0, 0), v(w, 0, 1, 0), v(0, h, 0, 1), v(w, h, 1, 1)};
    return batch;
}

}  // namespace

TEST(CpuRaster, QuadsCoverTheirPixelsAndBlendWithPremultipliedAlpha) {
    auto halfGreen = std::make_shared<ImageData>();
    halfGreen->width = 2;
    halfGreen->height = 1;
    halfGreen->rgba = {0, 128, 0, 128, 0, 0, 0, 0};  // left texel green at half alpha, right one transparent
    auto whiteEdge = std::make_shared<ImageData>();  // a white disc's edge: white at 100 / 255
    whiteEdge->width = whiteEdge->height = 1;
    whiteEdge->rgba = {100, 100, 100, 100};
    auto ink = std::make_shared<ImageData>();  // a glyph page kept as one channel: half ink, none
    ink->width = 2;
    ink->height = 1;
    ink->channels = 1;
    ink->rgba = {128, 0};
    struct Case {
        const char* what;
        Batch batch;
        int x, y;
        int r, g, b;
    };
    const Case cases[] = {
        {"opaque solid", quad(2, 2, 4, 4, 0, 255, 0, 0, 255), 3, 3, 255, 0, 0},
        {"outside it", quad(2, 2, 4, 4, 0, 255, 0, 0, 255), 6, 3, 255, 255, 255},
        {"half alpha over white", quad(2, 2, 4, 4, 0, 255, 0, 0, 128), 3, 3, 255, 127, 127},
        {"texel times tint", quad(0, 0, 8, 8, 0, 255, 255, 255, 255, halfGreen), 1, 1, 127, 255, 127},
        {"tinted texel", quad(0, 0, 8, 8, 0, 0, 0, 0, 255, halfGreen), 1, 1, 127, 127, 127},
        {"transparent texel", quad(0, 0, 8, 8, 0, 0, 0, 0, 255, halfGreen), 6, 1, 255, 255, 255},
        // tint at half alpha, premultiplied (128, 128, 128, 128): the texel becomes (0, 64, 0, 64),
        // over white 0 + 255 * 191 / 255 = 191 and 64 + 191 = 255
        {"half-transparent texel at half alpha", quad(0, 0, 8, 8, 0, 128, 128, 128, 128, halfGreen), 1, 1, 191, 255, 191},
        {"white edge over white stays white", quad(0, 0, 8, 8, 0, 255, 255, 255, 255, whiteEdge), 3, 3, 255, 255, 255},
        {"white edge at half alpha over white", quad(0, 0, 8, 8, 0, 128, 128, 128, 128, whiteEdge), 3, 3, 255, 255, 255},
        {"white ink over white", quad(0, 0, 8, 8, 0, 255, 255, 255, 255, ink), 1, 1, 255, 255, 255},
        // red ink at half cover: (128, 0, 0, 128) over white
        {"red ink", quad(0, 0, 8, 8, 0, 255, 0, 0, 255, ink), 1, 1, 255, 127, 127},
        {"no ink", quad(0, 0, 8, 8, 0, 0, 0, 0, 255, ink), 6, 1, 255, 255, 255},
        // a 6 px square turned 45 degrees about (8, 1): its far corner lies near (8, 9.5)
        {"rotated, inside", quad(8, 1, 6, 6, M_PI / 4, 0, 0, 255, 255), 8, 6, 0, 0, 255},
        {"rotated, bounding box corner", quad(8, 1, 6, 6, M_PI / 4, 0, 0, 255, 255), 4, 2, 255, 255, 255},
        {"off the target", quad(-20, -20, 10, 10, 0, 0, 0, 0, 255), 0, 0, 255, 255, 255},
    };
    for (const auto& c : cases) {
        Canvas canvas(16, 12);
        rasterizeBatch(c.batch, canvas.target(), RasterArea{0, 0, 16, 12});
        const unsigned char* p = canvas.at(c.x, c.y);
        EXPECT_NEAR(p[0], c.r, 1) << c.what;
        EXPECT_NEAR(p[1], c.g, 1) << c.what;
        EXPECT_NEAR(p[2], c.b, 1) << c.what;
        EXPECT_EQ(p[3], 255) << c.what;
    }
    // Nothing is drawn outside the area it is given.
    Canvas canvas(16, 12);
    rasterizeBatch(quad(0, 0, 16, 12, 0, 0, 0, 0, 255), canvas.target(), RasterArea{4, 4, 4, 4});
    EXPECT_EQ(canvas.at(3, 4)[0], 255);
    EXPECT_EQ(canvas.at(4, 4)[0], 0);
    EXPECT_EQ(canvas.at(7, 7)[0], 0);
    EXPECT_EQ(canvas.at(8, 7)[0], 255);
}

TEST(CpuRaster, ScalingIntoAWindowIsBilinearInTheWindowsByteOrderAndStaysInItsRectangle) {
    // A frame of two pixels, red and blue, widened to 8 x 2 in the middle of a 10 x 4 target.
    const std::vector<unsigned char> frame = {255, 0, 0, 255, 0, 0, 255, 255};
    for (bool bgra : {false, true}) {
        Canvas canvas(10, 4, 7);
        FrameScaler scaler;
        scaler.prepare(2, 1, RasterArea{1, 1, 8, 2});
        scaler.scale(frame.data(), canvas.target(), bgra);
        const int red = bgra ? 2 : 0, blue = bgra ? 0 : 2;
        for (int y = 1; y <= 2; ++y) {
            EXPECT_EQ(canvas.at(1, y)[red], 255) << bgra;
            EXPECT_EQ(canvas.at(1, y)[blue], 0) << bgra;
            EXPECT_EQ(canvas.at(8, y)[red], 0) << bgra;
            EXPECT_EQ(canvas.at(8, y)[blue], 255) << bgra;
            EXPECT_EQ(canvas.at(4, y)[3], 255) << bgra;
            // between the two source centres the colours mix: output pixels 3 and 4 have
            // their centres 0.375 and 0.625 of the way from red's centre to blue's
            EXPECT_NEAR(canvas.at(4, y)[red], 255 * 0.625, 1.5) << bgra;
            EXPECT_NEAR(canvas.at(4, y)[blue], 255 * 0.375, 1.5) << bgra;
            EXPECT_NEAR(canvas.at(5, y)[red], 255 * 0.375, 1.5) << bgra;
            EXPECT_NEAR(canvas.at(5, y)[blue], 255 * 0.625, 1.5) << bgra;
            EXPECT_EQ(canvas.at(4, y)[1], 0) << bgra;
        }
        for (int x = 0; x < 10; ++x) {
            EXPECT_EQ(canvas.at(x, 0)[0], 7) << "row above";
            EXPECT_EQ(canvas.at(x, 3)[0], 7) << "row below";
        }
        EXPECT_EQ(canvas.at(0, 1)[0], 7);
        EXPECT_EQ(canvas.at(9, 2)[0], 7);
    }
}

TEST(CpuRaster, ScalingMapsPixelCentresOntoPixelCentresAndMixesTheTwoNearestOnEachAxis) {
    // Uneven frames scaled up and down, some taller than the rows the scaler widens at
    // a time, and one scaler kept across frames of other sizes, as the window keeps it;
    // in both byte orders of a window's surface.
    struct Case { int sw, sh; RasterArea to; };
    const Case cases[] = {{13, 9, {2, 1, 21, 15}}, {13, 9, {0, 0, 7, 5}}, {5, 3, {1, 2, 9, 70}},
                          {1, 1, {0, 0, 4, 4}}, {4, 80, {3, 0, 17, 75}}};
    FrameScaler scaler;
    for (bool bgra : {false, true})
    for (const auto& c : cases) {
        std::vector<unsigned char> frame(static_cast<size_t>(c.sw) * c.sh * 4);
        for (size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<unsigned char>(i * 37 + i / 4 * 11);
        Canvas out(24, 80, 7);
        scaler.prepare(c.sw, c.sh, c.to);
        scaler.scale(frame.data(), out.target(), bgra);
        // Where output pixel i's centre falls in the source: (i + 0.5) * from / to - 0.5.
        auto sample = [](int i, int from, int to, int& first, double& weight) {
            const double s = std::clamp((i + 0.5) * from / to - 0.5, 0.0, double(from - 1));
            first = std::min(static_cast<int>(s), std::max(from - 2, 0));
            weight = from == 1 ? 0 : s - first;
        };
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 24; ++x) {
                const unsigned char* p = out.at(x, y);
                const bool inside = x >= c.to.x && x < c.to.x + c.to.w && y >= c.to.y && y < c.to.y + c.to.h;
                if (!inside) {
                    ASSERT_EQ(p[0], 7) << "outside the rectangle, " << x << "," << y;
                    continue;
                }
                int fx, fy;
                double wx, wy;
                sample(x - c.to.x, c.sw, c.to.w, fx, wx);
                sample(y - c.to.y, c.sh, c.to.h, fy, wy);
                const int nx = c.sw > 1 ? 1 : 0, ny = c.sh > 1 ? 1 : 0;
                for (int ch = 0; ch < 3; ++ch) {
                    auto at = [&](int sx, int sy) { return double(frame[(static_cast<size_t>(sy) * c.sw + sx) * 4 + ch]); };
                    const double top = at(fx, fy) * (1 - wx) + at(fx + nx, fy) * wx;
                    const double bottom = at(fx, fy + ny) * (1 - wx) + at(fx + nx, fy + ny) * wx;
                    ASSERT_NEAR(p[bgra ? 2 - ch : ch], top * (1 - wy) + bottom * wy, 3.0)
                        << c.sw << "x" << c.sh << " to " << c.to.w << "x" << c.to.h << " at " << x << "," << y
                        << (bgra ? ", B, G, R, A" : ", R, G, B, A");
                }
                ASSERT_EQ(p[3], 255);
            }
    }
}

TEST(CpuRaster, DegenerateAndHugeQuadsDrawOnlyWhereTheyLie) {
    // A quad turned by a quarter turn is a hair off vertical (cos(pi / 2) is 6e-17, not 0):
    // along a row its coordinates barely change, and the row above or below it must stay
    // as clean as any other pixel outside it.
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    auto corners = [](float x0, float y0, float x1, float y1, float x2, float y2) {
        Batch batch;
        auto v = [](float x, float y) { return Vertex{x, y, 0, 0, 0, 255, 0, 0}; };
        batch.vertices = {v(x0, y0), v(x1, y1), v(x2, y2), v(x1 + x2 - x0, y1 + y2 - y0)};
        return batch;
    };
    // An opaque black texel stretched over (2, 2)-(10, 8) with the texture coordinates given.
    auto black = std::make_shared<ImageData>();
    black->width = black->height = 1;
    black->rgba = {0, 0, 0, 255};
    auto textured = [&](float u0, float u1, float v0, float v1) {
        Batch batch;
        batch.image = black;
        auto v = [](float x, float y, float u, float tv) { return Vertex{x, y, 255, 255, 255, 255, u, tv}; };
        batch.vertices = {v(2, 2, u0, v0), v(10, 2, u1, v0), v(2, 8, u0, v1), v(10, 8, u1, v1)};
        return batch;
    };
    struct Case {
        const char* what;
        Batch batch;
        RasterArea drawn;  // the pixels whose centres lie inside the quad (all black), nothing else
    };
    const Case cases[] = {
        // (2, 0) up 10 px and 6 px right: it ends on the target's top edge
        {"a hair off vertical, just above the target", quad(2, 0, 10, 6, -M_PI / 2, 0, 0, 0, 255), {}},
        // (8, 0) down 10 px and 6 px left
        {"a hair off vertical, inside the target", quad(8, 0, 10, 6, M_PI / 2, 0, 0, 0, 255), {2, 0, 6, 10}},
        // (9, 0) 7 px left and 5 px up: the same on the other axis
        {"a hair off horizontal, just above the target", quad(9, 0, 7, 5, -M_PI, 0, 0, 0, 255), {}},
        {"a hair off horizontal, inside the target", quad(2, 0, 7, 5, M_PI * 2, 0, 0, 0, 255), {2, 0, 7, 5}},
        {"far outside the target", quad(1e7, 3e7, 10, 10, 0.3, 0, 0, 0, 255), {}},
        {"far outside, huge", quad(-3e38, -1e38, 1e38, 2e38, 0, 0, 0, 0, 255), {}},
        {"huge, over the whole target", quad(-1e30, -1e30, 2e30, 2e30, 0, 0, 0, 0, 255), {0, 0, 16, 12}},
        {"huge, from inside the target", quad(5.25, 3.75, 3e38, 3e38, 0, 0, 0, 0, 255), {5, 4, 11, 8}},
        {"huge and turned, from inside the target", quad(5.25, 3.75, 3e38, 3e38, M_PI / 2, 0, 0, 0, 255), {0, 4, 5, 8}},
        {"thinner than a pixel's centre", quad(3.6, 2, 0.3, 8, 0, 0, 0, 0, 255), {}},
        {"a corner at infinity", corners(2, 2, inf, 2, 2, 8), {}},
        {"a corner at minus infinity", corners(2, 2, 10, 2, 2, -inf), {}},
        {"all corners at infinity", corners(inf, inf, inf, inf, inf, inf), {}},
        {"a corner not a number", corners(2, 2, 10, 2, nan, 8), {}},
        {"the origin not a number", corners(nan, 2, 10, 2, 2, 8), {}},
        {"huge texture coordinates", textured(-3e38f, 3e38f, 1e30f, -1e30f), {2, 2, 8, 6}},
        {"texture coordinates not a number", textured(0, nan, 0, 1), {}},
        {"texture coordinates at infinity", textured(0, 1, -inf, 1), {}},
    };
    for (const auto& c : cases) {
        Canvas canvas(16, 12);
        rasterizeBatch(c.batch, canvas.target(), RasterArea{0, 0, 16, 12});
        int wrong = 0;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 16; ++x) {
                const bool inside = x >= c.drawn.x && x < c.drawn.x + c.drawn.w && y >= c.drawn.y && y < c.drawn.y + c.drawn.h;
                const unsigned char* p = canvas.at(x, y);
                if (p[0] != (inside ? 0 : 255) || p[3] != 255) ++wrong;
            }
        EXPECT_EQ(wrong, 0) << c.what;
    }
}
