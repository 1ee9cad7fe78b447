// The start-up steps shared by every host and the headless tests.
#include "app/AppStartup.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "model/CrosswordRandom.h"
#include "platform/QoHostActivity.h"
#include "platform/QoSystem.h"

const char* const AppStartup::kLogFileName = "tamsel.log";

bool AppStartup::useUserFolder(const std::string& dir) {
    auto& files = eng::FileUtils::getInstance();
    // Set even when it cannot be made: the saves then fail (logged) instead of landing elsewhere.
    const bool made = files.createDirectory(dir);
    if (!made) eng::log("QOERROR::AppStartup::useUserFolder cannot create \"%s\"", dir.c_str());
    files.setWritablePath(dir);
    return made;
}

bool AppStartup::install(const QoHostParts& host, const std::string& userDir) {
    QoSystem::setHost(host.system);
    const bool folder = useUserFolder(userDir);
    if (folder) eng::setLogFile(eng::FileUtils::getInstance().getWritablePath() + kLogFileName);
    if (host.activity) {
        host.activity->setAudio(host.audio);
        // Below the shared folder, as below the user folder, files are written only in real folders.
        const std::string shared = host.activity->getSharablePath();
        if (!shared.empty()) eng::FileUtils::getInstance().addConfinedRoot(shared);
    }
    return folder;
}

void AppStartup::seedRandom(std::uint64_t seed) { CrosswordRandom::seed(seed); }

void AppStartup::uninstall(const QoHostParts& host) {
    if (host.activity) host.activity->setAudio(nullptr);
    QoSystem::setHost(nullptr);
}
