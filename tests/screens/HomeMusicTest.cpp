// What the home screen asks of the sound host: chimes then the forest track on
// entry, the track stopped for a play screen, restarted when the chooser closes,
// resumed on "ACT_START".
#include <string>
#include <vector>

#include "HomeFixture.h"
#include "platform/QoEventNames.h"
#include "platform/QoHostActivity.h"
#include "platform/QoHostAudio.h"
#include "platform/QoNotification.h"
#include "platform/QoSystemContext.h"
#include "audio/QoSound.h"
#include "screens/WordCrosswordChoose.h"

namespace screens_test {
namespace {

// These tests check which calls the home screen makes to the sound host, and in what order. A
// recorder takes the host's place and turns every call into a short string, so a sequence of calls
// can be compared as a plain list. The fixture hangs the recorder on an activity and installs that
// activity in the shared context before a test shows the screen. Tests that look at a later step
// clear the list just before it.
class RecordingAudio : public QoHostAudio {
public:
    bool playSound(const std::string& path, float, bool loop) override {
        calls.push_back((loop ? "loop " : "play ") + path);
        return true;
    }
    // push_back returns nothing, so the comma operator supplies the true that the host interface
    // wants.
    bool pauseMusic() override { return calls.push_back("pause"), true; }
    bool resumeMusic() override { return calls.push_back("resume"), true; }
    bool stopMusic() override { return calls.push_back("stop"), true; }
    std::vector<std::string> calls;
};

class HomeMusicTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        _activity = new QoHostActivity();
        _activity->release();  // the RefPtr now holds the only reference
        _activity->setAudio(&audio);
        QoSystemContext::shared()->setActivity(_activity.get());
        // The expectations rest on the forest track, so with the setting off a test ends here and
        // its body does not run.
        ASSERT_TRUE(VoModel::shared()->getBackgroundAudioHomePage());
    }
    void TearDown() override {
        // The shared context outlives the fixture, so it must let go of the raw pointer before the
        // activity is released.
        QoSystemContext::shared()->setActivity(nullptr);
        HomeFixture::TearDown();
    }
    static constexpr const char* kForest = "loop base/background/forest_background_sound.3gp";
    RecordingAudio audio;

private:
    // Declared after audio and so destroyed first, which means this reference is gone before the
    // recorder the activity points to.
    eng::RefPtr<QoHostActivity> _activity;
};

TEST_F(HomeMusicTest, EntryPlaysTheChimesThenTheForestTrack) {
    showHome();
    ASSERT_GE(audio.calls.size(), 2u);
    EXPECT_EQ(audio.calls[0], "play base/chimes_word.3gp");
    EXPECT_EQ(audio.calls[1], kForest);
}

TEST_F(HomeMusicTest, HandOverStopsTheTrackAndTheChooserRestartsIt) {
    HomeLayer* layer = showHome();
    layer->selectWordorCrossword(LEVEL_2);
    advance(0.5f);
    audio.calls.clear();
    dynamic_cast<WordCrosswordChoose*>(layer->getChildByTag(HomeLayer::kChooserTag))->onDismissNode();
    EXPECT_EQ(audio.calls, (std::vector<std::string>{"stop", kForest}));  // the same track restarts

    audio.calls.clear();
    layer->doOneWord(LEVEL_1);
    ASSERT_FALSE(audio.calls.empty());
    EXPECT_FALSE(QoSound::shared()->isBackgroundPlaying());
    // Only the first call is fixed; whatever the game screen asks for after it is left open.
    EXPECT_EQ(audio.calls.front(), "stop");
}

TEST_F(HomeMusicTest, ActStartResumesAPausedTrack) {
    HomeLayer* layer = showHome();
    layer->deactivated();
    audio.calls.clear();
    QoNotification::shared()->notify(QoEvents::kActStart);
    EXPECT_EQ(audio.calls, (std::vector<std::string>{"resume"}));
}

}  // namespace
}  // namespace screens_test
