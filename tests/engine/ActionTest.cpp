// Action timing, easing, composition and life cycle on a hand-stepped clock.
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "RunningScene.h"
#include "engine/Actions.h"

using namespace eng;

namespace {

// Gives nodes actions, moves time on by hand and compares position, scale, rotation, opacity or
// visibility with values worked out beforehand. Nearly every test follows the same path: addNode
// supplies a node on the running scene, runAction attaches an action, and advance(seconds, times)
// makes that many steps of that length. Nothing moves between steps, so a large step can cross
// several action boundaries at once, which the sequence, repeat and removal tests depend on. The
// last test drives the director's main loop instead.
class ActionTest : public testing_support::RunningScene {};

// One row of the linear interpolation table: how to build the action, how to read the property it
// changes, and the values due after 0.25 s and 1 s.
struct PropertyCase {
    const char* name;
    std::function<FiniteTimeAction*()> make;  // one-second action
    // Returns float whatever the property's own type, so that opacity and position share one
    // comparison.
    std::function<float(Node*)> read;
    float atQuarter, atEnd;
};

TEST_F(ActionTest, IntervalActionsInterpolateLinearlyAndEndExactly) {
    // Expected values follow start + (end - start) * time. FadeTo from 255 to 55 gives 255 - 200 *
    // 0.25 = 205 at a quarter; FadeOut gives 191.25, read as the whole number 191.
    const PropertyCase cases[] = {
        {"MoveTo", [] { return MoveTo::create(1, Vec2(100, 0)); }, [](Node* n) { return n->getPositionX(); }, 25, 100},
        {"MoveBy", [] { return MoveBy::create(1, Vec2(0, -40)); }, [](Node* n) { return n->getPositionY(); }, -10, -40},
        {"ScaleTo", [] { return ScaleTo::create(1, 3); }, [](Node* n) { return n->getScaleY(); }, 1.5f, 3},
        {"RotateBy", [] { return RotateBy::create(1, 720); }, [](Node* n) { return n->getRotation(); }, 180, 720},
        {"FadeOut", [] { return FadeOut::create(1); }, [](Node* n) { return float(n->getOpacity()); }, 191, 0},
        {"FadeTo", [] { return FadeTo::create(1, 55); }, [](Node* n) { return float(n->getOpacity()); }, 205, 55},
    };
    for (const PropertyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        node->runAction(c.make());
        advance(0.25f);
        EXPECT_NEAR(c.read(node), c.atQuarter, 0.01f);
        // Three more quarters bring the total to exactly 1 s, where the action must have reached
        // its end value and left the node.
        advance(0.25f, 3);
        EXPECT_NEAR(c.read(node), c.atEnd, 0.001f);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0);
    }
}

TEST_F(ActionTest, EaseInIsPowerOfRateAndEaseOutIsPowerOfInverseRate) {
    Node* in = addNode();
    Node* out = addNode();
    // With rate 2 at half time, easing in gives 0.5^2 = 0.25 of the way, and easing out gives
    // 0.5^(1/2), about 0.71.
    in->runAction(EaseIn::create(MoveTo::create(1, Vec2(100, 0)), 2));
    out->runAction(EaseOut::create(MoveTo::create(1, Vec2(100, 0)), 2));
    advance(0.5f);
    EXPECT_NEAR(in->getPositionX(), 25, 0.01f);
    EXPECT_NEAR(out->getPositionX(), 100 * std::sqrt(0.5f), 0.01f);
    Node* slide = addNode();
    // A rate below 1 makes EaseIn start fast: after a quarter of the time it has covered 0.25^0.2,
    // about 0.76 of the way, or roughly -227.
    slide->runAction(EaseIn::create(MoveTo::create(0.2f, Vec2(-300, 0)), 0.2f));
    advance(0.05f);
    EXPECT_NEAR(slide->getPositionX(), -300 * std::pow(0.25f, 0.2f), 0.05f);
    advance(0.15f);
    EXPECT_FLOAT_EQ(slide->getPositionX(), -300);
}

TEST_F(ActionTest, StartValuesAreCapturedWhenTheActionStarts) {
    Node* node = addNode();
    FiniteTimeAction* move = MoveTo::create(1, Vec2(100, 100));
    // The test's own reference keeps the action alive after its first run ends, so the same object
    // can be run again; the release at the end balances it.
    move->retain();
    node->setPosition(50, 50);  // after creation, before running
    node->runAction(move);
    advance(0.5f);
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2(75, 75), 0.01f));
    advance(0.5f);
    // Re-running the finished action starts from where the node is now.
    node->setPosition(0, 100);
    // Only x has a distance to cover this time: from (0, 100) to (100, 100), half way is (50,
    // 100).
    node->runAction(move);
    advance(0.5f);
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2(50, 100), 0.01f));
    move->release();
}

