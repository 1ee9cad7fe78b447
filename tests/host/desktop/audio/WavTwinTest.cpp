// A shipped sound's WAV twin is read without the decoder module, and only for
// a .3gp file inside the asset tree.
#include "WavTwin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "TempDir.h"

using namespace desktop_audio;

namespace {

// The temporary stream closes at the end of the statement, so the file is complete before a test
// decodes it.
void write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// 0.1 s of a 16-bit mono square wave at 22.05 kHz.
std::string wavFile() {
    // Lowest byte first, as RIFF stores its numbers: 22050 is 0x5622, so le(22050, 4) gives the
    // bytes 22 56 00 00.
    auto le = [](uint32_t v, int bytes) {
        std::string s;
        for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
        return s;
    };
    std::string pcm;
    // The sign flips every 25 samples. 0x2000 is 8192 and 0xe000 read as signed 16-bit is -8192, a
    // quarter of full scale.
    for (int i = 0; i < 2205; ++i) pcm += le((i / 25) % 2 ? 0x2000u : 0xe000u, 2);
    // The 36 counts what follows the size field besides the samples: 4 for WAVE, 24 for the fmt
    // chunk and 8 for the data chunk's header.
    return "RIFF" + le(36 + static_cast<uint32_t>(pcm.size()), 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) +
           le(22050, 4) + le(44100, 4) + le(2, 2) + le(16, 2) + "data" + le(static_cast<uint32_t>(pcm.size()), 4) + pcm;
}

TEST(WavTwin, AShippedSoundIsReadFromItsTwinWithoutTheDecoder) {
    testing_support::TempDir assets;
    write(assets.file("chime.3gp"), "not a sound: the decoder would fail on it");
    write(assets.file("chime.wav"), wavFile());
    std::string error;
    PcmPtr pcm = decodeWavTwin(assets.file("chime.3gp"), assets.path(), 44100, 2, &error);
    ASSERT_TRUE(pcm) << error;
    EXPECT_EQ(pcm->rate, 44100);
    EXPECT_EQ(pcm->channels, 2);
    // 2205 frames at 22050 Hz become 4410 at 44100 Hz, give or take the resampler's edges.
    EXPECT_NEAR(static_cast<double>(pcm->frames()), 4410.0, 64.0);
    float loudest = 0;
    for (float s : pcm->samples) loudest = std::max(loudest, std::abs(s));
    EXPECT_NEAR(loudest, 0.3, 0.1) << "the square wave's level (0.25), and the resampler's ringing";
}

TEST(WavTwin, OnlyAThreeGpFileInTheAssetTreeHasATwinAndABrokenOneSaysSo) {
    testing_support::TempDir assets, user;
    // Both folders hold the same good WAV, so the refusal for the user folder can only come from
    // where the file lies.
    for (const testing_support::TempDir* dir : {&assets, &user}) write(dir->file("word.wav"), wavFile());
    std::string error;
    EXPECT_FALSE(decodeWavTwin(user.file("word.3gp"), assets.path(), 22050, 1, &error)) << "a user's recording";
    EXPECT_FALSE(decodeWavTwin(assets.file("word.wav"), assets.path(), 22050, 1, &error)) << "not a 3GP name";
    EXPECT_FALSE(decodeWavTwin(assets.file("other.3gp"), assets.path(), 22050, 1, &error)) << "no twin";
    // Having no twin is not an error: the three refusals above leave the text empty, while the
    // broken twin below must fill it.
    EXPECT_TRUE(error.empty()) << error;
    write(assets.file("broken.wav"), "RIFF but nothing else");
    EXPECT_FALSE(decodeWavTwin(assets.file("broken.3gp"), assets.path(), 22050, 1, &error));
    EXPECT_NE(error.find("broken.wav"), std::string::npos) << error;
}

}  // namespace
