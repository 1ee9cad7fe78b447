// Decodes a whole 3GP sound file into interleaved float samples at a chosen
// rate and channel count. The decoding itself (FFmpeg) lives in a shared module
// loaded on the first call, so a launch maps none of FFmpeg's libraries; when
// the module cannot be loaded, that is logged once and every sound is silent.
// Pure function of the file otherwise: no device; safe on any thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace desktop_audio {

/// Interleaved float PCM in [-1, 1].
struct PcmBuffer {
    int rate = 0;
    int channels = 0;
    std::vector<float> samples;
    /// Number of sample frames (samples per channel).
    size_t frames() const { return channels ? samples.size() / static_cast<size_t>(channels) : 0; }
};

using PcmPtr = std::shared_ptr<const PcmBuffer>;

/// Decodes the first audio stream of the file, resampled to rate and channels.
/// Returns null (and sets error) when the file is missing, not a 3GP sound,
/// over the size cap, undecodable, or when no decoder module could be loaded.
PcmPtr decodeAudioFile(const std::string& path, int rate, int channels, std::string* error = nullptr);

/// The decoder module of a program in programDir: beside it (a build tree),
/// else in the package's private library folder (../lib/<multiarch>/tamsel-crosswords
/// as installed); the installed path when neither exists.
std::string decoderModuleFor(const std::string& programDir);

/// Names the decoder module file (the program: decoderModuleFor its folder;
/// tests: the built module); the next decode loads it.
void setDecoderModule(const std::string& path);

}  // namespace desktop_audio
