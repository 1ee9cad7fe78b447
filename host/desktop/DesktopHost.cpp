// The desktop's parts and folders; the game's start-up installs them.
#include "DesktopHost.h"

#include "DesktopPaths.h"

DesktopHost& DesktopHost::shared() {
    static DesktopHost* host = new DesktopHost();
    return *host;
}

std::string DesktopHost::userDir() const {
    return _userDir.empty() ? DesktopPaths::userDir() : DesktopPaths::absoluteDir(_userDir);
}

std::string DesktopHost::shareDir() const {
    return _shareDir.empty() ? DesktopPaths::sharableRoot() : DesktopPaths::absoluteDir(_shareDir);
}

QoHostParts DesktopHost::parts(QoHostAudio* audio) {
    if (!_activity) {
        _activity = new DesktopActivity(shareDir(), _launcher);
        _activity->release();  // the RefPtr holds the only reference
    }
    return {&_system, _activity.get(), audio};
}
