/*
 * Checks how a RenderContext turns a Stage tree into batches of vertices: how quads are grouped
 * and culled, which image level a batch uses, and whether a context built again and again still
 * shows every change. The first three tests compare single values of a frame with numbers worked
 * out by hand. The last one builds two identical trees, applies each change to both, and compares
 * the frame of a long-lived context with that of a new one, byte for byte. In the tests that reuse
 * a context the changes accumulate, so the order of the cases matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "kit/Kit.h"
#include "platform/Image.h"
#include "platform/RenderContext.h"
#include "platform/Stage.h"

using namespace platform;

// Quads join a batch only while consecutive ones share an image, so the order of the add calls
// below fixes the expected batches: {a, b}, {other}, {a}, {untextured quad}.
TEST(RenderContext, OneBatchPerTextureRunTintInVertexColoursAndCulling) {
    auto atlasImage = ImageData::filled(256, 256, 0xFFFFFFFF);
    auto a = Texture::fromRegion(atlasImage, {0, 0, 128, 128});
    auto b = Texture::fromRegion(atlasImage, {128, 0, 128, 128});
    auto other = Texture::solid(128, 128, 0xFFFFFFFF);
    Stage stage(640, 960);
    auto add = [&](TexturePtr t, double x, unsigned color = 0xFFFFFF, double alpha = 1) {
        auto img = Image::create(t);
        img->x = x;
        img->color = color;
        img->alpha = alpha;
        stage.addChild(img);
        return img;
    };
    add(a, 0, 0xFF0000, 0.5);
    add(b, 10);         // same image: same batch
    add(other, 20);     // another image: new batch
    add(a, 30);         // back to the atlas: new batch (order is kept)
    add(a, 5000);       // off the output: culled
    stage.addChild(Quad::create(5, 5, 0x00FF00));  // untextured
    RenderContext ctx;
    ctx.build(stage, nullptr, 1, Matrix{}, {0, 0, 640, 960});
    // This has to be an ASSERT, since the lines below index batches up to 3. Six objects go in:
    // one is culled and five are drawn, as 2 + 1 + 1 + 1 over the four batches.
    ASSERT_EQ(ctx.batchCount, 4);
    EXPECT_EQ(ctx.batches[0].quadCount(), 2);
    EXPECT_EQ(ctx.batches[1].image, other->image);
    EXPECT_EQ(ctx.batches[3].image, nullptr);
    EXPECT_EQ(ctx.quadsCulled, 1);
    EXPECT_EQ(ctx.quadsDrawn, 5);
    const Vertex& v = ctx.batches[0].vertices[0];  // red at half alpha, premultiplied
    // Colour is multiplied by alpha: 255 * 0.5 = 127.5, rounded to 128. Green stays 0 because the
    // tint has none.
    EXPECT_EQ(v.r, 128);
    EXPECT_EQ(v.g, 0);
    EXPECT_EQ(v.a, 128);
    const Vertex& br = ctx.batches[0].vertices[7];  // second quad, bottom right
    EXPECT_FLOAT_EQ(br.x, 10 + 128);
    EXPECT_FLOAT_EQ(br.y, 128);
    // Texture coordinates are relative to the whole atlas, not to the region: b ends at (128 +
    // 128) / 256 = 1 across and 128 / 256 = 0.5 down.
    EXPECT_FLOAT_EQ(br.u, 1.0f);
    EXPECT_FLOAT_EQ(br.v, 0.5f);
    const int* idx = ctx.quadIndices();
    // Each quad has four vertices and six indices, two triangles sharing an edge. Quad n uses 4n +
    // {0, 1, 2, 2, 1, 3}, so the second one starts at 4.
    EXPECT_EQ((std::vector<int>(idx, idx + 12)), (std::vector<int>{0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7}));
}

TEST(RenderContext, LevelOfDetailFollowsTheOnScreenSize) {
    EXPECT_EQ(ImageData::filled(1024, 1024, 0)->levelCount(), 7);  // 1024 .. 16
    // Each level halves the size, and the smallest level that is still at least as large as needed
    // is chosen. Scale 0.3 lies between 1/2 and 1/4, so it takes level 1; 0.001 would need level 9
    // and is held at 6, the last of 7.
    struct Case { double scale; int level; } cases[] = {{2, 0}, {1, 0}, {0.6, 0}, {0.5, 1}, {0.3, 1}, {0.04, 4}, {0.001, 6}};
    // The function takes the square of the scale, so the cases are squared here.
    for (auto c : cases) EXPECT_EQ(ImageData::chooseLevelSquared(c.scale * c.scale, 7), c.level) << c.scale;

    auto disc = Texture::solid(1024, 1024, 0xFFFFFFFF);
    Stage stage(640, 960);
    auto big = Image::create(disc);
    auto small = Image::create(disc);
    small->setScale(40.0 / 1024);
    stage.addChild(big);
    stage.addChild(small);
    RenderContext ctx;
    ctx.build(stage, nullptr, 1, Matrix{}, {0, 0, 640, 960});
    ASSERT_EQ(ctx.batchCount, 1);           // one texture, one batch...
    EXPECT_EQ(ctx.batches[0].level, 0);     // ...drawn from the level its largest quad needs
    // With the large quad hidden, only the small one decides the level: 40 / 1024 is between 1/16
    // and 1/32, which gives level 4, 1024 / 16 = 64 pixels wide.
    big->visible = false;
    ctx.build(stage, nullptr, 1, Matrix{}, {0, 0, 640, 960});
    ASSERT_EQ(ctx.batchCount, 1);
    EXPECT_EQ(ctx.batches[0].level, 4);  // 64 px level for a 40 px disc
    // The large quad must be back for the last check. Under the quarter view the small one alone
    // would be 10 pixels wide and select the deepest level instead.
    big->visible = true;
    const ImageData& l4 = disc->image->level(4);
    EXPECT_EQ(l4.width, 64);
    EXPECT_EQ(l4.rgba[0], 255);
    EXPECT_EQ(&disc->image->level(4), &l4);  // made once
    // A window scale in view counts too.
    Matrix view;
    // 1024 * 0.25 = 256 pixels on the output, exactly the width of level 2. The clip below is the
    // 640 x 960 stage at the same quarter scale.
    view.a = view.d = 0.25;
    ctx.build(stage, nullptr, 1, view, {0, 0, 160, 240});
    EXPECT_EQ(ctx.batches[0].level, 2);
}

TEST(RenderContext, ReusedQuadsFollowEveryChange) {
    // Frames reuse what did not change; each kind of change must still show.
    auto tex = Texture::solid(64, 64, 0xFFFFFFFF);
    Stage stage(640, 960);
    auto group = Sprite::create();
    stage.addChild(group);
    auto img = Image::create(tex);
    group->addChild(img);
    RenderContext ctx;
    // Builds a frame in the shared context and returns the bottom right corner of its first quad,
    // or a default Vertex when nothing was drawn, so that an empty frame does not index an empty
    // batch.
    auto first = [&] {
        ctx.build(stage, nullptr, 1, Matrix{}, {0, 0, 640, 960});
        return ctx.batchCount ? ctx.batches[0].vertices[3] : Vertex{};
    };
    Vertex v = first();
    EXPECT_FLOAT_EQ(v.x, 64);
    // The changes add up, so each expected value rests on the cases before it: 64 + 10 = 74, then
    // 74 * 2 = 148, then 148 + 1 = 149. A case inserted or moved shifts the numbers after it.
    struct Case { const char* what; std::function<void()> change; std::function<void(const Vertex&)> check; } cases[] = {
        {"image moves", [&] { img->x = 10; }, [](const Vertex& q) { EXPECT_FLOAT_EQ(q.x, 74); }},
        {"parent scales", [&] { group->scaleX = 2; }, [](const Vertex& q) { EXPECT_FLOAT_EQ(q.x, 148); }},
        {"stage moves", [&] { stage.x = 1; }, [](const Vertex& q) { EXPECT_FLOAT_EQ(q.x, 149); }},
        {"tint", [&] { img->color = 0x00FF00; }, [](const Vertex& q) { EXPECT_EQ(q.r, 0); }},
        {"parent alpha", [&] { group->alpha = 0.5; }, [](const Vertex& q) { EXPECT_EQ(q.a, 128); }},
        {"texture swap", [&] { img->texture = Texture::fromRegion(tex->image, {0, 0, 32, 64}); },
         [](const Vertex& q) { EXPECT_FLOAT_EQ(q.u, 0.5f); }},
        {"rotation", [&] { group->rotation = 3.14159265358979 / 2; }, [](const Vertex& q) { EXPECT_LT(q.x, 1.5); }},
    };
    for (auto& c : cases) {
        c.change();
        c.check(first());
        c.check(first());  // and the frame after (reused) is the same
    }
    // Another view (a capture vs the window) never reuses the window's vertices.
    Matrix half;
    half.a = half.d = 0.5;
    ctx.build(stage, nullptr, 1, half, {0, 0, 320, 480});
    RenderContext other;
    // A context with no earlier frame gives the full-size reference; the half view must yield
    // exactly half its coordinates, within rounding.
    other.build(stage, nullptr, 1, Matrix{}, {0, 0, 640, 960});
    EXPECT_NEAR(other.batches[0].vertices[0].x, 2 * ctx.batches[0].vertices[0].x, 1e-3);
}

// A context that reuses last frame's work must draw exactly what a fresh one
// draws, whatever changed in between: the object's own values, its texture (also
// edited in place), a parent's values, or the path to it (hidden while its parent
// moved, moved to another parent). The fresh frames are drawn from a twin tree
// with the same changes, so that they share no cached state with the reused one.
namespace {
struct Twin {
    // Members are initialised in declaration order, so atlas must stay above body and rim, which
    // are cut from it. Each Twin makes its own images and textures, so an edit to one never
    // reaches the other.
    std::shared_ptr<ImageData> atlas = ImageData::filled(256, 128, 0xFFFFFFFF);
    TexturePtr body = Texture::fromRegion(atlas, {0, 0, 128, 128});
    TexturePtr rim = Texture::fromRegion(atlas, {128, 0, 128, 128});
    TexturePtr other = Texture::solid(64, 64, 0xFFFFFFFF);
    Stage stage{640, 960};
    SpritePtr world = Sprite::create(), layer = Sprite::create();
    // Holds every image by its creation index, so a case can still reach imgs[1] after it has
    // moved to another parent.
    std::vector<ImagePtr> imgs;
    Twin() {
        world->x = 320;
        world->pivotX = 300;
        world->setScale(0.9);
        stage.addChild(world);
        layer->y = 40;
        for (int i = 0; i < 12; ++i) {
            // Indices 2, 5, 8 and 11 take the separate image; of the rest, odd ones take body and
            // even ones rim. Both a() and b() start with body, and b() still has it when the
            // region is edited in place, after a() has been swapped to other.
            auto img = Image::create(i % 3 == 2 ? other : i % 2 ? body : rim);
            img->x = i * 50.0;
            img->y = 100 + i * 30.0;
            img->pivotX = img->pivotY = 64;
            img->rotation = i * 0.4;
            img->setScale(0.2 + i * 0.05);
            (i < 8 ? world : layer)->addChild(img);
            imgs.push_back(img);
        }
        // The layer comes after the eight images of world, so imgs[1] starts at child index 1, the
        // place the "moved back" case returns it to.
        world->addChild(layer);
        world->addChild(Quad::create(20, 10, 0x336699));
    }
    Image& a() { return *imgs[1]; }  // in the world
    Image& b() { return *imgs[9]; }  // in the nested layer
};

// Everything a backend reads of a frame, as bytes.
std::string frameBytes(const RenderContext& ctx) {
    std::string out;
    for (int i = 0; i < ctx.batchCount; ++i) {
        const Batch& b = ctx.batches[i];
        // The two trees hold different image objects, so a pointer would never match between them.
        // The size stands for the image instead: 256128 for the atlas, 64064 for the other one, 0
        // for none. Images used here must therefore differ in size.
        const uint64_t image = b.image ? b.image->width * 1000 + b.image->height : 0;
        out.append(reinterpret_cast<const char*>(&image), sizeof image);
        out += static_cast<char>(b.level);
        out += b.smoothing ? 's' : 'n';
        // Raw bytes make this stricter than comparing floats: even the smallest rounding
        // difference between a reused and a recomputed vertex counts.
        out.append(reinterpret_cast<const char*>(b.vertices.data()), b.vertices.size() * sizeof(Vertex));
    }
    return out;
}
} // namespace

TEST(RenderContext, ReusedFramesEqualAFreshBuildAfterEveryKindOfChange) {
    Twin live, twin;
    RenderContext reused;
    const Rectangle clip{0, 0, 640, 960};
    Matrix view;
    // Draws one frame both ways and returns the reused one's bytes. The reused context lives
    // through the whole test, while the fresh one is new on each call and has no earlier frame to
    // draw on. The view is captured by reference, so the cases can change it.
    auto frame = [&] {
        reused.build(live.stage, nullptr, 1, view, clip);
        RenderContext fresh;
        fresh.build(twin.stage, nullptr, 1, view, clip);
        EXPECT_EQ(reused.quadsDrawn, fresh.quadsDrawn);
        EXPECT_EQ(reused.quadsCulled, fresh.quadsCulled);
        std::string drawn = frameBytes(reused);
        // Compared inside EXPECT_TRUE, so a failure prints the message rather than two long binary
        // strings.
        EXPECT_TRUE(drawn == frameBytes(fresh)) << "the reused frame differs from a fresh one";
        return drawn;
    };
    // The order carries meaning: the parent moves between "hidden" and "shown again", so the image
    // reappears under a transform that changed while it was not drawn.
    struct Case { const char* what; std::function<void(Twin&)> change; } cases[] = {
        {"x", [](Twin& t) { t.a().x += 3; }},
        {"y", [](Twin& t) { t.b().y -= 2; }},
        {"pivot", [](Twin& t) { t.a().pivotY = 10; }},
        {"scale", [](Twin& t) { t.a().scaleX = 0.7; }},
        {"rotation", [](Twin& t) { t.b().rotation = -1.0; }},
        {"alpha", [](Twin& t) { t.a().alpha = 0.4; }},
        {"colour", [](Twin& t) { t.b().color = 0xFF0000; }},
        {"smoothing", [](Twin& t) { t.a().smoothing = false; }},
        {"texture swap", [](Twin& t) { t.a().texture = t.other; }},
        {"texture region edited in place", [](Twin& t) { t.body->region.x = 10; }},
        {"hidden", [](Twin& t) { t.a().visible = false; }},
        {"its parent moves while it is hidden", [](Twin& t) { t.world->x += 7; }},
        {"shown again", [](Twin& t) { t.a().visible = true; }},
        {"parent moves", [](Twin& t) { t.layer->x = 15; }},
        {"parent turns", [](Twin& t) { t.world->rotation = 0.2; }},
        {"parent fades", [](Twin& t) { t.layer->alpha = 0.5; }},
        {"parent scaled", [](Twin& t) { t.world->scaleY = 1.2; }},
        {"moved to another parent", [](Twin& t) { t.layer->addChild(t.imgs[1]); }},
        {"moved back", [](Twin& t) { t.world->addChildAt(t.imgs[1], 1); }},
        {"off the screen", [](Twin& t) { t.b().x = 5000; }},
        {"back on the screen", [](Twin& t) { t.b().x = 100; }},
        {"view", [&](Twin&) { view.a = view.d = 0.5; }},
        {"view again", [&](Twin&) { view = Matrix{}; }},
    };
    std::string last = frame();
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(live);
        // Both trees need the same change or the frames drift apart. The view cases run twice on
        // one shared matrix, which is harmless because they assign a value rather than adjust it.
        c.change(twin);
        std::string now = frame();
        EXPECT_TRUE(now != last) << "the change did not show";
        EXPECT_TRUE(frame() == now) << "an unchanged frame differs";
        // Each change is measured against the frame just before it, so a case that undoes an
        // earlier one still has to show.
        last = now;
    }
}
