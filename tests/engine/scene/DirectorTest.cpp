// Director: the no-border mapping, scene hand-over with and without
// transitions (input blocked meanwhile), the clock across stop/start, and the
// fixed clock's wait for background jobs.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "SceneFixture.h"
#include "engine/EventListener.h"
#include "engine/Transition.h"
#include "engine/WorkerThread.h"

using namespace eng;
using scene_test::SceneFixture;

namespace {

class DirectorTest : public SceneFixture {};

TEST_F(DirectorTest, NoBorderMappingFillsTheFrameAndCentresTheVisibleArea) {
    struct Case {
        float w, h;
        float scale;
        Size visible;
        Vec2 origin;
    } cases[] = {
        {1024, 768, 1, {1024, 768}, {0, 0}},
        {2048, 1536, 2, {1024, 768}, {0, 0}},
        {1920, 1080, 1.875f, {1024, 576}, {0, 96}},     // wide: top and bottom cropped
        {768, 1024, 1.3333334f, {576, 768}, {224, 0}},  // portrait: sides cropped
    };
    // The scale is the larger of w/1024 and h/768, so the design area covers the whole frame and
    // the overflow is cropped equally on both sides. For 1920x1080 that is max(1.875, 1.406) =
    // 1.875; the visible height is 1080 / 1.875 = 576, and the origin's y is (768 - 576) / 2 = 96.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        director()->setFrameSize(c.w, c.h);
        EXPECT_FLOAT_EQ(director()->getFrameScale(), c.scale);
        EXPECT_NEAR(director()->getVisibleSize().width, c.visible.width, 1e-3);
        EXPECT_NEAR(director()->getVisibleSize().height, c.visible.height, 1e-3);
        EXPECT_NEAR(director()->getVisibleOrigin().x, c.origin.x, 1e-3);
        EXPECT_NEAR(director()->getVisibleOrigin().y, c.origin.y, 1e-3);
        EXPECT_EQ(director()->getWinSize(), Size(1024, 768));
        // The frame's top-left pixel is the visible area's top-left corner.
        Vec2 topLeft = director()->frameToDesign(Vec2(0, 0));
        EXPECT_NEAR(topLeft.x, c.origin.x, 1e-3);
        // Frame y grows downwards and design y upwards, so frame y 0 maps to the top of the
        // visible area: 96 + 576 = 672 in the wide case.
        EXPECT_NEAR(topLeft.y, c.origin.y + c.visible.height, 1e-3);
        Vec2 back = director()->designToFrame(director()->frameToDesign(Vec2(c.w / 3, c.h / 5)));
        EXPECT_TRUE(back.fuzzyEquals(Vec2(c.w / 3, c.h / 5), 1e-2f));
    }
    director()->setFrameSize(0, 100);  // ignored
    // The size left by the last case in the table stands, because a zero width would give no
    // usable scale.
    EXPECT_EQ(director()->getFrameSize(), Size(768, 1024));
}

TEST_F(DirectorTest, ReplaceSceneHappensOnTheNextFrameAndCleansTheOldScene) {
    Scene* first = runScene();
    // The director lets go of the old scene when it is replaced; this extra reference keeps it
    // valid for the checks after the switch.
    first->retain();
    int ticks = 0;
    first->schedule([&](float) { ++ticks; }, 0, "t");
    Scene* second = Scene::create();
    director()->replaceScene(second);
    // replaceScene only queues the new scene, so code still running in the current frame keeps its
    // scene.
    EXPECT_EQ(director()->getRunningScene(), first);
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), second);
    EXPECT_FALSE(first->isRunning());
    EXPECT_TRUE(second->isRunning());
    EXPECT_FALSE(first->isScheduled("t"));
    int before = ticks;
    frames(2);
    // The cleanup unscheduled the timer, so the counter stays put even though the test still holds
    // the old scene.
    EXPECT_EQ(ticks, before);
    first->release();
}

