// Test helpers for widget tests: picture files in a temp folder and synthetic
// touches sent through the event dispatcher.
#pragma once

#include <string>

#include "RunningScene.h"
#include "TempDir.h"
#include "engine/EventDispatcher.h"
#include "engine/TextureCache.h"
#include "scene/SceneFixture.h"

namespace testing_support {

class WidgetScene : public RunningScene {
protected:
    void TearDown() override {
        RunningScene::TearDown();
        eng::TextureCache::getInstance()->removeAllTextures();
    }
    /// A w × h picture of one colour in the temp folder; returns its path.
    std::string picture(const std::string& name, int w, int h, SDL_Color colour = {255, 255, 255, 255}) {
        const std::string path = dir.path() + name;
        EXPECT_TRUE(scene_test::writePng(path, w, h, colour, colour));
        return path;
    }
    static eng::EventDispatcher* input() { return eng::Director::getInstance()->getEventDispatcher(); }
    static void down(float x, float y, int id = 1) { input()->handleTouchesBegan({id}, {eng::Vec2(x, y)}); }
    static void move(float x, float y, int id = 1) { input()->handleTouchesMoved({id}, {eng::Vec2(x, y)}); }
    static void up(float x, float y, int id = 1) { input()->handleTouchesEnded({id}, {eng::Vec2(x, y)}); }

    TempDir dir;
};

}  // namespace testing_support
