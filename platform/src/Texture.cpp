/*
 * Creates RGBA pixel images, shrinks them and wraps them as textures. Each image builds a chain of
 * half-size levels on demand, every level made from the one before it and then kept, while two
 * static choosers turn an on-screen scale into an index for that chain. Scaling to a free target
 * size takes a separate path through weight tables, one per axis. A texture shares ownership of
 * its image and adds a region, so several textures can show parts of the same pixels.
 */
#include "platform/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace platform {

// The counter is atomic, so images made on different threads still get different ids; the first
// one is 1.
uint64_t ImageData::newUid() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

// A negative size counts as 0 and leaves the pixel buffer empty.
std::shared_ptr<ImageData> ImageData::filled(int w, int h, unsigned rgba) {
    auto img = std::make_shared<ImageData>();
    img->width = std::max(0, w);
    img->height = std::max(0, h);
    img->rgba.resize(static_cast<size_t>(img->width) * img->height * 4);
    // Red sits in the highest byte and alpha in the lowest: 0xFF8000FF becomes 255, 128, 0, 255.
    const unsigned char px[4] = {static_cast<unsigned char>(rgba >> 24), static_cast<unsigned char>(rgba >> 16),
                                 static_cast<unsigned char>(rgba >> 8), static_cast<unsigned char>(rgba)};
    for (size_t i = 0; i < img->rgba.size(); i += 4) std::copy(px, px + 4, img->rgba.begin() + i);
    return img;
}

// Counts this image as level 0 and halves while the longer side stays at least 16 and the shorter
// at least 1. A 256 x 64 image gives 128 x 32, 64 x 16, 32 x 8 and 16 x 4, so 5 levels; a 256 x 1
// image has just itself.
int ImageData::levelCount() const {
    if (levelCount_ > 0) return levelCount_;
    int n = 1;
    int w = width, h = height;
    while (std::max(w, h) / 2 >= 16 && std::min(w, h) / 2 >= 1) {
        w /= 2;
        h /= 2;
        ++n;
    }
    // The count is kept, so a size changed after the first call is no longer noticed.
    levelCount_ = n;
    return n;
}

namespace {
// Halves an image with a 2x2 box filter weighted by alpha (no dark fringes).
std::shared_ptr<ImageData> halve(const ImageData& src) {
    auto dst = std::make_shared<ImageData>();
    dst->width = std::max(1, src.width / 2);
    dst->height = std::max(1, src.height / 2);
    dst->sourcePath = src.sourcePath;
    dst->rgba.resize(static_cast<size_t>(dst->width) * dst->height * 4);
    // A buffer shorter than its stated size yields a level of the right size with all bytes 0,
    // which avoids reading past the end.
    if (src.rgba.size() < static_cast<size_t>(src.width) * src.height * 4) return dst;
    const size_t stride = static_cast<size_t>(src.width) * 4;
    const auto mix = [](const unsigned char* a, const unsigned char* b, const unsigned char* c, const unsigned char* d,
                        unsigned char* q) {
        const unsigned sa = a[3] + b[3] + c[3] + d[3];
        // With four opaque pixels the alpha weights cancel out, so a plain rounded average gives
        // the colour without a division.
        if (sa == 4 * 255) {
            for (int k = 0; k < 3; ++k) q[k] = static_cast<unsigned char>((a[k] + b[k] + c[k] + d[k] + 2) >> 2);
            q[3] = 255;
        } else if (sa == 0) {
            // There is no alpha to divide by here, so the pixel becomes transparent black.
            q[0] = q[1] = q[2] = q[3] = 0;
        } else {
            // Each colour counts by its alpha. One opaque pixel with red 255 beside three
            // transparent ones gives (65025 + 127) / 255 = 255, so red stays full, while alpha
            // falls to (255 + 2) / 4 = 64.
            for (int k = 0; k < 3; ++k) {
                const unsigned sum = a[k] * a[3] + b[k] * b[3] + c[k] * c[3] + d[k] * d[3];
                q[k] = static_cast<unsigned char>((sum + sa / 2) / sa);
            }
            q[3] = static_cast<unsigned char>((sa + 2) / 4);
        }
    };
    // An odd width leaves out its last column: 5 columns give 2 pairs, from columns 0 to 3.
    const int pairs = src.width / 2;  // output columns with two source columns
    for (int y = 0; y < dst->height; ++y) {
        // The clamp matters for a source one pixel high, where both row pointers then read row 0.
        const unsigned char* r0 = src.rgba.data() + static_cast<size_t>(std::min(src.height - 1, 2 * y)) * stride;
        const unsigned char* r1 = src.rgba.data() + static_cast<size_t>(std::min(src.height - 1, 2 * y + 1)) * stride;
        unsigned char* q = dst->rgba.data() + static_cast<size_t>(y) * dst->width * 4;
        for (int x = 0; x < pairs; ++x, r0 += 8, r1 += 8, q += 4) mix(r0, r0 + 4, r1, r1 + 4, q);
        if (pairs == 0) mix(r0, r0, r1, r1, q);  // a source one pixel wide
    }
    return dst;
}
} // namespace