TEST_F(DirectorTest, SlideTransitionMovesBothScenesBlocksInputAndHandsOver) {
    Scene* out = runScene();
    out->retain();
    int touches = 0;
    auto* l = EventListenerTouchOneByOne::create();
    // This listener would claim any touch that reached it, so a count of zero later shows that
    // input was blocked, not that the touch was declined.
    l->onTouchBegan = [&](Touch*, Event*) { ++touches; return true; };
    input()->addEventListenerWithSceneGraphPriority(l, out);

    Scene* in = Scene::create();
    director()->replaceScene(TransitionSlideInR::create(0.6f, in));
    frames(1);  // the transition takes the stage
    ASSERT_TRUE(director()->isInTransition());
    EXPECT_TRUE(in->isRunning());
    EXPECT_TRUE(out->isRunning());
    EXPECT_GT(in->getPositionX(), 0);  // coming from the right
    // The scenes slide side by side, one design width of 1024 apart, so no gap opens between them.
    EXPECT_NEAR(out->getPositionX(), in->getPositionX() - 1024, 1e-3);
    input()->handleTouchesBegan({1}, {Vec2(10, 10)});
    EXPECT_EQ(touches, 0);

    // 40 frames are about 0.67 s, enough to finish the slide and the hand-over that follows it.
    frames(40);  // > 0.6 s at 1/60
    EXPECT_EQ(director()->getRunningScene(), in);
    EXPECT_FALSE(director()->isInTransition());
    EXPECT_FALSE(out->isRunning());
    EXPECT_EQ(in->getPosition(), Vec2::ZERO);
    EXPECT_TRUE(input()->isEnabled());
    out->release();
}

TEST_F(DirectorTest, ZeroLengthTransitionAndSlideFromTheLeft) {
    runScene();
    Scene* a = Scene::create();
    RefPtr<Scene> keepA(a);
    // With no duration there is no progress to animate, yet the new scene must still end at its
    // final scale and rotation.
    director()->replaceScene(TransitionRotoZoom::create(0, a));
    frames(3);
    EXPECT_EQ(director()->getRunningScene(), a);
    EXPECT_EQ(a->getScale(), 1);
    EXPECT_EQ(a->getRotation(), 0);

    Scene* b = Scene::create();
    RefPtr<Scene> keepB(b);
    director()->replaceScene(TransitionSlideInL::create(0.6f, b));
    frames(2);
    EXPECT_LT(b->getPositionX(), 0);
    // A plain replace in mid-transition lands at once and leaves nobody half-entered.
    Scene* c = Scene::create();
    // The slide has run only two frames of its 0.6 s here, so both its scenes are still on stage.
    // Dropping the transition has to exit both and switch input back on, which the checks below
    // cover.
    director()->replaceScene(c);
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), c);
    EXPECT_FALSE(a->isRunning());
    EXPECT_FALSE(b->isRunning());
    EXPECT_TRUE(input()->isEnabled());
}

TEST_F(DirectorTest, RotoZoomShrinksTheOldSceneThenGrowsTheNewOne) {
    Scene* out = runScene();
    RefPtr<Scene> keepOut(out);
    Scene* in = Scene::create();
    director()->replaceScene(TransitionRotoZoom::create(1, in));
    // The old scene shrinks in the first half and the new one grows in the second. The checks fall
    // at 16, 46 and 66 frames, roughly 0.27, 0.77 and 1.1 s of a one-second transition.
    frames(16);  // about a quarter of the way
    EXPECT_LT(out->getScale(), 1);
    EXPECT_GT(out->getScale(), 0);
    EXPECT_EQ(in->getScale(), 0);
    frames(30);  // past half way
    EXPECT_GT(in->getScale(), 0);
    EXPECT_FALSE(out->isVisible());
    frames(20);
    EXPECT_EQ(director()->getRunningScene(), in);
    EXPECT_EQ(in->getScale(), 1);
    // The effect may move the anchor while it scales, but the scene must be handed over with its
    // own anchor at zero.
    EXPECT_EQ(in->getAnchorPoint(), Vec2::ZERO);
}

