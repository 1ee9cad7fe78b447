// SDL device, decode worker and effect pool around the mixer.
#include "DesktopAudio.h"

#include <SDL.h>

#include <tuple>
#include <type_traits>

#include "WavTwin.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace desktop_audio {

namespace {
// The shipped sounds are mono at 22.05 kHz: mixed so, a decoded sound takes a
// quarter of what 48 kHz stereo would (the forest loop 6 MiB, not 25); SDL
// converts the mix for the device.
constexpr int kRate = 22050;
constexpr int kChannels = 1;

// SDL's device-format struct, named through the signature of the call that takes it.
template <class R, class... Args>
std::tuple<Args...> argumentsOf(R (*)(Args...));
using DeviceFormat = std::remove_const_t<
    std::remove_pointer_t<std::tuple_element_t<2, decltype(argumentsOf(&SDL_OpenAudioDevice))>>>;

// SDL calls this on its own audio thread, so it touches nothing but the mixer, which does its own
// locking. bytes counts the whole buffer: 4096 bytes of mono float are 4096 / (4 * 1) = 1024
// frames.
void audioCallback(void* user, Uint8* stream, int bytes) {
    auto* mixer = static_cast<AudioMixer*>(user);
    mixer->mix(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / (sizeof(float) * kChannels));
}
}  // namespace

// A missing or failed device is not fatal: _device stays unopened, while decoding, pooling and the
// return values work as they do with sound.
DesktopAudio::DesktopAudio(AudioOutput output) : _mixer(kRate, kChannels), _output(output) {
    if (output == AudioOutput::None) {
        eng::log("DesktopAudio: no sound output asked for; sounds are decoded and not heard");
    } else if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        eng::log("QOERROR::DesktopAudio no audio: %s", SDL_GetError());
    } else {
        DeviceFormat want{};
        want.freq = kRate;
        want.format = AUDIO_F32SYS;
        want.channels = kChannels;
        // About 46 ms at this rate: a letter still sounds under the finger, and the
        // mixer wakes half as often as at 23 ms, which at rest is most of its cost.
        want.samples = 1024;
        want.callback = audioCallback;
        want.userdata = &_mixer;
        // Allowing no format changes (the last 0) is what lets audioCallback rely on float samples
        // at kRate and kChannels. SDL opens a device paused, so it must be unpaused below before
        // the callback runs.
        _device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);  // SDL converts to the device format
        if (_device == 0)
            eng::log("QOERROR::DesktopAudio cannot open an output device: %s", SDL_GetError());
        else
            SDL_PauseAudioDevice(_device, 0);
    }
    _worker = std::thread([this] { workerLoop(); });
}

// Jobs still queued are dropped, but one already running is finished first, so this can wait for a
// whole decode.
DesktopAudio::~DesktopAudio() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Set under the mutex, or the worker could test its condition, miss the notification and
        // sleep on, leaving join() waiting forever.
        _quit = true;
    }
    _wake.notify_all();
    _worker.join();
    // Closing the device ends the callbacks, which hold a pointer to _mixer, before the members
    // are destroyed.
    if (_device) SDL_CloseAudioDevice(_device);
    if (_output == AudioOutput::Device) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void DesktopAudio::enqueue(std::function<void()> job) {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

// A single thread runs the jobs one at a time in the order queued; the pool's duplicate checks
// rely on that.
void DesktopAudio::workerLoop() {
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _quit || !_jobs.empty(); });
        if (_quit) return;
        auto job = std::move(_jobs.front());
        _jobs.pop_front();
        _busy = true;
        // Jobs lock _mutex themselves and it is not recursive, so it must be free while one runs.
        // This also keeps callers from waiting on a decode.
        lock.unlock();
        job();
        lock.lock();
        _busy = false;
        if (_jobs.empty()) _idle.notify_all();
    }
}

void DesktopAudio::waitIdle() {
    std::unique_lock<std::mutex> lock(_mutex);
    // The queue is already empty while the last job runs, hence _busy. A job must not call this:
    // it would wait for its own end.
    _idle.wait(lock, [this] { return _jobs.empty() && !_busy; });
}

std::string DesktopAudio::resolve(const std::string& path) const {
    return path.empty() ? "" : eng::FileUtils::getInstance().fullPathForFilename(path);
}

