#include "WebAudio.h"

#include <algorithm>

#include "WebBrowser.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

float clampVolume(float v) { return std::clamp(v, 0.f, 1.f); }

// A name on the search paths, or a full path as it is; "" (logged) when there is no such file.
std::string resolve(const std::string& path, const char* caller) {
    const std::string full =
        !path.empty() && path[0] == '/' ? path : eng::FileUtils::getInstance().fullPathForFilename(path);
    if (!full.empty() && eng::FileUtils::getInstance().isFileExist(full)) return full;
    eng::log("QOERROR::WebAudio::%s no such file: %s", caller, path.c_str());
    return "";
}

}  // namespace

bool WebAudio::playSound(const std::string& path, float volume, bool loop) {
    const std::string full = resolve(path, "playSound");
    return !full.empty() && tamsel_music_play(full.c_str(), clampVolume(volume), loop ? 1 : 0) != 0;
}

bool WebAudio::pauseMusic() { return tamsel_music_pause() != 0; }

bool WebAudio::resumeMusic() { return tamsel_music_resume() != 0; }

bool WebAudio::stopMusic() { return tamsel_music_stop() != 0; }

// Decoded sounds are kept by path, so the key adds nothing here.
bool WebAudio::loadPoolSound(const std::string& path, const std::string&) {
    const std::string full = resolve(path, "loadPoolSound");
    return !full.empty() && tamsel_sound_load(full.c_str()) != 0;
}

bool WebAudio::playPool(const std::string& path, const std::string&, float volume, float) {
    const std::string full = resolve(path, "playPool");
    return !full.empty() && tamsel_sound_play_pool(full.c_str(), clampVolume(volume)) != 0;
}

bool WebAudio::stopPlayer() {
    tamsel_sound_stop_pool();
    return true;
}
