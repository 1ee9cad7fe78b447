// Set-up for the screen tests: the headless fixture with the game's own
// search paths and hooks, and synthetic taps and keys.
#pragma once

#include "HeadlessFixture.h"
#include "engine/Scene.h"
#include "model/CrosswordsGenerator.h"
#include "screens/AppDelegate.h"

namespace screens_test {

class ScreensFixture : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        AppDelegate::installHooks();
        HeadlessFixture::SetUp();
    }
    void TearDown() override {
        // A crossword job still on its worker thread would outlive the screen and the user folder.
        CrosswordsGenerator::waitUntilIdle();
        HeadlessFixture::TearDown();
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
    static void backKey() { input()->handleKeyReleased(eng::KeyCode::BACK); }
    /// A tap on the centre of node (in world space).
    static void tap(const eng::Node* node) {
        const eng::Vec2 p = centreOf(node);
        input()->handleTouchesBegan({1}, {p});
        input()->handleTouchesEnded({1}, {p});
    }
    /// The layer of tag in the scene on show (after any transition), cast to T; null otherwise.
    template <class T>
    static T* onStage(int tag) {
        eng::Scene* scene = director()->getRunningScene();
        return scene ? dynamic_cast<T*>(scene->getChildByTag(tag)) : nullptr;
    }
};

}  // namespace screens_test
