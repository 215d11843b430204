#pragma once
// The CPU side of drawing: walks the display tree, computes global transforms,
// culls against the output rectangle and batches textured quads into vertex
// arrays, one batch per (image, level of detail, smoothing). The backends
// (platform/sdl/) only upload the images and hand each batch to the GPU or the
// software rasteriser; they never walk the tree themselves.
//
// How a backend draws one frame:
//
//   ctx.build(stage, overlay, overlayScale, view, clip);
//   clear the output to ctx.clearColor (0xRRGGBB, opaque)
//   for i in [0, ctx.overlayFirst):  drawBatch(ctx.batches[i])
//   if ctx.invert:  invert every colour channel of the output (c -> 1 - c), alpha unchanged
//   for i in [ctx.overlayFirst, ctx.batchCount):  drawBatch(ctx.batches[i])
//
//   drawBatch(b):
//     texture = b.image ? the backend's texture for b.image->level(b.level) : no texture (solid colour)
//     linear filtering if b.smoothing, else nearest
//     blend: straight (non-premultiplied) alpha, i.e. SDL_BLENDMODE_BLEND
//     SDL_RenderGeometry(r, texture, (const SDL_Vertex*)b.vertices.data(), (int)b.vertices.size(),
//                        ctx.quadIndices(), b.quadCount() * 6)
//
// Vertex has exactly the layout of SDL_Vertex, so the cast above is valid (see
// the static_asserts). Positions are already in output pixels (after `view`);
// texture coordinates are normalised to [0, 1] over the whole image, so they are
// the same at every level of detail.
//
// Only batches [0, batchCount) are valid: the vectors are kept between frames so
// their memory is reused. Within a batch, quad k uses vertices 4k .. 4k+3 in the
// order top-left, top-right, bottom-left, bottom-right; quadIndices() holds the
// six indices (0,1,2, 2,1,3) + 4k for every quad, shared by all batches.
//
// Level of detail: ImageData::level(k) is the image halved k times (k = 0 is the
// image itself). For each quad the context finds the level nearest above its
// on-screen size (ImageData::chooseLevel); consecutive quads of one image stay in
// one batch (one texture, one batch) whose `level` is the finest any of its quads
// needs, so the largest quad of a run is never drawn from too small a level.
// A backend keeps one texture per (ImageData::uid, level) and may drop textures
// whose ImageData has expired (hold weak_ptrs in its cache).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Texture.h"

namespace platform {

class DisplayObject;
class Sprite;
class Stage;

struct Vertex {
    float x, y;            // position in output pixels
    uint8_t r, g, b, a;    // tint (colour * alpha), straight alpha
    float u, v;            // texture coordinates in [0, 1] over the whole image
};
static_assert(sizeof(Vertex) == 20, "Vertex must match SDL_Vertex");
static_assert(offsetof(Vertex, r) == 8 && offsetof(Vertex, u) == 12, "Vertex must match SDL_Vertex");

struct Batch {
    std::shared_ptr<ImageData> image;  // null: untextured (solid quads, draw with no texture)
    int level = 0;                     // level of detail to bind: image->level(level) (finest its quads need)
    bool smoothing = true;             // linear (true) or nearest (false) sampling
    std::vector<Vertex> vertices;      // 4 per quad
    int quadCount() const { return static_cast<int>(vertices.size() / 4); }
};

// The last quad an object emitted, reused while nothing it depends on changed.
struct QuadCache {
    Vertex v[4];
    const ImageData* image = nullptr;
    Rectangle region;
    double w = 0, h = 0, alpha = 0;
    unsigned color = 0;
    int level = 0;
    bool smoothing = true;
    bool culled = false;
    bool valid = false;
};

// A quad recorded in a flattened sprite's own space (see Sprite::flatten).
struct RecordedQuad {
    std::shared_ptr<ImageData> image;
    Rectangle region;      // pixels within image
    Matrix local;          // quad space (0..w, 0..h) -> the flattened sprite's space
    double w = 0, h = 0;
    unsigned color = 0xFFFFFF;
    double alpha = 1;
    bool smoothing = true;
};
struct FlatCache {
    std::vector<RecordedQuad> quads;
};

class RenderContext {
public:
    // --- input ---------------------------------------------------------------
    // Builds the draw list of one frame. view maps stage pixels to output pixels
    // (identity for a capture at the stage's size; the window's scale otherwise);
    // clip is the output rectangle in output pixels: quads wholly outside are culled.
    // The overlay (the native layer, in full-screen device pixels, may be null) is
    // drawn after the stage, scaled by overlayScale into stage pixels, and is never inverted.
    void build(const Stage& stage, const Sprite* overlay, double overlayScale, const Matrix& view,
               const Rectangle& clip);

