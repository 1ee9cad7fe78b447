// Background track state and the forwarding of sound requests to the host.
#include "audio/QoSound.h"

#include "app/AppMapper.h"
#include "platform/QoDevice.h"
#include "platform/QoNotification.h"
#include "platform/QoSystemContext.h"

namespace {
// Turns sound names into paths and passes the requests to the host, remembering the background
// track so that it can be restarted, paused and resumed. _backgroundPlaying records what was last
// asked of the host, not what is heard. Stopping and pausing both clear it but keep the path,
// which is what a later resume needs. playEffect, playLong and playAsset drop their request
// without focus; the background track and playUser3gp do not check it.
QoSystemContext& host() { return *QoSystemContext::shared(); }
bool appHasFocus() { return QoNotification::shared()->getAppHasFocus(); }
}  // namespace

void QoSound::preloadAndPlayBackgroundMusic(const std::string& name, float volume) {
    if (!AppMapper::isBackgroundMusic() || name.empty()) return;
    if (_backgroundPlaying && _backgroundName == name) stopBackground();
    _backgroundName = name;
    _backgroundPath = "base/background/" + name + ".3gp";
    // The last argument is true for this looping track alone; the one-shot sounds below pass
    // false.
    host().playSound(_backgroundPath, volume, false, true);
    _backgroundPlaying = true;
}

void QoSound::stopBackground() {
    if (_backgroundPlaying) host().stopMusic();
    _backgroundPlaying = false;
}

void QoSound::pauseBackgroundMusic() {
    if (_backgroundPlaying) host().pauseMusic();
    _backgroundPlaying = false;
}

void QoSound::resumeBackgroundMusic() {
    if (host().isDeviceSleeping() || !AppMapper::isBackgroundMusic() || _backgroundPlaying ||
        _backgroundPath.empty())
        return;
    host().resumeMusic();
    _backgroundPlaying = true;
}

void QoSound::stopAllEffects() { host().stopPlayer(); }

std::string QoSound::effectFile(const std::string& name) { return "base/pool/" + name + ".3gp"; }

void QoSound::playEffect(const std::string& name, float volume) {
    if (!appHasFocus()) return;
    host().playPool(effectFile(name), name, volume, 1.0f);
}

void QoSound::playLong(const std::string& name, float volume, bool addExtension, bool /*flag*/) {
    if (!appHasFocus()) return;
    const std::string& userRoot = QoDevice::shared()->getUserRoot();
    // The empty root must be ruled out first: find("") succeeds at position 0, so every name would
    // pass for a user path and lose its "base/".
    std::string path = (!userRoot.empty() && name.find(userRoot) != std::string::npos) ? name : "base/" + name;
    if (addExtension) path += ".3gp";
    host().playSound(path, volume, false, false);
}

void QoSound::playAsset(const std::string& path, float volume) {
    if (appHasFocus()) host().playSound(path, volume, false, false);
}

void QoSound::playUser3gp(const std::string& path, float volume) { host().playSound(path, volume, false, false); }
