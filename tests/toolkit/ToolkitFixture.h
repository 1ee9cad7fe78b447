// Set-up for the toolkit tests: the headless fixture with the UI pictures on
// the search paths, a running scene, and synthetic touches through the dispatcher.
#pragma once

#include <string>

#include "HeadlessFixture.h"
#include "engine/Scene.h"

namespace toolkit_test {

class ToolkitFixture : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        runScene();
    }
    /// A fresh director and running scene for a window of w × h pixels at dpi.
    void window(float w, float h, int dpi = 96) {
        HeadlessFixture::window(w, h, dpi);
        runScene();
    }
    static void down(const eng::Vec2& p) { input()->handleTouchesBegan({1}, {p}); }
    static void move(const eng::Vec2& p) { input()->handleTouchesMoved({1}, {p}); }
    static void up(const eng::Vec2& p) { input()->handleTouchesEnded({1}, {p}); }
    static void cancel(const eng::Vec2& p) { input()->handleTouchesCancelled({1}, {p}); }
    static void tap(const eng::Vec2& p) {
        down(p);
        up(p);
    }

    eng::Scene* scene = nullptr;

private:
    void runScene() {
        scene = eng::Scene::create();
        director()->runWithScene(scene);
        director()->tick(0);
    }
};

}  // namespace toolkit_test
