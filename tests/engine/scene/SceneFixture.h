// Shared set-up for scene-graph tests: a director on a fixed clock with no
// renderer, returned to its first state (and the autorelease pool drained)
// after every test so that no node outlives its test.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <functional>
#include <string>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

namespace scene_test {

class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        director()->reset();
        director()->setFixedClock(true);
    }
    void TearDown() override {
        director()->reset();
        eng::AutoreleasePool::main().drain();
    }
    static eng::Director* director() { return eng::Director::getInstance(); }
    static eng::EventDispatcher* input() { return director()->getEventDispatcher(); }
    /// A running scene on stage (entered), owned by the director.
    eng::Scene* runScene() {
        eng::Scene* scene = eng::Scene::create();
        director()->runWithScene(scene);
        return scene;
    }
    /// Runs n frames of one fixed interval each.
    static void frames(int n) {
        for (int i = 0; i < n; ++i) director()->mainLoop();
    }
};

/// An application delegate whose launch runs `build` (it makes and runs the scene).
struct SceneBuilder : eng::ApplicationDelegate {
    std::function<void()> build;
    bool applicationDidFinishLaunching() override {
        build();
        return true;
    }
};

/// Writes a w × h PNG: the left half `left`, the right half `right` (RGBA).
inline bool writePng(const std::string& path, int w, int h, SDL_Color left, SDL_Color right) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            SDL_Color c = x < w / 2 ? left : right;
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace scene_test
