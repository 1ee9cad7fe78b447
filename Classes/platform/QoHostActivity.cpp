// The answers of a host activity that lacks an operation.
#include "platform/QoHostActivity.h"

// Gives each host operation a fallback result, so callers get an answer even from a host that
// overrides nothing. Arguments are ignored, and zipFilePathsAndExport returns false without
// calling offered. audio() is not virtual: it picks between the installed player and a silent one.
bool QoHostActivity::resumeSystem(int) { return false; }
bool QoHostActivity::checkJava() { return false; }
bool QoHostActivity::isOnline() { return false; }
bool QoHostActivity::isDeviceSleeping() { return false; }
std::string QoHostActivity::getUserCountry() { return "us"; }
std::string QoHostActivity::getSharablePath() { return ""; }
bool QoHostActivity::createSubFolders(const std::string&, const std::string&, int) { return false; }
bool QoHostActivity::clearDirectory(const std::string&, int) { return false; }
bool QoHostActivity::setImportPath(const std::string&) { return false; }
bool QoHostActivity::zipFilePathsAndExport(const std::string&, const std::string&, const std::string&,
                                           const std::string&, const std::string&, const std::string&,
                                           const ExportOffered&) {
    return false;
}
bool QoHostActivity::canSendEmail() { return true; }
bool QoHostActivity::sendAndroidEmail(const std::string&, const std::string&, const std::string&) { return false; }
bool QoHostActivity::openIntentUrl(const std::string&) { return false; }
bool QoHostActivity::canQuit() { return true; }

QoHostAudio& QoHostActivity::audio() {
    // Built on the first call and shared by all activities, so the returned reference stays valid
    // after an activity is gone.
    static QoHostAudio silent;
    return _audio ? *_audio : silent;
}
