// The engine's life-cycle calls become the host's entry points around the game's own answers:
// launch starts the activity and then reports it in the foreground, focus loss
// stops it after the game went to the background, a resize posts "FRAMESIZE".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/AppLifecycle.h"
#include "platform/QoDevice.h"
#include "platform/QoHostActivity.h"
#include "platform/QoNotification.h"
#include "platform/QoNotificationListener.h"
#include "platform/QoSystemContext.h"

namespace {

// Shared by the listener and the fake game, so that the order between notifications and game calls
// can be checked in one comparison. It outlives each test, so SetUp empties it.
std::vector<std::string> g_events;  // game calls and notifications, in order

class Listener : public eng::Ref, public QoNotificationListener {
public:
    void newNotification(const std::string& name) override { g_events.push_back(name); }
};

class FakeGame : public eng::ApplicationDelegate {
public:
    bool applicationDidFinishLaunching() override {
        // Records whether the context already held an activity when the game was asked to launch,
        // which shows that the activity is set up before the game's own answer.
        g_events.push_back(QoSystemContext::shared()->getActivity() ? "launch with activity" : "launch alone");
        return launches;
    }
    void applicationDidEnterBackground() override { g_events.push_back("background"); }
    void applicationWillEnterForeground() override { g_events.push_back("foreground"); }
    // A test sets this to false to make the game refuse its launch.
    bool launches = true;
};

class AppLifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_events.clear();
        _listener = new Listener();
        // Gives up the reference that came with new and leaves the object to the RefPtr.
        _listener->release();
        QoNotification::shared()->setNotificationListener(_listener.get(), "test");
        _activity = new QoHostActivity();
        _activity->release();
    }
    void TearDown() override {
        // The notification centre and the context are shared and outlive the fixture, so both
        // pointers are taken back before the members they refer to are released.
        QoNotification::shared()->setNotificationListener(nullptr, "test");
        QoSystemContext::shared()->setActivity(nullptr);
    }
    FakeGame game;
    eng::RefPtr<QoHostActivity> _activity;

private:
    eng::RefPtr<Listener> _listener;
};

TEST_F(AppLifecycleTest, LaunchStartsTheActivityFirstAndReportsTheForegroundAfter) {
    AppLifecycle host(game, _activity.get());
    ASSERT_TRUE(host.applicationDidFinishLaunching());
    // The first ACT_START comes before the game is asked, the second after it has agreed.
    EXPECT_EQ(g_events, (std::vector<std::string>{"ACT_START", "launch with activity", "ACT_START"}));
    EXPECT_TRUE(QoSystemContext::shared()->isActivityAvailable());
    EXPECT_TRUE(QoNotification::shared()->getAppHasFocus());

    g_events.clear();
    game.launches = false;
    EXPECT_FALSE(host.applicationDidFinishLaunching());
    EXPECT_EQ(g_events.back(), "launch with activity");  // a refused launch reports no foreground
}

TEST_F(AppLifecycleTest, FocusLossAndReturnDriveTheActivity) {
    AppLifecycle host(game, _activity.get());
    ASSERT_TRUE(host.applicationDidFinishLaunching());
    g_events.clear();
    host.applicationDidEnterBackground();
    // The game hears of the background before the activity stops; on return it is likewise told
    // before the activity starts.
    EXPECT_EQ(g_events, (std::vector<std::string>{"background", "ACT_STOP"}));
    EXPECT_FALSE(QoNotification::shared()->getAppHasFocus());
    g_events.clear();
    host.applicationWillEnterForeground();
    EXPECT_EQ(g_events, (std::vector<std::string>{"foreground", "ACT_START"}));
    EXPECT_TRUE(QoNotification::shared()->getAppHasFocus());
}

TEST_F(AppLifecycleTest, ResizeHandsTheFrameSizeOnAndPostsFrameSize) {
    AppLifecycle host(game, _activity.get());
    // No launch comes first here, so FRAMESIZE is the single event expected.
    host.applicationFrameSizeChanged(1600, 900);
    EXPECT_EQ(g_events, (std::vector<std::string>{"FRAMESIZE"}));
    EXPECT_EQ(QoDevice::shared()->getFrameSize(), eng::Size(1600, 900));
}

}  // namespace
