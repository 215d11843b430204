/*
 * Checks the display tree: child order, stage notifications, release of removed subtrees, and
 * drawing of a flattened group. Order is compared as a string of joined child names, notifications
 * as a log that several probes share, and drawing by building one stage into separate
 * RenderContexts and comparing their vertices. Only the notification test runs an app; the others
 * use bare sprites or a stage made by hand.
 */
#include <gtest/gtest.h>

#include "kit/Kit.h"
#include "platform/Image.h"
#include "platform/RenderContext.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"

using namespace platform;

namespace {
// Joins the names from the bottom child to the top one, so "cab" means that c is at index 0 and b
// is in front.
std::string names(const Sprite& s) {
    std::string out;
    for (auto& c : s.children()) out += c->name;
    return out;
}
DisplayObjectPtr named(const char* n) {
    auto q = Quad::create(1, 1);
    q->name = n;
    return q;
}

// Writes its stage notifications to a log it does not own, so the vector must outlive every
// callback.
struct Probe : Sprite {
    std::vector<std::string>* log;
    explicit Probe(std::vector<std::string>* l) : log(l) {}
    void onAddedToStage() override {
        log->push_back("added " + name);
        // Children made in onAddedToStage are on the stage at once.
        auto kid = Quad::create(1, 1);
        // This changes the child list while the addition to the stage is still being announced, so
        // that walk has to cope with a list that grows.
        addChild(kid);
        log->push_back(kid->stage() ? "kid on stage" : "kid off stage");
    }
    void onRemovedFromStage() override { log->push_back("removed " + name); }
};
} // namespace

TEST(Sprite, ChildOrderAndIndexOperations) {
    auto s = Sprite::create();
    auto a = named("a"), b = named("b"), c = named("c");
    s->addChild(a);
    s->addChild(b);
    s->addChildAt(c, 0);
    EXPECT_EQ(names(*s), "cab");
    s->addChild(c);  // re-adding moves to the top
    EXPECT_EQ(names(*s), "abc");
    s->setChildIndex(c, 0);
    EXPECT_EQ(names(*s), "cab");
    s->addChildAt(named("d"), 99);  // clamped
    EXPECT_EQ(names(*s), "cabd");
    EXPECT_EQ(s->getChildIndex(b.get()), 2);
    // Lookups that miss return a value: -1 for an object that is not a child, null for an index
    // past the end, here 7 with four children.
    EXPECT_EQ(s->getChildIndex(nullptr), -1);
    EXPECT_EQ(s->getChildAt(7), nullptr);
    s->bringToFront(a);
    EXPECT_EQ(names(*s), "cbda");
    s->removeChildAt(0);
    EXPECT_EQ(names(*s), "bda");
    EXPECT_EQ(c->parent(), nullptr);
    auto other = Sprite::create();
    other->addChild(b);  // reparenting removes from the old parent
    EXPECT_EQ(names(*s), "da");
    EXPECT_EQ(b->parent(), other.get());
    EXPECT_TRUE(other->contains(b.get()));
    EXPECT_FALSE(s->contains(b.get()));
    // A container cannot be put inside its own subtree.
    kit::LogCapture log;
    auto inner = Sprite::create();
    s->addChild(inner);
    // s already holds inner, so accepting this would make s its own ancestor and the two would
    // keep each other alive. The call is refused and s stays without a parent.
    inner->addChild(s);
    EXPECT_EQ(s->parent(), nullptr);
}

TEST(Sprite, AddedToStageFiresInsideAddChildForTheWholeSubtree) {
    kit::TestApp t;
    auto root = Sprite::create();
    t.start(root);
    std::vector<std::string> log;
    auto outer = std::make_shared<Probe>(&log);
    outer->name = "outer";
    auto inner = std::make_shared<Probe>(&log);
    inner->name = "inner";
    outer->addChild(inner);  // not on stage yet: nothing
    EXPECT_TRUE(log.empty());
    root->addChild(outer);
    // A parent is told before its children, and outer's new kid is already on the stage before
    // inner hears of it.
    EXPECT_EQ(log, (std::vector<std::string>{"added outer", "kid on stage", "added inner", "kid on stage"}));
    log.clear();
    outer->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"removed outer", "removed inner"}));
}

TEST(Sprite, RemoveAndDisposeReleasesTheSubtree) {
    auto s = Sprite::create();
    std::weak_ptr<DisplayObject> kid;
    {
        auto inner = Sprite::create();
        auto img = Image::create(Texture::solid(4, 4, 0xFFFFFFFF));
        kid = img;
        inner->addChild(img);
        s->addChild(inner);
    }
    // Once the block above has closed, only the tree still owns inner and the image, so dropping
    // the children must free both.
    s->removeChildren(true);
    EXPECT_TRUE(kid.expired());
    s->dispose();
    s->dispose();  // twice is fine
    EXPECT_TRUE(s->disposed());
}

TEST(Sprite, FlattenDrawsTheSameVerticesAndIgnoresLaterChangesUntilUnflattened) {
    auto tex = Texture::solid(64, 64, 0xFFFFFFFF);
    auto stage = std::make_shared<Stage>(640, 960);
    auto group = Sprite::create();
    stage->addChild(group);
    group->x = 30;
    group->rotation = 0.3;
    for (int i = 0; i < 5; ++i) {
        auto img = Image::create(tex);
        img->x = i * 40.0;
        img->scaleX = 0.5 + i * 0.1;
        img->rotation = i * 0.2;
        img->color = 0x80FF00;
        img->alpha = 0.5;
        group->addChild(img);
    }
    auto q = Quad::create(10, 10, 0x123456);
    group->addChild(q);
    RenderContext live, flat;
    Rectangle clip{0, 0, 640, 960};
    // The reference is built before flatten is called, so it comes from the ordinary drawing path.
    live.build(*stage, nullptr, 1, Matrix{}, clip);
    group->flatten();
    flat.build(*stage, nullptr, 1, Matrix{}, clip);
    ASSERT_EQ(live.batchCount, flat.batchCount);
    for (int b = 0; b < live.batchCount; ++b) {
        const auto& lv = live.batches[b].vertices;
        const auto& fv = flat.batches[b].vertices;
        ASSERT_EQ(lv.size(), fv.size());
        for (size_t i = 0; i < lv.size(); ++i) {
            // Positions get a small tolerance because the two paths may round their matrix
            // products differently; colours and texture coordinates must match exactly.
            EXPECT_NEAR(lv[i].x, fv[i].x, 1e-3);
            EXPECT_NEAR(lv[i].y, fv[i].y, 1e-3);
            EXPECT_EQ(lv[i].r, fv[i].r);
            EXPECT_EQ(lv[i].a, fv[i].a);
            EXPECT_EQ(lv[i].u, fv[i].u);
        }
    }
    // The group itself still moves; its children's changes wait for unflatten.
    q->x = 500;
    group->x = 31;
    RenderContext moved;
    moved.build(*stage, nullptr, 1, Matrix{}, clip);
    // The quad was added last, so it is in the last batch. Flattened, it stays at its old place
    // near the group's x of 31, hence below 100.
    const auto& lastQuad = moved.batches[moved.batchCount - 1].vertices;
    EXPECT_LT(lastQuad[0].x, 100);
    group->unflatten();
    moved.build(*stage, nullptr, 1, Matrix{}, clip);
    // Now the quad's x of 500 counts: turned by 0.3 radians it lands near 31 + 500 * cos(0.3),
    // about 509.
    EXPECT_GT(moved.batches[moved.batchCount - 1].vertices[0].x, 400);
}
