// QoDeviceDirector: the device metrics' screen calls made on the engine's
// Director. In the library tamsel_platform_scene, with the node conveniences
// of QoHelp, so the rest of the platform builds without a window.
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
