// Each entry point updates shared state first, then posts, so listeners see
// the new state when they are told.
#include "platform/QoEntryPoints.h"

#include "platform/LocaleHelper.h"
#include "platform/QoAppHooks.h"
#include "platform/QoDevice.h"
#include "platform/QoEventNames.h"
#include "platform/QoHostActivity.h"
#include "platform/QoNotification.h"
#include "platform/QoSystemContext.h"

namespace {
// Receives the host's calls and turns them into state changes, named notifications and hook calls.
// Activity, focus and surface facts are stored in the shared singletons; what the layer above must
// handle goes through QoAppHooks, whose default hooks do nothing, so a call made before they are
// installed has no effect there. Notifications carry a name only, so listeners fetch the details
// from the shared state.
void post(const std::string& name) { QoNotification::shared()->notify(name); }
QoAppHooks& hooks() { return *QoAppHooks::shared(); }
}  // namespace

void cppAndroidActivityStart(QoHostActivity* activity) {
    QoSystemContext* context = QoSystemContext::shared();
    context->setActivityAvailable(true);
    context->setActivity(activity);
    QoNotification::shared()->setAppHasFocus(true);
    post(QoEvents::kActStart);
}

// A resume therefore replaces the held activity and posts the start event again; no separate
// resume event exists.
void cppAndroidActivityResume(QoHostActivity* activity) { cppAndroidActivityStart(activity); }

void cppAndroidActivityStop() {
    QoSystemContext::shared()->setActivityAvailable(false);
    QoNotification::shared()->setAppHasFocus(false);
    post(QoEvents::kActStop);
}

void cppFrameSizeChanged(int width, int height) {
    // Without force, an unchanged size leaves the metrics alone and clears sizeChanged, yet the
    // event below is still posted.
    QoDevice::shared()->updateScreenView(eng::Size(static_cast<float>(width), static_cast<float>(height)), false);
    post(QoEvents::kFrameSize);
}

void cppForceRedraw() { post(QoEvents::kFrameSize); }

void cppOrientationChanged(int orientation) {
    QoDevice::shared()->orientationChanged(orientation);
    post(QoEvents::kOrientation);
}

void cppPermissionResult(int kind, int result) {
    // Only 1 counts as granted; every other code is posted as a refusal.
    const bool granted = result == 1;
    switch (kind) {
        case 0:
            // The hook gets the host's raw code, before listeners hear the simplified outcome.
            hooks().setOkToRecord(result);
            post(granted ? QoEvents::kPermRecordAudioGranted : QoEvents::kPermRecordAudioRefused);
            break;
        case 1: post(granted ? QoEvents::kPermReadExternalGranted : QoEvents::kPermReadExternalRefused); break;
        case 2: post(granted ? QoEvents::kPermWriteExternalGranted : QoEvents::kPermWriteExternalRefused); break;
        default: break;
    }
}

void cppAssetsCopyDone(int result) { post(result == 1 ? QoEvents::kAssetCopyDoneOk : QoEvents::kAssetCopyDoneKo); }

void cppUpdateLoadingIndicator(const std::string& text) {
    // The text travels through the hook alone, since the event below cannot carry it.
    hooks().updateLoadingIndicator(text);
    post(QoEvents::kUpdateLoadingIndicator);
}

// The name goes out as given and need not be one of QoEvents.
void cppQOnotify(const std::string& name) { post(name); }

void cppDidStopRecord() {}

std::string cppGetUserRoot() { return QoDevice::shared()->getUserRoot(); }

// This is the version's fixed locale, not the language chosen in the model.
std::string cppAppIsoLanguageForSpellCheckin() { return LocaleHelper::getLocaleForVersion(); }

std::string cppCommunicationTest() { return "QoSystemJNI: cpp communication seems fine"; }

std::string cppApplicationId() { return QoAppHooks::bundleAppId(); }

void cppDidImport(const std::string& first, const std::string& second) { hooks().appDidImport(first, second); }

void ccpUnzipIsReady() { hooks().unzipIsReady(); }

// Only 1 becomes true here, while the status entry point below passes its number on unchanged.
void cppSpellCheckerResult(const std::string& text, int result) { hooks().spellCheckerDid(text, result == 1); }

void cppSpellCheckerStatus(int status) { hooks().spellCheckerStatus(status); }
