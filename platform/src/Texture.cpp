/*
 * Makes pixel images in memory, shrinks them and wraps them as textures. An ImageData works out
 * its level count and its chain of half-size levels on first request and keeps both, so its size
 * and pixels should be final before level() or levelCount() runs. Shrinking has two paths:
 * repeated 2x2 averaging for that chain, and an area-weighted scale-down to a freely chosen size.
 * A Texture is a rectangle over a shared image, so several textures can use the same pixels
 * without copying them.
 */
#include "platform/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace platform {

// The atomic counter gives concurrent callers different numbers; counting starts at 1.
uint64_t ImageData::newUid() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

// `rgba` is packed as 0xRRGGBBAA, while the stored colours are premultiplied by alpha. A negative
// side becomes 0, which gives an image without pixels.
std::shared_ptr<ImageData> ImageData::filled(int w, int h, unsigned rgba) {
    auto img = std::make_shared<ImageData>();
    img->width = std::max(0, w);
    img->height = std::max(0, h);
    img->rgba.resize(static_cast<size_t>(img->width) * img->height * 4);
    const unsigned a = rgba & 0xFF;
    // Adding 127 before dividing by 255 rounds to the nearest value: 200 at alpha 128 gives 25727
    // / 255 = 100. The result cannot exceed 255, so the cast loses nothing.
    const auto premultiplied = [a](unsigned c) { return static_cast<unsigned char>((c * a + 127) / 255); };
    const unsigned char px[4] = {premultiplied((rgba >> 24) & 0xFF), premultiplied((rgba >> 16) & 0xFF),
                                 premultiplied((rgba >> 8) & 0xFF), static_cast<unsigned char>(a)};
    for (size_t i = 0; i < img->rgba.size(); i += 4) std::copy(px, px + 4, img->rgba.begin() + i);
    return img;
}

int ImageData::levelCount() const {
    if (levelCount_ > 0) return levelCount_;
    int n = 1;
    int w = width, h = height;
    // Halving goes on while the longer side stays at least 16 and the shorter at least 1. For 256
    // x 64 that gives 128 x 32, 64 x 16, 32 x 8 and 16 x 4, so 5 levels with the original; a 100 x
    // 1 strip has just one.
    while (std::max(w, h) / 2 >= 16 && std::min(w, h) / 2 >= 1) {
        w /= 2;
        h /= 2;
        ++n;
    }
    levelCount_ = n;
    return n;
}

std::vector<unsigned char> ImageData::expandedRgba() const {
    // A single-channel value v becomes v, v, v, v below, which in premultiplied form is white at
    // opacity v / 255. An image that fails whole() comes back as it is, even with one channel.
    if (channels == 4 || !whole()) return rgba;
    std::vector<unsigned char> out(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; ++i)
        out[4 * i] = out[4 * i + 1] = out[4 * i + 2] = out[4 * i + 3] = rgba[i];
    return out;
}

namespace {
// Halves an image with a 2x2 box filter (the colours premultiplied, so a plain average).
std::shared_ptr<ImageData> halve(const ImageData& src) {
    auto dst = std::make_shared<ImageData>();
    const int n = src.channels;
    dst->width = std::max(1, src.width / 2);
    dst->height = std::max(1, src.height / 2);
    dst->channels = n;
    dst->sourcePath = src.sourcePath;
    dst->rgba.resize(dst->bytes());
    // The level then keeps its proper size with zeroed pixels, and no source byte is read.
    if (!src.whole()) return dst;
    const size_t stride = static_cast<size_t>(src.width) * n;
    const int step = src.width >= 2 ? n : 0;  // a source one pixel wide: its pixel twice
    for (int y = 0; y < dst->height; ++y) {
        // The clamp to the last row matters only for a source one pixel high, whose single row
        // then serves as both r0 and r1. With an odd height above 1 the last row is not read: 5
        // rows give 2, made from rows 0 to 3.
        const unsigned char* r0 = src.rgba.data() + static_cast<size_t>(std::min(src.height - 1, 2 * y)) * stride;
        const unsigned char* r1 = src.rgba.data() + static_cast<size_t>(std::min(src.height - 1, 2 * y + 1)) * stride;
        unsigned char* q = dst->rgba.data() + static_cast<size_t>(y) * dst->width * n;
        for (int x = 0; x < dst->width; ++x, r0 += 2 * n, r1 += 2 * n, q += n)
            for (int k = 0; k < n; ++k) q[k] = static_cast<unsigned char>((r0[k] + r0[k + step] + r1[k] + r1[k + step] + 2) >> 2);
    }
    return dst;
}
} // namespace

