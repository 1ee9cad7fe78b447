/*
 * Pins down when the sound player passes a request on to the host and when it drops it. Requests
 * go through the shared player, and the recorded calls show the outcome, so a dropped request
 * appears as an absent string. The result depends on shared state: the scene, the background audio
 * switch, the focus and the host's sleep flag. SetUp puts the first three in the state that lets
 * sound through, and the tests then change one condition at a time.
 */
#include "audio/QoSound.h"

#include <gtest/gtest.h>

#include "RecordingHost.h"
#include "model/VoModel.h"
#include "platform/QoNotification.h"

using Calls = std::vector<std::string>;

class QoSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        *QoSound::shared() = QoSound();
        VoModel::shared()->setSceneType(SCENE_PLAY);
        VoModel::shared()->setBackgroundAudioGame(true);
        QoNotification::shared()->setAppHasFocus(true);
    }
    RecordingHost host;
    QoSound& sound = *QoSound::shared();
};

// Asking for the playing track again gives stopMusic and then a new playSound, while moving to
// another track gives just the playSound for river.
TEST_F(QoSoundTest, SameTrackRestartsANewOneReplacesWithoutStop) {
    sound.preloadAndPlayBackgroundMusic("forest", 0.6f);
    sound.preloadAndPlayBackgroundMusic("forest", 0.6f);
    sound.preloadAndPlayBackgroundMusic("river", 0.6f);
    EXPECT_EQ(host.audio.calls, (Calls{"playSound base/background/forest.3gp 0.6 loop", "stopMusic",
                                       "playSound base/background/forest.3gp 0.6 loop",
                                       "playSound base/background/river.3gp 0.6 loop"}));
    EXPECT_TRUE(sound.isBackgroundPlaying());
}

// After the pause, the sleeping device and then the switched-off background audio each block a
// resume. Neither refusal loses the paused state, so the last attempt still reaches the host as
// the one resumeMusic.
TEST_F(QoSoundTest, ResumeRules) {
    sound.resumeBackgroundMusic();  // nothing ever started
    EXPECT_TRUE(host.audio.calls.empty());

    sound.preloadAndPlayBackgroundMusic("forest", 0.6f);
    sound.resumeBackgroundMusic();  // already playing: no host call
    EXPECT_EQ(host.audio.calls.size(), 1u);

    sound.pauseBackgroundMusic();
    host.activity->sleeping = true;
    sound.resumeBackgroundMusic();
    host.activity->sleeping = false;
    VoModel::shared()->setBackgroundAudioGame(false);
    sound.resumeBackgroundMusic();
    VoModel::shared()->setBackgroundAudioGame(true);
    sound.resumeBackgroundMusic();
    EXPECT_EQ(host.audio.calls, (Calls{"playSound base/background/forest.3gp 0.6 loop", "pauseMusic", "resumeMusic"}));
}

// Either condition alone silences the music: first the switch is off in the play scene, then it is
// on in another scene.
TEST_F(QoSoundTest, MusicSwitchFollowsTheSceneOnShow) {
    VoModel::shared()->setBackgroundAudioGame(false);
    sound.preloadAndPlayBackgroundMusic("forest", 0.6f);
    VoModel::shared()->setBackgroundAudioGame(true);
    VoModel::shared()->setSceneType(SCENE_OTHER);
    sound.preloadAndPlayBackgroundMusic("forest", 0.6f);
    EXPECT_TRUE(host.audio.calls.empty());
}

// The same effect and long sound are requested with and without focus, and only the first pair is
// recorded. The user file, asked for without focus, still plays.
TEST_F(QoSoundTest, EffectsAndLongSoundsNeedFocusUserFilesDoNot) {
    sound.playEffect("snap-letter", 0.4f);
    sound.playLong("chimes_word", 0.2f, true, false);
    QoNotification::shared()->setAppHasFocus(false);
    sound.playEffect("snap-letter", 0.4f);
    sound.playLong("chimes_word", 0.2f, true, false);
    sound.playUser3gp("/home/u/cat.3gp", 1.0f);
    EXPECT_EQ(host.audio.calls, (Calls{"playPool base/pool/snap-letter.3gp snap-letter 0.4 1.0",
                                       "playSound base/chimes_word.3gp 0.2", "playSound /home/u/cat.3gp 1.0"}));
}

// With no music on, stopBackground makes no host call, but stopAllEffects sends stopPlayer
// regardless. Once the activity is removed the count stays at 1.
TEST_F(QoSoundTest, StopOnlyCallsTheHostWhilePlayingAndNoHostMeansSilence) {
    sound.stopBackground();
    sound.stopAllEffects();
    EXPECT_EQ(host.audio.calls, (Calls{"stopPlayer"}));
    QoSystemContext::shared()->setActivity(nullptr);
    sound.preloadAndPlayBackgroundMusic("forest", 0.6f);  // skipped by the context, no crash
    EXPECT_EQ(host.audio.calls.size(), 1u);
}
