// QoDeviceScreen: the few engine calls the device metrics make (view size,
// design resolution, caches, content scale, visible area, dpi), behind one
// interface so the metrics can be computed and tested without a window.
// QoDeviceDirector is the engine's implementation; the host installs it.
#pragma once

#include "engine/Types.h"

class QoDeviceScreen {
public:
    virtual ~QoDeviceScreen() = default;
    /// Dots per inch of the display (0 when unknown).
    virtual int dpi() = 0;
    /// Gives the view its surface size in pixels and shows 1024 x 768 design units filling it without borders.
    virtual void applyFrameSize(const eng::Size& frameSize) = 0;
    /// Drops cached textures and data so pictures of another resolution class load.
    virtual void purgeCachedData() = 0;
    /// Asset pixels per design unit.
    virtual void setContentScaleFactor(float scale) = 0;
    /// The visible part of the design area, in design units.
    virtual eng::Size visibleSize() = 0;
    virtual eng::Vec2 visibleOrigin() = 0;
};
