/*
 * Draws a built render context by turning its batches of quads into SDL geometry calls, in order,
 * with an optional colour inversion between the stage's batches and the overlay's. Textures are
 * uploaded the first time a batch needs them and cached by image id and detail level; the cache
 * holds images weakly, so it doesn't keep them alive, and a periodic sweep frees the textures of
 * images that are gone. The white texture and the inversion's scratch texture are made on demand
 * too, and all of them belong to sdl_, which must be set before drawing.
 */
#include "SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Log.h"

namespace platform {

SdlRenderer::~SdlRenderer() { destroyRenderer(); }

// Textures go first, since destroying the SDL renderer frees what it owns and would leave the
// cached pointers dangling. The pointers are nulled, so a second call, from the base destructor
// after a derived one, does nothing.
void SdlRenderer::destroyRenderer() {
    dropTextures();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    sdl_ = nullptr;
}

SDL_Texture* SdlRenderer::whiteTexture() {
    if (!white_) {
        // 3 x 3, not 1 x 1: llvmpipe also keys its programs on whether a texture's
        // sides are powers of two, and the start image's, drawn beside it, are not
        const std::vector<unsigned char> px(3 * 3 * 4, 255);
        white_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 3, 3);
        if (!white_) return nullptr;
        SDL_UpdateTexture(white_, nullptr, px.data(), 3 * 4);
        setBlend(white_);
        SDL_SetTextureScaleMode(white_, SDL_ScaleModeLinear);
    }
    return white_;
}

void SdlRenderer::dropTextures() {
    for (auto& [key, c] : textures_)
        if (c.texture) SDL_DestroyTexture(c.texture);
    textures_.clear();
    if (invertScratch_) SDL_DestroyTexture(invertScratch_);
    invertScratch_ = nullptr;
    scratchW_ = scratchH_ = 0;
    if (white_) SDL_DestroyTexture(white_);
    white_ = nullptr;
}

// Unlike dropTextures, this keeps the cache entries whose images are still alive and uploads them
// again at once, using the level held in the key. The white and scratch textures are only dropped;
// their next use makes them again.
void SdlRenderer::reloadTextures() {
    if (!sdl_) return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it->second.texture = nullptr;
        auto img = it->second.image.lock();
        if (!img) {
            it = textures_.erase(it);
            continue;
        }
        it->second.texture = upload(img->level(it->first.second));
        ++it;
    }
    if (invertScratch_) SDL_DestroyTexture(invertScratch_);
    invertScratch_ = nullptr;
    scratchW_ = scratchH_ = 0;
    if (white_) SDL_DestroyTexture(white_);
    white_ = nullptr;
}

// The countdown starts at 0, so the first call sweeps at once; after that, 59 calls return early
// and the 60th sweeps.
void SdlRenderer::sweepExpired() {
    if (--sweepCountdown_ > 0) return;
    sweepCountdown_ = 60;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.image.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

// Colours already carry their alpha, so the source is added unscaled: half-transparent white,
// stored as 128 in all four channels, gives 128 over black and 255 over white.
SDL_BlendMode SdlRenderer::premultipliedBlend() {
    // dst = src + dst * (1 - src alpha), for colour and alpha alike.
    static const SDL_BlendMode mode =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return mode;
}

void SdlRenderer::setBlend(SDL_Texture* t) {
    if (SDL_SetTextureBlendMode(t, premultipliedBlend()) == 0) return;
    if (!blendFallbackLogged_) {
        blendFallbackLogged_ = true;
        logWarning(std::string("renderer: no premultiplied blending (") + SDL_GetError() + "), edges blend darker");
    }
    // Plain blending multiplies by alpha a second time: that same 128 white over black comes out
    // near 64.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
}

// Null means the pixels are incomplete, the channel count is neither 1 nor 4, or SDL refused the
// texture. textureFor caches the null as well, so a failed upload isn't tried again on each draw
// while the image lives; reloadTextures does try again.
SDL_Texture* SdlRenderer::upload(const ImageData& px) {
    if (!px.whole() || (px.channels != 4 && px.channels != 1)) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, px.width, px.height);
    if (!t) {
        logError("texture " + (px.sourcePath.empty() ? std::string("(generated)") : px.sourcePath) + " " +
            std::to_string(px.width) + "x" + std::to_string(px.height) + ": " + SDL_GetError());
        return nullptr;
    }
    if (px.channels == 4) {
        SDL_UpdateTexture(t, nullptr, px.rgba.data(), px.width * 4);
    } else {
        // A glyph page kept as one channel goes to the GPU as RGBA, expanded only for the upload.
        const std::vector<unsigned char> expanded = px.expandedRgba();
        SDL_UpdateTexture(t, nullptr, expanded.data(), px.width * 4);
    }
    setBlend(t);
    return t;
}

SDL_Texture* SdlRenderer::textureFor(const std::shared_ptr<ImageData>& image, int level) {
    auto key = std::make_pair(image->uid, level);
    auto it = textures_.find(key);
    if (it != textures_.end() && !it->second.image.expired()) return it->second.texture;
    // The entry found here belongs to an image that has expired, so its texture is freed before
    // the entry is overwritten.
    if (it != textures_.end() && it->second.texture) SDL_DestroyTexture(it->second.texture);
    Cached c{image, upload(image->level(level))};
    textures_[key] = c;
    return c.texture;
}

