// The desktop's sound output: one long-sound player and a pool of short
// effects, decoded with FFmpeg on a worker thread (or read from a shipped
// sound's WAV twin, WavTwin.h) and played through SDL audio.
//
// Every call returns at once; decoding happens in the background and a sound
// starts when it is ready. A newer long sound, or a stop, supersedes a long
// sound still being decoded. Relative paths ("base/pool/x.3gp") are resolved
// against the engine's search paths and asset root. Without an audio device
// (none asked for, none found, or SDL's dummy driver) every call still works,
// sounds are still decoded and mixed state kept, and nothing is heard.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "AudioMixer.h"

namespace desktop_audio {

/// Whether sound goes to a device: a headless run asks for none, so no audio
/// thread wakes to play silence and nothing waits for one at exit.
enum class AudioOutput { Device, None };

class DesktopAudio {
public:
    /// Opens the default output device (22.05 kHz mono float, converted by SDL), unless output is None.
    explicit DesktopAudio(AudioOutput output = AudioOutput::Device);
    ~DesktopAudio();
    DesktopAudio(const DesktopAudio&) = delete;
    DesktopAudio& operator=(const DesktopAudio&) = delete;

    /// Replaces the long sound with this file; false for an empty path or a missing file.
    bool playSound(const std::string& path, float volume, bool loop);
    void pauseMusic();
    void resumeMusic();
    void stopMusic();
    /// Decodes a short sound ahead and keeps it under key.
    bool loadPoolSound(const std::string& path, const std::string& key);
    /// Plays the short sound kept under key, decoding it first if needed; false when the file is missing.
    bool playPool(const std::string& path, const std::string& key, float volume);
    /// Stops every short sound.
    bool stopPlayer();

    /// Blocks until every queued decode has finished (tests and benchmarks).
    void waitIdle();
    /// True when an output device is open.
    bool hasDevice() const { return _device != 0; }
    AudioMixer& mixer() { return _mixer; }

private:
    void enqueue(std::function<void()> job);
    void workerLoop();
    std::string resolve(const std::string& path) const;
    PcmPtr decodeLogged(const std::string& fullPath) const;
    PcmPtr cachedEffect(const std::string& key);

    AudioMixer _mixer;
    const AudioOutput _output;
    unsigned _device = 0;

    std::mutex _mutex;  // guards everything below
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _jobs;
    bool _busy = false;
    bool _quit = false;
    unsigned _longGeneration = 0;  // bumped by every long-sound request and stop
    bool _pauseRequested = false;
    std::map<std::string, PcmPtr> _pool;
    std::thread _worker;
};

}  // namespace desktop_audio