TEST_F(ActionTest, SequenceChainsStartValuesAndCarriesLeftoverTime) {
    Node* node = addNode();
    bool called = false;
    node->runAction(Sequence::create(MoveTo::create(1, Vec2(100, 0)), CallFunc::create([&] { called = true; }),
                                     MoveBy::create(1, Vec2(0, 40))));
    advance(0.75f);
    EXPECT_FALSE(called);
    advance(0.5f);  // 0.25 s into the MoveBy, which started at (100, 0)
    EXPECT_TRUE(called);
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2(100, 10), 0.01f));
    advance(0.75f);
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2(100, 40), 0.01f));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, InstantActionsInSequenceHappenAtTheirPointInTime) {
    Node* node = addNode();
    node->runAction(Sequence::create(Hide::create(), DelayTime::create(0.5f), Show::create(),
                                     DelayTime::create(0.5f), Hide::create()));
    // Steps end at 0.1, 0.55 and 1.0 s, while the changes are due at 0, 0.5 and 1.0 s.
    advance(0.1f);
    EXPECT_FALSE(node->isVisible());
    advance(0.45f);
    EXPECT_TRUE(node->isVisible());
    advance(0.45f);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionTest, SpawnRunsTogetherAndEndsWithTheLongest) {
    Node* node = addNode();
    Spawn* spawn = Spawn::create(MoveTo::create(1, Vec2(100, 0)), FadeOut::create(2));
    EXPECT_FLOAT_EQ(spawn->getDuration(), 2);
    node->runAction(spawn);
    // At 1.5 s the move has been over for half a second and must hold its end value, while the
    // fade is three quarters done: 255 * 0.25 is about 64. The spawn counts as one running action
    // until its longest part ends.
    advance(0.5f, 3);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    EXPECT_NEAR(node->getOpacity(), 64, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
    advance(0.5f);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, RotateToTakesTheShorterWayFromTheStartAngleModulo360) {
    struct Case { float start, target, halfway; };
    const Case cases[] = {
        {350, 10, 360},   // forward across 0
        {10, 350, 0},     // backward across 0
        {750, 60, 45},    // start reduced mod 360 (30)
        {0, 270, -45},    // -90 is shorter than +270
        {-30, 30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        Node* node = addNode();
        node->setRotation(c.start);
        node->runAction(RotateTo::create(1, c.target));
        advance(0.5f);
        EXPECT_NEAR(node->getRotation(), c.halfway, 0.01f);
        advance(0.5f);
        // The final angle may differ from the target by a full turn: 350 to 10 ends at 370. Adding
        // 720 keeps the value given to fmod from going negative in these cases.
        EXPECT_NEAR(std::fmod(node->getRotation() - c.target + 720, 360.0f), 0, 0.01f);
    }
}

TEST_F(ActionTest, RepeatForeverRestartsWithCarryOverAndNeverEnds) {
    Node* node = addNode();
    node->runAction(RepeatForever::create(Sequence::create(RotateBy::create(1, 90), DelayTime::create(1))));
    advance(0.5f, 5);  // 2.5 s: half way through the second turn
    EXPECT_NEAR(node->getRotation(), 135, 0.01f);
    // One loop lasts 2 s and turns 90 degrees, so 4.25 s is two loops (180) plus a quarter of the
    // next turn (22.5).
    advance(1.75f);  // 4.25 s: the step crosses the loop boundary and carries 0.25 s
    EXPECT_NEAR(node->getRotation(), 202.5f, 0.01f);
    // A single step spanning five whole loops must not end the action either.
    advance(10);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
}

TEST_F(ActionTest, SeveralActionsRunOnOneNodeAndTagsFindAndStopTheFirst) {
    Node* node = addNode();
    Action* a = MoveTo::create(1, Vec2(100, 0));
    Action* b = FadeOut::create(1);
    Action* c = ScaleTo::create(1, 2);
    a->setTag(5);
    b->setTag(5);
    c->setTag(7);
    node->runAction(a);
    node->runAction(b);
    node->runAction(c);
    EXPECT_EQ(node->getActionByTag(5), a);
    EXPECT_EQ(node->getActionByTag(9), nullptr);
    // Tags need not be unique: a and b share 5, and the one added first is found and stopped,
    // leaving b to be found next.
    node->stopActionByTag(5);
    EXPECT_EQ(node->getActionByTag(5), b);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2);
    advance(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);  // stopped before any step
    EXPECT_NEAR(node->getOpacity(), 128, 1);
    EXPECT_FLOAT_EQ(node->getScale(), 1.5f);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, ActionsWaitWhileTheNodeIsOffStage) {
    Node* node = Node::create();
    node->runAction(MoveTo::create(1, Vec2(100, 0)));
    advance(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    scene->addChild(node);
    advance(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);
    // Holds the node through its removal from the scene, which would otherwise drop the parent's
    // reference.
    node->retain();
    // Passing false keeps the actions attached, so the move stays at its half-way point instead of
    // being discarded.
    node->removeFromParentAndCleanup(false);
    advance(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
    node->release();
}

TEST_F(ActionTest, CallbackMayRemoveItsOwnNodeOrItsParentMidSequence) {
    Node* parent = addNode();
    parent->retain();  // to look at it after its removal
    Node* child = Node::create();
    parent->addChild(child);
    bool laterRan = false;
    // The 0.2 s step passes the delay with both callbacks due, so the sequence must stop between
    // them once the first has removed the parent and, with it, the child running this action.
    child->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { parent->removeFromParent(); }),
                                      CallFunc::create([&] { laterRan = true; })));
    Node* self = addNode();
    self->runAction(Sequence::create(CallFuncN::create([](Node* n) { n->removeFromParent(); }),
                                     MoveBy::create(1, Vec2(10, 0))));
    Node* removed = addNode();
    removed->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(), Show::create()));
    advance(0.2f);
    EXPECT_FALSE(laterRan);
    EXPECT_EQ(parent->getParent(), nullptr);
    EXPECT_EQ(parent->getNumberOfRunningActions(), 0);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    parent->release();
    advance(0.2f, 3);  // the removed nodes are gone; nothing steps them
}

