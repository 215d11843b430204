#pragma once
#include "platform/DisplayObject.h"
#include "platform/RenderContext.h"
#include "platform/Texture.h"

namespace platform {

// A textured rectangle of the texture's size, tinted by color (0xRRGGBB).
class Image : public DisplayObject {
public:
    explicit Image(TexturePtr texture);
    static std::shared_ptr<Image> create(TexturePtr texture) { return std::make_shared<Image>(std::move(texture)); }
    // An image with its pivot at the texture's centre, scaled and placed: a disc of the circle atlas.
    static std::shared_ptr<Image> centred(TexturePtr texture, double scale = 1, double x = 0, double y = 0) {
        auto img = create(std::move(texture));
        img->pivotToCentre();
        img->setScale(scale);
        img->x = x;
        img->y = y;
        return img;
    }
    void pivotToCentre() {
        pivotX = texWidth() / 2;
        pivotY = texHeight() / 2;
    }

    TexturePtr texture;       // may be null (draws nothing, has the last size)
    unsigned color = 0xFFFFFF;
    bool smoothing = true;

private:
    friend class RenderContext;
    mutable QuadCache quadCache_;  // right after the values it is compared with

public:
    // The texture's size; without a texture, the size it had last.
    double texWidth() const;
    double texHeight() const;

    Rectangle boundsIn(const Matrix& toTarget) const override;
    void render(RenderContext& ctx, const Matrix& global, double alpha) const override;
    void dispose() override;

private:
    mutable double lastW_ = 0, lastH_ = 0;
};

using ImagePtr = std::shared_ptr<Image>;

// A solid coloured rectangle.
class Quad : public DisplayObject {
public:
    Quad(double w, double h, unsigned color = 0xFFFFFF) : quadWidth(w), quadHeight(h), color(color) {}
    static std::shared_ptr<Quad> create(double w, double h, unsigned color = 0xFFFFFF) {
        return std::make_shared<Quad>(w, h, color);
    }
    double quadWidth, quadHeight;
    unsigned color;

    Rectangle boundsIn(const Matrix& toTarget) const override;
    void render(RenderContext& ctx, const Matrix& global, double alpha) const override;

private:
    mutable QuadCache quadCache_;
};

using QuadPtr = std::shared_ptr<Quad>;

// The axis-aligned box of the rectangle (0, 0, w, h) mapped by m.
Rectangle boundsOfBox(const Matrix& m, double w, double h);

} // namespace platform
