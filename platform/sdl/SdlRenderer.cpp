#include "SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Log.h"

namespace platform {

SdlRenderer::~SdlRenderer() { destroyRenderer(); }

void SdlRenderer::destroyRenderer() {
    dropTextures();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    sdl_ = nullptr;
}

void SdlRenderer::dropTextures() {
    for (auto& [key, c] : textures_)
        if (c.texture) SDL_DestroyTexture(c.texture);
    textures_.clear();
    if (invertScratch_) SDL_DestroyTexture(invertScratch_);
    invertScratch_ = nullptr;
    scratchW_ = scratchH_ = 0;
}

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
}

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

SDL_Texture* SdlRenderer::upload(const ImageData& px) {
    if (px.width <= 0 || px.height <= 0 || px.rgba.size() < static_cast<size_t>(px.width) * px.height * 4) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, px.width, px.height);
    if (!t) {
        log("texture " + (px.sourcePath.empty() ? std::string("(generated)") : px.sourcePath) + " " +
            std::to_string(px.width) + "x" + std::to_string(px.height) + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, px.rgba.data(), px.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

SDL_Texture* SdlRenderer::textureFor(const std::shared_ptr<ImageData>& image, int level) {
    auto key = std::make_pair(image->uid, level);
    auto it = textures_.find(key);
    if (it != textures_.end() && !it->second.image.expired()) return it->second.texture;
    if (it != textures_.end() && it->second.texture) SDL_DestroyTexture(it->second.texture);
    Cached c{image, upload(image->level(level))};
    textures_[key] = c;
    return c.texture;
}

void SdlRenderer::drawContext(const SDL_Rect& area) {
    const RenderContext& ctx = context;
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, (ctx.clearColor >> 16) & 0xFF, (ctx.clearColor >> 8) & 0xFF, ctx.clearColor & 0xFF, 255);
    SDL_RenderFillRect(sdl_, &area);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);

    auto drawBatch = [&](const Batch& b) {
        if (b.vertices.empty()) return;
        SDL_Texture* tex = nullptr;
        if (b.image) {
            tex = textureFor(b.image, b.level);
            if (!tex) return;
            SDL_SetTextureScaleMode(tex, b.smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        }
        if (splitAbove_ > 0 && splitLargeQuads(b, area)) {
            SDL_RenderGeometry(sdl_, tex, reinterpret_cast<const SDL_Vertex*>(split_.data()),
                               static_cast<int>(split_.size()), splitIndices_.data(), static_cast<int>(splitIndices_.size()));
            return;
        }
        SDL_RenderGeometry(sdl_, tex, reinterpret_cast<const SDL_Vertex*>(b.vertices.data()),
                           static_cast<int>(b.vertices.size()), ctx.quadIndices(), b.quadCount() * 6);
    };
    for (int i = 0; i < ctx.overlayFirst && i < ctx.batchCount; ++i) drawBatch(ctx.batches[i]);
    if (ctx.invert) invertArea(area);
    for (int i = ctx.overlayFirst; i < ctx.batchCount; ++i) drawBatch(ctx.batches[i]);
    sweepExpired();
}

namespace {
Vertex lerp(const Vertex& a, const Vertex& b, float t) {
    auto mix8 = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
    return Vertex{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, mix8(a.r, b.r), mix8(a.g, b.g), mix8(a.b, b.b),
                  mix8(a.a, b.a), a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t};
}
float distance(const Vertex& a, const Vertex& b) { return std::hypot(b.x - a.x, b.y - a.y); }
} // namespace

bool SdlRenderer::splitLargeQuads(const Batch& b, const SDL_Rect& area) {
    const float limit = static_cast<float>(splitAbove_);
    bool any = false;
    for (size_t q = 0; q + 3 < b.vertices.size() && !any; q += 4) {
        const Vertex* v = &b.vertices[q];
        any = std::max(distance(v[0], v[1]), distance(v[2], v[3])) > limit ||
              std::max(distance(v[0], v[2]), distance(v[1], v[3])) > limit;
    }
    if (!any) return false;
    split_.clear();
    splitIndices_.clear();
    auto emit = [&](const Vertex& tl, const Vertex& tr, const Vertex& bl, const Vertex& br) {
        float x0 = std::min({tl.x, tr.x, bl.x, br.x}), x1 = std::max({tl.x, tr.x, bl.x, br.x});
        float y0 = std::min({tl.y, tr.y, bl.y, br.y}), y1 = std::max({tl.y, tr.y, bl.y, br.y});
        if (x1 < area.x || y1 < area.y || x0 > area.x + area.w || y0 > area.y + area.h) return;  // off the output
        const int base = static_cast<int>(split_.size());
        split_.insert(split_.end(), {tl, tr, bl, br});
        splitIndices_.insert(splitIndices_.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
    };
    constexpr int kMaxPieces = 512;  // per side; beyond that a quad is absurdly large anyway
    for (size_t q = 0; q + 3 < b.vertices.size(); q += 4) {
        const Vertex* v = &b.vertices[q];
        auto pieces = [&](float len) { return std::clamp(static_cast<int>(std::ceil(len / limit)), 1, kMaxPieces); };
        const int n = pieces(std::max(distance(v[0], v[1]), distance(v[2], v[3])));
        const int m = pieces(std::max(distance(v[0], v[2]), distance(v[1], v[3])));
        for (int j = 0; j < m; ++j) {
            const float t0 = static_cast<float>(j) / m, t1 = static_cast<float>(j + 1) / m;
            const Vertex l0 = lerp(v[0], v[2], t0), r0 = lerp(v[1], v[3], t0);
            const Vertex l1 = lerp(v[0], v[2], t1), r1 = lerp(v[1], v[3], t1);
            for (int i = 0; i < n; ++i) {
                const float s0 = static_cast<float>(i) / n, s1 = static_cast<float>(i + 1) / n;
                emit(lerp(l0, r0, s0), lerp(l0, r0, s1), lerp(l1, r1, s0), lerp(l1, r1, s1));
            }
        }
    }
    return true;
}

void SdlRenderer::invertArea(const SDL_Rect& area) {
    // result = 1 * (1 - dst) + 0 * dst for colour; alpha stays dst.
    static const SDL_BlendMode invert =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR, SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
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
    if (SDL_RenderReadPixels(sdl_, &area, SDL_PIXELFORMAT_RGBA32, px.data(), area.w * 4) != 0) return;
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = 255 - px[i];
        px[i + 1] = 255 - px[i + 1];
        px[i + 2] = 255 - px[i + 2];
    }
    if (!invertScratch_ || scratchW_ != area.w || scratchH_ != area.h) {
        if (invertScratch_) SDL_DestroyTexture(invertScratch_);
        invertScratch_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, area.w, area.h);
        scratchW_ = area.w;
        scratchH_ = area.h;
        if (!invertScratch_) return;
        SDL_SetTextureBlendMode(invertScratch_, SDL_BLENDMODE_NONE);
    }
    SDL_UpdateTexture(invertScratch_, nullptr, px.data(), area.w * 4);
    SDL_RenderCopy(sdl_, invertScratch_, nullptr, &area);
}

} // namespace platform
