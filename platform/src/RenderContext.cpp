#include "platform/RenderContext.h"

#include <algorithm>
#include <cmath>

#include "platform/Stage.h"

namespace platform {

namespace {
bool inverts(const DisplayObject& o) { return o.filter && o.filter->isInvert(); }

} // namespace

unsigned long RenderContext::nextViewVersion() {
    static unsigned long next = 1;
    return next++;
}

void RenderContext::reset(const Matrix& view, const Rectangle& clip) {
    auto same = [](const Matrix& a, const Matrix& b) {
        return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
    };
    if (!same(view, view_) || clip.x != clip_.x || clip.y != clip_.y || clip.width != clip_.width ||
        clip.height != clip_.height)
        viewVersion_ = nextViewVersion();
    stable_ = false;
    view_ = view;
    viewIsIdentity_ = view.a == 1 && view.b == 0 && view.c == 0 && view.d == 1 && view.tx == 0 && view.ty == 0;
    clip_ = clip;
    batchCount = 0;
    overlayFirst = 0;
    mergeFloor_ = 0;
    invert = false;
    quadsDrawn = 0;
    quadsCulled = 0;
    recording_ = nullptr;
    lastImage_ = nullptr;
}

void RenderContext::beginOverlay() {
    overlayFirst = batchCount;
    mergeFloor_ = batchCount;
}

void RenderContext::finish() {
    int most = 0;
    for (int i = 0; i < batchCount; ++i) most = std::max(most, batches[i].quadCount());
    size_t need = static_cast<size_t>(most) * 6;
    if (indices_.size() < need) {
        size_t q = indices_.size() / 6;
        indices_.resize(need);
        for (; q < static_cast<size_t>(most); ++q) {
            int b = static_cast<int>(q * 4);
            int* p = &indices_[q * 6];
            p[0] = b;
            p[1] = b + 1;
            p[2] = b + 2;
            p[3] = b + 2;
            p[4] = b + 1;
            p[5] = b + 3;
        }
    }
    if (overlayFirst > batchCount) overlayFirst = batchCount;
}

void RenderContext::build(const Stage& stage, const Sprite* overlay, double overlayScale, const Matrix& view,
                          const Rectangle& clip) {
    reset(view, clip);
    clearColor = stage.color;
    invert = inverts(stage);
    for (const auto& c : stage.children())
        if (inverts(*c)) invert = true;
    // Render virtuals get stage-space matrices; addQuad maps them through view.
    if (stage.visible && stage.alpha > 0) {
        stable_ = true;  // the identity "parent" of the stage never changes
        renderChild(stage, Matrix{}, 1.0);
        stable_ = false;
    }
    beginOverlay();
    if (overlay) {
        Matrix s;
        s.a = s.d = overlayScale;
        stable_ = overlayScale == lastOverlayScale_;
        lastOverlayScale_ = overlayScale;
        renderChild(*overlay, s, 1.0);
        stable_ = false;
    }
    finish();
}

void RenderContext::renderChild(const DisplayObject& child, const Matrix& parentGlobal, double parentAlpha) {
    if (!child.visible || child.alpha <= 0 || child.scaleX == 0 || child.scaleY == 0) return;
    if (recording_) {
        child.render(*this, child.transformationMatrix().concat(parentGlobal), parentAlpha * child.alpha);
        return;
    }
    // The child's global matrix is last frame's when its parent's is and its own
    // values are unchanged; then it is not recomputed (and its quads are reused).
    auto& rc = child.renderCache_;
    const double rot = child.rotation;
    const bool same = stable_ && rc.context == this && rc.viewVersion == viewVersion_ && rc.x == child.x &&
                      rc.y == child.y && rc.pivotX == child.pivotX && rc.pivotY == child.pivotY &&
                      rc.scaleX == child.scaleX && rc.scaleY == child.scaleY && rc.rotation == rot;
    if (!same) {
        rc.x = child.x;
        rc.y = child.y;
        rc.pivotX = child.pivotX;
        rc.pivotY = child.pivotY;
        rc.scaleX = child.scaleX;
        rc.scaleY = child.scaleY;
        rc.rotation = rot;
        rc.global = child.transformationMatrix().concat(parentGlobal);
        rc.context = this;
        rc.viewVersion = viewVersion_;
    }
    const bool saved = stable_;
    stable_ = same;
    child.render(*this, rc.global, parentAlpha * child.alpha);
    stable_ = saved;
}

Batch& RenderContext::batchFor(const std::shared_ptr<ImageData>& image, int level, bool smoothing) {
    if (!image) {
        level = 0;
        smoothing = true;
    }
    if (batchCount > mergeFloor_) {
        Batch& last = batches[batchCount - 1];
        if (last.image.get() == image.get() && last.smoothing == smoothing) {
            // One texture, one batch: the batch draws from the finest level any of its quads needs.
            if (level < last.level) last.level = level;
            return last;
        }
    }
    if (batchCount == static_cast<int>(batches.size())) batches.emplace_back();
    Batch& b = batches[batchCount++];
    if (b.image != image) b.image = image;
    b.level = level;
    b.smoothing = smoothing;
    b.vertices.clear();
    return b;
}

void RenderContext::addQuad(const std::shared_ptr<ImageData>& image, const Rectangle& region, double w, double h,
                            const Matrix& global, unsigned color, double alpha, bool smoothing, QuadCache* cache) {
    if (recording_) {
        recording_->quads.push_back(RecordedQuad{image, region, global, w, h, color, alpha, smoothing});
        return;
    }
    if (alpha <= 0 || w == 0 || h == 0) return;
    if (cache) {
        if (stable_ && cache->valid && cache->image == image.get() && cache->color == color && cache->alpha == alpha &&
            cache->w == w && cache->h == h && cache->smoothing == smoothing && cache->region.x == region.x &&
            cache->region.y == region.y && cache->region.width == region.width &&
            cache->region.height == region.height) {
            if (cache->culled) {
                ++quadsCulled;
                return;
            }
            Batch& b = batchFor(image, cache->level, smoothing);
            b.vertices.insert(b.vertices.end(), cache->v, cache->v + 4);
            ++quadsDrawn;
            return;
        }
        cache->valid = false;
        cache->image = image.get();
        cache->region = region;
        cache->w = w;
        cache->h = h;
        cache->alpha = alpha;
        cache->color = color;
        cache->smoothing = smoothing;
    }
    const Matrix m = viewIsIdentity_ ? global : global.concat(view_);
    // Corners: top-left, top-right, bottom-left, bottom-right.
    const double x0 = m.tx, y0 = m.ty;
    const double ax = m.a * w, ay = m.b * w, cx = m.c * h, cy = m.d * h;
    const double x1 = x0 + ax, y1 = y0 + ay, x2 = x0 + cx, y2 = y0 + cy, x3 = x1 + cx, y3 = y1 + cy;
    const double minX = std::min(std::min(x0, x1), std::min(x2, x3));
    const double maxX = std::max(std::max(x0, x1), std::max(x2, x3));
    const double minY = std::min(std::min(y0, y1), std::min(y2, y3));
    const double maxY = std::max(std::max(y0, y1), std::max(y2, y3));
    if (maxX < clip_.x || minX > clip_.x + clip_.width || maxY < clip_.y || minY > clip_.y + clip_.height) {
        ++quadsCulled;
        if (cache) {
            cache->culled = true;
            cache->valid = true;
        }
        return;
    }
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    int level = 0;
    if (image) {
        if (image.get() != lastImage_) {
            if (image->width <= 0 || image->height <= 0) return;
            lastImage_ = image.get();
            lastIu_ = 1.0 / image->width;
            lastIv_ = 1.0 / image->height;
            lastLevels_ = image->levelCount();
        }
        u0 = static_cast<float>(region.x * lastIu_);
        v0 = static_cast<float>(region.y * lastIv_);
        u1 = static_cast<float>((region.x + region.width) * lastIu_);
        v1 = static_cast<float>((region.y + region.height) * lastIv_);
        // On-screen pixels per image pixel along each side of the quad (squared);
        // w and h equal the region's size for images and need no division then.
        double sx2 = ax * ax + ay * ay, sy2 = cx * cx + cy * cy;
        if (w != region.width && region.width > 0) sx2 *= (w / region.width) * (w / region.width) / (w * w);
        else sx2 /= w * w;
        if (h != region.height && region.height > 0) sy2 *= (h / region.height) * (h / region.height) / (h * h);
        else sy2 /= h * h;
        const double s2 = std::max(sx2, sy2);
        level = s2 > 0.25 || lastLevels_ <= 1 ? 0 : ImageData::chooseLevelSquared(s2, lastLevels_);
    }
    Batch& b = batchFor(image, level, smoothing);
    const size_t n = b.vertices.size();
    b.vertices.resize(n + 4);
    Vertex* q = b.vertices.data() + n;
    const uint8_t r = static_cast<uint8_t>(color >> 16), g = static_cast<uint8_t>(color >> 8),
                  bl = static_cast<uint8_t>(color);
    const uint8_t a = alpha >= 1 ? 255 : static_cast<uint8_t>(alpha * 255.0 + 0.5);
    q[0] = Vertex{static_cast<float>(x0), static_cast<float>(y0), r, g, bl, a, u0, v0};
    q[1] = Vertex{static_cast<float>(x1), static_cast<float>(y1), r, g, bl, a, u1, v0};
    q[2] = Vertex{static_cast<float>(x2), static_cast<float>(y2), r, g, bl, a, u0, v1};
    q[3] = Vertex{static_cast<float>(x3), static_cast<float>(y3), r, g, bl, a, u1, v1};
    ++quadsDrawn;
    if (cache) {
        std::copy(q, q + 4, cache->v);
        cache->level = level;
        cache->culled = false;
        cache->valid = true;
    }
}

void RenderContext::replay(const FlatCache& cache, const Matrix& global, double alpha) {
    for (const auto& q : cache.quads)
        addQuad(q.image, q.region, q.w, q.h, q.local.concat(global), q.color, q.alpha * alpha, q.smoothing);
}

void RenderContext::record(const Sprite& sprite, FlatCache& into) {
    FlatCache* saved = recording_;
    recording_ = &into;
    into.quads.clear();
    for (const auto& c : sprite.children()) renderChild(*c, Matrix{}, 1.0);
    recording_ = saved;
}

} // namespace platform
