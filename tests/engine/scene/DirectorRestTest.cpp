// Director at rest: a scene where nothing changes draws no frame, each kind of
// change brings exactly the frames it needs, and the rest timeout tells the run
// loop how long it may sleep.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/RecordingRenderer.h"
#include "SceneFixture.h"
#include "engine/ActionManager.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/ParticleSystem.h"

using namespace eng;
using scene_test::SceneFixture;

namespace {

constexpr float kFrame = 1.0f / 60;

class DirectorRestTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        director()->setRenderer(&renderer);
        scene = runScene();
        node = LayerColor::create(Color4B(10, 20, 30, 255), 100, 100);
        scene->addChild(node);
        other = Node::create();
        scene->addChild(other);
        label = Label::createWithSystemFont("a", "", 12);
        scene->addChild(label);
        frames(2);  // the first frame draws the new scene; afterwards it is still
    }
    void TearDown() override {
        director()->setRenderer(nullptr);
        SceneFixture::TearDown();
    }
    /// Frames drawn while running n more frames.
    static unsigned long drawnOver(int n) {
        const unsigned long before = director()->getDrawnFrames();
        frames(n);
        return director()->getDrawnFrames() - before;
    }

    testing_support::RecordingRenderer renderer;
    Scene* scene = nullptr;
    LayerColor* node = nullptr;
    Node* other = nullptr;
    Label* label = nullptr;
};

TEST_F(DirectorRestTest, AStillSceneDrawsNothingAndMayRestUntilInput) {
    EXPECT_EQ(drawnOver(30), 0u);
    EXPECT_LT(director()->getRestTimeout(), 0);
    EXPECT_EQ(director()->getTotalFrames(), 32u);
}

TEST_F(DirectorRestTest, EachChangeDrawsExactlyOneFrame) {
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"position", [this] { node->setPosition(5, 6); }},
        {"scale", [this] { node->setScaleX(2); }},
        {"rotation", [this] { node->setRotation(30); }},
        {"anchor", [this] { node->setAnchorPoint(Vec2(0.5f, 0.5f)); }},
        {"size", [this] { node->setContentSize(Size(40, 40)); }},
        {"colour", [this] { node->setColor(Color3B(200, 0, 0)); }},
        {"opacity", [this] { node->setOpacity(100); }},
        {"visibility", [this] { node->setVisible(false); }},
        {"z-order", [this] { node->setLocalZOrder(3); }},
        {"label text", [this] { label->setString("b"); }},
        {"new child", [this] { node->addChild(Node::create()); }},
        {"removed child", [this] { other->removeFromParent(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_EQ(drawnOver(5), 1u);
        EXPECT_LT(director()->getRestTimeout(), 0);
    }
}

TEST_F(DirectorRestTest, SettingTheSameValueOrChangingANodeOffStageDrawsNothing) {
    node->setPosition(node->getPosition());
    node->setOpacity(node->getOpacity());
    node->setVisible(true);
    Node* offStage = Node::create();
    offStage->setPosition(50, 50);
    offStage->addChild(Node::create());
    EXPECT_EQ(drawnOver(5), 0u);
}

TEST_F(DirectorRestTest, AMovingActionDrawsEveryFrameUntilItEnds) {
    node->runAction(MoveBy::create(0.5f, Vec2(60, 0)));
    EXPECT_EQ(director()->getRestTimeout(), 0);
    EXPECT_EQ(drawnOver(30), 30u);
    EXPECT_EQ(drawnOver(10), 0u);
    EXPECT_LT(director()->getRestTimeout(), 0);
}

TEST_F(DirectorRestTest, AWaitingActionLetsTheLoopRestUntilItsWaitEnds) {
    node->runAction(Sequence::create({DelayTime::create(0.25f), DelayTime::create(0.25f),
                                      CallFunc::create([this] { node->setOpacity(9); })}));
    EXPECT_NEAR(director()->getRestTimeout(), 0.5, 1e-4);
    EXPECT_EQ(drawnOver(10), 0u);
    EXPECT_NEAR(director()->getRestTimeout(), 0.5 - 10 * kFrame, 1e-4);
    EXPECT_EQ(drawnOver(20), 1u);
    EXPECT_LT(director()->getRestTimeout(), 0);

    // A breathing hint: rests through each pause, ticks through each fade.
    node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(1), FadeTo::create(0.5f, 200), FadeTo::create(0.5f, 9))));
    EXPECT_NEAR(director()->getRestTimeout(), 1, 1e-4);
    frames(61);
    EXPECT_EQ(director()->getRestTimeout(), 0);
    frames(60);
    EXPECT_NEAR(director()->getRestTimeout(), 1 - kFrame, 1e-3);
    // Another action that moves keeps the frames coming.
    other->runAction(MoveBy::create(1, Vec2(5, 0)));
    EXPECT_EQ(director()->getRestTimeout(), 0);
}

