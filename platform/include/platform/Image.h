#pragma once
#include "platform/DisplayObject.h"
#include "platform/Texture.h"

namespace platform {

// A textured rectangle of the texture's size, tinted by color (0xRRGGBB).
class Image : public DisplayObject {
public:
    explicit Image(TexturePtr texture);
    static std::shared_ptr<Image> create(TexturePtr texture) { return std::make_shared<Image>(std::move(texture)); }

    TexturePtr texture;       // may be null (draws nothing, has the last size)
    unsigned color = 0xFFFFFF;
    bool smoothing = true;
    double texWidth() const { return texture ? texture->width() : 0; }
    double texHeight() const { return texture ? texture->height() : 0; }

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(RenderContext& ctx, const Matrix& global, double alpha) const override;
    void dispose() override;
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

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(RenderContext& ctx, const Matrix& global, double alpha) const override;
};

using QuadPtr = std::shared_ptr<Quad>;

} // namespace platform