namespace {
// Which source pixels one output pixel of a scale-down covers, and by how much.
struct Span {
    int first = 0;
    std::vector<float> weights;  // of pixels first, first + 1, ...; they sum to 1
};

// Splits the source length evenly over the output pixels and weights each source pixel by its
// overlap. From 5 to 2 the step is 2.5: output 0 takes pixels 0, 1, 2 with 0.4, 0.4, 0.2, and
// output 1 takes pixels 2, 3, 4 with 0.2, 0.4, 0.4.
std::vector<Span> spans(int from, int to) {
    std::vector<Span> out(static_cast<size_t>(to));
    const double step = double(from) / to;
    for (int i = 0; i < to; ++i) {
        // The upper bound is held at the source length because rounding could push the last
        // product past it.
        const double a = i * step, b = std::min(double(from), (i + 1) * step);
        Span& s = out[static_cast<size_t>(i)];
        s.first = static_cast<int>(a);
        for (int p = s.first; p < from && p < b; ++p)
            s.weights.push_back(static_cast<float>((std::min(b, p + 1.0) - std::max(a, double(p))) / step));
    }
    return out;
}
} // namespace

// An image whose buffer is too short for its size is passed on as an empty source, which comes
// back as one transparent pixel whatever w and h ask for.
std::shared_ptr<ImageData> ImageData::scaledDown(int w, int h) const {
    const bool whole = width > 0 && height > 0 && rgba.size() >= static_cast<size_t>(width) * height * 4;
    auto dst = whole ? scaledDownPixels(rgba.data(), width, height, static_cast<size_t>(width) * 4, w, h)
                     : scaledDownPixels(nullptr, 0, 0, 0, w, h);
    dst->sourcePath = sourcePath;
    return dst;
}

