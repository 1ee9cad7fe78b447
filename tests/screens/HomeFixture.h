// The home screen on stage over a booted model, with its intro played out.
#pragma once

#include "ScreensFixture.h"
#include "model/VoModel.h"
#include "screens/HomeLayer.h"

namespace screens_test {

class HomeFixture : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        VoModel::shared()->bootstrapInit();
    }
    /// A home screen in a window of w × h pixels, every button landed.
    HomeLayer* showHome(float w = 1024, float h = 768) {
        window(w, h);
        run(HomeLayer::createScene());
        advance(4.0f);
        return home();
    }
    static HomeLayer* home() { return onStage<HomeLayer>(HomeLayer::kLayerTag); }
};

}  // namespace screens_test
