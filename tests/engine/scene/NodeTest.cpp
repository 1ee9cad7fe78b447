// Node: transforms, bounding boxes, space conversions, drawing order, tags,
// life cycle, clean-up, deferred destruction and the opacity cascade.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/EventListener.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"

using namespace eng;
using scene_test::SceneFixture;

namespace {

// Builds small trees of nodes without a renderer and checks their geometry, order, life cycle and
// opacity. Geometry and order are read straight from the nodes, while schedules and touches are
// driven by frames() and synthetic input. Nodes start out autoreleased and a frame drains the
// pool, so a node used after frames() needs a parent on stage or a retain. The struct below is one
// row of the bounding box table: the values to set and the box expected in the parent's space.
struct BoxCase {
    const char* name;
    Vec2 position, anchor;
    Size size;
    float scaleX, scaleY, rotation;
    Rect expected;
};

class NodeTest : public SceneFixture {};

// For the scaled row, 20 × 10 times (2, 3) gives 40 × 30, and centring that on (100, 100) puts the
// origin at (80, 85). For the quarter turn, the 20-long side points down and the 10-long side
// right, so the box runs from y -20 to 0 and x 0 to 10.
TEST_F(NodeTest, BoundingBoxInParentSpace) {
    const BoxCase cases[] = {
        {"plain", {10, 20}, {0, 0}, {30, 40}, 1, 1, 0, {10, 20, 30, 40}},
        {"centred anchor", {100, 100}, {0.5f, 0.5f}, {20, 10}, 1, 1, 0, {90, 95, 20, 10}},
        {"scaled about anchor", {100, 100}, {0.5f, 0.5f}, {20, 10}, 2, 3, 0, {80, 85, 40, 30}},
        {"negative scale mirrors", {0, 0}, {0, 0}, {10, 10}, -1, 1, 0, {-10, 0, 10, 10}},
        {"quarter turn clockwise", {0, 0}, {0, 0}, {20, 10}, 1, 1, 90, {0, -20, 10, 20}},
        {"half turn about centre", {50, 50}, {0.5f, 0.5f}, {20, 10}, 1, 1, 180, {40, 45, 20, 10}},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = Node::create();
        n->setContentSize(c.size);
        n->setAnchorPoint(c.anchor);
        n->setPosition(c.position);
        n->setScaleX(c.scaleX);
        n->setScaleY(c.scaleY);
        n->setRotation(c.rotation);
        Rect box = n->getBoundingBox();
        // The turned rows go through sine and cosine, so the results are only close to whole
        // numbers.
        EXPECT_NEAR(box.origin.x, c.expected.origin.x, 1e-3);
        EXPECT_NEAR(box.origin.y, c.expected.origin.y, 1e-3);
        EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3);
        EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3);
    }
}

TEST_F(NodeTest, WorldConversionsThroughNestedTransformsRoundTrip) {
    Node* root = Node::create();
    root->setPosition(100, 50);
    root->setScale(2);
    Node* mid = Node::create();
    mid->setPosition(10, 0);
    mid->setRotation(90);  // clockwise: local +x points down in the parent
    root->addChild(mid);
    Node* leaf = Node::create();
    leaf->setContentSize(Size(8, 8));
    // With this anchor the corner and the anchor lie (4, 4) apart in local units, so the AR
    // conversions, which start from the anchor, differ from the plain ones.
    leaf->setAnchorPoint(Vec2(0.5f, 0.5f));
    leaf->setPosition(5, 0);
    mid->addChild(leaf);

    // leaf's anchor sits at mid (5,0) → root (10, -5) → world (120, 40).
    Vec2 world = leaf->convertToWorldSpaceAR(Vec2::ZERO);
    EXPECT_TRUE(world.fuzzyEquals(Vec2(120, 40), 1e-3f)) << world.x << "," << world.y;
    // The round trip uses the plain pair of conversions. Most of these points lie outside the 8 ×
    // 8 leaf, since a conversion does not depend on the content size.
    for (Vec2 p : {Vec2(0, 0), Vec2(3, -7), Vec2(250, 12)}) {
        Vec2 back = leaf->convertToWorldSpace(leaf->convertToNodeSpace(p));
        EXPECT_TRUE(back.fuzzyEquals(p, 1e-3f));
    }
    // Moving a parent is seen by the child at once (no stale cache).
    root->setPosition(0, 0);
    // Only the root's position changed. Its scale of 2 still turns (10, -5) into (20, -10).
    EXPECT_TRUE(leaf->convertToWorldSpaceAR(Vec2::ZERO).fuzzyEquals(Vec2(20, -10), 1e-3f));
}

