// The order matters: the writable path must be set before anything reads the
// user folder, and the screen before the first updateScreenView.
#include "DesktopHost.h"

#include "DesktopPaths.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/ui/WebView.h"
#include "platform/QoDevice.h"
#include "platform/QoSystem.h"

const char* const DesktopHost::kLogFileName = "tamsel.log";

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

void DesktopHost::install() {
    if (_activity) return;
    QoSystem::setHost(&_system);
    const std::string user = userDir();
    auto& files = eng::FileUtils::getInstance();
    if (!files.createDirectory(user)) eng::log("QOERROR::DesktopHost::install cannot create %s", user.c_str());
    files.setWritablePath(user);
    eng::setLogFile(user + kLogFileName);
    QoDevice::shared()->setScreen(&_screen);
    eng::ui::WebView::setPageHost(&_webPages);
    _activity = new DesktopActivity(shareDir(), _launcher);
    _activity->release();  // the RefPtr holds the only reference
}
