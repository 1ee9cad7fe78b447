// The splash: how it leaves (timer, "ACT_START", once), its redraw and its back key.
#include "ScreensFixture.h"
#include "engine/FileUtils.h"
#include "engine/Sprite.h"
#include "platform/QoEventNames.h"
#include "platform/QoNotification.h"
#include "screens/HomeLayer.h"
#include "screens/SplashLayer.h"

namespace screens_test {
namespace {

// Drives the splash through simulated time, notifications and the back key, then looks at which
// layer is on stage. A test first calls startSplash, because splash() finds the layer by tag in
// the running scene and has nothing to find before that scene has entered. home() searches the
// running scene in the same way, so it answers once the change of scene is over.
class SplashLayerTest : public ScreensFixture {
protected:
    SplashLayer* splash() { return onStage<SplashLayer>(SplashLayer::kLayerTag); }
    HomeLayer* home() { return onStage<HomeLayer>(HomeLayer::kLayerTag); }
    void startSplash() {
        run(SplashLayer::createScene());
        // ASSERT_NE needs a function returning void, and on failure it leaves this helper, not the
        // calling test.
        ASSERT_NE(splash(), nullptr);
    }
};

TEST_F(SplashLayerTest, TakesTheNotificationsAndDrawsBothPictures) {
    startSplash();
    EXPECT_EQ(QoNotification::shared()->getListener(), splash());
    EXPECT_EQ(QoNotification::shared()->getListenerLabel(), "SplashLayer");
    ASSERT_NE(splash()->getChildByTag(SplashLayer::kBackgroundTag), nullptr);
    ASSERT_NE(splash()->getChildByTag(SplashLayer::kPictureTag), nullptr);
    EXPECT_EQ(splash()->getChildByTag(SplashLayer::kBackgroundTag)->getLocalZOrder(), 1);
    // The picture has to lie above the background, so its z order is the higher one.
    EXPECT_EQ(splash()->getChildByTag(SplashLayer::kPictureTag)->getLocalZOrder(), 2);
}

TEST_F(SplashLayerTest, StaysForTheSplashDelayThenFadesToTheHomeScreen) {
    startSplash();
    // The two steps bracket the delay: at 2.9 s the splash still stands, at 3.1 s it is leaving.
    advance(2.9f);
    EXPECT_NE(splash(), nullptr);
    EXPECT_FALSE(splash()->isLeaving());
    advance(0.2f);  // the timer fired: the picture is fading
    ASSERT_NE(splash(), nullptr);
    EXPECT_TRUE(splash()->isLeaving());
    EXPECT_LT(splash()->getChildByTag(SplashLayer::kPictureTag)->getOpacity(), 255);
    // Now 3.5 s in: the fade and the change of scene must both be over.
    advance(0.4f);
    EXPECT_NE(home(), nullptr);
    EXPECT_EQ(QoNotification::shared()->getListenerLabel(), "HomeLayer");
}

TEST_F(SplashLayerTest, ActStartLeavesAtOnceAndOnlyOnce) {
    startSplash();
    advance(0.1f);
    QoNotification::shared()->notify(QoEvents::kActStart);
    // No frame runs between the two notices, so the second one reaches a splash that is already
    // leaving.
    QoNotification::shared()->notify(QoEvents::kActStart);
    EXPECT_TRUE(splash()->isLeaving());
    advance(0.5f);
    ASSERT_NE(home(), nullptr);
    HomeLayer* first = home();
    // This brings the clock to 4.1 s, past the moment when the splash's own timer would have
    // fired.
    advance(3.5f);  // neither the old timer nor the second notice brings another home screen
    EXPECT_EQ(home(), first);
}

TEST_F(SplashLayerTest, FrameSizeRebuildsForTheNewWindow) {
    startSplash();
    resize(1920, 1080);
    // resize posts nothing by itself, so the rebuild is set off here.
    QoNotification::shared()->notify(QoEvents::kFrameSize);
    const QoDevice* device = QoDevice::shared();
    auto* picture = dynamic_cast<eng::Sprite*>(splash()->getChildByTag(SplashLayer::kPictureTag));
    ASSERT_NE(picture, nullptr);
    // Content width times scale is the width on screen, which must fill the device; half a unit is
    // left for rounding.
    EXPECT_NEAR(picture->getContentSize().width * picture->getScaleX(), device->sizeWidth(), 0.5f);
    EXPECT_NEAR(picture->getPositionY(), device->getOrigin().y + device->sizeHeight() * 0.45f, 0.5f);
    const eng::Rect background = splash()->getChildByTag(SplashLayer::kBackgroundTag)->getBoundingBox();
    EXPECT_NEAR(background.origin.x, device->getOrigin().x, 0.5f);
    EXPECT_NEAR(background.origin.y, device->getOrigin().y, 0.5f);
}

TEST_F(SplashLayerTest, WithoutItsPicturesItMovesOnWithoutTheFade) {
    // The paths are narrowed before the scene is made, so neither picture can be found when the
    // splash draws itself.
    eng::FileUtils::getInstance().setSearchPaths({"base"});
    startSplash();
    EXPECT_EQ(splash()->getChildByTag(SplashLayer::kPictureTag), nullptr);
    EXPECT_EQ(splash()->getChildByTag(SplashLayer::kBackgroundTag), nullptr);
    QoNotification::shared()->notify(QoEvents::kActStart);
    // Two frames at sixty a second, far too short for the fade seen in the timer test.
    advance(2.0f / 60);
    EXPECT_NE(home(), nullptr);
}

TEST_F(SplashLayerTest, BackKeyQuits) {
    startSplash();
    backKey();
    EXPECT_TRUE(director()->isEnding());
}

}  // namespace
}  // namespace screens_test
