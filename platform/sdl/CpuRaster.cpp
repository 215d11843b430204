#include "CpuRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace platform {

namespace {

// x * y / 255, rounded, for bytes.
inline unsigned mul255(unsigned x, unsigned y) {
    // Adding t >> 8 turns the division by 256 into one by 255 without a divide. For 255 * 255, t
    // is 65153, plus 254 gives 65407, and the shift yields 255, so full times full stays full.
    const unsigned t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

struct Texels {
    const unsigned char* data = nullptr;  // null: solid colour
    int channels = 4;                     // 4: R, G, B, A; 1: white ink, the byte its alpha
    int width = 0, height = 0;
};

// dst = src + dst * (255 - src alpha) / 255 for each channel: premultiplied colours.
inline void blendOver(unsigned char* d, unsigned r, unsigned g, unsigned b, unsigned a) {
    const unsigned ia = 255 - a;
    d[0] = static_cast<unsigned char>(std::min(255u, r + mul255(d[0], ia)));
    d[1] = static_cast<unsigned char>(std::min(255u, g + mul255(d[1], ia)));
    d[2] = static_cast<unsigned char>(std::min(255u, b + mul255(d[2], ia)));
    d[3] = static_cast<unsigned char>(std::min(255u, a + mul255(d[3], ia)));
}

// v as an int within [lo, hi]; not a number gives lo. Every cast of a coordinate to a
// pixel index goes through here: a double beyond int's range has no int value.
inline int boundedInt(double v, int lo, int hi) {
    if (!(v > lo)) return lo;
    if (!(v < hi)) return hi;
    return static_cast<int>(v);
}

// The range of k >= 0 (k < n) for which 0 <= start + step * k < 1. A step of almost
// nothing (a quad a hair off vertical) puts the ends far beyond the row, either way.
inline void unitRange(double start, double step, int n, int& lo, int& hi) {
    if (step == 0) {
        if (!(start >= 0 && start < 1)) hi = lo;
        return;
    }
    double a = (0 - start) / step, b = (1 - start) / step;  // s = 0 at a, s = 1 at b
    if (step > 0) {
        lo = std::max(lo, boundedInt(std::ceil(a), 0, n));
        hi = std::min(hi, boundedInt(std::ceil(b), 0, n));
    } else {
        lo = std::max(lo, boundedInt(std::floor(b) + 1, 0, n));
        hi = std::min(hi, boundedInt(std::floor(a) + 1, 0, n));
    }
}

enum class Source { solid, rgba, ink };

template <Source kind>
void fillQuad(const Vertex* v, const Texels& tex, const PixelTarget& target, const RasterArea& area) {
    // Corners: top-left v[0], top-right v[1], bottom-left v[2] (v[3] = v[1] + v[2] - v[0]).
    // A corner or a texture coordinate at infinity or not a number puts the quad nowhere.
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(v[i].x) || !std::isfinite(v[i].y) || !std::isfinite(v[i].u) || !std::isfinite(v[i].v)) return;
    const double x0 = v[0].x, y0 = v[0].y;
    const double ex1 = v[1].x - x0, ey1 = v[1].y - y0, ex2 = v[2].x - x0, ey2 = v[2].y - y0;
    const double det = ex1 * ey2 - ey1 * ex2;
    if (!(std::fabs(det) > 1e-9)) return;
    // The box around the parallelogram filled (corners as doubles: no float overflows).
    const double x3 = x0 + ex1 + ex2, y3 = y0 + ey1 + ey2;
    const double minX = std::min({x0, x0 + ex1, x0 + ex2, x3}), maxX = std::max({x0, x0 + ex1, x0 + ex2, x3});
    const double minY = std::min({y0, y0 + ey1, y0 + ey2, y3}), maxY = std::max({y0, y0 + ey1, y0 + ey2, y3});
    const int areaLeft = std::max(area.x, 0), areaRight = std::min(area.x + area.w, target.width);
    const int areaTop = std::max(area.y, 0), areaBottom = std::min(area.y + area.h, target.height);
    if (areaLeft >= areaRight || areaTop >= areaBottom) return;
    const int left = boundedInt(std::floor(minX), areaLeft, areaRight);
    const int right = boundedInt(std::ceil(maxX) + 1, areaLeft, areaRight);
    const int top = boundedInt(std::floor(minY), areaTop, areaBottom);
    const int bottom = boundedInt(std::ceil(maxY) + 1, areaTop, areaBottom);
    if (left >= right || top >= bottom) return;

    // Screen point -> (s, t) in the unit square of the quad.
    const double sx = ey2 / det, sy = -ex2 / det, tx = -ey1 / det, ty = ex1 / det;
    // (s, t) -> texel coordinates.
    const double tw = tex.width, th = tex.height;
    const double fu0 = v[0].u * tw, fdu = (v[1].u - v[0].u) * tw;
    const double fv0 = v[0].v * th, fdv = (v[2].v - v[0].v) * th;
    const float dux = static_cast<float>(fdu * sx), dvx = static_cast<float>(fdv * tx);
    const float lastU = static_cast<float>(tex.width - 1), lastV = static_cast<float>(tex.height - 1);

    // The tint, premultiplied as the texels are.
    const unsigned tr = v[0].r, tg = v[0].g, tb = v[0].b, ta = v[0].a;
    const bool plainTint = tr == 255 && tg == 255 && tb == 255 && ta == 255;
    const int n = right - left;
    for (int y = top; y < bottom; ++y) {
        const double px = left + 0.5 - x0, py = y + 0.5 - y0;
        const double s = px * sx + py * sy, t = px * tx + py * ty;
        int lo = 0, hi = n;
        unitRange(s, sx, n, lo, hi);
        unitRange(t, tx, n, lo, hi);
        if (lo >= hi) continue;
        auto* dst = reinterpret_cast<uint32_t*>(target.pixels + static_cast<size_t>(y) * target.pitch) + left;
        float fu = static_cast<float>(fu0 + fdu * (s + sx * lo)), fv = static_cast<float>(fv0 + fdv * (t + tx * lo));
        for (int k = lo; k < hi; ++k, fu += dux, fv += dvx) {
            unsigned r = tr, g = tg, b = tb, a = ta;
            if constexpr (kind != Source::solid) {
                // bounded as floats before the cast: a stretched quad's coordinates pass int's range
                const int iu = static_cast<int>(std::min(lastU, std::max(0.0f, fu)));
                const int iv = static_cast<int>(std::min(lastV, std::max(0.0f, fv)));
                const size_t at = static_cast<size_t>(iv) * tex.width + iu;
                if constexpr (kind == Source::rgba) {
                    uint32_t texel;
                    std::memcpy(&texel, tex.data + at * 4, 4);
                    unsigned char c[4];
                    std::memcpy(c, &texel, 4);
                    if (c[3] == 0) continue;
                    if (plainTint) {
                        if (c[3] == 255) {
                            dst[k] = texel;
                            continue;
                        }
                        r = c[0], g = c[1], b = c[2], a = c[3];
                    } else {
                        r = mul255(c[0], tr), g = mul255(c[1], tg), b = mul255(c[2], tb), a = mul255(c[3], ta);
                    }
                } else {
                    const unsigned ink = tex.data[at];
                    if (ink == 0) continue;
                    r = mul255(ink, tr), g = mul255(ink, tg), b = mul255(ink, tb), a = mul255(ink, ta);
                }
            }
            unsigned char d[4];
            if (a == 255) {
                d[0] = static_cast<unsigned char>(r), d[1] = static_cast<unsigned char>(g);
                d[2] = static_cast<unsigned char>(b), d[3] = 255;
            } else {
                if (a == 0) continue;
                std::memcpy(d, &dst[k], 4);
                blendOver(d, r, g, b, a);
            }
            std::memcpy(&dst[k], d, 4);
        }
    }
}

} // namespace

