// QoDeviceDirector: the device metrics' screen calls made on the engine's
// Director. The only platform file that knows the scene layer; it lives in its
// own library (tamsel_platform_director) so the rest builds without a window.
#pragma once

#include "platform/QoDeviceScreen.h"

class QoDeviceDirector : public QoDeviceScreen {
public:
    int dpi() override;
    void applyFrameSize(const eng::Size& frameSize) override;
    void purgeCachedData() override;
    void setContentScaleFactor(float scale) override;
    eng::Size visibleSize() override;
    eng::Vec2 visibleOrigin() override;
};
