/*
 * Follows a sound from the request by name, through the background decode, to the mixer, whose
 * state the tests read. waitIdle() stands between a request and its check, because a request can
 * return before its sound has been decoded. The fixture points the shared FileUtils at the test
 * data, so that bare names such as tone.3gp resolve, and clears the root after each test.
 */
#include "DesktopAudio.h"
#include "DesktopHostAudio.h"

#include <gtest/gtest.h>

#include "engine/FileUtils.h"

using namespace desktop_audio;

class DesktopAudioTest : public ::testing::Test {
protected:
    void SetUp() override { eng::FileUtils::getInstance().setAssetRoot(AUDIO_TEST_DATA); }
    void TearDown() override { eng::FileUtils::getInstance().setAssetRoot(""); }
};

TEST_F(DesktopAudioTest, LongSoundPlaysAfterBackgroundDecodeAndRelativePathsResolve) {
    DesktopAudio audio;
    EXPECT_FALSE(audio.playSound("", 1.0f, false));
    EXPECT_FALSE(audio.playSound("missing.3gp", 1.0f, false));
    ASSERT_TRUE(audio.playSound("tone.3gp", 0.6f, true));
    audio.waitIdle();
    EXPECT_TRUE(audio.mixer().isLongPlaying());
    audio.pauseMusic();
    EXPECT_FALSE(audio.mixer().isLongPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.mixer().isLongPlaying());
}

TEST_F(DesktopAudioTest, StopSupersedesAPendingLongSound) {
    DesktopAudio audio;
    ASSERT_TRUE(audio.playSound("tone.3gp", 1.0f, true));
    // The decode may still be under way here; when it finishes later it must not start the stopped
    // sound.
    audio.stopMusic();
    audio.waitIdle();
    EXPECT_FALSE(audio.mixer().isLongPlaying());
}

TEST_F(DesktopAudioTest, PoolPlaysTwoEffectsAtOnceFromOneDecode) {
    DesktopAudio audio;
    ASSERT_TRUE(audio.loadPoolSound("tone.3gp", "tone"));
    audio.waitIdle();
    // No wait is needed after these two calls, since the sound is already loaded. The count of 2
    // shows that the second play does not replace the first.
    EXPECT_TRUE(audio.playPool("tone.3gp", "tone", 0.4f));
    EXPECT_TRUE(audio.playPool("tone.3gp", "tone", 0.4f));
    EXPECT_EQ(audio.mixer().activeEffects(), 2u);
    EXPECT_FALSE(audio.playPool("nope.3gp", "nope", 1.0f));
    audio.stopPlayer();
    EXPECT_EQ(audio.mixer().activeEffects(), 0u);
}

TEST_F(DesktopAudioTest, HostAdapterServesTheGamesAudioCalls) {
    DesktopHostAudio host;
    QoHostAudio& game = host;
    EXPECT_TRUE(game.playSound("tone.3gp", 0.6f, false));
    // Nothing loaded this pool sound beforehand, so the request itself has to bring about the
    // decode and then the play.
    EXPECT_TRUE(game.playPool("tone.3gp", "tone", 0.4f, 1.0f));
    host.engine().waitIdle();
    EXPECT_TRUE(host.engine().mixer().isLongPlaying());
    EXPECT_EQ(host.engine().mixer().activeEffects(), 1u);
    game.stopMusic();
    game.stopPlayer();
    EXPECT_FALSE(host.engine().mixer().isLongPlaying());
    EXPECT_EQ(host.engine().mixer().activeEffects(), 0u);
}

// A headless run: no device, no audio thread, yet every call is served.
TEST_F(DesktopAudioTest, WithoutOutputSoundsAreStillDecodedAndTracked) {
    DesktopAudio audio(AudioOutput::None);
    EXPECT_FALSE(audio.hasDevice());
    ASSERT_TRUE(audio.playSound("tone.3gp", 1.0f, false));
    ASSERT_TRUE(audio.playPool("tone.3gp", "tone", 0.4f));
    audio.waitIdle();
    EXPECT_TRUE(audio.mixer().isLongPlaying());
    EXPECT_EQ(audio.mixer().activeEffects(), 1u);
}
