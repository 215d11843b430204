/*
 * Draws textured images and plain coloured rectangles by passing their size, tint and quad cache
 * to the render context, and computes bounds as the upright box around the four mapped corners. An
 * image remembers the last size read from its texture, so its bounds keep their size once the
 * texture is gone.
 */
#include "platform/Image.h"

#include <algorithm>
#include <limits>

#include "platform/RenderContext.h"

namespace platform {

namespace {
Rectangle boxIn(const Matrix& m, double w, double h) {
    Point p[4] = {m.transform(0, 0), m.transform(w, 0), m.transform(0, h), m.transform(w, h)};
    double minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    // Rotation or a negative scale can make any corner the outermost one, so no corner can be
    // assumed to be the minimum.
    for (const auto& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}
} // namespace

Rectangle boundsOfBox(const Matrix& m, double w, double h) { return boxIn(m, w, h); }

Image::Image(TexturePtr tex) : texture(std::move(tex)) {
    if (texture) {
        lastW_ = texture->width();
        lastH_ = texture->height();
    }
}

double Image::texWidth() const {
    if (texture) lastW_ = texture->width();
    return lastW_;
}

double Image::texHeight() const {
    if (texture) lastH_ = texture->height();
    return lastH_;
}

Rectangle Image::boundsIn(const Matrix& toTarget) const { return boxIn(toTarget, texWidth(), texHeight()); }

void Image::render(RenderContext& ctx, const Matrix& global, double alpha) const {
    if (!texture || !texture->image) return;
    ctx.addQuad(texture->image, texture->region, texture->width(), texture->height(), global, color, alpha, smoothing,
                &quadCache_);
}

void Image::dispose() {
    if (disposed()) return;
    // Reads the size one last time, because the texture may have been swapped since the previous
    // read.
    texWidth();
    texHeight();
    texture.reset();
    DisplayObject::dispose();
}

Rectangle Quad::boundsIn(const Matrix& toTarget) const { return boxIn(toTarget, quadWidth, quadHeight); }

void Quad::render(RenderContext& ctx, const Matrix& global, double alpha) const {
    // A null image makes emitQuad use zero texture coordinates and level 0.
    static const std::shared_ptr<ImageData> none;
    ctx.addQuad(none, {}, quadWidth, quadHeight, global, color, alpha, true, &quadCache_);
}

} // namespace platform
