// Start-up: the user folder, the device rebuilding the search paths, the
// launch that leaves the splash on stage with the model started and the device
// metrics on the director, and the signal of the first home entry.
#include <vector>

#include "ScreensFixture.h"
#include "app/AppMapper.h"
#include "app/AppStartup.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "platform/QoSearchPaths.h"
#include "screens/AppDelegate.h"
#include "screens/HomeLayer.h"
#include "screens/SplashLayer.h"

namespace screens_test {
namespace {

using StartupTest = ScreensFixture;

// Performs launches and window changes on the headless director, then reads the results back from
// shared objects: the device, the director, the file utilities and the notification centre. Where
// a launch is involved, applicationDidFinishLaunching comes first, and a tick of zero length lets
// the new scene enter before the stage is inspected. State that a launch should set is first put
// to a different value or cleared where a leftover could pass for success.
TEST_F(StartupTest, TheDeviceRebuildsThePathsWhenTheClassChanges) {
    window(2048, 1536);
    const std::string res = QoDevice::shared()->getRes();
    window(480, 360);
    // If both windows gave the same resource class, the comparison of paths below would prove
    // nothing.
    ASSERT_NE(QoDevice::shared()->getRes(), res);
    EXPECT_EQ(eng::FileUtils::getInstance().getSearchPaths(), QoSearchPaths::forResolution(QoDevice::shared()->getRes()));
    EXPECT_TRUE(eng::FileUtils::getInstance().isFileExist("bt-level_1.png"));
}

TEST_F(StartupTest, LaunchRunsTheSplashAtSixtyFramesASecond) {
    // A deliberately slow interval, so that 1/60 can only come from the launch.
    director()->setAnimationInterval(0.1);
    AppDelegate app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    director()->tick(0);
    EXPECT_NEAR(director()->getAnimationInterval(), 1.0 / 60, 1e-9);
    EXPECT_NE(onStage<SplashLayer>(SplashLayer::kLayerTag), nullptr);
    EXPECT_TRUE(AppMapper::isModelStarted());
    EXPECT_TRUE(QoNotification::shared()->getAppReady());
}

TEST_F(StartupTest, TheUserFolderIsMadeOrItsFailureLogged) {
    auto& files = eng::FileUtils::getInstance();
    // Neither "a" nor "a/b" has been made by this test, so the parent folder must be created along
    // with the nested one.
    const std::string nested = userFile("a/b");
    EXPECT_TRUE(AppStartup::useUserFolder(nested));
    EXPECT_TRUE(files.isDirectoryExist(nested));
    // The writable path gains a closing slash that the argument did not have.
    EXPECT_EQ(files.getWritablePath(), nested + "/");
    ASSERT_TRUE(files.writeStringToFile("x", userFile("plain")));
    EXPECT_FALSE(AppStartup::useUserFolder(userFile("plain/user")));  // a file stands in the way
    EXPECT_NE(eng::lastLogLine().find("QOERROR::AppStartup::useUserFolder"), std::string::npos);
}

TEST_F(StartupTest, LaunchPutsTheDeviceMetricsOnTheDirectorWhenNoScreenIsSet) {
    // With the screen removed, the launch itself has to supply the metrics.
    QoDevice::shared()->setScreen(nullptr);
    director()->setFrameSize(1920, 1080);
    AppDelegate app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_TRUE(QoDevice::shared()->hasScreen());
    EXPECT_EQ(QoDevice::shared()->getRes(), "ipadhd");
    EXPECT_EQ(QoDevice::shared()->getWinSize(), director()->getVisibleSize());
    // The frame is 16:9, so a width of 1024 gives a height of 1024 * 9 / 16 = 576.
    EXPECT_EQ(QoDevice::shared()->getWinSize(), eng::Size(1024, 576));
}

TEST_F(StartupTest, TheFirstHomeEntryIsSignalledAsTheSceneReady) {
    int ready = 0;
    AppMapper::setSceneReadyWatcher([&ready] { ++ready; });
    AppDelegate app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    director()->tick(0);
    EXPECT_EQ(ready, 0);  // the splash is no home screen
    EXPECT_TRUE(advanceUntil([&ready] { return ready > 0; }));
    EXPECT_TRUE(advanceUntil([] { return onStage<HomeLayer>(HomeLayer::kLayerTag) != nullptr; }));
    // Another second on the home screen gives a repeated signal time to show up in the count.
    advance(1.f);
    EXPECT_EQ(ready, 1);
    // The watcher refers to the local counter, so it must be taken off before the counter goes out
    // of scope.
    AppMapper::setSceneReadyWatcher({});
}

TEST_F(StartupTest, BackgroundStopsAnimatingAndForegroundResumes) {
    AppDelegate app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    // The animation and the app-ready flag go off together here and must come back together.
    app.applicationDidEnterBackground();
    EXPECT_FALSE(director()->isAnimating());
    EXPECT_FALSE(QoNotification::shared()->getAppReady());
    app.applicationWillEnterForeground();
    EXPECT_TRUE(director()->isAnimating());
    EXPECT_TRUE(QoNotification::shared()->getAppReady());
}

}  // namespace
}  // namespace screens_test
