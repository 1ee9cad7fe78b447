// Shared set-up for tests that run screens on the headless engine: the real
// director on a fixed clock over a window of a chosen size, the generated
// asset tree, a fresh user folder (the game's own start-up step), the device
// metrics (which load the game's search paths), and frame stepping.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>

#include "TempDir.h"
#include "app/AppStartup.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Node.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/WorkerThread.h"
#include "platform/QoDevice.h"
#include "platform/QoDeviceDirector.h"
#include "platform/QoNotification.h"

namespace testing_support {

class HeadlessFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::FileUtils& files = eng::FileUtils::getInstance();
        const char* assets = std::getenv("TAMSEL_ASSETS");
        ASSERT_NE(assets, nullptr) << "TAMSEL_ASSETS names the generated asset tree";
        files.setAssetRoot(assets);
        ASSERT_TRUE(AppStartup::useUserFolder(_user.path()));
        QoNotification::shared()->setNotificationListener(nullptr, "test");
        QoNotification::shared()->setAppHasFocus(true);
        window(1024, 768);
    }
    void TearDown() override {
        // Background work (a crossword, a report write) must not outlive the user folder.
        eng::WorkerThread::waitUntilAllIdle(120, "HeadlessFixture");
        QoNotification::shared()->setNotificationListener(nullptr, "test");
        director()->reset();
        director()->getActionManager()->removeAllActions();
        eng::AutoreleasePool::main().drain();
        eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
        eng::TextureCache::getInstance()->removeAllTextures();
        QoDevice::shared()->setScreen(nullptr);
    }
    /// A fresh director for a window of w × h pixels at dpi (the metrics and search paths follow).
    void window(float w, float h, int dpi = 96) {
        director()->reset();
        director()->getActionManager()->removeAllActions();
        director()->setFixedClock(true);
        director()->setDpi(dpi);
        director()->setFrameSize(w, h);
        QoDevice::shared()->setScreen(&_screen);
        QoDevice::shared()->updateScreenView({w, h}, true);
    }
    static eng::Director* director() { return eng::Director::getInstance(); }
    static eng::EventDispatcher* input() { return director()->getEventDispatcher(); }
    /// Runs the clock forward by seconds in 1/60 s frames.
    static void advance(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) director()->tick(1.f / 60);
    }
    /// Runs 1/60 s frames until done() holds; false once maxSeconds of real time have passed
    /// without it. The cap is real time, not frames, so a slow machine only takes longer.
    static bool advanceUntil(const std::function<bool()>& done, double maxSeconds = 120) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            director()->tick(1.f / 60);
        }
        return true;
    }
    /// The world position of a node's centre (after the transforms of its ancestors).
    static eng::Vec2 centreOf(const eng::Node* node) {
        const eng::Size s = node->getContentSize();
        return node->convertToWorldSpace({s.width / 2, s.height / 2});
    }
    std::string userFile(const std::string& name) const { return _user.file(name); }

private:
    TempDir _user;
    QoDeviceDirector _screen;
};

}  // namespace testing_support
