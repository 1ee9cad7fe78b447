/*
 * Checks which sound file the speech helper settles on for a label, and the volume it is played
 * at. Each test lays small files in a scratch asset tree or user folder, names a label with
 * updateContext, then reads the helper's answers and the calls the recording host noted after
 * playContextFile. The context has to be set after the files are in place and before anything is
 * asked or played. The helper, the sound player and the file utilities are shared by the whole
 * process, so the fixture resets them around each test.
 */
#include "audio/QoAudioRecordHelper.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "RecordingHost.h"
#include "TempDir.h"
#include "audio/QoHelpAudio.h"
#include "audio/QoSound.h"
#include "engine/FileUtils.h"
#include "model/VoModel.h"
#include "platform/LocaleHelper.h"
#include "platform/QoAppHooks.h"
#include "platform/QoFileHelper.h"
#include "platform/QoNotification.h"

using Calls = std::vector<std::string>;
using testing_support::TempDir;

class QoAudioRecordHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& fu = eng::FileUtils::getInstance();
        // The search path makes "element/cat.3gp" resolve to "base/element/cat.3gp", which is why
        // getBundleFile gives the short form while the recorded calls show the longer one.
        fu.setAssetRoot(assets.path());
        fu.setSearchPaths({"base"});
        fu.setWritablePath(user.path());
        fu.createDirectory(assets.path() + "base/element");
        for (const char* f : {"cat.3gp", "a-eng.3gp"}) touch(assets.path() + "base/element/" + f);
        *QoAudioRecordHelper::shared() = QoAudioRecordHelper();
        *QoSound::shared() = QoSound();
        QoNotification::shared()->setAppHasFocus(true);
    }
    void TearDown() override {
        // The file utilities outlive the fixture, whose folders are deleted right after this, so
        // they must not keep pointing there.
        auto& fu = eng::FileUtils::getInstance();
        fu.setSearchPaths({});
        fu.setAssetRoot("");
        fu.setWritablePath("");
    }
    static void touch(const std::string& path) { eng::FileUtils::getInstance().writeStringToFile("x", path); }
    /// The opening box of a 3GP file, as a recorder writes it.
    static std::string threeGpHead() { return std::string("\0\0\0\x14" "ftyp3gp4\0\0\0\0" "3gp4", 20); }

    TempDir assets, user;
    RecordingHost host;
    QoAudioRecordHelper& speech = *QoAudioRecordHelper::shared();
};

TEST_F(QoAudioRecordHelperTest, ShippedLetterSoundWithBaseVolume) {
    // Label and suffix join into the file name: "a" and "-eng" give a-eng.3gp. 0.6 is the bundle
    // volume when no test has set another.
    speech.updateContext("a", "-eng");
    EXPECT_EQ(speech.getBundleFile(), "element/a-eng.3gp");
    EXPECT_TRUE(speech.hasBundleFile());
    EXPECT_FALSE(speech.hasUserFile());
    speech.playContextFile();
    EXPECT_EQ(host.audio.calls, (Calls{"playSound base/element/a-eng.3gp 0.6"}));
}

TEST_F(QoAudioRecordHelperTest, AccentsAndCapitalsResolveToTheLowerCaseAsciiKey) {
    touch(assets.path() + "base/element/caf" + QoFileHelper::replaceAccents("\xC3\xA9") + ".3gp");
    // Only the ASCII letters are capitals here; the é is already lower case. The expected name is
    // caf__eacute__.3gp.
    speech.updateContext("CAF\xC3\xA9", "");  // CAFé
    EXPECT_EQ(speech.getBundleFile(), "element/caf" + QoFileHelper::replaceAccents("\xC3\xA9") + ".3gp");
    // find_first_of looks for either byte on its own, so half of a broken é would fail too.
    EXPECT_EQ(speech.getBundleFile().find_first_of("\xC3\xA9"), std::string::npos) << "ASCII only";
    EXPECT_TRUE(speech.hasBundleFile());
}

TEST_F(QoAudioRecordHelperTest, UserFileWinsAndPlaysAtFullVolume) {
    // A user's file sits directly in the user folder under the lower-case label, without
    // "element/", and needs a real 3GP head to count.
    eng::FileUtils::getInstance().writeStringToFile(threeGpHead(), user.path() + "cat.3gp");
    speech.updateContext("Cat", "");
    EXPECT_TRUE(speech.hasBundleFile());
    EXPECT_TRUE(speech.hasUserFile());
    speech.playContextFile();
    EXPECT_EQ(host.audio.calls, (Calls{"playSound " + user.path() + "cat.3gp 1.0"}));
}

TEST_F(QoAudioRecordHelperTest, MissingItemIsSilentAndKeepsTheMusic) {
    VoModel::shared()->setSceneType(SCENE_PLAY);
    QoSound::shared()->preloadAndPlayBackgroundMusic("forest", 0.6f);
    speech.updateContext("zebra", "");
    speech.playContextFile();
    // The one call is the music's own start: neither a stopMusic nor a second playSound may follow
    // it.
    EXPECT_EQ(host.audio.calls.size(), 1u);
    EXPECT_TRUE(QoSound::shared()->isBackgroundPlaying());
}

