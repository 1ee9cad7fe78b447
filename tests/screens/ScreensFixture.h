// Shared set-up for the screen tests: the real director on a fixed clock, the
// generated asset tree with the game's own search paths, a fresh user folder,
// the device metrics for a chosen window and synthetic touches and keys.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "TempDir.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "platform/QoDevice.h"
#include "platform/QoDeviceDirector.h"
#include "platform/QoNotification.h"
#include "screens/AppDelegate.h"

namespace screens_test {

class ScreensFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::FileUtils& files = eng::FileUtils::getInstance();
        const char* assets = std::getenv("TAMSEL_ASSETS");
        files.setAssetRoot(assets ? assets : "");
        files.setWritablePath(_user.path());
        AppDelegate::installHooks();
        QoNotification::shared()->setNotificationListener(nullptr, "test");
        QoNotification::shared()->setAppHasFocus(true);
        window(1024, 768);
    }
    void TearDown() override {
        QoNotification::shared()->setNotificationListener(nullptr, "test");
        director()->reset();
        director()->getActionManager()->removeAllActions();
        eng::AutoreleasePool::main().drain();
        eng::TextureCache::getInstance()->removeAllTextures();
        QoDevice::shared()->setScreen(nullptr);
    }
    /// A fresh director for a window of w × h pixels (the metrics and search paths follow).
    void window(float w, float h) {
        director()->reset();
        director()->getActionManager()->removeAllActions();
        director()->setFixedClock(true);
        director()->setDpi(96);
        director()->setFrameSize(w, h);
        QoDevice::shared()->setScreen(&_screen);
        QoDevice::shared()->updateScreenView({w, h}, true);
    }
    /// The window changes size under the running scene (no notification is posted).
    static void resize(float w, float h) {
        director()->setFrameSize(w, h);
        QoDevice::shared()->updateScreenView({w, h}, true);
    }
    /// Runs scene as the first scene and lets it enter.
    void run(eng::Scene* scene) {
        director()->runWithScene(scene);
        director()->tick(0);
    }
    static eng::Director* director() { return eng::Director::getInstance(); }
    static eng::EventDispatcher* input() { return director()->getEventDispatcher(); }
    /// Runs the clock forward by seconds in 1/60 s frames.
    static void advance(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) director()->tick(1.f / 60);
    }
    static void backKey() { input()->handleKeyReleased(eng::KeyCode::BACK); }
    /// A tap on the centre of node (in world space).
    static void tap(const eng::Node* node) {
        const eng::Size s = node->getContentSize();
        const eng::Vec2 p = node->convertToWorldSpace({s.width / 2, s.height / 2});
        input()->handleTouchesBegan({1}, {p});
        input()->handleTouchesEnded({1}, {p});
    }
    /// The layer of tag in the scene on show (after any transition), cast to T; null otherwise.
    template <class T>
    static T* onStage(int tag) {
        eng::Scene* scene = director()->getRunningScene();
        return scene ? dynamic_cast<T*>(scene->getChildByTag(tag)) : nullptr;
    }

private:
    testing_support::TempDir _user;
    QoDeviceDirector _screen;
};

}  // namespace screens_test
