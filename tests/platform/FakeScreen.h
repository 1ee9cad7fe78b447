// A screen without a window: shows the 1024 x 768 design area filling the
// frame without borders, as the engine does, and counts the calls it gets.
#pragma once

#include <algorithm>

#include "platform/QoDeviceScreen.h"

namespace testing_support {

class FakeScreen : public QoDeviceScreen {
public:
    explicit FakeScreen(int dpi = 160) : _dpi(dpi) {}
    int dpi() override { return _dpi; }
    void applyFrameSize(const eng::Size& frame) override {
        ++frameCalls;
        const float scale = std::max(frame.width / 1024.f, frame.height / 768.f);
        _visible = {frame.width / scale, frame.height / scale};
        _origin = {(1024.f - _visible.width) / 2, (768.f - _visible.height) / 2};
    }
    void purgeCachedData() override { ++purges; }
    void setContentScaleFactor(float scale) override { contentScale = scale; }
    eng::Size visibleSize() override { return _visible; }
    eng::Vec2 visibleOrigin() override { return _origin; }

    int frameCalls = 0;
    int purges = 0;
    float contentScale = 0;

private:
    int _dpi;
    eng::Size _visible;
    eng::Vec2 _origin;
};

}  // namespace testing_support