TEST_F(DirectorRestTest, ATimerSetsTheRestAndDrawsOnlyWhatItChanges) {
    node->scheduleOnce([this](float) { node->setColor(Color3B::RED); }, 2.0f, "later");
    node->schedule([](float) {}, 1.5f, "checks");  // runs, changes nothing
    frames(1);
    EXPECT_NEAR(director()->getRestTimeout(), 1.5 - kFrame, 1e-4);
    // One long tick, as after the loop slept through the rest: the timer still fires.
    const unsigned long drawn = director()->getDrawnFrames();
    director()->tick(2.0f);
    EXPECT_EQ(director()->getDrawnFrames(), drawn + 1);
    EXPECT_NEAR(director()->getRestTimeout(), 1.5, 1e-4);  // both fired; the repeating one starts over
}

TEST_F(DirectorRestTest, WhatStartsAfterARestAdvancesOneFrameNotTheTimeSlept) {
    // A real clock, as in a window: the loop sleeps through a rest, then input starts things.
    director()->setFixedClock(false);
    node->scheduleOnce([this](float) { node->setColor(Color3B::BLUE); }, 0.05f, "timer");
    label->runAction(Sequence::create({DelayTime::create(0.05f), CallFunc::create([this] { label->setOpacity(9); })}));
    director()->mainLoop();
    ASSERT_GT(director()->getRestTimeout(), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(120));  // the rest itself, not a wait for something
    node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    other->schedule([this](float dt) { other->setPositionY(other->getPositionY() + dt); }, 0, "drift");
    director()->mainLoop();
    EXPECT_EQ(node->getColor(), Color3B::BLUE);  // the timer had its whole wait
    EXPECT_EQ(label->getOpacity(), 9);            // and so had the waiting action
    EXPECT_NEAR(node->getPositionX(), 1.0f, 1e-3);
    EXPECT_NEAR(other->getPositionY(), kFrame, 1e-4);
}

TEST_F(DirectorRestTest, QueuedWorkWakesTheLoopAndAStoppedDirectorRests) {
    int wakes = 0;
    director()->getScheduler()->setWakeUp([&wakes] { ++wakes; });
    director()->getScheduler()->performFunctionInMainThread([this] { node->setScale(3); });
    director()->getScheduler()->setWakeUp(nullptr);
    EXPECT_EQ(wakes, 1);
    EXPECT_EQ(director()->getRestTimeout(), 0);
    EXPECT_EQ(drawnOver(3), 1u);

    node->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    director()->stopAnimation();
    EXPECT_LT(director()->getRestTimeout(), 0);
    director()->startAnimation();
    EXPECT_EQ(director()->getRestTimeout(), 0);
}

TEST_F(DirectorRestTest, ParticlesDrawWhileAliveAndLetTheLoopRestWhenSpent) {
    // 100 a second for 0.1 s, each living 0.2 s.
    ParticleSystem* particles = ParticleSystem::createWithDictionary(
        {{"maxParticles", Value(20)}, {"duration", Value(0.1)}, {"particleLifespan", Value(0.2)}}, "");
    ASSERT_NE(particles, nullptr);
    scene->addChild(particles);
    EXPECT_GE(drawnOver(20), 18u);  // emits for 0.1 s, the last ones live 0.2 s more
    frames(5);
    EXPECT_EQ(particles->getParticleCount(), 0u);
    EXPECT_EQ(drawnOver(10), 0u);
    EXPECT_LT(director()->getRestTimeout(), 0);

    particles->resetSystem();
    EXPECT_GE(drawnOver(5), 4u);
}

}  // namespace
