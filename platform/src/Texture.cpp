#include "platform/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace platform {

uint64_t ImageData::newUid() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

std::shared_ptr<ImageData> ImageData::filled(int w, int h, unsigned rgba) {
    auto img = std::make_shared<ImageData>();
    img->width = std::max(0, w);
    img->height = std::max(0, h);
    img->rgba.resize(static_cast<size_t>(img->width) * img->height * 4);
    const unsigned a = rgba & 0xFF;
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
    while (std::max(w, h) / 2 >= 16 && std::min(w, h) / 2 >= 1) {
        w /= 2;
        h /= 2;
        ++n;
    }
    levelCount_ = n;
    return n;
}

std::vector<unsigned char> ImageData::expandedRgba() const {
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
    if (!src.whole()) return dst;
    const size_t stride = static_cast<size_t>(src.width) * n;
    const int step = src.width >= 2 ? n : 0;  // a source one pixel wide: its pixel twice
    for (int y = 0; y < dst->height; ++y) {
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
// Which source pixels one output pixel of a scale-down covers, and by how much.
struct Span {
    int first = 0;
    std::vector<float> weights;  // of pixels first, first + 1, ...; they sum to 1
};

std::vector<Span> spans(int from, int to) {
    std::vector<Span> out(static_cast<size_t>(to));
    const double step = double(from) / to;
    for (int i = 0; i < to; ++i) {
        const double a = i * step, b = std::min(double(from), (i + 1) * step);
        Span& s = out[static_cast<size_t>(i)];
        s.first = static_cast<int>(a);
        for (int p = s.first; p < from && p < b; ++p)
            s.weights.push_back(static_cast<float>((std::min(b, p + 1.0) - std::max(a, double(p))) / step));
    }
    return out;
}
} // namespace

std::shared_ptr<ImageData> ImageData::scaledDown(int w, int h) const {
    const bool usable = channels == 4 && whole();
    auto dst = usable ? scaledDownPixels(rgba.data(), width, height, static_cast<size_t>(width) * 4, w, h)
                     : scaledDownPixels(nullptr, 0, 0, 0, w, h);
    dst->sourcePath = sourcePath;
    return dst;
}

std::shared_ptr<ImageData> scaledDownPixels(const unsigned char* rgba, int width, int height, size_t pitch, int w,
                                            int h) {
    auto dst = std::make_shared<ImageData>();
    dst->width = std::clamp(w, 1, std::max(1, width));
    dst->height = std::clamp(h, 1, std::max(1, height));
    dst->rgba.resize(static_cast<size_t>(dst->width) * dst->height * 4);
    if (width <= 0 || height <= 0) return dst;
    const std::vector<Span> across = spans(width, dst->width), down = spans(height, dst->height);
    // One output row at a time: the covered source rows, each first scaled across,
    // summed by their weights (the colours premultiplied, so a plain average).
    std::vector<float> row(static_cast<size_t>(dst->width) * 4), sum(row.size());
    for (int y = 0; y < dst->height; ++y) {
        std::fill(sum.begin(), sum.end(), 0.0f);
        const Span& dy = down[static_cast<size_t>(y)];
        for (size_t k = 0; k < dy.weights.size(); ++k) {
            const unsigned char* src = rgba + static_cast<size_t>(dy.first + static_cast<int>(k)) * pitch;
            for (int x = 0; x < dst->width; ++x) {
                const Span& dx = across[static_cast<size_t>(x)];
                float c[4] = {0, 0, 0, 0};
                const unsigned char* p = src + static_cast<size_t>(dx.first) * 4;
                for (float wx : dx.weights) {
                    for (int i = 0; i < 4; ++i) c[i] += wx * p[i];
                    p += 4;
                }
                std::copy(c, c + 4, &row[static_cast<size_t>(x) * 4]);
            }
            const float wy = dy.weights[k];
            for (size_t i = 0; i < sum.size(); ++i) sum[i] += wy * row[i];
        }
        unsigned char* out = &dst->rgba[static_cast<size_t>(y) * dst->width * 4];
        for (size_t i = 0; i < sum.size(); ++i)
            out[i] = static_cast<unsigned char>(std::clamp(sum[i] + 0.5f, 0.0f, 255.0f));
    }
    return dst;
}

const ImageData& ImageData::level(int k) const {
    k = std::clamp(k, 0, levelCount() - 1);
    if (k == 0) return *this;
    while (static_cast<int>(levels_.size()) < k) {
        const ImageData& prev = levels_.empty() ? *this : *levels_.back();
        levels_.push_back(halve(prev));
    }
    return *levels_[k - 1];
}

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
    t->id_ = static_cast<int>(img->uid);
    t->image = std::move(img);
    t->region = r;
    return t;
}

std::shared_ptr<Texture> Texture::fromFile(const std::string& path) { return fromImage(ImageData::loadPng(path)); }

std::shared_ptr<Texture> Texture::solid(int w, int h, unsigned rgba) { return fromImage(ImageData::filled(w, h, rgba)); }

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
