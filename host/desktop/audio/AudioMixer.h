// Mixes one long-sound player (optionally looping) and any number of short
// effects into an interleaved float output. No device: the desktop audio
// engine calls mix() from SDL's audio callback; tests call it directly.
// Thread-safe: control calls and mix() may run on different threads.
#pragma once

#include <mutex>
#include <vector>

#include "AudioDecoder.h"

namespace desktop_audio {

class AudioMixer {
public:
    AudioMixer(int rate, int channels) : _rate(rate), _channels(channels) {}

    /// Replaces the long sound (music or speech) and starts it from the beginning.
    void playLong(PcmPtr sound, float volume, bool loop);
    void pauseLong();
    void resumeLong();
    void stopLong();
    /// Starts one more effect voice; effects overlap freely.
    void playEffect(PcmPtr sound, float volume);
    void stopEffects();

    bool isLongPlaying() const;
    size_t activeEffects() const;

    /// Writes frames sample frames of the mix into out (clipped to [-1, 1]).
    void mix(float* out, size_t frames);

    int rate() const { return _rate; }
    int channels() const { return _channels; }

private:
    struct Voice {
        PcmPtr sound;
        size_t frame = 0;
        float volume = 1.0f;
        bool loop = false;
    };
    // Adds the voice into out; false once a non-looping voice has ended.
    bool addVoice(Voice& voice, float* out, size_t frames) const;

    const int _rate;
    const int _channels;
    mutable std::mutex _mutex;
    Voice _long;
    bool _longPaused = false;
    std::vector<Voice> _effects;
};

}  // namespace desktop_audio
