// Plays through SDL's disk audio driver, which writes the device's stream to a
// file, and checks that what reached the "speaker" is the decoded tone.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

#include "DesktopAudio.h"
#include "TempDir.h"

using namespace desktop_audio;

TEST(DiskOutput, TheDeviceReceivesTheDecodedSound) {
    testing_support::TempDir dir;
    const std::string out = dir.file("speaker.raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);  // ms per buffer: run fast
    {
        DesktopAudio audio;
        ASSERT_TRUE(audio.hasDevice());
        ASSERT_TRUE(audio.playSound(AUDIO_TEST_DATA "/tone.3gp", 1.0f, false));
        audio.waitIdle();
        for (int k = 0; k < 200 && audio.mixer().isLongPlaying(); ++k)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_FALSE(audio.mixer().isLongPlaying()) << "the tone should have played to its end";
    }
    std::ifstream in(out, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));

    // The disk "device" takes the mix as it is, mono at 22.05 kHz: the 0.5 s of 440 Hz is there once.
    int crossings = 0;
    size_t loud = 0;
    for (size_t f = 1; f < samples.size(); ++f) {
        float a = samples[f - 1], b = samples[f];
        if (b != 0.0f) ++loud;
        if ((a < 0) != (b < 0) && a != 0.0f && b != 0.0f) ++crossings;
    }
    EXPECT_NEAR(static_cast<double>(loud), 11025.0, 1100.0);
    EXPECT_NEAR(crossings, 440, 25);
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_DISKAUDIODELAY");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}
