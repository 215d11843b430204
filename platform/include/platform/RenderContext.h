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
// on-screen size (ImageData::chooseLevelSquared); consecutive quads of one image stay in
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
    uint8_t r, g, b, a;    // tint: colour times alpha (premultiplied, as the texels), alpha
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

// The last quad an object emitted, reused while nothing it depends on changed:
// the object's global matrix (by its version, see DisplayObject::RenderCache),
// colour, alpha and smoothing, and the texture: for plain images by the
// texture's version (alpha is then the parent's, the image's own being part of
// its values), for other quads by image uid, region and size (texVersion is then
// kGenericQuad). View and clip renew every version.
struct QuadCache {
    static constexpr uint64_t kGenericQuad = ~uint64_t{0};
    uint64_t version = 0;     // global version of the object when the quad was made (0: none)
    uint64_t texVersion = 0;
    double alpha = 0;
    unsigned color = 0;
    int8_t level = 0;
    bool smoothing = true;
    bool culled = false;
    Vertex v[4];
    // Images: what level was chosen for (0: none): the linear version of the
    // global matrix, the texture's version and the view.
    uint64_t levelLinear = 0, levelTex = 0, levelView = 0;
    uint64_t imageUid = 0;    // 0: untextured
    Rectangle region;
    double w = 0, h = 0;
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
    // the one the cache was made with (globalUnchanged()) and the other inputs are
    // equal, the stored vertices are reused instead of computed.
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
    friend class Sprite;
    // Unique over all contexts and objects: the global version of the stage's
    // parent (renewed when view or clip change) and of every recomputed global matrix.
    static uint64_t nextVersion() { return ++versionCounter_; }
    // The children of a sprite whose own global matrix is `global` (version version_).
    // Plain images take an inline path with no virtual call; anything else goes
    // through renderChild.
    void renderChildren(const Sprite& sprite, const Matrix& global, double alpha);
    void redrawImage(const class Image& img, const Matrix& parentGlobal, uint64_t parentVersion, double parentAlpha);
    void emitImage(const class Image& img, const Texture& tex, double parentAlpha);
    void checkTexture(const Texture& tex);
    // The object's eight values are those its render cache was made from.
    static bool valuesUnchanged(const DisplayObject& c);
    // Brings child's render cache up to date under parentGlobal; true when its
    // global matrix was kept.
    static bool updateGlobal(const DisplayObject& child, const Matrix& parentGlobal, uint64_t parentVersion);
    // Stamps a quad cache as made for these inputs (generic quads).
    static void keepQuad(QuadCache& cache, const ImageData* image, const Rectangle& region, double w, double h,
                         unsigned color, double alpha, bool smoothing, bool culled, uint64_t version);
    // Computes a quad into the current batch (and cache, stamped with version).
    void emitQuad(const std::shared_ptr<ImageData>& image, const Rectangle& region, double w, double h,
                  const Matrix& global, unsigned color, double alpha, bool smoothing, QuadCache* cache,
                  uint64_t version);
    // Room for one more quad (4 vertices) in the batch for (image, smoothing), which
    // draws from level or a finer one. The batch being filled keeps last frame's
    // size as room, so filling it neither clears nor zero-fills its memory; closeBatch()
    // trims it to what was written.
    [[gnu::always_inline]] Vertex* quadSlot(const std::shared_ptr<ImageData>& image, int level, bool smoothing) {
        const ImageData* key = image.get();
        if (!key) {
            level = 0;
            smoothing = true;
        }
        if (open_ && key == openImage_ && smoothing == openSmoothing_) {
            if (level < open_->level) open_->level = level;
            if (openUsed_ + 4 > openRoom_) growBatch();
            Vertex* q = openData_ + openUsed_;
            openUsed_ += 4;
            return q;
        }
        return openBatch(image, level, smoothing);
    }
    Vertex* openBatch(const std::shared_ptr<ImageData>& image, int level, bool smoothing);
    void growBatch();
    void closeBatch();

    Matrix view_;
    bool viewIsIdentity_ = true;
    Rectangle clip_;
    uint64_t viewVersion_ = nextVersion();
    uint64_t version_ = 0;   // global version of the object being rendered
    uint64_t frame_ = 0;     // unique per frame (textures are checked once per frame)
    bool stable_ = false;
    double lastOverlayScale_ = 0;
    uint64_t overlayViewVersion_ = 0, overlayVersion_ = 0;  // the overlay's parent: overlayScale under the view
    FlatCache* recording_ = nullptr;
    int mergeFloor_ = 0;
    // The batch being filled.
    Batch* open_ = nullptr;
    const ImageData* openImage_ = nullptr;
    bool openSmoothing_ = true;
    Vertex* openData_ = nullptr;
    size_t openUsed_ = 0, openRoom_ = 0;
    const ImageData* lastImage_ = nullptr;  // per-image values of the last computed quad
    double lastIu_ = 0, lastIv_ = 0;
    int lastLevels_ = 1;
    std::vector<int> indices_;
    static inline uint64_t versionCounter_ = 0;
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
