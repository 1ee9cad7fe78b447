// Set-up for tests of a whole play screen: the headless fixture with the
// search paths of the device's resolution class, the booted game model, and
// synthetic drags that go through the engine's touch path.
#pragma once

#include <string>

#include "HeadlessFixture.h"
#include "engine/Scene.h"
#include "model/CrosswordsGenerator.h"
#include "model/VoModel.h"

namespace play_test {

class ScreenFixture : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        VoModel::shared()->bootstrapInit();
    }
    void TearDown() override {
        CrosswordsGenerator::waitUntilIdle();  // no job may outlive the screen and the user folder
        VoModel::shared()->addModelListener(nullptr);
        HeadlessFixture::TearDown();
    }
    /// Puts a new play screen (null passes through) on stage as the model's listener, as the home screen does.
    template <class View>
    static View* show(View* view) {
        if (!view) return nullptr;
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(view);
        director()->runWithScene(scene);
        director()->tick(0);
        VoModel::shared()->addModelListener(view);
        return view;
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
};

}  // namespace play_test
