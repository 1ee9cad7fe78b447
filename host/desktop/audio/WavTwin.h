// A shipped sound's WAV twin: "X.wav" beside "X.3gp" in the
// asset tree, read with SDL alone, so a screen whose sounds all have twins (the
// home screen's chime and forest loop) needs no decoder module and maps none of
// FFmpeg's libraries.
#pragma once

#include <string>

#include "AudioDecoder.h"

namespace desktop_audio {

/// The twin of `path` when it is a .3gp file below `assetRoot` and a .wav file lies
/// beside it, as interleaved floats at rate and channels. Null without a twin; null
/// with `error` set when the twin is over the size cap or not a WAV file SDL reads.
PcmPtr decodeWavTwin(const std::string& path, const std::string& assetRoot, int rate, int channels,
                     std::string* error = nullptr);

}  // namespace desktop_audio