// Tries the WAV twin first and the decoder module second. A null twin with no error text is passed
// over in silence; one with a text is logged before falling back. It is slow, so the jobs call it
// without holding _mutex.
PcmPtr DesktopAudio::decodeLogged(const std::string& fullPath) const {
    std::string error;
    PcmPtr pcm = decodeWavTwin(fullPath, eng::FileUtils::getInstance().getAssetRoot(), kRate, kChannels, &error);
    if (pcm) return pcm;
    if (!error.empty()) eng::log("QOERROR::DesktopAudio %s; the sound is decoded instead", error.c_str());
    error.clear();
    pcm = decodeAudioFile(fullPath, kRate, kChannels, &error);
    if (!pcm) eng::log("QOERROR::DesktopAudio %s", error.c_str());
    return pcm;
}

// True means only that the file was found; a decode that fails later shows up in the log alone.
// The previous long sound plays on until the new one is decoded.
bool DesktopAudio::playSound(const std::string& path, float volume, bool loop) {
    const std::string full = resolve(path);
    if (full.empty()) {
        eng::log("QOERROR::DesktopAudio::playSound no such file: %s", path.c_str());
        return false;
    }
    unsigned generation;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Each request takes a new number. If A gets 5 and B gets 6 while A is decoding, A's job
        // finds 5 against 6 and drops its sound, so the latest request wins.
        generation = ++_longGeneration;
        _pauseRequested = false;
    }
    enqueue([this, full, volume, loop, generation] {
        PcmPtr pcm = decodeLogged(full);
        std::lock_guard<std::mutex> lock(_mutex);
        if (!pcm || generation != _longGeneration) return;  // superseded while decoding
        _mixer.playLong(pcm, volume, loop);
        // A pause that came during decoding had no new sound to act on, so it is applied now.
        if (_pauseRequested) _mixer.pauseLong();
    });
    return true;
}

void DesktopAudio::pauseMusic() {
    std::lock_guard<std::mutex> lock(_mutex);
    _pauseRequested = true;
    _mixer.pauseLong();
}

void DesktopAudio::resumeMusic() {
    std::lock_guard<std::mutex> lock(_mutex);
    _pauseRequested = false;
    _mixer.resumeLong();
}

void DesktopAudio::stopMusic() {
    std::lock_guard<std::mutex> lock(_mutex);
    // Outdates a sound still being decoded, which would otherwise start after the stop.
    ++_longGeneration;
    _mixer.stopLong();
}

// Locks _mutex itself, so call it without holding it. Null means not decoded yet.
PcmPtr DesktopAudio::cachedEffect(const std::string& key) {
    std::lock_guard<std::mutex> lock(_mutex);
    auto hit = _pool.find(key);
    return hit == _pool.end() ? nullptr : hit->second;
}

bool DesktopAudio::loadPoolSound(const std::string& path, const std::string& key) {
    const std::string full = resolve(path);
    if (full.empty()) {
        eng::log("QOERROR::DesktopAudio::loadPoolSound no such file: %s", path.c_str());
        return false;
    }
    enqueue([this, full, key] {
        // Asked when the job runs, not when it is queued: an earlier job may have filled the key
        // by then. The key alone identifies the sound; the path is not compared.
        if (cachedEffect(key)) return;
        PcmPtr pcm = decodeLogged(full);
        std::lock_guard<std::mutex> lock(_mutex);
        // A failed decode is not stored, so the next request for the key tries again.
        if (pcm) _pool.emplace(key, pcm);
    });
    return true;
}

// A pooled key plays at once without looking up its file; otherwise the sound is heard once the
// worker has decoded it.
bool DesktopAudio::playPool(const std::string& path, const std::string& key, float volume) {
    if (PcmPtr ready = cachedEffect(key)) {
        _mixer.playEffect(ready, volume);
        return true;
    }
    const std::string full = resolve(path);
    if (full.empty()) {
        eng::log("QOERROR::DesktopAudio::playPool no such file: %s", path.c_str());
        return false;
    }
    enqueue([this, full, key, volume] {
        // Two quick calls can both miss the pool and queue a job each; the second then finds the
        // first one's samples here, and both effects are played from one decode.
        PcmPtr pcm = cachedEffect(key);
        if (!pcm) {
            pcm = decodeLogged(full);
            if (!pcm) return;
            std::lock_guard<std::mutex> lock(_mutex);
            _pool.emplace(key, pcm);
        }
        _mixer.playEffect(pcm, volume);
    });
    return true;
}

bool DesktopAudio::stopPlayer() {
    // Ends the voices now sounding; the long sound and the pooled samples stay.
    _mixer.stopEffects();
    return true;
}

}  // namespace desktop_audio