TEST_F(NodeTest, ChildrenOrderByZThenArrivalAndReorderMovesLast) {
    Node* parent = Node::create();
    auto add = [&](int z, const char* name) {
        Node* n = Node::create();
        n->setName(name);
        parent->addChild(n, z);
        return n;
    };
    add(1, "a");
    Node* b = add(0, "b");
    add(1, "c");
    add(-1, "d");
    auto names = [&] {
        std::string s;
        // Joins the names in the order the children are held, so one string shows the whole order.
        for (Node* n : parent->getChildren()) s += n->getName();
        return s;
    };
    // d has the lowest z and b the next. a and c share z 1 and keep their order of arrival.
    EXPECT_EQ(names(), "dbac");
    parent->reorderChild(b, 1);  // same z as a and c, but later
    EXPECT_EQ(names(), "dacb");

    std::uint32_t next = 1;
    parent->computeDrawOrder(next);
    // d (z < 0) draws before its parent, the rest after.
    EXPECT_LT(parent->getChildByName("d")->getDrawOrder(), parent->getDrawOrder());
    // The new place of b among equal z values also has to reach the draw numbers.
    EXPECT_GT(b->getDrawOrder(), parent->getChildByName("c")->getDrawOrder());
}

TEST_F(NodeTest, TagLookUpReturnsFirstInDrawingOrderAndRemovalByTag) {
    Node* parent = Node::create();
    Node* late = Node::create();
    Node* early = Node::create();
    // The node with the higher z is added first, so finding early shows that drawing order decides
    // and not arrival.
    parent->addChild(late, 5, 42);
    parent->addChild(early, 0, 42);
    EXPECT_EQ(parent->getChildByTag(42), early);
    EXPECT_EQ(parent->getChildByTag(7), nullptr);
    // Removes one match only, which is why the same tag then finds late.
    parent->removeChildByTag(42);
    EXPECT_EQ(parent->getChildByTag(42), late);
    parent->removeChildByTag(99);  // logged, nothing removed
    EXPECT_EQ(parent->getChildrenCount(), 1u);
}

TEST_F(NodeTest, AddingAChildThatHasAParentIsRefused) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* child = Node::create();
    a->addChild(child);
    b->addChild(child);
    EXPECT_EQ(child->getParent(), a);
    EXPECT_EQ(b->getChildrenCount(), 0u);
    // A node cannot be its own child. The count stays at the one child added before.
    a->addChild(a);
    EXPECT_EQ(a->getChildrenCount(), 1u);
}

// Writes its enter and exit calls to a log shared by several nodes. It logs before the base
// onEnter and after the base onExit, so a parent's lines enclose those of its subtree.
class Recorder : public Node {
public:
    // The log is borrowed, so it must outlive the last enter or exit of the node. It is set before
    // the node can be put on stage.
    static Recorder* make(std::vector<std::string>* log, const std::string& name) {
        auto* r = new Recorder();
        r->_log = log;
        r->setName(name);
        r->init();
        r->autorelease();
        return r;
    }
    void onEnter() override {
        _log->push_back("enter " + getName());
        Node::onEnter();
    }
    void onExit() override {
        Node::onExit();
        _log->push_back("exit " + getName());
    }

private:
    std::vector<std::string>* _log = nullptr;
};