    // --- output --------------------------------------------------------------
    std::vector<Batch> batches;     // only [0, batchCount) belong to the current frame
    int batchCount = 0;
    int overlayFirst = 0;           // first batch of the overlay
    bool invert = false;            // the stage's root (or the stage) carries the inverting filter
    unsigned clearColor = 0xFFFFFF; // the stage's colour
    int quadsDrawn = 0;             // quads in the batches
    int quadsCulled = 0;            // quads skipped as off the output rectangle
    // Six indices per quad for up to the largest batch of this frame.
    const int* quadIndices() const { return indices_.data(); }

    // --- used by the render virtuals of display objects ------------------------
    // Renders a child: skips it when invisible, alpha <= 0 or zero scale; else
    // calls child.render with parentGlobal combined with the child's matrix.
    void renderChild(const DisplayObject& child, const Matrix& parentGlobal, double parentAlpha);
    // One quad of size w x h in the object's space (0,0 .. w,h), mapped by global
    // (object -> stage pixels; the context then applies view and culls).
    // region: pixels within image; image null draws a solid quad of color.
    // cache (optional): the object's QuadCache; while the object's global matrix is
    // the last frame's (globalUnchanged()) and the other inputs are equal, the
    // stored vertices are reused instead of computed.
    void addQuad(const std::shared_ptr<ImageData>& image, const Rectangle& region, double w, double h,
                 const Matrix& global, unsigned color, double alpha, bool smoothing, QuadCache* cache = nullptr);
    // True while the object being rendered has the same global matrix (and view
    // and clip) as when this context drew it the last time.
    bool globalUnchanged() const { return stable_; }
    // Emits a flattened sprite's recorded quads under its global matrix and alpha.
    void replay(const FlatCache& cache, const Matrix& global, double alpha);
    // Records the subtree of a sprite (in its own space) instead of drawing it.
    void record(const Sprite& sprite, FlatCache& into);

    // Starts an empty frame / closes it (build() calls both); exposed for the
    // bench and tests that feed addQuad directly. beginOverlay() marks where the
    // overlay's batches start (they never merge with the stage's).
    void reset(const Matrix& view, const Rectangle& clip);
    void beginOverlay();
    void finish();

private:
    Batch& batchFor(const std::shared_ptr<ImageData>& image, int level, bool smoothing);
    Matrix view_;
    bool viewIsIdentity_ = true;
    Rectangle clip_;
    // Unique over all contexts; renewed when view or clip change (objects' caches compare it).
    static unsigned long nextViewVersion();
    unsigned long viewVersion_ = nextViewVersion();
    bool stable_ = false;
    double lastOverlayScale_ = 0;
    FlatCache* recording_ = nullptr;
    int mergeFloor_ = 0;
    const ImageData* lastImage_ = nullptr;  // per-image values of the last quad
    double lastIu_ = 0, lastIv_ = 0;
    int lastLevels_ = 1;
    std::vector<int> indices_;
};

// The drawing backend. The window (accelerated) and headless (software, in
// memory) backends live in platform/sdl/; NullRenderer draws nothing.
class Renderer {
public:
    virtual ~Renderer();
    // Draws one frame of the stage and, on top, the native overlay (full-screen
    // device pixels; overlayScale converts them to stage pixels) to the output.
    virtual void drawFrame(const Stage& stage, const Sprite* nativeOverlay, double overlayScale) = 0;
    // Renders the current tree (and the overlay) at the moment of the call into an
    // image of the stage's logical size (stageWidth x stageHeight, RGBA8).
    virtual std::shared_ptr<ImageData> capture(const Stage& stage, const Sprite* nativeOverlay, double overlayScale) = 0;
    // The device was lost or reset: recreate every texture from its ImageData.
    virtual void reloadTextures() {}
    // The draw list of the last frame or capture (tests and the bench read it).
    RenderContext context;
};

} // namespace platform
