// The application's way into and out of the background.
#include "screens/AppBackground.h"

#include "app/AppMapper.h"
#include "audio/QoSound.h"
#include "platform/QoNotification.h"
#include "platform/QoSystemContext.h"

void AppBackground::enter() {
    QoSound::shared()->stopAllSounds();
    QoNotification::shared()->setAppReady(false);
}

void AppBackground::leave(bool firstStart) {
    QoSystemContext::shared()->resumeSystem(firstStart);
    // Before the splash has started the model there is nothing to be ready for.
    if (AppMapper::isModelStarted()) QoNotification::shared()->setAppReady(true);
}
