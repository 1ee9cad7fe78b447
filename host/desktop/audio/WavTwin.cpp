// SDL reads the WAV and converts it: the same format as the decoder module
// gives, from SDL's core, which the program maps anyway.
#include "WavTwin.h"

#include <SDL.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace desktop_audio {

namespace {
constexpr long long kMaxTwinBytes = 8 << 20;  // the cap of the 3GP files they stand for
const std::string kShipped = ".3gp", kTwin = ".wav";

bool endsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Below the asset root, never stepping out of it: a user's recording has no twin.
bool shipped(const std::string& path, const std::string& assetRoot) {
    if (assetRoot.empty() || !endsWith(path, kShipped) || path.find("/../") != std::string::npos) return false;
    const std::string root = assetRoot.back() == '/' ? assetRoot : assetRoot + "/";
    return path.compare(0, root.size(), root) == 0;
}

PcmPtr fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return nullptr;
}
}  // namespace

PcmPtr decodeWavTwin(const std::string& path, const std::string& assetRoot, int rate, int channels, std::string* error) {
    if (!shipped(path, assetRoot)) return nullptr;
    const std::string twin = path.substr(0, path.size() - kShipped.size()) + kTwin;
    struct stat st;
    if (::stat(twin.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
    if (st.st_size > kMaxTwinBytes) return fail(error, "over the size cap: " + twin);
    SDL_AudioSpec format;
    Uint8* wav = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(twin.c_str(), &format, &wav, &bytes)) return fail(error, "not a WAV file SDL reads: " + twin);
    // One conversion of the whole sound: an audio stream keeps the resampler's last block back.
    SDL_AudioCVT cvt;
    const int built = SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_F32SYS,
                                        static_cast<Uint8>(channels), rate);
    auto out = std::make_shared<PcmBuffer>();
    out->rate = rate;
    out->channels = channels;
    std::vector<Uint8> buffer;
    bool converted = built >= 0;
    if (converted) {
        cvt.len = static_cast<int>(bytes);
        buffer.resize(static_cast<size_t>(bytes) * static_cast<size_t>(std::max(1, cvt.len_mult)));
        std::copy(wav, wav + bytes, buffer.begin());
        cvt.buf = buffer.data();
        converted = SDL_ConvertAudio(&cvt) == 0;
    }
    SDL_FreeWAV(wav);
    if (converted) {
        out->samples.resize(static_cast<size_t>(cvt.len_cvt) / sizeof(float));
        std::memcpy(out->samples.data(), buffer.data(), out->samples.size() * sizeof(float));
    }
    if (!converted || out->samples.empty()) return fail(error, "cannot convert " + twin + ": " + SDL_GetError());
    return out;
}

}  // namespace desktop_audio
