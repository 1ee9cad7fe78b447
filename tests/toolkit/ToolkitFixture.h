// Shared set-up for the toolkit tests: the real director on a fixed clock with
// a running scene, the device metrics for a chosen window, the generated UI
// pictures on the search paths, and synthetic touches through the dispatcher.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "platform/QoAppHooks.h"
#include "platform/QoDevice.h"
#include "platform/QoDeviceDirector.h"

namespace toolkit_test {

class ToolkitFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::FileUtils& files = eng::FileUtils::getInstance();
        const char* assets = std::getenv("TAMSEL_ASSETS");
        files.setAssetRoot(assets ? assets : "");
        QoAppHooks::shared()->loadResolutionPaths = [](const std::string& res) {
            eng::FileUtils::getInstance().setSearchPaths({"base", "qores/" + res, "qores/" + res + "/fnt", "ui/" + res});
        };
        window(1024, 768);
    }
    void TearDown() override {
        director()->reset();
        director()->getActionManager()->removeAllActions();
        eng::AutoreleasePool::main().drain();
        eng::TextureCache::getInstance()->removeAllTextures();
        QoDevice::shared()->setScreen(nullptr);
    }
    /// A fresh director and running scene for a window of w × h pixels at dpi.
    void window(float w, float h, int dpi = 96) {
        director()->reset();
        director()->getActionManager()->removeAllActions();
        director()->setFixedClock(true);
        director()->setDpi(dpi);
        QoDevice::shared()->setScreen(&_screen);
        QoDevice::shared()->updateScreenView({w, h}, true);
        scene = eng::Scene::create();
        director()->runWithScene(scene);
        director()->tick(0);
    }
    static eng::Director* director() { return eng::Director::getInstance(); }
    static eng::EventDispatcher* input() { return director()->getEventDispatcher(); }
    /// Runs the clock forward by seconds in 1/60 s frames.
    static void advance(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) director()->tick(1.f / 60);
    }
    static void down(const eng::Vec2& p) { input()->handleTouchesBegan({1}, {p}); }
    static void move(const eng::Vec2& p) { input()->handleTouchesMoved({1}, {p}); }
    static void up(const eng::Vec2& p) { input()->handleTouchesEnded({1}, {p}); }
    static void cancel(const eng::Vec2& p) { input()->handleTouchesCancelled({1}, {p}); }
    static void tap(const eng::Vec2& p) {
        down(p);
        up(p);
    }
    /// The world position of a node's centre (after the transforms of its ancestors).
    static eng::Vec2 centreOf(const eng::Node* node) {
        const eng::Size s = node->getContentSize();
        return node->convertToWorldSpace({s.width / 2, s.height / 2});
    }

    eng::Scene* scene = nullptr;

private:
    QoDeviceDirector _screen;
};

}  // namespace toolkit_test