void rasterizeBatch(const Batch& batch, const PixelTarget& target, const RasterArea& area) {
    Texels tex;
    if (batch.image) {
        const ImageData& level = batch.image->level(batch.level);
        if (!level.whole() || (level.channels != 4 && level.channels != 1)) return;
        tex.data = level.rgba.data();
        tex.channels = level.channels;
        tex.width = level.width;
        tex.height = level.height;
    }
    auto each = [&](auto fill) {
        for (size_t q = 0; q + 3 < batch.vertices.size(); q += 4) fill(&batch.vertices[q], tex, target, area);
    };
    if (!tex.data) each(fillQuad<Source::solid>);
    else if (tex.channels == 4) each(fillQuad<Source::rgba>);
    else each(fillQuad<Source::ink>);
}

void invertPixels(const PixelTarget& target, const RasterArea& area) {
    const int x0 = std::max(area.x, 0), x1 = std::min(area.x + area.w, target.width);
    const int y0 = std::max(area.y, 0), y1 = std::min(area.y + area.h, target.height);
    for (int y = y0; y < y1; ++y) {
        auto* p = reinterpret_cast<uint32_t*>(target.pixels + static_cast<size_t>(y) * target.pitch);
        uint32_t colour;
        // XOR with 255 equals 255 - c for a byte (200 becomes 55), and the zero leaves alpha
        // alone. Inverting twice restores the pixels.
        const unsigned char mask[4] = {255, 255, 255, 0};
        std::memcpy(&colour, mask, 4);
        for (int x = x0; x < x1; ++x) p[x] ^= colour;
    }
}

