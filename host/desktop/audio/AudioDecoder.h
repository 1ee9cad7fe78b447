// Decodes a whole audio file (3GP/AAC or anything FFmpeg reads) into
// interleaved float samples at a chosen rate and channel count.
// Pure function of the file: no device, no globals; safe on any thread.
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
/// Returns null (and sets error) when the file is missing or undecodable.
PcmPtr decodeAudioFile(const std::string& path, int rate, int channels, std::string* error = nullptr);

}  // namespace desktop_audio
