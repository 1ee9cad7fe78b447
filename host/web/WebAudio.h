// WebAudio: the sound players of a browser page, Web Audio behind the host's
// audio interface. Files are decoded by the browser (decodeAudioData), once
// each; a shipped sound is fetched from the server when first needed. The
// page resumes the audio context on the first tap or key; what was asked
// before plays from then on.
#pragma once

#include "platform/QoHostAudio.h"

class WebAudio : public QoHostAudio {
public:
    bool playSound(const std::string& path, float volume, bool loop) override;
    bool pauseMusic() override;
    bool resumeMusic() override;
    bool stopMusic() override;
    bool loadPoolSound(const std::string& path, const std::string& key) override;
    bool playPool(const std::string& path, const std::string& key, float volume, float number) override;
    bool stopPlayer() override;
};
