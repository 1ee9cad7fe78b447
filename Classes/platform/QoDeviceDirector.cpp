// Forwards to the engine's Director (no-border design resolution of 1024 x 768).
#include "platform/QoDeviceDirector.h"

#include "engine/Director.h"
#include "platform/QoDevice.h"

// Passes each screen call on to the engine's Director, fetched at every call, so the class keeps
// no state. QoDevice sets the order: surface size first, then caches and content scale, then the
// visible area.
int QoDeviceDirector::dpi() { return eng::Director::getInstance()->getDpi(); }

void QoDeviceDirector::applyFrameSize(const eng::Size& frameSize) {
    auto* director = eng::Director::getInstance();
    director->setFrameSize(frameSize.width, frameSize.height);
    // The design size stays the same for every surface; QoDevice reads back the visible part.
    director->setDesignResolutionSize(QoDevice::kDesignWidth, QoDevice::kDesignHeight);
}

void QoDeviceDirector::purgeCachedData() { eng::Director::getInstance()->purgeCachedData(); }

void QoDeviceDirector::setContentScaleFactor(float scale) { eng::Director::getInstance()->setContentScaleFactor(scale); }

eng::Size QoDeviceDirector::visibleSize() { return eng::Director::getInstance()->getVisibleSize(); }

eng::Vec2 QoDeviceDirector::visibleOrigin() { return eng::Director::getInstance()->getVisibleOrigin(); }