TEST_F(QoAudioRecordHelperTest, SpeakingStopsMusicAndAWordLeavesTheVolumeAtOne) {
    VoModel::shared()->setSceneType(SCENE_PLAY);
    QoSound::shared()->preloadAndPlayBackgroundMusic("forest", 0.6f);
    // Set once, the volume must hold across both updateContext calls. The second sound adds no
    // stopMusic, as the music has already ended.
    speech.setBaseBundleVolume(1.0f);
    speech.updateContext("cat", "");
    speech.playContextFile();
    speech.updateContext("a", "-eng");
    speech.playContextFile();
    EXPECT_EQ(host.audio.calls, (Calls{"playSound base/background/forest.3gp 0.6 loop", "stopMusic",
                                       "playSound base/element/cat.3gp 1.0", "playSound base/element/a-eng.3gp 1.0"}));
}

// A file under a word's name that is not a 3GP sound (FFmpeg would follow a
// playlist or a concat script to other files or the network) is refused with a
// log line, and the shipped sound is said instead.
TEST_F(QoAudioRecordHelperTest, UserFileThatIsNoThreeGpSoundLeavesTheBuiltInOne) {
    // Contents with NUL bytes are built with an explicit length, or they would end at the first
    // NUL. The last row has a valid head and is one byte too long, so only the size check can
    // refuse it.
    const struct {
        const char* what;
        std::string content;
        long long size;  // > 0: the file is made this long
    } planted[] = {
        {"an HLS playlist", "#EXTM3U\n#EXTINF:1,\nhttp://example.invalid/cat.aac\n", 0},
        {"a concat script", "ffconcat version 1.0\nfile '/etc/passwd'\n", 0},
        {"a WAV file", std::string("RIFF\x24\0\0\0WAVEfmt ", 16), 0},
        {"an empty file", "", 0},
        {"a 3GP head on a file over the cap", threeGpHead(), QoHelpAudio::kMaxSoundBytes + 1},
    };
    for (const auto& p : planted) {
        const std::string file = user.path() + "cat.3gp";
        ASSERT_TRUE(eng::FileUtils::getInstance().writeStringToFile(p.content, file)) << p.what;
        if (p.size > 0) std::filesystem::resize_file(file, static_cast<std::uintmax_t>(p.size));
        // The host keeps adding to one list, so each round starts it empty.
        host.audio.calls.clear();
        speech.updateContext("cat", "");
        EXPECT_FALSE(speech.hasUserFile()) << p.what;
        speech.playContextFile();
        EXPECT_EQ(host.audio.calls, (Calls{"playSound base/element/cat.3gp 0.6"})) << p.what;
    }
}

// A French label spelt like an English one must never play the English file: another
// language's sounds are looked for in its own folder alone.
TEST_F(QoAudioRecordHelperTest, AnotherLanguagesSoundsComeOnlyFromItsOwnFolder) {
    LocaleHelper::loadLanguagesText(R"([{"code": "en", "name": "English", "soundSuffix": "-eng"},
                                        {"code": "fr", "name": "Français", "soundSuffix": "-fra"}])",
                                    "test");
    auto& hooks = *QoAppHooks::shared();
    // The hook is shared and SetUp does not reset it, so the test puts the old one back itself.
    const auto saved = hooks.modelLanguage;
    hooks.modelLanguage = [] { return std::string("fr"); };
    auto& fu = eng::FileUtils::getInstance();
    // With "base" still searched, a plain lookup of cat would find the English file. The expected
    // paths therefore name the "fr/" folder outright.
    fu.setSearchPaths({"fr", "base"});
    fu.createDirectory(assets.path() + "fr/element");
    touch(assets.path() + "fr/element/a-fra.3gp");
    touch(assets.path() + "fr/element/v" + QoFileHelper::replaceAccents("\xC3\xA9") + "lo.3gp");
    touch(assets.path() + "base/element/e-fra.3gp");  // misplaced: not French's
    const struct {
        const char* name;
        const char* bundle;
        bool found;
    } kCases[] = {
        {"a-fra", "fr/element/a-fra.3gp", true},
        {"v\xC3\xA9lo", "fr/element/v__eacute__lo.3gp", true},
        {"cat", "fr/element/cat.3gp", false},  // English has it
        {"e-fra", "fr/element/e-fra.3gp", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        host.audio.calls.clear();
        speech.updateContext(c.name, "");
        EXPECT_EQ(speech.getBundleFile(), c.bundle);
        EXPECT_EQ(speech.hasBundleFile(), c.found);
        speech.playContextFile();
        // A label without a French file must produce no call at all, not a fallback sound.
        EXPECT_EQ(host.audio.calls, c.found ? Calls{std::string("playSound ") + c.bundle + " 0.6"} : Calls{});
    }
    hooks.modelLanguage = saved;
    // With the former hook back, the path has no language folder again, even though "fr" is still
    // first in the search paths.
    speech.updateContext("a", "-eng");
    EXPECT_EQ(speech.getBundleFile(), "element/a-eng.3gp");
}
