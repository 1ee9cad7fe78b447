// AppMapper's life-cycle hooks: they stop and resume sounds, so they live with
// the application delegate, above the sound classes.
#include "app/AppMapper.h"
#include "audio/QoSound.h"
#include "platform/QoNotification.h"
#include "platform/QoSystemContext.h"

void AppMapper::appPause() {
    QoSound::shared()->stopAllSounds();
    QoNotification::shared()->setAppReady(false);
}

void AppMapper::appResume(bool firstStart) {
    QoSystemContext::shared()->resumeSystem(firstStart);
    // Before the splash has started the model there is nothing to be ready for.
    if (isModelStarted()) QoNotification::shared()->setAppReady(true);
}
