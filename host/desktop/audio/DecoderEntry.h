// The sound decoder module's one entry point, shared by the module that
// exports it and the loader that looks it up by name (internal to this folder).
// The name carries a version: a module of another build is refused, not misread.
#pragma once

#include <string>

#include "AudioDecoder.h"

#define TAMSEL_DECODER_EXPORT __attribute__((visibility("default")))

namespace desktop_audio {

constexpr const char* kDecoderEntryName = "tamsel_decode_audio_v1";

/// Decodes the first audio stream of path into out, resampled to rate and
/// channels; false (with error set) when the file is refused or undecodable.
using DecoderEntry = bool (*)(const char* path, int rate, int channels, PcmBuffer* out, std::string* error);

}  // namespace desktop_audio
