#pragma once
#include <SDL.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/RenderContext.h"

namespace platform {

// What the window and software backends share: the texture cache (one texture per
// image and level of detail, made from the ImageData when first drawn) and the
// drawing of a built RenderContext with SDL_RenderGeometry.
class SdlRenderer : public Renderer {
public:
    ~SdlRenderer() override;
    // Every texture is made again from its ImageData (after a lost or reset device).
    void reloadTextures() override;
    SDL_Renderer* sdlRenderer() const { return sdl_; }
    size_t textureCount() const { return textures_.size(); }

protected:
    // Clears the current target and draws context's batches. area: the stage's
    // rectangle in output pixels, in the stage colour (the inverting pass covers it);
    // barsBeside: the rest of the target shows, black.
    void drawContext(const SDL_Rect& area, bool barsBeside);
    // Inverts the colour channels inside area, alpha unchanged. The default uses a
    // custom blend pass; where the renderer can't, it inverts the pixels on the CPU.
    void invertArea(const SDL_Rect& area);
    void cpuInvertViaReadback(const SDL_Rect& area);
    // Destroys the textures and the SDL renderer (derived destructors call it first).
    void destroyRenderer();
    void dropTextures();
    void sweepExpired();

    SDL_Renderer* sdl_ = nullptr;

private:
    struct Cached {
        std::weak_ptr<ImageData> image;
        SDL_Texture* texture = nullptr;
    };
    SDL_Texture* textureFor(const std::shared_ptr<ImageData>& image, int level);
    SDL_Texture* upload(const ImageData& pixels);
    SDL_Texture* whiteTexture();  // what plain quads are drawn with
    // Texels and vertex colours are premultiplied: every texture blends so.
    static SDL_BlendMode premultipliedBlend();
    // Linear filtering reads the texels around each sample: at the edge of an atlas
    // region it would mix in the region beside it (the black disc next to the white
    // one showed as a dark line at the white disc's edge). The batch's vertices with
    // each quad's texture coordinates drawn in by half a texel of the level drawn.
    const Vertex* insetRegions(const Batch& batch);
    std::vector<Vertex> inset_;
    void setBlend(SDL_Texture* texture);
    bool blendFallbackLogged_ = false;
    std::map<std::pair<uint64_t, int>, Cached> textures_;
    SDL_Texture* invertScratch_ = nullptr;   // CPU fallback of the invert pass
    SDL_Texture* white_ = nullptr;
    int scratchW_ = 0, scratchH_ = 0;
    int sweepCountdown_ = 0;
};

} // namespace platform
