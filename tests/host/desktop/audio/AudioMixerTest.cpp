/*
 * Drives the mixer by hand, with neither a device nor a decoder: each test queues ramp buffers,
 * pulls frames with mix() and compares the samples. Sample k of a ramp is k times its step, so an
 * output value tells which frame was read. Mixer and ramps are both 100 Hz mono.
 */
#include "AudioMixer.h"

#include <gtest/gtest.h>

using namespace desktop_audio;

namespace {
// A mono buffer 0, 1, 2, ... scaled by step.
PcmPtr ramp(size_t frames, float step) {
    auto pcm = std::make_shared<PcmBuffer>();
    pcm->rate = 100;
    pcm->channels = 1;
    for (size_t k = 0; k < frames; ++k) pcm->samples.push_back(static_cast<float>(k) * step);
    return pcm;
}
}  // namespace

TEST(AudioMixer, LoopingLongSoundWrapsWithoutAGap) {
    AudioMixer mixer(100, 1);
    mixer.playLong(ramp(4, 0.1f), 1.0f, true);
    float out[10];
    mixer.mix(out, 10);
    const float expected[10] = {0, .1f, .2f, .3f, 0, .1f, .2f, .3f, 0, .1f};
    for (int k = 0; k < 10; ++k) EXPECT_FLOAT_EQ(out[k], expected[k]) << k;
    EXPECT_TRUE(mixer.isLongPlaying());
}

TEST(AudioMixer, EffectsOverlapAndEndOnTheirOwn) {
    AudioMixer mixer(100, 1);
    mixer.playEffect(ramp(3, 0.1f), 1.0f);
    mixer.playEffect(ramp(5, 0.1f), 0.5f);
    EXPECT_EQ(mixer.activeEffects(), 2u);
    float out[4];
    mixer.mix(out, 4);
    // Frame 1 of both ramps: 0.1 at volume 1 plus 0.1 at volume 0.5.
    EXPECT_FLOAT_EQ(out[1], 0.1f + 0.05f);
    EXPECT_FLOAT_EQ(out[3], 0.15f);  // only the longer one is left
    EXPECT_EQ(mixer.activeEffects(), 1u);
    mixer.stopEffects();
    EXPECT_EQ(mixer.activeEffects(), 0u);
}

TEST(AudioMixer, ReplacePauseResumeStopAndClip) {
    AudioMixer mixer(100, 1);
    mixer.playLong(ramp(100, 1.0f), 1.0f, false);
    float out[3];
    mixer.mix(out, 3);
    // Frame 2 of this ramp is 2.0, beyond full scale.
    EXPECT_FLOAT_EQ(out[2], 1.0f) << "clipped to 1";
    mixer.pauseLong();
    mixer.mix(out, 3);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    mixer.resumeLong();
    mixer.playLong(ramp(10, 0.01f), 1.0f, false);  // replaces and restarts
    mixer.mix(out, 3);
    // Reading 0.01 means the new ramp began at its own frame 0.
    EXPECT_FLOAT_EQ(out[1], 0.01f);
    mixer.stopLong();
    EXPECT_FALSE(mixer.isLongPlaying());
}