TEST_F(ActionTest, RemovingAnotherActionMidFrameStopsItAtOnce) {
    Node* node = addNode();
    Action* fade = FadeOut::create(1);
    // Added before the fade, the callback runs first in the frame and stops the fade before its
    // first step, so opacity stays at 255.
    node->runAction(CallFunc::create([&] { node->stopAction(fade); }));
    node->runAction(fade);
    advance(0.5f);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, CardFlipScalesXByTheCosineOfTheOrbitAngle) {
    Node* card = addNode();
    // A scale other than 1 shows that the cosine multiplies the card's own scale: 2 * cos 315 is
    // about 1.41 half way, and 2 again at 360.
    card->setScale(2);
    card->runAction(OrbitCamera::create(0.5f, 1, 0, 270, 90, 0, 0));
    // A tiny first step exposes the start angle of 270, where the card is edge-on; the next step
    // subtracts it to land on 0.25 s.
    advance(0.0001f);
    EXPECT_NEAR(card->getScaleX(), 0, 0.01f);
    advance(0.25f - 0.0001f);
    EXPECT_NEAR(card->getScaleX(), 2 * std::cos(315 * 3.14159265f / 180), 0.001f);
    EXPECT_FLOAT_EQ(card->getScaleY(), 2);
    advance(0.25f);
    EXPECT_NEAR(card->getScaleX(), 2, 0.001f);
}

TEST_F(ActionTest, ReverseAndCloneMakeIndependentActions) {
    Node* node = addNode();
    node->setOpacity(0);
    Sequence* seq = Sequence::create(MoveBy::create(1, Vec2(10, 0)), FadeIn::create(1));
    Sequence* back = seq->reverse();
    ASSERT_NE(back, nullptr);
    // The reversed sequence waits two steps before it is run, so the test holds it until runAction
    // has taken it over.
    back->retain();
    node->runAction(seq->clone());
    advance(1, 2);
    node->runAction(back);
    back->release();
    // Reversing also swaps the order: the fade is undone first while x stays at 10, and only the
    // next second moves the node back.
    advance(1);
    EXPECT_NEAR(node->getOpacity(), 0, 1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    advance(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    // MoveTo has no reverse, as it does not know where it will start, so the whole sequence yields
    // null.
    EXPECT_EQ(Sequence::create(MoveTo::create(1, Vec2()), DelayTime::create(1))->reverse(), nullptr);
}

TEST_F(ActionTest, FactoriesRefuseNullArguments) {
    EXPECT_EQ(Sequence::create({}), nullptr);
    EXPECT_EQ(Spawn::create({MoveTo::create(1, Vec2()), nullptr}), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(EaseIn::create(nullptr, 2), nullptr);
    EXPECT_EQ(CallFunc::create(nullptr), nullptr);
}

TEST_F(ActionTest, FixedClockAdvancesOneIntervalPerFrame) {
    Director* director = Director::getInstance();
    director->setFixedClock(true);
    Node* node = addNode();
    node->runAction(MoveTo::create(0.5f, Vec2(60, 0)));
    // Fifteen frames of 1/60 s make 0.25 s, half of the move, however quickly the loop itself
    // runs.
    for (int i = 0; i < 15; ++i) director->mainLoop();
    EXPECT_NEAR(node->getPositionX(), 30, 0.01f);
}

}  // namespace
