#include "AudioDecoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "LogCapture.h"
#include "TempDir.h"

using namespace desktop_audio;

namespace {

// Every test of this program decodes through the module built for it.
class BuiltDecoderModule : public ::testing::Environment {
    void SetUp() override { setDecoderModule(AUDIO_DECODER_MODULE); }
};
[[maybe_unused]] ::testing::Environment* const kModule = ::testing::AddGlobalTestEnvironment(new BuiltDecoderModule);

void write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A valid 16-bit mono WAV of 0.1 s of a square wave: real sound, not a shipped format.
std::string wavFile() {
    auto le = [](uint32_t v, int bytes) {
        std::string s;
        for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
        return s;
    };
    std::string pcm;
    for (int i = 0; i < 2205; ++i) pcm += le((i / 25) % 2 ? 0x2000u : 0xe000u, 2);
    return "RIFF" + le(36 + static_cast<uint32_t>(pcm.size()), 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) +
           le(22050, 4) + le(44100, 4) + le(2, 2) + le(16, 2) + "data" + le(static_cast<uint32_t>(pcm.size()), 4) + pcm;
}

// Leaves the stack below the caller full of 2s: an uninitialised FFmpeg struct
// in the next call then reads as a custom channel order with a wild map
// pointer, which FFmpeg frees (a crash, or an ASan report).
__attribute__((noinline)) void poisonStack() {
    volatile uint32_t junk[16384];
    for (auto& word : junk) word = 2;
}

}  // namespace

TEST(AudioDecoder, DecodesThreeGpToTheRequestedFormat) {
    // tone.3gp: 0.5 s of 440 Hz, mono AAC at 22050 Hz.
    std::string error;
    PcmPtr pcm = decodeAudioFile(AUDIO_TEST_DATA "/tone.3gp", 48000, 2, &error);
    ASSERT_TRUE(pcm) << error;
    EXPECT_EQ(pcm->rate, 48000);
    EXPECT_EQ(pcm->channels, 2);
    EXPECT_NEAR(static_cast<double>(pcm->frames()), 24000.0, 48000 * 0.03);  // within codec padding

    // A 440 Hz tone crosses zero about 2 × 440 × 0.5 times.
    int crossings = 0;
    for (size_t f = 0; f < pcm->frames(); ++f) {
        EXPECT_FLOAT_EQ(pcm->samples[2 * f], pcm->samples[2 * f + 1]) << "mono is duplicated";
        if (f > 0 && (pcm->samples[2 * f] < 0) != (pcm->samples[2 * f - 2] < 0)) ++crossings;
    }
    EXPECT_NEAR(crossings, 440, 20);
}

TEST(AudioDecoder, DecodesOverAStackLeftFullOfJunk) {
    for (int i = 0; i < 20; ++i) {
        poisonStack();
        std::string error;
        ASSERT_TRUE(decodeAudioFile(AUDIO_TEST_DATA "/tone.3gp", 48000, 2, &error)) << error;
    }
}

TEST(AudioDecoder, MissingOrNonAudioFilesFail) {
    std::string error;
    EXPECT_FALSE(decodeAudioFile("/nonexistent/x.3gp", 48000, 2, &error));
    EXPECT_NE(error.find("cannot open"), std::string::npos);
    EXPECT_FALSE(decodeAudioFile(AUDIO_TEST_DATA "/../CMakeLists.txt", 48000, 2, &error));
}

// Files planted under a word's name: each would reach sound through a format
// the game does not ship (a playlist and a concat script that lead to the real
// tone, plain WAV) or be too big; each is refused, and the tone still decodes.
TEST(AudioDecoder, OpensOnlyThreeGpFilesUnderTheSizeCap) {
    testing_support::TempDir dir;
    std::filesystem::copy_file(AUDIO_TEST_DATA "/tone.3gp", dir.file("tone.3gp"));
    write(dir.file("playlist.3gp"), "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:0.5,\ntone.3gp\n#EXT-X-ENDLIST\n");
    write(dir.file("concat.3gp"), "ffconcat version 1.0\nfile 'tone.3gp'\n");
    write(dir.file("wave.3gp"), wavFile());
    std::filesystem::copy_file(AUDIO_TEST_DATA "/tone.3gp", dir.file("big.3gp"));
    std::filesystem::resize_file(dir.file("big.3gp"), (8u << 20) + 1);
    for (const char* name : {"playlist.3gp", "concat.3gp", "wave.3gp", "big.3gp"}) {
        std::string error;
        EXPECT_FALSE(decodeAudioFile(dir.file(name), 22050, 1, &error)) << name << " was decoded";
        EXPECT_FALSE(error.empty()) << name;
    }
    std::string error;
    EXPECT_TRUE(decodeAudioFile(dir.file("tone.3gp"), 22050, 1, &error)) << error;
}

TEST(AudioDecoder, AModuleThatCannotLoadIsLoggedAndLeavesSilence) {
    testing_support::TempDir dir;
    LogCapture log;
    setDecoderModule(dir.file("tamsel-audio-decoder.so"));
    std::string error;
    EXPECT_FALSE(decodeAudioFile(AUDIO_TEST_DATA "/tone.3gp", 22050, 1, &error));
    EXPECT_FALSE(decodeAudioFile(AUDIO_TEST_DATA "/tone.3gp", 22050, 1, &error));
    EXPECT_NE(error.find("no sound decoder"), std::string::npos) << error;
    EXPECT_TRUE(log.has("the sound decoder cannot be loaded")) << log.text();
    EXPECT_TRUE(log.has("the game plays without sound")) << log.text();
    setDecoderModule(AUDIO_DECODER_MODULE);
    EXPECT_TRUE(decodeAudioFile(AUDIO_TEST_DATA "/tone.3gp", 22050, 1, &error)) << error;
}

TEST(AudioDecoder, TheModuleIsFoundBesideTheProgramElseWhereItIsInstalled) {
    testing_support::TempDir dir;
    const std::string bin = dir.path() + "bin";
    std::filesystem::create_directory(bin);
    const std::string installed = decoderModuleFor(bin);
    EXPECT_EQ(installed.rfind(bin + "/../lib/", 0), 0u) << installed;
    EXPECT_NE(installed.find("/tamsel-crosswords/tamsel-audio-decoder.so"), std::string::npos) << installed;
    write(bin + "/tamsel-audio-decoder.so", "");
    EXPECT_EQ(decoderModuleFor(bin), bin + "/tamsel-audio-decoder.so");
}