TEST_F(NodeTest, EnterAndExitReachTheSubtreeOnlyWhenOnStage) {
    std::vector<std::string> log;
    Recorder* parent = Recorder::make(&log, "p");
    parent->addChild(Recorder::make(&log, "c"));
    EXPECT_TRUE(log.empty());  // not in a running scene yet
    Scene* scene = runScene();
    // The scene is already running, so the subtree enters during this call, without a frame.
    scene->addChild(parent);
    EXPECT_EQ(log, (std::vector<std::string>{"enter p", "enter c"}));
    EXPECT_TRUE(parent->isRunning());
    parent->removeFromParent();
    EXPECT_EQ(log.back(), "exit p");
    EXPECT_FALSE(parent->isRunning());
}

TEST_F(NodeTest, OffStageNodesKeepSchedulesPausedAndCleanupDropsThem) {
    Scene* scene = runScene();
    Node* n = Node::create();
    n->retain();  // frames drain the autorelease pool
    int calls = 0;
    // An interval of 0 fires once per frame, so calls counts the frames spent on stage.
    n->schedule([&](float) { ++calls; }, 0, "tick");
    frames(3);
    EXPECT_EQ(calls, 0);  // never on stage
    scene->addChild(n);
    frames(2);
    EXPECT_EQ(calls, 2);
    n->removeFromParentAndCleanup(false);  // off stage, not cleaned: paused, kept
    frames(2);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(n->isScheduled("tick"));
    // The schedule was kept while off stage, so it resumes from 2 to 3 without being set again.
    scene->addChild(n);
    frames(1);
    EXPECT_EQ(calls, 3);
    n->removeFromParent();  // with clean-up
    EXPECT_FALSE(n->isScheduled("tick"));
    // Balances the retain above, which kept the node alive while it had no parent.
    n->release();
}

// Both halves remove a node while its own callback is running, so the node and the callback must
// survive until the call returns.
TEST_F(NodeTest, ANodeMayRemoveItselfOrItsParentInsideItsOwnCallbacks) {
    Scene* scene = runScene();
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    int after = 0;
    child->scheduleOnce(
        [child, &after](float) {
            child->getParent()->removeFromParent();  // drops the last owner of both
            child->setPosition(1, 2);                // still alive until the frame ends
            child->removeFromParent();
            ++after;
        },
        0, "bye");
    frames(1);
    // Exactly 1 means that the callback ran to its last line and was not called again.
    EXPECT_EQ(after, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);

    // The same from a touch callback: the listener goes with its node.
    Node* button = Node::create();
    button->setContentSize(Size(100, 100));
    scene->addChild(button);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [button](Touch*, Event*) {
        // The node leaves the scene while the touch is being delivered. Returning true still
        // claims that touch, so the later end event arrives for a node that is gone.
        button->removeFromParent();
        return true;
    };
    input()->addEventListenerWithSceneGraphPriority(listener, button);
    input()->handleTouchesBegan({1}, {Vec2(5, 5)});
    input()->handleTouchesEnded({1}, {Vec2(5, 5)});
    frames(1);
    // The listener was tied to the node, so nothing had to remove it by hand.
    EXPECT_EQ(input()->getListenerCount(), 0u);
}

TEST_F(NodeTest, OpacityCascadesOnlyFromParentsThatEnableIt) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    child->setOpacity(128);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);  // cascade off by default
    parent->setCascadeOpacityEnabled(true);
    // The child's own 128 is scaled by the parent's: 128 × 128 / 255 is about 64. Switching the
    // cascade on updates existing children at once.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    Node* late = Node::create();
    parent->addChild(late);
    // A child added later takes the parent's value too: 255 × 128 / 255 = 128.
    EXPECT_EQ(late->getDisplayedOpacity(), 128);
    parent->setOpacity(0);
    EXPECT_EQ(child->getDisplayedOpacity(), 0);
    // The cascade changes the displayed value only, so the child's own setting survives.
    EXPECT_EQ(child->getOpacity(), 128);
}

}  // namespace
