// The audio half of the host operations on the desktop: the game's
// QoHostAudio calls mapped onto DesktopAudio. Owned by the desktop program.
#pragma once

#include "DesktopAudio.h"
#include "platform/QoHostAudio.h"

namespace desktop_audio {

class DesktopHostAudio : public QoHostAudio {
public:
    explicit DesktopHostAudio(AudioOutput output = AudioOutput::Device) : _audio(output) {}
    bool playSound(const std::string& path, float volume, bool loop) override {
        return _audio.playSound(path, volume, loop);
    }
    bool pauseMusic() override { return _audio.pauseMusic(), true; }
    bool resumeMusic() override { return _audio.resumeMusic(), true; }
    bool stopMusic() override { return _audio.stopMusic(), true; }
    bool loadPoolSound(const std::string& path, const std::string& key) override {
        return _audio.loadPoolSound(path, key);
    }
    /// number (1.0 in every call) has no meaning on the desktop.
    bool playPool(const std::string& path, const std::string& key, float volume, float /*number*/) override {
        return _audio.playPool(path, key, volume);
    }
    bool stopPlayer() override { return _audio.stopPlayer(); }

    DesktopAudio& engine() { return _audio; }

private:
    DesktopAudio _audio;
};

}  // namespace desktop_audio