void rasterizeContext(const RenderContext& ctx, const PixelTarget& target, const RasterArea& area) {
    // Red sits in bits 16 to 23 and blue in the lowest byte: 0x102030 becomes 16, 32, 48. Higher
    // bits are dropped and alpha is always 255.
    const unsigned char fill[4] = {static_cast<unsigned char>(ctx.clearColor >> 16),
                                   static_cast<unsigned char>(ctx.clearColor >> 8),
                                   static_cast<unsigned char>(ctx.clearColor), 255};
    uint32_t colour;
    std::memcpy(&colour, fill, 4);
    const int x0 = std::max(area.x, 0), x1 = std::min(area.x + area.w, target.width);
    const int y0 = std::max(area.y, 0), y1 = std::min(area.y + area.h, target.height);
    for (int y = y0; y < y1; ++y) {
        auto* p = reinterpret_cast<uint32_t*>(target.pixels + static_cast<size_t>(y) * target.pitch);
        // When the area lies outside the target x1 can be below x0; the max makes that an empty
        // fill instead of a reversed range.
        std::fill(p + x0, p + std::max(x0, x1), colour);
    }
    // Batches before overlayFirst are drawn ahead of the inversion and the rest after it, so the
    // overlay keeps its own colours. Moving the invert step would change which batches it affects.
    for (int i = 0; i < ctx.overlayFirst && i < ctx.batchCount; ++i) rasterizeBatch(ctx.batches[i], target, area);
    if (ctx.invert) invertPixels(target, area);
    for (int i = ctx.overlayFirst; i < ctx.batchCount; ++i) rasterizeBatch(ctx.batches[i], target, area);
}

} // namespace platform

