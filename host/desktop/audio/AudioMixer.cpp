// Voice bookkeeping and the additive mix.
#include "AudioMixer.h"

#include <algorithm>
#include <cstring>

namespace desktop_audio {

// Keeps a set of playing voices and sums them into the output buffer each time mix is called. The
// long sound has one slot, replaced by each new one, while effects collect in a list; every voice
// carries its own position, volume and loop flag. Control calls change this state and mix advances
// it, both under _mutex, so a change falls between two buffers and not inside one. addVoice does
// the summing and reports when a voice is finished, upon which mix drops it.
void AudioMixer::playLong(PcmPtr sound, float volume, bool loop) {
    std::lock_guard<std::mutex> lock(_mutex);
    _long = Voice{std::move(sound), 0, volume, loop};
    _longPaused = false;
}

void AudioMixer::pauseLong() {
    std::lock_guard<std::mutex> lock(_mutex);
    // The voice keeps its position, so resumeLong carries on from the same sample.
    _longPaused = true;
}

void AudioMixer::resumeLong() {
    std::lock_guard<std::mutex> lock(_mutex);
    _longPaused = false;
}

void AudioMixer::stopLong() {
    std::lock_guard<std::mutex> lock(_mutex);
    _long = Voice{};
    _longPaused = false;
}

void AudioMixer::playEffect(PcmPtr sound, float volume) {
    // addVoice reads through the pointer unchecked, so a null sound must not enter the list.
    if (!sound) return;
    std::lock_guard<std::mutex> lock(_mutex);
    _effects.push_back(Voice{std::move(sound), 0, volume, false});
}

void AudioMixer::stopEffects() {
    std::lock_guard<std::mutex> lock(_mutex);
    _effects.clear();
}

bool AudioMixer::isLongPlaying() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _long.sound && !_longPaused;
}

size_t AudioMixer::activeEffects() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _effects.size();
}

bool AudioMixer::addVoice(Voice& voice, float* out, size_t frames) const {
    const size_t length = voice.sound->frames();
    // An empty sound must leave here: with loop set, the loop below would otherwise never advance.
    if (length == 0 || voice.sound->channels != _channels) return false;
    const float* src = voice.sound->samples.data();
    size_t written = 0;
    while (written < frames) {
        if (voice.frame >= length) {
            if (!voice.loop) return false;
            voice.frame = 0;  // loop seamlessly: the next sample follows the last one
        }
        // Copies up to the end of the buffer or of the sound, whichever is nearer. A looping sound
        // of 100 frames at frame 90, asked for 30, adds 10, wraps to 0, adds 20 and stops at frame
        // 20.
        const size_t n = std::min(frames - written, length - voice.frame);
        const float* in = src + voice.frame * _channels;
        float* dst = out + written * _channels;
        for (size_t k = 0; k < n * _channels; ++k) dst[k] += in[k] * voice.volume;
        voice.frame += n;
        written += n;
    }
    return voice.loop || voice.frame < length;
}

void AudioMixer::mix(float* out, size_t frames) {
    std::memset(out, 0, frames * _channels * sizeof(float));
    std::lock_guard<std::mutex> lock(_mutex);
    if (_long.sound && !_longPaused && !addVoice(_long, out, frames)) _long = Voice{};
    // The predicate itself mixes: remove_if calls it once per voice, so each effect is added once
    // and the ended ones are erased.
    _effects.erase(std::remove_if(_effects.begin(), _effects.end(),
                                  [&](Voice& v) { return !addVoice(v, out, frames); }),
                   _effects.end());
    // Clipped only after all voices are summed: 0.7 and 0.6 meet as 1.3 and leave as 1.0.
    for (size_t k = 0; k < frames * _channels; ++k) out[k] = std::clamp(out[k], -1.0f, 1.0f);
}

}  // namespace desktop_audio