void SdlRenderer::drawContext(const SDL_Rect& area, bool barsBeside) {
    const RenderContext& ctx = context;
    // The colour is packed as 0xRRGGBB: 0x336699 gives 51, 102, 153.
    const Uint8 r = (ctx.clearColor >> 16) & 0xFF, g = (ctx.clearColor >> 8) & 0xFF, b = ctx.clearColor & 0xFF;
    // A clear covers the whole target, so with bars it paints the black, and the stage colour has
    // to be a filled rectangle on top, written without blending.
    if (barsBeside) {
        SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
        SDL_RenderClear(sdl_);
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl_, r, g, b, 255);
        SDL_RenderFillRect(sdl_, &area);
    } else {
        // a clear, not a draw: nothing for a GL driver to compile on the first frame
        SDL_SetRenderDrawColor(sdl_, r, g, b, 255);
        SDL_RenderClear(sdl_);
    }
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);

    auto drawBatch = [&](const Batch& b) {
        if (b.vertices.empty()) return;
        SDL_Texture* tex = nullptr;
        if (b.image) {
            tex = textureFor(b.image, b.level);
            if (!tex) return;
            SDL_SetTextureScaleMode(tex, b.smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        } else {
            // Plain quads too are drawn through a texture, a white one: a GL driver
            // that compiles per program (mesa's llvmpipe: some 5 ms on the first
            // frame) then has one program for every quad.
            tex = whiteTexture();
            if (!tex) return;
        }
        // Only smoothed images need the inset: nearest sampling doesn't mix neighbouring texels,
        // and the white texture is the same everywhere.
        const Vertex* v = b.image && b.smoothing ? insetRegions(b) : b.vertices.data();
        // The cast needs Vertex to have the same memory layout as SDL_Vertex. Each quad takes six
        // indices, two triangles over its four vertices.
        SDL_RenderGeometry(sdl_, tex, reinterpret_cast<const SDL_Vertex*>(v), static_cast<int>(b.vertices.size()),
                           ctx.quadIndices(), b.quadCount() * 6);
    };
    // Batches before overlayFirst are inverted with the stage; those from it onwards are drawn
    // after the inversion and keep their own colours.
    for (int i = 0; i < ctx.overlayFirst && i < ctx.batchCount; ++i) drawBatch(ctx.batches[i]);
    if (ctx.invert) invertArea(area);
    for (int i = ctx.overlayFirst; i < ctx.batchCount; ++i) drawBatch(ctx.batches[i]);
    sweepExpired();
}

// The result points either into the batch or into inset_, which the next call overwrites, so it
// must be used before then.
const Vertex* SdlRenderer::insetRegions(const Batch& b) {
    const ImageData& level = b.image->level(b.level);
    if (level.width <= 0 || level.height <= 0) return b.vertices.data();
    const float hu = 0.5f / level.width, hv = 0.5f / level.height;
    inset_.assign(b.vertices.begin(), b.vertices.end());
    for (size_t q = 0; q + 3 < inset_.size(); q += 4) {
        Vertex* v = &inset_[q];  // top-left, top-right, bottom-left, bottom-right
        // Half a texel is capped at half the quad's span, so the edges can meet but not cross. On
        // a level 64 texels wide the step is 0.0078125, and a quad from 0.25 to 0.5 samples from
        // about 0.258 to 0.492. The sign below keeps the step inward for mirrored quads, whose
        // coordinates run backwards.
        const float du = std::min(hu, std::fabs(v[1].u - v[0].u) / 2), dv = std::min(hv, std::fabs(v[2].v - v[0].v) / 2);
        const float su = v[1].u >= v[0].u ? du : -du, sv = v[2].v >= v[0].v ? dv : -dv;
        v[0].u += su, v[2].u += su, v[1].u -= su, v[3].u -= su;
        v[0].v += sv, v[1].v += sv, v[2].v -= sv, v[3].v -= sv;
    }
    return inset_.data();
}

void SdlRenderer::invertArea(const SDL_Rect& area) {
    // result = 1 * (1 - dst) + 0 * dst for colour; alpha stays dst.
    static const SDL_BlendMode invert =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR, SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    // White is the source because the blend scales it by one minus what is there: a channel at 200
    // becomes 55. A renderer that can't do this mode returns an error here, which leads to the CPU
    // path.
    if (SDL_SetRenderDrawBlendMode(sdl_, invert) == 0) {
        SDL_SetRenderDrawColor(sdl_, 255, 255, 255, 255);
        SDL_RenderFillRect(sdl_, &area);
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
        return;
    }
    cpuInvertViaReadback(area);
}

void SdlRenderer::cpuInvertViaReadback(const SDL_Rect& area) {
    if (area.w <= 0 || area.h <= 0) return;
    std::vector<unsigned char> px(static_cast<size_t>(area.w) * area.h * 4);
    // If the pixels can't be read back, the area stays as drawn, not inverted.
    if (SDL_RenderReadPixels(sdl_, &area, SDL_PIXELFORMAT_RGBA32, px.data(), area.w * 4) != 0) return;
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = 255 - px[i];
        px[i + 1] = 255 - px[i + 1];
        px[i + 2] = 255 - px[i + 2];
    }
    // The scratch texture is kept while the area's size stays the same. After a failed creation it
    // is null, so the next call tries again even at the same size.
    if (!invertScratch_ || scratchW_ != area.w || scratchH_ != area.h) {
        if (invertScratch_) SDL_DestroyTexture(invertScratch_);
        invertScratch_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, area.w, area.h);
        scratchW_ = area.w;
        scratchH_ = area.h;
        if (!invertScratch_) return;
        // Without blending the copy replaces the pixels outright, so the alpha read back is
        // written unchanged.
        SDL_SetTextureBlendMode(invertScratch_, SDL_BLENDMODE_NONE);
    }
    SDL_UpdateTexture(invertScratch_, nullptr, px.data(), area.w * 4);
    SDL_RenderCopy(sdl_, invertScratch_, nullptr, &area);
}

} // namespace platform
