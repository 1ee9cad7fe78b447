// Set-up for tests of a whole play screen: the real director on a fixed clock
// over a window of a chosen size, the generated asset tree with the search
// paths of the device's resolution class, a fresh user folder, the booted game
// model, and synthetic drags that go through the engine's touch path.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "TempDir.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "model/VoModel.h"
#include "platform/QoAppHooks.h"
#include "platform/QoDevice.h"
#include "platform/QoDeviceDirector.h"
#include "platform/QoNotification.h"

namespace play_test {

class ScreenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::FileUtils& files = eng::FileUtils::getInstance();
        const char* assets = std::getenv("TAMSEL_ASSETS");
        ASSERT_NE(assets, nullptr);
        files.setAssetRoot(assets);
        files.setWritablePath(_user.path());
        QoAppHooks::shared()->loadResolutionPaths = [](const std::string& res) {
            eng::FileUtils::getInstance().setSearchPaths({"base", "qobase", "qores/" + res, "qores/" + res + "/fnt",
                                                          "letters/" + res, "picture/" + res, "ui/" + res, "particle"});
        };
        QoNotification::shared()->setNotificationListener(nullptr, "test");
        QoNotification::shared()->setAppHasFocus(true);
        window(1024, 768);
        VoModel::shared()->bootstrapInit();
    }
    void TearDown() override {
        VoModel::shared()->addModelListener(nullptr);
        QoNotification::shared()->setNotificationListener(nullptr, "test");
        director()->reset();
        director()->getActionManager()->removeAllActions();
        eng::AutoreleasePool::main().drain();
        eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
        eng::TextureCache::getInstance()->removeAllTextures();
        QoDevice::shared()->setScreen(nullptr);
    }
    void window(float w, float h) {
        director()->reset();
        director()->getActionManager()->removeAllActions();
        director()->setFixedClock(true);
        director()->setDpi(96);
        director()->setFrameSize(w, h);
        QoDevice::shared()->setScreen(&_screen);
        QoDevice::shared()->updateScreenView({w, h}, true);
    }
    static eng::Director* director() { return eng::Director::getInstance(); }
    static eng::EventDispatcher* input() { return director()->getEventDispatcher(); }
    static void advance(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) director()->tick(1.f / 60);
    }
    /// Runs frames until done() holds or the time runs out; true when it held.
    static bool advanceUntil(const std::function<bool()>& done, float maxSeconds) {
        for (int i = 0, n = static_cast<int>(maxSeconds * 60); i < n; ++i) {
            if (done()) return true;
            director()->tick(1.f / 60);
        }
        return done();
    }
    /// A finger going down at from, moving there in steps, and lifting at to.
    static void drag(const eng::Vec2& from, const eng::Vec2& to, int steps = 8) {
        input()->handleTouchesBegan({1}, {from});
        director()->tick(1.f / 60);
        for (int i = 1; i <= steps; ++i) {
            input()->handleTouchesMoved({1}, {from + (to - from) * (static_cast<float>(i) / steps)});
            director()->tick(1.f / 60);
        }
        input()->handleTouchesEnded({1}, {to});
        director()->tick(1.f / 60);
    }
    static void tap(const eng::Vec2& at) {
        input()->handleTouchesBegan({1}, {at});
        director()->tick(1.f / 60);
        input()->handleTouchesEnded({1}, {at});
        director()->tick(1.f / 60);
    }
    std::string userFile(const std::string& name) const { return _user.file(name); }

private:
    testing_support::TempDir _user;
    QoDeviceDirector _screen;
};

}  // namespace play_test