class BackLayer : public Layer {
public:
    // The counter is set before init, and autorelease gives up the creator's reference, so a
    // caller that needs the layer for longer must retain it, as the test does with RefPtr.
    static BackLayer* create(int* backs) {
        auto* l = new BackLayer();
        l->_backs = backs;
        l->init();
        l->autorelease();
        return l;
    }
    void onKeyReleased(KeyCode key, Event*) override {
        if (key == KeyCode::BACK) ++*_backs;
    }

private:
    int* _backs = nullptr;
};

TEST_F(DirectorTest, LayersHearKeysOnlyOnStageAndAgainAfterBeingReAdded) {
    Scene* scene = runScene();
    int backs = 0;
    BackLayer* layer = BackLayer::create(&backs);
    RefPtr<BackLayer> keep(layer);
    EXPECT_EQ(layer->getContentSize(), Size(1024, 768));
    // Of the four key releases in this test only the second and fourth arrive while the layer is
    // on stage, hence the final count of 2.
    input()->handleKeyReleased(KeyCode::BACK);
    scene->addChild(layer);
    input()->handleKeyReleased(KeyCode::BACK);
    layer->removeFromParent();  // cleans up: its listener goes
    input()->handleKeyReleased(KeyCode::BACK);
    // Removal dropped the key listener, so entering the stage again has to register a new one, and
    // only one, or this key would count twice.
    scene->addChild(layer);
    input()->handleKeyReleased(KeyCode::BACK);
    EXPECT_EQ(backs, 2);
}

TEST_F(DirectorTest, TransitionNullSceneIsRefused) {
    EXPECT_EQ(TransitionSlideInR::create(0.6f, nullptr), nullptr);
}

TEST_F(DirectorTest, ResumingAnimationDoesNotJumpTime) {
    // Only a real clock can show a time jump, so the fixed clock is switched off first.
    director()->setFixedClock(false);
    runScene();
    frames(1);
    director()->stopAnimation();
    unsigned long before = director()->getTotalFrames();
    frames(1);
    EXPECT_EQ(director()->getTotalFrames(), before);  // stopped: no frame
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    director()->startAnimation();
    frames(1);
    // The first frame after a resume advances by one interval instead of the 60 ms spent stopped,
    // so actions and timers do not leap ahead.
    EXPECT_FLOAT_EQ(director()->getDeltaTime(), static_cast<float>(director()->getAnimationInterval()));
}

TEST_F(DirectorTest, AFixedClockFrameRunsWhatAJobPostedBeforeItWhateverTheMachineSpeed) {
    runScene();
    WorkerThread worker("test");
    std::vector<unsigned long> landed;  // the frame in which each job's answer ran
    for (int i = 0; i < 20; ++i) {
        // Read before the job is posted, so the difference stored later counts the whole frames
        // that passed before the answer ran.
        const unsigned long frame = director()->getTotalFrames();
        worker.post([&landed, frame] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));  // a job slower than a frame
            Director::getInstance()->getScheduler()->performFunctionInMainThread([&landed, frame] {
                landed.push_back(Director::getInstance()->getTotalFrames() - frame);
            });
        });
        frames(1);
    }
    // Zero means the answer ran inside the next frame, before that frame was added to the total.
    // The fixed clock has to wait for the 2 ms job to get this result.
    EXPECT_EQ(landed, std::vector<unsigned long>(20, 0));  // each in the very next frame

    director()->setFixedClock(false);  // a real clock never blocks the frame for a job
    std::promise<void> gate;
    // share() gives a copyable future, so the lambda holding it can be copied too; a plain
    // std::future can only be moved.
    worker.post([wait = gate.get_future().share()] { wait.wait(); });
    frames(3);
    EXPECT_FALSE(worker.isIdle());
    // The gate must open before waitUntilIdle, or the job would never finish and the test would
    // hang.
    gate.set_value();
    worker.waitUntilIdle();
}

TEST_F(DirectorTest, EndExitsTheSceneAfterTheFrame) {
    Scene* s = runScene();
    s->retain();
    // end() only asks for the shutdown; the scene exits once the next frame has run, so code in
    // the current frame can finish with it.
    director()->end();
    frames(1);
    EXPECT_TRUE(director()->isEnding());
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_FALSE(s->isRunning());
    s->release();
}

}  // namespace