namespace {
// Which source pixels each output pixel of a scale-down covers, and by how much:
// output pixel i covers `count[i]` pixels from `first[i]`, weighted by
// weights[offset[i]...] (they sum to 1).
struct Spans {
    std::vector<int> first, count, offset;
    std::vector<float> weights;
};

// Needs `to` of at least 1. From 5 to 2 the step is 2.5: output 0 takes pixels 0, 1, 2 with
// weights 0.4, 0.4, 0.2, and output 1 takes pixels 2, 3, 4 with 0.2, 0.4, 0.4.
Spans spans(int from, int to) {
    Spans out;
    const size_t n = static_cast<size_t>(to);
    out.first.resize(n), out.count.resize(n), out.offset.resize(n);
    const double step = double(from) / to;
    for (int i = 0; i < to; ++i) {
        const double a = i * step, b = std::min(double(from), (i + 1) * step);
        const size_t at = static_cast<size_t>(i);
        out.first[at] = static_cast<int>(a);
        out.offset[at] = static_cast<int>(out.weights.size());
        for (int p = out.first[at]; p < from && p < b; ++p)
            out.weights.push_back(static_cast<float>((std::min(b, p + 1.0) - std::max(a, double(p))) / step));
        out.count[at] = static_cast<int>(out.weights.size()) - out.offset[at];
    }
    return out;
}

// One source row of N-byte pixels scaled across into `row` (N floats a pixel).
template <int N>
void scaleRowAcross(const unsigned char* src, const Spans& across, float* row) {
    // The sums stay unrounded floats, so rounding happens once, in scaleDown, after the vertical
    // weights are applied.
    const size_t outputs = across.first.size();
    for (size_t x = 0; x < outputs; ++x) {
        float c[N] = {};
        const unsigned char* p = src + static_cast<size_t>(across.first[x]) * N;
        const float* w = &across.weights[static_cast<size_t>(across.offset[x])];
        for (int k = 0; k < across.count[x]; ++k, p += N)
            for (int i = 0; i < N; ++i) c[i] += w[k] * p[i];
        for (int i = 0; i < N; ++i) row[x * N + i] = c[i];
    }
}

template <int N>
void scaleDown(const unsigned char* px, int height, size_t pitch, ImageData& dst, const Spans& across) {
    const Spans down = spans(height, dst.height);
    // One output row at a time: the covered source rows, each scaled across once
    // (a row on the border of two output rows serves both), summed by their weights
    // (the colours premultiplied, so a plain average).
    const size_t rowLength = static_cast<size_t>(dst.width) * N;
    std::vector<float> row(rowLength), sum(rowLength);
    int rowHolds = -1;  // the source row that `row` holds scaled across
    for (int y = 0; y < dst.height; ++y) {
        std::fill(sum.begin(), sum.end(), 0.0f);
        const size_t at = static_cast<size_t>(y);
        for (int k = 0; k < down.count[at]; ++k) {
            const int sourceRow = down.first[at] + k;
            // Source rows are visited in rising order, so a buffer of one row is enough for the
            // reuse; the initial -1 matches no row and forces the first scaling.
            if (rowHolds != sourceRow) scaleRowAcross<N>(px + static_cast<size_t>(sourceRow) * pitch, across, row.data());
            rowHolds = sourceRow;
            const float wy = down.weights[static_cast<size_t>(down.offset[at] + k)];
            for (size_t i = 0; i < rowLength; ++i) sum[i] += wy * row[i];
        }
        unsigned char* out = &dst.rgba[at * rowLength];
        for (size_t i = 0; i < rowLength; ++i)
            out[i] = static_cast<unsigned char>(std::clamp(sum[i] + 0.5f, 0.0f, 255.0f));
    }
}
} // namespace

