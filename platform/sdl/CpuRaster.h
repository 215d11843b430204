#pragma once
#include <cstdint>
#include <vector>

#include "platform/RenderContext.h"

namespace platform {

// Draws a built RenderContext into RGBA8 pixels (bytes R, G, B, A) on the CPU: what
// the software backends use instead of SDL's software geometry, whose per-pixel
// path is generic and slow. Quads are parallelograms (as the context makes them);
// each is filled span by span, every pixel whose centre lies inside it sampled from
// the batch's level of detail (nearest texel) times the quad's tint, and blended
// with premultiplied alpha (dst = src + dst * (1 - src alpha)), as the GPU path
// blends. Pixels outside `area` stay untouched.
struct PixelTarget {
    unsigned char* pixels = nullptr;
    int pitch = 0;  // bytes per row
    int width = 0, height = 0;
};

struct RasterArea {
    int x = 0, y = 0, w = 0, h = 0;
};

// The whole frame: area filled with the context's colour, the stage's batches, the
// inverting pass where the context asks for it, then the overlay's batches.
void rasterizeContext(const RenderContext& ctx, const PixelTarget& target, const RasterArea& area);

// One batch (exposed for tests).
void rasterizeBatch(const Batch& batch, const PixelTarget& target, const RasterArea& area);

// c -> 255 - c for every colour channel inside area; alpha unchanged.
void invertPixels(const PixelTarget& target, const RasterArea& area);

} // namespace platform

namespace platform {

// Scales frames of RGBA8 pixels (sw x sh, rows of sw * 4 bytes) bilinearly into the
// rectangle `to` of a 32-bit target, whose bytes are R, G, B, A (bgra false) or B, G,
// R, A (bgra true); the rectangle must lie inside the target. The taps and the
// scratch rows are kept from frame to frame while the sizes stay the same.
class FrameScaler {
public:
    void prepare(int sw, int sh, const RasterArea& to);
    void scale(const unsigned char* src, const PixelTarget& target, bool bgra);

private:
    // For each output index: the first of the two source samples and the weight
    // (0..256) of the second, pixel centres mapped onto pixel centres.
    struct Tap {
        int first;
        unsigned weight;
    };
    static std::vector<Tap> taps(int from, int to);
    void scaleRows(int y0, int y1, const unsigned char* src, const PixelTarget& target, bool bgra);
    int sw_ = 0, sh_ = 0;
    RasterArea to_;
    std::vector<Tap> across_, down_;
    std::vector<unsigned char> scratch_;
};

} // namespace platform
