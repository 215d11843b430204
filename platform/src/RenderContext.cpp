/*
 * Turns a stage and an optional overlay into batches of textured quads, anew for each frame. build
 * resets the state, walks the stage, starts the overlay's batches and finishes with the shared
 * index list. Plain images are handled inline by renderChildren; other objects go through
 * renderChild and their own render, whose quads arrive at addQuad. Version numbers decide what is
 * reused: a recomputed matrix gets a new one, a kept quad counts only while its versions match,
 * and 0 means nothing usable. While recording_ is set, quads go into a FlatCache instead, and the
 * version checks are bypassed.
 */
#include "platform/RenderContext.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <typeinfo>

#include "platform/Image.h"
#include "platform/Stage.h"

namespace platform {

namespace {
bool inverts(const DisplayObject& o) { return o.filter && o.filter->isInvert(); }

bool sameRegion(const Rectangle& a, const Rectangle& b) {
    // The single & compares all four without branching between them.
    return (a.x == b.x) & (a.y == b.y) & (a.width == b.width) & (a.height == b.height);
}

// Grown room in a batch's vertex array is zero-filled once and then kept from
// frame to frame; grow by a modest step so that a frame with a few more quads
// than the last one does not clear much.
constexpr size_t kGrowVertices = 256;

// A renderKind_ of 0 means not yet classified; renderChildren fills it in on first sight.
constexpr uint8_t kPlainImage = 1, kOther = 2;  // DisplayObject::renderKind_

// Vertex by vertex: one memcpy of the 80 bytes becomes a slow string move here.
inline void copyQuad(Vertex* dst, const Vertex* src) {
    for (int i = 0; i < 4; ++i) dst[i] = src[i];
}

// The corners of a w x h quad mapped by m: top-left, top-right, bottom-left, bottom-right.
struct QuadCorners {
    double x0, y0, x1, y1, x2, y2, x3, y3;
    // Whether the quad's bounding box lies wholly outside clip.
    bool outside(const Rectangle& clip) const {
        const double minX = std::min(std::min(x0, x1), std::min(x2, x3));
        const double maxX = std::max(std::max(x0, x1), std::max(x2, x3));
        const double minY = std::min(std::min(y0, y1), std::min(y2, y3));
        const double maxY = std::max(std::max(y0, y1), std::max(y2, y3));
        // The tests are strict, so a quad that just touches the clip edge is kept. So is a rotated
        // quad whose box overlaps the clip while its shape does not.
        return maxX < clip.x || minX > clip.x + clip.width || maxY < clip.y || minY > clip.y + clip.height;
    }
};

inline QuadCorners quadCorners(const Matrix& m, double w, double h) {
    const double x0 = m.tx, y0 = m.ty;
    // The two sides as vectors; the fourth corner is the sum of both. With a = d = 2, tx = 10, ty
    // = 20, w = 5 and h = 3 the corners are (10,20), (20,20), (10,26) and (20,26).
    const double ax = m.a * w, ay = m.b * w, cx = m.c * h, cy = m.d * h;
    const double x1 = x0 + ax, y1 = y0 + ay;
    return {x0, y0, x1, y1, x0 + cx, y0 + cy, x1 + cx, y1 + cy};
}

// The level of detail for a quad of w x h mapped by m, with region of the image
// (whose level count is levels).
int levelFor(const Matrix& m, double w, double h, const Rectangle& region, int levels) {
    const double ax = m.a * w, ay = m.b * w, cx = m.c * h, cy = m.d * h;
    // On-screen pixels per image pixel along each side of the quad (squared);
    // w and h equal the region's size for images and need no division then.
    double sx2 = ax * ax + ay * ay, sy2 = cx * cx + cy * cy;
    // The factor reduces to dividing by the region's width squared. A 100-wide region drawn 50
    // wide at scale 1 gives 2500 * 0.25 / 2500 = 0.25, the square of one half. Callers have
    // already turned away a zero w or h.
    if (w != region.width && region.width > 0) sx2 *= (w / region.width) * (w / region.width) / (w * w);
    else sx2 /= w * w;
    if (h != region.height && region.height > 0) sy2 *= (h / region.height) * (h / region.height) / (h * h);
    else sy2 /= h * h;
    // The larger scale decides, so an image squeezed along one side keeps its detail along the
    // other. Above half size (0.25 squared) the full image, level 0, is used without asking
    // further.
    const double s2 = std::max(sx2, sy2);
    return s2 > 0.25 || levels <= 1 ? 0 : ImageData::chooseLevelSquared(s2, levels);
}
} // namespace

void RenderContext::reset(const Matrix& view, const Rectangle& clip) {
    auto same = [](const Matrix& a, const Matrix& b) {
        return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
    };
    // Must be compared before view_ and clip_ are overwritten below. The clip counts as well as
    // the view, because kept quads remember whether they were culled.
    if (!same(view, view_) || clip.x != clip_.x || clip.y != clip_.y || clip.width != clip_.width ||
        clip.height != clip_.height)
        viewVersion_ = nextVersion();
    stable_ = false;
    version_ = 0;
    // A new number each frame makes every texture's last check out of date, so checkTexture runs
    // again on its first use.
    frame_ = nextVersion();
    view_ = view;
    viewIsIdentity_ = view.a == 1 && view.b == 0 && view.c == 0 && view.d == 1 && view.tx == 0 && view.ty == 0;
    clip_ = clip;
    // Only the count goes back to zero; the batches stay, so their vertex arrays are used again.
    batchCount = 0;
    overlayFirst = 0;
    mergeFloor_ = 0;
    invert = false;
    quadsDrawn = 0;
    quadsCulled = 0;
    recording_ = nullptr;
    // Images are compared by address here, and an address from the last frame may by now belong to
    // a different image.
    lastImage_ = nullptr;
    open_ = nullptr;
    openImage_ = nullptr;
    openData_ = nullptr;
    openUsed_ = openRoom_ = 0;
}

void RenderContext::beginOverlay() {
    closeBatch();
    // Batches from this index on belong to the overlay, which is why the open one is closed first:
    // no quad of the overlay may join it.
    overlayFirst = batchCount;
    mergeFloor_ = batchCount;
}

void RenderContext::finish() {
    closeBatch();
    // Batches beyond this frame's keep their memory but no image.
    for (size_t i = static_cast<size_t>(batchCount); i < batches.size(); ++i) batches[i].image.reset();
    int most = 0;
    for (int i = 0; i < batchCount; ++i) most = std::max(most, batches[i].quadCount());
    // One index list serves all batches, since each has its own vertex array starting at 0. It is
    // sized for the largest batch and only grows.
    size_t need = static_cast<size_t>(most) * 6;
    if (indices_.size() < need) {
        // Continues after the quads already listed. Quad 2 starts at vertex 8 and gets 8, 9, 10,
        // 10, 9, 11: two triangles sharing the edge from top-right to bottom-left.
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
    // Only the stage and its direct children are looked at; a filter deeper in the tree has no
    // effect on this flag.
    for (const auto& c : stage.children())
        if (inverts(*c)) invert = true;
    // Render virtuals get stage-space matrices; addQuad maps them through view.
    if (stage.visible && stage.alpha > 0) {
        stable_ = true;  // the identity "parent" of the stage never changes
        // The view's version stands in for a parent's version. When the view or clip changes, the
        // stage's matrix is recomputed under a new version, which in turn makes its children
        // recompute, so no quad culled or placed for the old view is reused.
        version_ = viewVersion_;
        renderChild(stage, Matrix{}, 1.0);
        stable_ = false;
        version_ = 0;
    }
    beginOverlay();
    if (overlay) {
        Matrix s;
        s.a = s.d = overlayScale;
        // The overlay's root matrix depends on its scale alone, but the view is included so that a
        // new view or clip also renews the overlay's quads. Evaluated before the remembered values
        // are replaced.
        stable_ = overlayScale == lastOverlayScale_ && overlayViewVersion_ == viewVersion_;
        if (!stable_) {
            overlayVersion_ = nextVersion();
            lastOverlayScale_ = overlayScale;
            overlayViewVersion_ = viewVersion_;
        }
        version_ = overlayVersion_;
        renderChild(*overlay, s, 1.0);
        stable_ = false;
        version_ = 0;
    }
    finish();
}

// Includes alpha, which updateGlobal leaves out: alpha changes a quad's colours but not its
// matrix.
bool RenderContext::valuesUnchanged(const DisplayObject& c) {
    const auto& seen = c.renderCache_;
    return c.x == seen.x && c.y == seen.y && c.pivotX == seen.pivotX && c.pivotY == seen.pivotY &&
           c.scaleX == seen.scaleX && c.scaleY == seen.scaleY && c.rotation == seen.rotation && c.alpha == seen.alpha;
}

// Brings the object's kept global matrix up to date and returns true if the old one still held.
// Exact comparison is enough, as the question is whether a value was changed at all. A
// parentVersion of 0 means the parent has no version to trust, so the matrix is then recomputed.
bool RenderContext::updateGlobal(const DisplayObject& c, const Matrix& parentGlobal, uint64_t parentVersion) {
    auto& rc = c.renderCache_;
    const bool sameRotation = rc.version != 0 && c.rotation == rc.rotation;
    if (parentVersion != 0 && rc.parentVersion == parentVersion && sameRotation && c.x == rc.x && c.y == rc.y &&
        c.pivotX == rc.pivotX && c.pivotY == rc.pivotY && c.scaleX == rc.scaleX && c.scaleY == rc.scaleY) {
        // The version stays the same although alpha may differ, so whoever keeps a quad has to
        // check alpha separately.
        rc.alpha = c.alpha;
        return true;
    }
    // As transformationMatrix(), with the cosine and sine of an unchanged rotation kept.
    if (!sameRotation) {
        rc.rotation = c.rotation;
        rc.cos = rc.rotation == 0 ? 1 : std::cos(rc.rotation);
        rc.sin = rc.rotation == 0 ? 0 : std::sin(rc.rotation);
    }
    Matrix m;
    m.a = c.scaleX * rc.cos;
    m.b = c.scaleX * rc.sin;
    m.c = -c.scaleY * rc.sin;
    m.d = c.scaleY * rc.cos;
    // Places the pivot at (x, y). With x = 100, pivotX = 10, scaleX = 2 and no rotation, tx is 100
    // - 20 = 80, and local 10 maps to 20 + 80 = 100.
    m.tx = c.x - c.pivotX * m.a - c.pivotY * m.c;
    m.ty = c.y - c.pivotX * m.b - c.pivotY * m.d;
    const Matrix g = m.concat(parentGlobal);
    Matrix& old = c.renderGlobal_;
    // Compared before the old matrix is overwritten. linearVersion changes only with a, b, c or d,
    // so an object that merely moves keeps its level of detail.
    if (rc.version == 0 || g.a != old.a || g.b != old.b || g.c != old.c || g.d != old.d) rc.linearVersion = nextVersion();
    old = g;
    rc.x = c.x;
    rc.y = c.y;
    rc.pivotX = c.pivotX;
    rc.pivotY = c.pivotY;
    rc.scaleX = c.scaleX;
    rc.scaleY = c.scaleY;
    rc.alpha = c.alpha;
    rc.parentVersion = parentVersion;
    // A new version even if the product came out equal. Children store it as their parentVersion,
    // so this is what passes a change down the tree.
    rc.version = nextVersion();
    return false;
}

void RenderContext::renderChild(const DisplayObject& child, const Matrix& parentGlobal, double parentAlpha) {
    if (!child.visible || child.alpha <= 0 || child.scaleX == 0 || child.scaleY == 0) return;
    if (recording_) {
        // A recorded matrix is relative to the recorded sprite, so it is computed afresh and the
        // object's kept global matrix is left untouched.
        child.render(*this, child.transformationMatrix().concat(parentGlobal), parentAlpha * child.alpha);
        return;
    }
    // The child's global matrix is kept while its parent's is and its own values
    // are unchanged; then its quads are reused too.
    const uint64_t parentVersion = version_;
    const bool same = updateGlobal(child, parentGlobal, parentVersion);
    const bool saved = stable_;
    stable_ = same;
    // During render, version_ is this child's own version: its children see it as their parent's,
    // and addQuad stores it with the child's quads. Both fields are put back afterwards for the
    // next sibling.
    version_ = child.renderCache_.version;
    child.render(*this, child.renderGlobal_, parentAlpha * child.alpha);
    stable_ = saved;
    version_ = parentVersion;
}

void RenderContext::renderChildren(const Sprite& sprite, const Matrix& global, double alpha) {
    const uint64_t version = version_;
    // Without a version for the parent nothing can be matched, and recording needs every quad to
    // pass through addQuad, so both take the plain route.
    if (recording_ || version == 0) {
        for (const auto& c : sprite.children()) renderChild(*c, global, alpha);
        return;
    }
    const DisplayObjectPtr* const kids = sprite.children().data();
    const size_t n = sprite.children().size();
    const uint64_t frame = frame_;
    int drawn = 0, culled = 0;
    // The batch being filled, held in locals here (written back around every call
    // that may open another).
    Batch* open = open_;
    const ImageData* openImage = openImage_;
    bool openSmoothing = openSmoothing_;
    Vertex* data = openData_;
    size_t used = openUsed_, room = openRoom_;
    // Only the used count changes in the locals, so it alone is written back. Any call that may
    // add a quad must sit between save and load; otherwise it would overwrite vertices, or the
    // loop would go on with an old data pointer.
    auto save = [&] { openUsed_ = used; };
    auto load = [&] {
        open = open_;
        openImage = openImage_;
        openSmoothing = openSmoothing_;
        data = openData_;
        used = openUsed_;
        room = openRoom_;
    };
    for (size_t i = 0; i < n; ++i) {
        const DisplayObject& c = *kids[i];
        if (c.renderKind_ != kPlainImage) {
            // typeid demands exactly Image. A class derived from it may render differently and
            // must go through its virtual render.
            if (c.renderKind_ == 0) c.renderKind_ = typeid(c) == typeid(Image) ? kPlainImage : kOther;
            if (c.renderKind_ != kPlainImage) {
                save();
                renderChild(c, global, alpha);
                load();
                continue;
            }
        }
        // A plain image: what renderChild and Image::render would do, inline. An
        // image whose values, parent, texture, tint and smoothing are those its
        // quad was made with (values that passed renderChild's checks then) reuses it.
        const Image& img = static_cast<const Image&>(c);
        if (!img.visible) continue;
        const auto& rc = img.renderCache_;
        const QuadCache& q = img.quadCache_;
        const Texture* tex = img.texture.get();
        // The frame test makes sure checkTexture has looked at this texture during this frame;
        // without it a changed region or image could go unnoticed. The first image to use a
        // texture in a frame therefore takes the slower path below.
        if (rc.parentVersion == version && valuesUnchanged(img) && tex && tex->render_.frame == frame &&
            q.version == rc.version && q.texVersion == tex->render_.version && q.alpha == alpha &&
            q.color == img.color && q.smoothing == img.smoothing) {
            if (q.culled) {
                ++culled;
                continue;
            }
            ++drawn;
            // With no batch open, room is 0 and the last test fails, so open is not dereferenced.
            if (tex->image.get() == openImage && q.smoothing == openSmoothing && used + 4 <= room) {
                // A batch has a single level, and the most detailed one needed wins: a level 1
                // quad joining a level 2 batch turns it into level 1.
                if (q.level < open->level) open->level = q.level;
                copyQuad(data + used, q.v);
                used += 4;
                continue;
            }
            save();
            copyQuad(quadSlot(tex->image, q.level, q.smoothing), q.v);
            load();
            continue;
        }
        save();
        redrawImage(img, global, version, alpha);
        load();
    }
    save();
    quadsDrawn += drawn;
    quadsCulled += culled;
}

// The image or what it depends on changed (or it was not drawn before, or its
// texture is the first of this frame): its quad is made again.
void RenderContext::redrawImage(const Image& img, const Matrix& parentGlobal, uint64_t parentVersion,
                                double parentAlpha) {
    // Leaves before anything is updated. The kept values still differ from the current ones, so
    // the old quad can't be matched until they return to what it was made with.
    if (img.alpha <= 0 || img.scaleX == 0 || img.scaleY == 0) return;
    updateGlobal(img, parentGlobal, parentVersion);
    // updateGlobal may have stored a new alpha under an unchanged version. Were the quad left
    // valid, a return below would let a later frame match it with its old colours.
    img.quadCache_.version = 0;
    const Texture* tex = img.texture.get();
    if (!tex) return;
    if (tex->render_.frame != frame_) checkTexture(*tex);
    if (tex->render_.version == 0) return;
    emitImage(img, *tex, parentAlpha);
}

void RenderContext::checkTexture(const Texture& tex) {
    auto& ts = tex.render_;
    // Set before the tests, so that an unusable texture is also examined just once a frame.
    ts.frame = frame_;
    const ImageData* image = tex.image.get();
    const Rectangle& r = tex.region;
    if (!image || image->width <= 0 || image->height <= 0 || r.width == 0 || r.height == 0) {
        ts.version = 0;
        return;
    }
    // The same image, size and region keep the version, and with it the quads made from this
    // texture.
    if (ts.version != 0 && ts.imageUid == image->uid && ts.imageWidth == image->width &&
        ts.imageHeight == image->height && sameRegion(ts.region, r))
        return;
    ts.imageUid = image->uid;
    ts.imageWidth = image->width;
    ts.imageHeight = image->height;
    ts.levels = image->levelCount();
    ts.region = r;
    const double iu = 1.0 / image->width, iv = 1.0 / image->height;
    // Texture coordinates are fractions of the image: x = 64 and width 32 in a 256-wide image give
    // u0 = 0.25 and u1 = 0.375.
    ts.u0 = static_cast<float>(r.x * iu);
    ts.v0 = static_cast<float>(r.y * iv);
    ts.u1 = static_cast<float>((r.x + r.width) * iu);
    ts.v1 = static_cast<float>((r.y + r.height) * iv);
    ts.version = nextVersion();
}

namespace {
// One vertex, written field by field from registers: colour as one 32-bit word
// (reading vertices back in 16-byte pieces right after writing them in pieces would stall).
inline void putVertex(Vertex* v, float x, float y, uint32_t rgba, float u, float tv) {
    v->x = x;
    v->y = y;
    std::memcpy(&v->r, &rgba, 4);
    v->u = u;
    v->v = tv;
}

// A vertex colour: 0xRRGGBB at an alpha in [0, 1], premultiplied as the texels are,
// as the bytes R, G, B, A in one word.
inline uint32_t tint(unsigned color, double alpha) {
    const unsigned a = alpha >= 1 ? 255u : static_cast<unsigned>(alpha * 255.0 + 0.5);
    // Adding 127 before dividing rounds to the nearest value. 0xFF8000 at alpha 0.5 has a = 128
    // and gives the bytes 128, 64, 0, 128.
    const auto times = [a](unsigned c) { return static_cast<uint8_t>(a == 255 ? c : (c * a + 127) / 255); };
    const uint8_t rgba8[4] = {times((color >> 16) & 0xFF), times((color >> 8) & 0xFF), times(color & 0xFF),
                              static_cast<uint8_t>(a)};
    uint32_t rgba;
    std::memcpy(&rgba, rgba8, 4);
    return rgba;
}
} // namespace

// emitQuad for an image's texture (checked this frame), into the image's cache.
void RenderContext::emitImage(const Image& img, const Texture& tex, double parentAlpha) {
    QuadCache& q = img.quadCache_;
    const auto& rc = img.renderCache_;
    const auto& ts = tex.render_;
    // Stays 0 if the image turns out fully transparent, so that no old quad is matched later.
    q.version = 0;
    const double alpha = parentAlpha * img.alpha;
    if (alpha <= 0) return;
    // The quad is as large as its region, which lets levelFor skip its extra division.
    const double w = ts.region.width, h = ts.region.height;
    const Matrix& global = img.renderGlobal_;
    const Matrix m = viewIsIdentity_ ? global : global.concat(view_);
    const QuadCorners corners = quadCorners(m, w, h);
    const auto& [x0, y0, x1, y1, x2, y2, x3, y3] = corners;
    q.culled = corners.outside(clip_);
    q.texVersion = ts.version;
    // The parent's alpha, not the product, because that is what renderChildren compares; the
    // image's own alpha is covered by valuesUnchanged.
    q.alpha = parentAlpha;
    q.color = img.color;
    q.smoothing = img.smoothing;
    q.version = rc.version;
    // A culled quad has neither vertices nor level brought up to date. Its flag is enough, since a
    // new view, clip or matrix brings a new version.
    if (q.culled) {
        ++quadsCulled;
        return;
    }
    // A moved image keeps its level: it depends on the matrix's a, b, c, d, the
    // view and the texture only.
    if (q.levelLinear != rc.linearVersion || q.levelTex != ts.version || q.levelView != viewVersion_) {
        q.level = static_cast<int8_t>(levelFor(m, w, h, ts.region, ts.levels));
        q.levelLinear = rc.linearVersion;
        q.levelTex = ts.version;
        q.levelView = viewVersion_;
    }
    const uint32_t rgba = tint(img.color, alpha);
    const float fx0 = static_cast<float>(x0), fy0 = static_cast<float>(y0), fx1 = static_cast<float>(x1),
                fy1 = static_cast<float>(y1), fx2 = static_cast<float>(x2), fy2 = static_cast<float>(y2),
                fx3 = static_cast<float>(x3), fy3 = static_cast<float>(y3);
    auto put = [&](Vertex* v) {
        putVertex(v, fx0, fy0, rgba, ts.u0, ts.v0);
        putVertex(v + 1, fx1, fy1, rgba, ts.u1, ts.v0);
        putVertex(v + 2, fx2, fy2, rgba, ts.u0, ts.v1);
        putVertex(v + 3, fx3, fy3, rgba, ts.u1, ts.v1);
    };
    // Written out twice from the same locals instead of being copied from the cache to the batch.
    put(q.v);
    put(quadSlot(tex.image, q.level, img.smoothing));
    ++quadsDrawn;
}

// Starts a batch and returns the place for its first quad. Those four vertices already count as
// used, so the caller must fill them all.
Vertex* RenderContext::openBatch(const std::shared_ptr<ImageData>& image, int level, bool smoothing) {
    // Needed before emplace_back, which may move the batches in memory and would leave open_
    // pointing at the old place.
    closeBatch();
    if (batchCount == static_cast<int>(batches.size())) batches.emplace_back();
    Batch& b = batches[batchCount++];
    if (b.image != image) b.image = image;
    b.level = level;
    b.smoothing = smoothing;
    open_ = &b;
    openImage_ = image.get();
    openSmoothing_ = smoothing;
    openData_ = b.vertices.data();
    openRoom_ = b.vertices.size();
    openUsed_ = 0;
    // growBatch sizes the array from openUsed_, which therefore has to be 0 at this point and
    // becomes 4 only afterwards.
    if (openRoom_ < 4) growBatch();
    openUsed_ = 4;
    return openData_;
}

void RenderContext::growBatch() {
    std::vector<Vertex>& v = open_->vertices;
    // The resize may move the vertices, so pointers taken earlier are void and both fields below
    // are renewed.
    v.resize(openUsed_ + kGrowVertices);
    openData_ = v.data();
    openRoom_ = v.size();
}

void RenderContext::closeBatch() {
    // Without the trim, vertices left from a longer earlier frame would count as part of this
    // batch. The vector keeps its capacity when it shrinks.
    if (open_) open_->vertices.resize(openUsed_);  // only ever trims
    open_ = nullptr;
    openImage_ = nullptr;
    openData_ = nullptr;
    openUsed_ = openRoom_ = 0;
}

void RenderContext::addQuad(const std::shared_ptr<ImageData>& image, const Rectangle& region, double w, double h,
                            const Matrix& global, unsigned color, double alpha, bool smoothing, QuadCache* cache) {
    if (recording_) {
        // The quad is stored with its matrix and untouched by view, clip or level, which are
        // applied when it is replayed.
        recording_->quads.push_back(RecordedQuad{image, region, global, w, h, color, alpha, smoothing});
        return;
    }
    // The global matrix is not compared, so it must follow from the current object's version and
    // the other arguments. kGenericQuad tells quads kept here from those of emitImage, which fill
    // the same structure but store the parent's alpha.
    if (cache && stable_ && version_ != 0 && cache->version == version_ && cache->texVersion == QuadCache::kGenericQuad &&
        cache->imageUid == (image ? image->uid : 0) && sameRegion(cache->region, region) && cache->w == w &&
        cache->h == h && cache->color == color && cache->alpha == alpha && cache->smoothing == smoothing) {
        if (cache->culled) {
            ++quadsCulled;
            return;
        }
        copyQuad(quadSlot(image, cache->level, smoothing), cache->v);
        ++quadsDrawn;
        return;
    }
    emitQuad(image, region, w, h, global, color, alpha, smoothing, cache, version_);
}

// Records what addQuad compares before reuse. The caller fills in vertices and level itself, and a
// culled quad needs neither.
void RenderContext::keepQuad(QuadCache& cache, const ImageData* image, const Rectangle& region, double w, double h,
                             unsigned color, double alpha, bool smoothing, bool culled, uint64_t version) {
    cache.texVersion = QuadCache::kGenericQuad;
    cache.imageUid = image ? image->uid : 0;
    cache.region = region;
    cache.w = w;
    cache.h = h;
    cache.alpha = alpha;
    cache.color = color;
    cache.smoothing = smoothing;
    cache.culled = culled;
    cache.version = version;
}

void RenderContext::emitQuad(const std::shared_ptr<ImageData>& image, const Rectangle& region, double w, double h,
                             const Matrix& global, unsigned color, double alpha, bool smoothing, QuadCache* cache,
                             uint64_t version) {
    // Cleared first, so each early return that draws nothing also leaves nothing to reuse.
    if (cache) cache->version = 0;
    if (alpha <= 0 || w == 0 || h == 0) return;
    const Matrix m = viewIsIdentity_ ? global : global.concat(view_);
    const QuadCorners corners = quadCorners(m, w, h);
    const auto& [x0, y0, x1, y1, x2, y2, x3, y3] = corners;
    if (corners.outside(clip_)) {
        ++quadsCulled;
        if (cache) keepQuad(*cache, image.get(), region, w, h, color, alpha, smoothing, true, version);
        return;
    }
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    int level = 0;
    // Without an image the quad is plain colour: texture coordinates and level stay 0.
    if (image) {
        // Runs of quads from one image reuse its reciprocals and level count. An image without
        // pixels returns before it is remembered, so lastImage_ always has a usable size.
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
        level = levelFor(m, w, h, region, lastLevels_);
    }
    Vertex* q = quadSlot(image, level, smoothing);
    const uint32_t rgba = tint(color, alpha);
    putVertex(q, static_cast<float>(x0), static_cast<float>(y0), rgba, u0, v0);
    putVertex(q + 1, static_cast<float>(x1), static_cast<float>(y1), rgba, u1, v0);
    putVertex(q + 2, static_cast<float>(x2), static_cast<float>(y2), rgba, u0, v1);
    putVertex(q + 3, static_cast<float>(x3), static_cast<float>(y3), rgba, u1, v1);
    ++quadsDrawn;
    if (cache) {
        // Keeps the finished vertices, with the view already applied, so that reuse is a plain
        // copy.
        std::memcpy(cache->v, q, sizeof cache->v);
        cache->level = static_cast<int8_t>(level);
        keepQuad(*cache, image.get(), region, w, h, color, alpha, smoothing, false, version);
    }
}

void RenderContext::replay(const FlatCache& cache, const Matrix& global, double alpha) {
    // Each recorded matrix is relative to the sprite, so the sprite's current global matrix and
    // alpha are applied here. If another recording is active, addQuad stores the quads there
    // instead.
    for (const auto& q : cache.quads)
        addQuad(q.image, q.region, q.w, q.h, q.local.concat(global), q.color, q.alpha * alpha, q.smoothing);
}

void RenderContext::record(const Sprite& sprite, FlatCache& into) {
    // Restored at the end, so a sprite may be recorded while an outer recording is under way.
    FlatCache* saved = recording_;
    recording_ = &into;
    into.quads.clear();
    // Starting from the identity and alpha 1 leaves the sprite's own position and alpha out, so it
    // can move or fade without being recorded again.
    for (const auto& c : sprite.children()) renderChild(*c, Matrix{}, 1.0);
    recording_ = saved;
}

} // namespace platform
