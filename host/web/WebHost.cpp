/*
 * Builds the page's activity and stored folders on the first request for the parts, and hands out
 * the same activity afterwards with whichever audio the caller passes.
 */
#include "WebHost.h"

#include "WebBrowser.h"
#include "engine/FileUtils.h"

const char* const WebHost::kStoredRoot = "/tamsel";
const char* const WebHost::kUserDir = "/tamsel/user";
const char* const WebHost::kShareDir = "/tamsel/share";

WebHost& WebHost::shared() {
    static WebHost* host = new WebHost();
    return *host;
}

bool WebHost::isStored(const std::string& fullPath) {
    // The closing slash keeps a sibling such as "/tamsel2/x" from matching; the root folder itself
    // does not match either.
    const std::string root = std::string(kStoredRoot) + "/";
    return fullPath.compare(0, root.size(), root) == 0;
}

QoHostParts WebHost::parts(QoHostAudio* audio) {
    if (!_activity) {
        eng::FileUtils& files = eng::FileUtils::getInstance();
        files.createDirectory(kUserDir);
        files.createDirectory(kShareDir);
        files.setChangeObserver([](const std::string& path) {
            if (isStored(path)) tamsel_storage_changed();
        });
        _activity = new WebActivity(kShareDir);
        _activity->release();  // the RefPtr holds the only reference
    }
    return {&_system, _activity.get(), audio};
}