std::shared_ptr<ImageData> scaledDownPixels(const unsigned char* rgba, int width, int height, size_t pitch, int w,
                                            int h) {
    auto dst = std::make_shared<ImageData>();
    // The result is never larger than the source and never below one pixel: 200 x 10 asked of a
    // 100 x 50 source gives 100 x 10.
    dst->width = std::clamp(w, 1, std::max(1, width));
    dst->height = std::clamp(h, 1, std::max(1, height));
    dst->rgba.resize(static_cast<size_t>(dst->width) * dst->height * 4);
    if (width <= 0 || height <= 0) return dst;
    const std::vector<Span> across = spans(width, dst->width), down = spans(height, dst->height);
    // One output row at a time: the covered source rows, each first scaled across
    // (colour premultiplied by alpha), summed by their weights.
    std::vector<float> row(static_cast<size_t>(dst->width) * 4), sum(row.size());
    for (int y = 0; y < dst->height; ++y) {
        std::fill(sum.begin(), sum.end(), 0.0f);
        const Span& dy = down[static_cast<size_t>(y)];
        for (size_t k = 0; k < dy.weights.size(); ++k) {
            // Rows are found by pitch in bytes, which may be more than width * 4 when source rows
            // carry padding or belong to a wider image.
            const unsigned char* src = rgba + static_cast<size_t>(dy.first + static_cast<int>(k)) * pitch;
            for (int x = 0; x < dst->width; ++x) {
                const Span& dx = across[static_cast<size_t>(x)];
                float r = 0, g = 0, b = 0, a = 0;
                const unsigned char* p = src + static_cast<size_t>(dx.first) * 4;
                for (float wx : dx.weights) {
                    // Weighting colour by alpha keeps transparent pixels from tinting the result;
                    // the division by summed alpha further down undoes it.
                    const float wa = wx * p[3];
                    r += wa * p[0];
                    g += wa * p[1];
                    b += wa * p[2];
                    a += wa;
                    p += 4;
                }
                float* q = &row[static_cast<size_t>(x) * 4];
                q[0] = r; q[1] = g; q[2] = b; q[3] = a;
            }
            const float wy = dy.weights[k];
            for (size_t i = 0; i < sum.size(); ++i) sum[i] += wy * row[i];
        }
        unsigned char* out = &dst->rgba[static_cast<size_t>(y) * dst->width * 4];
        for (int x = 0; x < dst->width; ++x) {
            const float* q = &sum[static_cast<size_t>(x) * 4];
            unsigned char* o = out + static_cast<size_t>(x) * 4;
            // Zero alpha has to be caught before the division below.
            if (q[3] <= 0) {
                o[0] = o[1] = o[2] = o[3] = 0;
                continue;
            }
            for (int c = 0; c < 3; ++c) o[c] = static_cast<unsigned char>(std::clamp(q[c] / q[3] + 0.5f, 0.0f, 255.0f));
            o[3] = static_cast<unsigned char>(std::clamp(q[3] + 0.5f, 0.0f, 255.0f));
        }
    }
    return dst;
}

// An index out of range is clamped. Asking for level 3 first builds levels 1 and 2, since each is
// halved from its predecessor; level k is stored at index k - 1. The reference points into this
// image or its own levels, so keep the image alive while using it.
const ImageData& ImageData::level(int k) const {
    k = std::clamp(k, 0, levelCount() - 1);
    if (k == 0) return *this;
    while (static_cast<int>(levels_.size()) < k) {
        const ImageData& prev = levels_.empty() ? *this : *levels_.back();
        levels_.push_back(halve(prev));
    }
    return *levels_[k - 1];
}

// Picks the smallest level that need not be enlarged. At scale 0.3, log2(3.33) is about 1.74, so
// level 1 is drawn at 0.6 of its size.
int ImageData::chooseLevel(double screenScale, int levelCount) {
    if (levelCount <= 1 || screenScale >= 1) return 0;
    // Written as a negated test so that NaN also lands here, along with zero and negative scales.
    if (!(screenScale > 0)) return levelCount - 1;
    int k = static_cast<int>(std::floor(std::log2(1.0 / screenScale)));
    return std::clamp(k, 0, levelCount - 1);
}

// Gives the same choice from a squared scale without a root or logarithm: 0.09 is within 0.25 but
// above 0.0625, so level 1, as for scale 0.3. Unlike chooseLevel, NaN gives level 0 here.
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
    Rectangle r{0, 0, static_cast<double>(img->width), static_cast<double>(img->height)};
    return fromRegion(std::move(img), r);
}

std::shared_ptr<Texture> Texture::fromRegion(std::shared_ptr<ImageData> img, Rectangle r) {
    if (!img) return nullptr;
    auto t = std::make_shared<Texture>();
    // The id comes from the image, so all regions of one image share it. It must be read before
    // the move below empties img.
    t->id_ = static_cast<int>(img->uid);
    t->image = std::move(img);
    t->region = r;
    return t;
}

std::shared_ptr<Texture> Texture::fromFile(const std::string& path) { return fromImage(ImageData::loadPng(path)); }

std::shared_ptr<Texture> Texture::solid(int w, int h, unsigned rgba) { return fromImage(ImageData::filled(w, h, rgba)); }

// A non-empty environment variable wins over the folder set at build time, and "assets" is the
// last resort. One slash is added if the base lacks it; an empty relative path returns the base as
// it is.
std::string assetPath(const std::string& relative) {
    std::string base;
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