std::shared_ptr<ImageData> ImageData::scaledDown(int w, int h) const {
    // Unusable pixels are passed on as a 0 x 0 source, which yields a zeroed 1 x 1 image whatever
    // size was asked for. The caller therefore gets an image, not null.
    const bool usable = channels == 4 && whole();
    auto dst = usable ? scaledDownPixels(rgba.data(), width, height, static_cast<size_t>(width) * 4, w, h)
                     : scaledDownPixels(nullptr, 0, 0, 0, w, h);
    dst->sourcePath = sourcePath;
    return dst;
}

std::shared_ptr<ImageData> scaledDownPixels(const unsigned char* px, int width, int height, size_t pitch, int w,
                                            int h, int channels) {
    auto dst = std::make_shared<ImageData>();
    dst->channels = channels == 1 ? 1 : 4;
    // The target is held between 1 and the source size, so nothing is enlarged: a source 100 wide
    // asked for 300 stays 100 wide.
    dst->width = std::clamp(w, 1, std::max(1, width));
    dst->height = std::clamp(h, 1, std::max(1, height));
    dst->rgba.resize(dst->bytes());
    if (width <= 0 || height <= 0) return dst;
    const Spans across = spans(width, dst->width);
    if (dst->channels == 1) scaleDown<1>(px, height, pitch, *dst, across);
    else scaleDown<4>(px, height, pitch, *dst, across);
    return dst;
}

const ImageData& ImageData::level(int k) const {
    k = std::clamp(k, 0, levelCount() - 1);
    if (k == 0) return *this;
    // levels_[0] holds level 1, and each level is made from the one before it. A first request for
    // level 3 therefore builds 1, 2 and 3; later requests reuse them.
    while (static_cast<int>(levels_.size()) < k) {
        const ImageData& prev = levels_.empty() ? *this : *levels_.back();
        levels_.push_back(halve(prev));
    }
    return *levels_[k - 1];
}

// `s2` is the square of the linear scale, which saves the caller a root. At scale 0.3 it is 0.09:
// that passes 0.25 but not 0.0625, so level 1 is chosen, still larger than the drawn size.
int ImageData::chooseLevelSquared(double s2, int levelCount) {
    // Largest k with 4^-k >= s2.
    int k = 0;
    double limit = 0.25;
    while (k + 1 < levelCount && s2 <= limit) {
        ++k;
        limit *= 0.25;
    }
    return k;
}

std::shared_ptr<Texture> Texture::fromImage(std::shared_ptr<ImageData> img) {
    if (!img) return nullptr;
    // The size has to be read before `img` is moved into fromRegion.
    Rectangle r{0, 0, static_cast<double>(img->width), static_cast<double>(img->height)};
    return fromRegion(std::move(img), r);
}

std::shared_ptr<Texture> Texture::fromRegion(std::shared_ptr<ImageData> img, Rectangle r) {
    if (!img) return nullptr;
    auto t = std::make_shared<Texture>();
    // Textures cut from the same image share this id. It is read before the move on the next line
    // empties `img`.
    t->id_ = static_cast<int>(img->uid);
    t->image = std::move(img);
    t->region = r;
    return t;
}

std::shared_ptr<Texture> Texture::fromFile(const std::string& path) { return fromImage(ImageData::loadPng(path)); }

std::shared_ptr<Texture> Texture::solid(int w, int h, unsigned rgba) { return fromImage(ImageData::filled(w, h, rgba)); }

std::string assetPath(const std::string& relative) {
    std::string base;
    // A non-empty environment variable wins over the folder compiled in, and "assets" is the last
    // resort. With that base, "a.png" becomes "assets/a.png".
    if (const char* env = std::getenv("QUIBBO_ASSETS"); env && *env) {
        base = env;
    } else {
#ifdef QUIBBO_ASSET_DIR
        base = QUIBBO_ASSET_DIR;
#else
        base = "assets";
#endif
    }
    if (relative.empty()) return base;
    if (!base.empty() && base.back() != '/') base += '/';
    return base + relative;
}

} // namespace platform