namespace platform {

std::vector<FrameScaler::Tap> FrameScaler::taps(int from, int to) {
    std::vector<Tap> t(static_cast<size_t>(std::max(to, 0)));
    const double ratio = double(from) / to;
    for (int i = 0; i < to; ++i) {
        // Halving 4 samples to 2 gives s = 0.5 and 2.5, an even mix of samples 0, 1 and of 2, 3.
        // The clamp holds outputs beyond the outermost source centres at the edge sample.
        const double s = std::clamp((i + 0.5) * ratio - 0.5, 0.0, double(from - 1));
        // first stops at from - 2 so that first + 1 exists; the last sample is then reached with
        // weight 256. From 2 to 4, the final tap is first 0, weight 256.
        int first = std::min(static_cast<int>(s), std::max(from - 2, 0));
        t[i] = Tap{first, static_cast<unsigned>(std::lround((s - first) * 256))};
        if (from == 1) t[i] = Tap{0, 0};
    }
    return t;
}

void FrameScaler::prepare(int sw, int sh, const RasterArea& to) {
    if (sw == sw_ && sh == sh_ && to.w == to_.w && to.h == to_.h && to.x == to_.x && to.y == to_.y) return;
    sw_ = sw, sh_ = sh, to_ = to;
    across_ = taps(sw, to.w);
    down_ = taps(sh, to.h);
}

void FrameScaler::scale(const unsigned char* src, const PixelTarget& target, bool bgra) {
    if (sw_ <= 0 || sh_ <= 0 || to_.w <= 0 || to_.h <= 0) return;
    // A few target rows at a time, so that the widened rows stay in the cache.
    constexpr int kRows = 32;
    for (int y0 = 0; y0 < to_.h; y0 += kRows) scaleRows(y0, std::min(to_.h, y0 + kRows), src, target, bgra);
}

void FrameScaler::scaleRows(int y0, int y1, const unsigned char* src, const PixelTarget& target, bool bgra) {
    // The source rows read: from the first tap of the first row to the second tap of the last.
    const int first = down_[y0].first, last = std::min(sh_ - 1, down_[y1 - 1].first + 1);
    std::vector<unsigned char>& scratch = scratch_;

    // Rows first: each source row widened to the target's width (and byte order).
    const size_t rowBytes = static_cast<size_t>(to_.w) * 4;
    scratch.resize(rowBytes * (last - first + 1));
    const int next = sw_ > 1 ? 1 : 0;
    const uint32_t opaque = 0xFF000000u;  // alpha, the fourth byte on a little-endian machine
    for (int y = first; y <= last; ++y) {
        const auto* in = reinterpret_cast<const uint32_t*>(src + static_cast<size_t>(y) * sw_ * 4);
        auto* out = reinterpret_cast<uint32_t*>(scratch.data() + rowBytes * (y - first));
        int x = 0;
#ifdef __SSE2__
        // Two target pixels at a time, their eight channels in 16-bit lanes.
        const __m128i zero = _mm_setzero_si128(), alpha = _mm_set1_epi32(static_cast<int>(opaque));
        for (; x + 1 < to_.w; x += 2) {
            const Tap a0 = across_[x], a1 = across_[x + 1];
            const __m128i p = _mm_unpacklo_epi8(
                _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(in[a0.first])),
                                   _mm_cvtsi32_si128(static_cast<int>(in[a1.first]))), zero);
            const __m128i q = _mm_unpacklo_epi8(
                _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(in[a0.first + next])),
                                   _mm_cvtsi32_si128(static_cast<int>(in[a1.first + next]))), zero);
            const short w0 = static_cast<short>(a0.weight), w1 = static_cast<short>(a1.weight);
            const __m128i w = _mm_set_epi16(w1, w1, w1, w1, w0, w0, w0, w0);
            const __m128i iw = _mm_sub_epi16(_mm_set1_epi16(256), w);
            __m128i v = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(p, iw), _mm_mullo_epi16(q, w)), 8);
            if (bgra) {
                v = _mm_shufflelo_epi16(v, _MM_SHUFFLE(3, 0, 1, 2));
                v = _mm_shufflehi_epi16(v, _MM_SHUFFLE(3, 0, 1, 2));
            }
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + x), _mm_or_si128(_mm_packus_epi16(v, zero), alpha));
        }
#endif
        for (; x < to_.w; ++x) {
            // Two channels at a time: bytes 0 and 2, then bytes 1 and 3, each in 16-bit lanes.
            const uint32_t p = in[across_[x].first], q = in[across_[x].first + next];
            const uint32_t w = across_[x].weight, iw = 256 - w;
            const uint32_t even = (((p & 0x00FF00FFu) * iw + (q & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
            const uint32_t odd = ((((p >> 8) & 0x00FF00FFu) * iw + ((q >> 8) & 0x00FF00FFu) * w)) & 0xFF00FF00u;
            uint32_t v = even | odd | opaque;
            if (bgra) v = (v & 0xFF00FF00u) | ((v & 0xFFu) << 16) | ((v >> 16) & 0xFFu);
            out[x] = v;
        }
    }
    // Then columns: each target row mixes two widened rows with one weight.
    for (int y = y0; y < y1; ++y) {
        const unsigned char* a = scratch.data() + rowBytes * (down_[y].first - first);
        const unsigned char* c = sh_ > 1 ? a + rowBytes : a;
        unsigned char* out = target.pixels + static_cast<size_t>(to_.y + y) * target.pitch + static_cast<size_t>(to_.x) * 4;
        const unsigned w = down_[y].weight, iw = 256 - w;
        for (size_t i = 0; i < rowBytes; ++i) out[i] = static_cast<unsigned char>((a[i] * iw + c[i] * w) >> 8);
    }
}

} // namespace platform
