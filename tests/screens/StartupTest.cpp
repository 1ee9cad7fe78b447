// Start-up: the device rebuilding the search paths, and the launch that
// leaves the splash on stage with the model started.
#include <vector>

#include "ScreensFixture.h"
#include "app/AppMapper.h"
#include "engine/FileUtils.h"
#include "platform/QoSearchPaths.h"
#include "screens/AppDelegate.h"
#include "screens/SplashLayer.h"

namespace screens_test {
namespace {

using StartupTest = ScreensFixture;

TEST_F(StartupTest, TheDeviceRebuildsThePathsWhenTheClassChanges) {
    window(2048, 1536);
    const std::string res = QoDevice::shared()->getRes();
    window(480, 360);
    ASSERT_NE(QoDevice::shared()->getRes(), res);
    EXPECT_EQ(eng::FileUtils::getInstance().getSearchPaths(), QoSearchPaths::forResolution(QoDevice::shared()->getRes()));
    EXPECT_TRUE(eng::FileUtils::getInstance().isFileExist("bt-level_1.png"));
}

TEST_F(StartupTest, LaunchRunsTheSplashAtSixtyFramesASecond) {
    director()->setAnimationInterval(0.1);
    AppDelegate app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    director()->tick(0);
    EXPECT_NEAR(director()->getAnimationInterval(), 1.0 / 60, 1e-9);
    EXPECT_NE(onStage<SplashLayer>(SplashLayer::kLayerTag), nullptr);
    EXPECT_TRUE(AppMapper::isModelStarted());
    EXPECT_TRUE(QoNotification::shared()->getAppReady());
}

TEST_F(StartupTest, BackgroundStopsAnimatingAndForegroundResumes) {
    AppDelegate app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    app.applicationDidEnterBackground();
    EXPECT_FALSE(director()->isAnimating());
    EXPECT_FALSE(QoNotification::shared()->getAppReady());
    app.applicationWillEnterForeground();
    EXPECT_TRUE(director()->isAnimating());
    EXPECT_TRUE(QoNotification::shared()->getAppReady());
}

}  // namespace
}  // namespace screens_test
