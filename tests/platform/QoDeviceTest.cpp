// Device metrics: resolution classes, the visible area, tablet detection,
// scale rules, fixed sizes, and the math and layout helpers that use them.
#include <gtest/gtest.h>

#include <cmath>

#include "FakeScreen.h"
#include "engine/FileUtils.h"
#include "engine/Ref.h"
#include "platform/QoDevice.h"
#include "platform/QoEntryPoints.h"
#include "platform/QoHelp.h"
#include "platform/QoMathHelper.h"
#include "platform/QoNotification.h"
#include "platform/QoSearchPaths.h"

namespace {

using testing_support::FakeScreen;

// A device shown on a fake screen of the given dpi and frame.
struct Device {
    // The screen is set first because the update asks it for the visible area. The update is
    // forced, so it runs whatever size the device starts with, and it counts as the first call in
    // frameCalls.
    Device(float w, float h, int dpi = 160) : screen(dpi) {
        device.setScreen(&screen);
        device.updateScreenView({w, h}, true);
    }
    // Stays above device: the device keeps a pointer to it, and members are destroyed in reverse
    // order, so the screen goes last.
    FakeScreen screen;
    QoDevice device;
};

TEST(QoDevice, ResolutionClassAndContentScale) {
    struct Case { float w, h; const char* res; float scale; };
    // The pairs 480 and 481, then 1024 and 1025, sit on both sides of a class limit. Width alone
    // does not decide: 768 x 1024 is "ipadhd" although 800 x 480 is "ipad". The scale belongs to
    // the class and not to the frame, so 1025 x 700 gets the full 2.0.
    const Case cases[] = {
        {2048, 1536, "ipadhd", 2.0f}, {1024, 768, "ipad", 1.0f}, {800, 480, "ipad", 1.0f},
        {480, 320, "sd", 0.46875f},   {768, 1024, "ipadhd", 2.0f}, {1025, 700, "ipadhd", 2.0f},
        {481, 300, "ipad", 1.0f},     {480, 360, "sd", 0.46875f},
    };
    for (const auto& c : cases) {
        Device d(c.w, c.h);
        EXPECT_EQ(d.device.getRes(), c.res) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(d.device.getContentScaleFactor(), c.scale) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(d.screen.contentScale, c.scale);
        EXPECT_EQ(eng::FileUtils::getInstance().getSearchPaths(), QoSearchPaths::forResolution(c.res));
        EXPECT_EQ(d.screen.purges, 1);
    }
}

TEST(QoDevice, AKeptResolutionClassIsScaledToLaterSizesInBothDirections) {
    struct Case { float firstW, firstH, laterW, laterH; const char* res; float scale; };
    const Case cases[] = {{1280, 800, 800, 600, "ipadhd", 2.0f}, {800, 600, 2560, 1600, "ipad", 1.0f},
                          {480, 320, 1024, 768, "sd", 0.46875f}};
    for (const auto& c : cases) {
        FakeScreen screen(160);
        QoDevice device;
        device.setScreen(&screen);
        // Must come before the first update, whose class is the one to be kept. 1280 x 800 gives
        // "ipadhd", and 800 x 600 then stays "ipadhd" where it would be "ipad" by itself; the
        // frame size still follows.
        device.keepFirstResolutionClass();
        device.updateScreenView({c.firstW, c.firstH}, true);
        device.updateScreenView({c.laterW, c.laterH}, true);
        EXPECT_EQ(device.getRes(), c.res) << c.laterW << "x" << c.laterH;
        EXPECT_FLOAT_EQ(screen.contentScale, c.scale);
        EXPECT_EQ(eng::FileUtils::getInstance().getSearchPaths(), QoSearchPaths::forResolution(c.res));
        EXPECT_EQ(device.getFrameSize(), eng::Size(c.laterW, c.laterH));
    }
    // Without being asked, the class follows the size.
    Device followed(1280, 800);
    followed.device.updateScreenView({800, 600}, true);
    EXPECT_EQ(followed.device.getRes(), "ipad");
}

TEST(QoDevice, SearchPathsOfAResolutionClassInLookupOrder) {
    for (const std::string res : {"sd", "ipad", "ipadhd"}) {
        // Sets the paths of the shared file utilities, so they are read back from there and
        // compared in order.
        QoSearchPaths::load(res);
        const std::vector<std::string> expected = {
            "base", "qobase", "qores/" + res, "qores/" + res + "/fnt", "letters/" + res, "picture/" + res,
            "ui/" + res, "packer", "particle", "en", "en-res/" + res};
        EXPECT_EQ(eng::FileUtils::getInstance().getSearchPaths(), expected) << res;
    }
}

TEST(QoDevice, VisibleAreaComesFromTheScreen) {
    // The fake screen scales by the larger of 2560 / 1024 = 2.5 and 1080 / 768 = 1.41. At 2.5 the
    // visible height is 1080 / 2.5 = 432, and the origin lies at (768 - 432) / 2 = 168.
    Device d(2560, 1080);
    EXPECT_FLOAT_EQ(d.device.sizeWidth(), 1024.f);
    EXPECT_FLOAT_EQ(d.device.sizeHeight(), 432.f);
    EXPECT_FLOAT_EQ(d.device.getOrigin().y, 168.f);
    EXPECT_EQ(d.device.getFrameSize(), eng::Size(2560, 1080));
}

TEST(QoDevice, SameSizeWithoutForceOnlyClearsSizeChanged) {
    Device d(1024, 768);
    EXPECT_TRUE(d.device.getSizeChanged());
    // Neither forced nor a new size: the screen is not called, so frameCalls stays at the 1 from
    // the constructor, but the flag is cleared. A forced update or a new size each adds one call.
    d.device.updateScreenView({1024, 768}, false);
    EXPECT_FALSE(d.device.getSizeChanged());
    EXPECT_EQ(d.screen.frameCalls, 1);
    d.device.updateScreenView({1024, 768}, true);
    EXPECT_TRUE(d.device.getSizeChanged());
    EXPECT_EQ(d.screen.frameCalls, 2);
    d.device.updateScreenView({800, 600}, false);
    EXPECT_EQ(d.screen.frameCalls, 3);
    d.device.resetDrawLayerEnded();
    EXPECT_FALSE(d.device.getSizeChanged());
}

TEST(QoDevice, TabletByDiagonal) {
    EXPECT_TRUE(Device(1280, 720, 0).device.isTablet());  // 0 dpi counts as 1: a huge diagonal
    // The diagonal is 1280 pixels, and 1280 / 160 dpi gives 8 inches. The phone below has about
    // 1469 pixels at 400 dpi, or 3.7 inches, and gets the larger font.
    Device ipad(1024, 768, 160);
    EXPECT_FLOAT_EQ(ipad.device.computeDiagonal(), 8.0f);
    EXPECT_TRUE(ipad.device.isTablet());
    Device phone(1280, 720, 400);
    EXPECT_FALSE(phone.device.isTablet());
    EXPECT_FLOAT_EQ(phone.device.getFontSize(), 28.f);
    EXPECT_FLOAT_EQ(ipad.device.getFontSize(), 23.f);
}

TEST(QoDevice, BasicScaleStaysInBounds) {
    struct Case { float w, h; bool flag; float low, high; };
    // Equal bounds ask for an exact value, while the near-square rows accept a range. The very
    // wide frame shows 432 of 768 units, a ratio of 0.5625, and is raised to 0.6.
    const Case cases[] = {
        {1024, 768, false, 1.0f, 1.0f},
        {2560, 1080, false, 0.6f, 0.6f},   // very wide: clamped up
        {768, 1024, true, 1.0f, 1.0f},     // portrait with flag
        {768, 1024, false, 0.6f, 0.6f},    // portrait: 576 / 1024, clamped
        {1000, 1000, false, 0.8f, 0.8f},   // square
        {1100, 1000, false, 0.8f, 0.83f},  // near square
        {1000, 1100, true, 0.8f, 0.83f},
    };
    for (const auto& c : cases) {
        Device d(c.w, c.h);
        // The small margin on both bounds absorbs float rounding, which matters where low and high
        // are equal.
        const float s = d.device.basicScaledHeight(c.flag);
        EXPECT_GE(s, c.low - 1e-5f) << c.w << "x" << c.h;
        EXPECT_LE(s, c.high + 1e-5f) << c.w << "x" << c.h;
    }
}

TEST(QoDevice, ButtonScaleByDeviceKind) {
    struct Case { float w, h; int dpi; bool flag; float expected; };
    // At 100 dpi these frames measure more than 12 inches across and count as tablets; 1280 x 720
    // at 400 dpi is a phone. With the flag off the phone starts from its visible height, 576 / 768
    // = 0.75.
    const Case cases[] = {
        {1024, 768, 100, true, 1.2f},    // tablet, frame not wide
        {1024, 768, 100, false, 1.0f},
        {2560, 1080, 100, true, 0.78f},  // tablet, wide frame: 0.6 x 1.3
        {1280, 720, 400, true, 1.1f},    // dense phone
        {1280, 720, 400, false, 0.825f}, // 0.75 x 1.1
    };
    for (const auto& c : cases) {
        Device d(c.w, c.h, c.dpi);
        EXPECT_NEAR(d.device.basicButtonScaledHeight(c.flag), c.expected, 1e-5f) << c.w << "x" << c.h << " " << c.flag;
    }
    Device d(1024, 768, 100);
    EXPECT_NEAR(d.device.smallerBasicButtonScale(), 0.85f, 1e-5f);
}

TEST(QoDevice, AutoScalingAppliesBoundsInOrder) {
    // A size of 100 makes the results easy to follow. The minimum width of 300 lifts the scale to
    // 3, then the maximum of 200 brings it down to 2. In the last call 0.1 gives a height of 10,
    // and the minimum of 150 raises the scale to 1.5.
    const eng::Size size(100, 100);
    EXPECT_FLOAT_EQ(QoDevice::autoScaling(1.f, size, {50, 50}, {200, 200}), 1.f);
    EXPECT_FLOAT_EQ(QoDevice::autoScaling(1.f, size, {300, 0}, {200, 1000}), 2.f);   // min > max width: max wins
    EXPECT_FLOAT_EQ(QoDevice::autoScaling(1.f, size, {0, 0}, {1000, 40}), 0.4f);      // height last
    EXPECT_FLOAT_EQ(QoDevice::autoScaling(0.1f, size, {0, 150}, {1000, 1000}), 1.5f);
}

TEST(QoDevice, ShapesAndFixedSizes) {
    Device landscape(1024, 768, 100);
    EXPECT_FALSE(landscape.device.isPortraitLayout());
    EXPECT_FALSE(landscape.device.isNearSquareSize());
    EXPECT_FALSE(landscape.device.isBitStretched());
    EXPECT_FLOAT_EQ(landscape.device.getPadding(), 24.f);
    // The visible area less the padding on both sides: 1024 - 2 x 24 = 976 and 768 - 2 x 24 = 720.
    // In portrait the padding is 18, so 576 - 36 = 540 and 768 - 36 = 732, and all three sizes are
    // the same there.
    EXPECT_EQ(landscape.device.getModalTableSize(), eng::Size(976, 720));
    EXPECT_EQ(landscape.device.getAlertSize(), eng::Size(600, 400));
    EXPECT_EQ(landscape.device.getModePopupSize(), eng::Size(500, 720));

    Device portrait(768, 1024, 400);  // visible 576 x 768, a phone
    EXPECT_TRUE(portrait.device.isPortraitLayout());
    EXPECT_FLOAT_EQ(portrait.device.getPadding(), 18.f);
    EXPECT_EQ(portrait.device.getModalTableSize(), eng::Size(540, 732));
    EXPECT_EQ(portrait.device.getAlertSize(), eng::Size(540, 732));
    EXPECT_EQ(portrait.device.getModePopupSize(), eng::Size(540, 732));

    // 4000 / 1024 = 3.90625 is the scale here, and 600 / 3.90625 = 153.6.
    Device wide(4000, 600, 100);  // visible 1024 x 153.6
    EXPECT_TRUE(wide.device.isBitStretched());
    EXPECT_TRUE(wide.device.isTooStretched(false));
    EXPECT_FALSE(wide.device.isTooStretched(true));
    EXPECT_TRUE(Device(1100, 1000).device.isNearSquareSize());
}

TEST(QoMathHelper, IntFromString) {
    struct Case { const char* text; int value; };
    // Leading blanks and one sign are accepted, and reading stops at the first character that is
    // no digit. Text without a leading number gives 0, so the result cannot tell "0" from a
    // failure.
    const Case cases[] = {{"213", 213}, {"  -7x", -7}, {"+4", 4}, {"12.5", 12}, {"", 0}, {"v2", 0}, {"-", 0}};
    for (const auto& c : cases) EXPECT_EQ(QoMathHelper::intFromString(c.text), c.value) << c.text;
}

TEST(QoMathHelper, AngleFromVector) {
    struct Case { eng::Vec2 to; float degrees; };
    // The results are not brought into one range: straight down is 270, but the diagonals outside
    // the first quadrant are negative, so up and to the left is -225 and not 135. Two equal points
    // give 270. Callers that compare angles must allow for this.
    const Case cases[] = {
        {{0, 5}, 90.f}, {{0, -5}, 270.f}, {{-5, 0}, 180.f}, {{5, 0}, 0.f},
        {{5, 5}, 45.f}, {{-5, -5}, -135.f}, {{-5, 5}, -225.f}, {{5, -5}, -45.f}, {{0, 0}, 270.f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(QoMathHelper::angleFromVector({0, 0}, c.to), c.degrees, 1e-4f) << c.to.x << "," << c.to.y;
    // The same direction from another start gives the same angle, so only the difference of the
    // points counts.
    EXPECT_NEAR(QoMathHelper::angleFromVector({10, 10}, {15, 15}), 45.f, 1e-4f);
}

TEST(QoHelpLayout, PointsFromTheSharedDevice) {
    FakeScreen screen;
    QoDevice::shared()->setScreen(&screen);
    QoDevice::shared()->updateScreenView({2560, 1080}, true);
    const eng::Vec2 centre = QoHelp::centerOfScreen();
    EXPECT_FLOAT_EQ(centre.x, 512.f);
    EXPECT_FLOAT_EQ(centre.y, 168.f + 216.f);
    // The two sides mirror each other: the decorator is 44 from the left edge, or at 400 - 44 =
    // 356.
    EXPECT_EQ(QoHelp::cellDecoratorPositionAtLeft({400, 60}, {40, 40}), eng::Vec2(44, 29));
    EXPECT_EQ(QoHelp::cellDecoratorPositionAtRight({400, 60}, {40, 40}), eng::Vec2(356, 29));
    // A difference of 0.0005 counts as equal and 0.002 does not, so the tolerance lies between
    // them.
    EXPECT_TRUE(QoHelp::sizeEquals({1, 2}, {1.0005f, 2}));
    EXPECT_FALSE(QoHelp::sizeEquals({1, 2}, {1.002f, 2}));
    // The screen is a local variable, while the shared device lives on and must not keep a pointer
    // to it.
    QoDevice::shared()->setScreen(nullptr);
}

TEST(QoDevice, FrameSizeEntryPointUpdatesThenPosts) {
    struct Recorder : eng::Ref, QoNotificationListener {
        void newNotification(const std::string& name) override {
            name_ = name;
            // Reads the width while the notification is being delivered. Seeing 1366 there proves
            // that the device was updated before the post, which a check after the call could not
            // show.
            widthSeen = QoDevice::shared()->getFrameSize().width;
        }
        std::string name_;
        float widthSeen = 0;
    };
    FakeScreen screen;
    QoDevice::shared()->setScreen(&screen);
    // Created with new because it is reference counted; the release at the end gives up the test's
    // own reference.
    auto* node = new Recorder;
    QoNotification::shared()->setNotificationListener(node, "test");
    cppFrameSizeChanged(1366, 768);
    EXPECT_EQ(node->name_, "FRAMESIZE");
    EXPECT_FLOAT_EQ(node->widthSeen, 1366.f);
    EXPECT_EQ(QoDevice::shared()->getRes(), "ipadhd");
    // The listener is taken out before the release, so the shared notification centre is not left
    // pointing at a deleted object.
    QoNotification::shared()->setNotificationListener(nullptr, "");
    QoDevice::shared()->setScreen(nullptr);
    node->release();
}

}  // namespace
