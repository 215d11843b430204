#include "platform/RenderContext.h"

#include <algorithm>
#include <cmath>

#include "platform/Stage.h"

namespace platform {

namespace {
bool inverts(const DisplayObject& o) { return o.filter && o.filter->isInvert(); }

uint8_t channel(double v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }
} // namespace

void RenderContext::reset(const Matrix& view, const Rectangle& clip) {
    view_ = view;
    clip_ = clip;
    batchCount = 0;
    overlayFirst = 0;
    mergeFloor_ = 0;
    invert = false;
    quadsDrawn = 0;
    quadsCulled = 0;
    recording_ = nullptr;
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
    if (stage.visible && stage.alpha > 0) stage.render(*this, stage.transformationMatrix(), stage.alpha);
    beginOverlay();
    if (overlay) {
        Matrix s;
        s.a = s.d = overlayScale;
        renderChild(*overlay, s, 1.0);
    }
    finish();
}

void RenderContext::renderChild(const DisplayObject& child, const Matrix& parentGlobal, double parentAlpha) {
    if (!child.visible || child.alpha <= 0 || child.scaleX == 0 || child.scaleY == 0) return;
    child.render(*this, child.transformationMatrix().concat(parentGlobal), parentAlpha * child.alpha);
}

Batch& RenderContext::batchFor(const std::shared_ptr<ImageData>& image, int level, bool smoothing) {
    if (!image) {
        level = 0;
        smoothing = true;
    }
    if (batchCount > mergeFloor_) {
        Batch& last = batches[batchCount - 1];
        if (last.image.get() == image.get() && last.level == level && last.smoothing == smoothing) return last;
    }
    if (batchCount == static_cast<int>(batches.size())) batches.emplace_back();
    Batch& b = batches[batchCount++];
    if (b.image != image) b.image = image;
    b.level = level;
    b.smoothing = smoothing;
    b.vertices.clear();
    return b;
}

void RenderContext::emit(const std::shared_ptr<ImageData>& image, int level, bool smoothing, const Vertex (&quad)[4]) {
    Batch& b = batchFor(image, level, smoothing);
    b.vertices.insert(b.vertices.end(), quad, quad + 4);
    ++quadsDrawn;
}

void RenderContext::addQuad(const std::shared_ptr<ImageData>& image, const Rectangle& region, double w, double h,
                            const Matrix& global, unsigned color, double alpha, bool smoothing) {
    if (recording_) {
        recording_->quads.push_back(RecordedQuad{image, region, global, w, h, color, alpha, smoothing});
        return;
    }
    if (alpha <= 0 || w == 0 || h == 0) return;
    const Matrix m = global.concat(view_);
    // Corners: top-left, top-right, bottom-left, bottom-right.
    const double x0 = m.tx, y0 = m.ty;
    const double ax = m.a * w, ay = m.b * w, cx = m.c * h, cy = m.d * h;
    const double xs[4] = {x0, x0 + ax, x0 + cx, x0 + ax + cx};
    const double ys[4] = {y0, y0 + ay, y0 + cy, y0 + ay + cy};
    const double minX = std::min(std::min(xs[0], xs[1]), std::min(xs[2], xs[3]));
    const double maxX = std::max(std::max(xs[0], xs[1]), std::max(xs[2], xs[3]));
    const double minY = std::min(std::min(ys[0], ys[1]), std::min(ys[2], ys[3]));
    const double maxY = std::max(std::max(ys[0], ys[1]), std::max(ys[2], ys[3]));
    if (maxX < clip_.x || minX > clip_.x + clip_.width || maxY < clip_.y || minY > clip_.y + clip_.height) {
        ++quadsCulled;
        return;
    }
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    int level = 0;
    if (image) {
        if (image->width <= 0 || image->height <= 0) return;
        const double iw = image->width, ih = image->height;
        u0 = static_cast<float>(region.x / iw);
        v0 = static_cast<float>(region.y / ih);
        u1 = static_cast<float>((region.x + region.width) / iw);
        v1 = static_cast<float>((region.y + region.height) / ih);
        // On-screen pixels per image pixel along each side of the quad.
        double sx = region.width > 0 ? std::sqrt(ax * ax + ay * ay) / region.width : 1;
        double sy = region.height > 0 ? std::sqrt(cx * cx + cy * cy) / region.height : 1;
        level = ImageData::chooseLevel(std::max(sx, sy), image->levelCount());
    }
    Vertex q[4];
    const uint8_t r = static_cast<uint8_t>(color >> 16), g = static_cast<uint8_t>(color >> 8),
                  bl = static_cast<uint8_t>(color), a = channel(alpha);
    const float us[4] = {u0, u1, u0, u1}, vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i) q[i] = Vertex{static_cast<float>(xs[i]), static_cast<float>(ys[i]), r, g, bl, a, us[i], vs[i]};
    emit(image, level, smoothing, q);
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
