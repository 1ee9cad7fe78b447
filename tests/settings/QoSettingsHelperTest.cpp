// Per-profile settings files: creation from the defaults, correction, copying
// to the current-settings file, and the cases without defaults.
#include <gtest/gtest.h>

#include "SettingsFixture.h"
#include "engine/Log.h"
#include "settings/QoSettingsHelper.h"

namespace {

// Writes property lists into the fixture's asset and user folders, calls the helper and reads the
// files back. Values travel from the defaults asset to a profile's numbered file through
// initSystem, and from there to the current-settings file through doUpdateSettingFileWithUser. No
// defaults exist until a test calls writeDefaults, which is how the cases without them are set up.
class QoSettingsHelperTest : public settings_test::SettingsFixture {
protected:
    // One value each of boolean, integer and text, so that a correction of type can be told from a
    // correction of value.
    const eng::ValueMap defaults{{"audioWords", eng::Value(true)},
                                 {"animationTimeKey", eng::Value(2)},
                                 {"parentName", eng::Value("")}};
};

TEST_F(QoSettingsHelperTest, FirstBootCreatesTheProfileFileAndCopiesItToTheCurrentOne) {
    writeDefaults(defaults);
    QoSettingsHelper::initSystem(3);
    // The order matters: the copy needs a filled profile file, and a missing or empty one would
    // leave the current file as it was.
    QoSettingsHelper::doUpdateSettingFileWithUser(3);
    EXPECT_EQ(readUserMap("QoSettings3.plist"), defaults);
    EXPECT_EQ(QoSettingsHelper::currentPlistValues(), defaults);
    EXPECT_EQ(QoSettingsHelper::userQoSettingsFilePath(3), user.file("QoSettings3.plist"));
}

TEST_F(QoSettingsHelperTest, ExistingFilesAreBroughtToTheDefaultsKeysAndTypes) {
    writeDefaults(defaults);
    // One entry for each kind of correction: false has the right type and stays, the text "5"
    // becomes the integer 5, "retired" is unknown to the defaults and goes, and the absent
    // parentName is added.
    writeUserMap("QoSettings0.plist", {{"audioWords", eng::Value(false)},
                                       {"animationTimeKey", eng::Value("5")},
                                       {"retired", eng::Value(1)}});
    QoSettingsHelper::checkAndCorrectExistingUserValues(user.file("QoSettings0.plist"), false);
    EXPECT_EQ(readUserMap("QoSettings0.plist"), (eng::ValueMap{{"audioWords", eng::Value(false)},
                                                              {"animationTimeKey", eng::Value(5)},
                                                              {"parentName", eng::Value("")}}));

    // With true the parent's values are given up as well: false returns to true and 5 to 2.
    QoSettingsHelper::checkAndCorrectExistingUserValues(user.file("QoSettings0.plist"), true);
    EXPECT_EQ(readUserMap("QoSettings0.plist"), defaults);
}

TEST_F(QoSettingsHelperTest, WithoutDefaultsAParentsValuesAreKept) {
    const eng::ValueMap chosen{{"audioWords", eng::Value(false)}};
    writeUserMap("QoSettings0.plist", chosen);
    // The error is expected, so it is kept off the test output; lastLogLine still reports it.
    eng::setLogToStderr(false);
    QoSettingsHelper::initSystem(0);
    // Checked before the next initSystem call, which may log a line of its own.
    EXPECT_EQ(eng::lastLogLine(),
              "  > \n## QOERROR::QoSettingsHelper::checkAndCorrectExistingUserValues: NO DEFAULT VALUES !!");
    // Profile 1 has no file yet, so without defaults it gets an empty one, while profile 0 keeps
    // its values.
    QoSettingsHelper::initSystem(1);
    eng::setLogToStderr(true);
    EXPECT_EQ(readUserMap("QoSettings0.plist"), chosen);
    EXPECT_TRUE(userFileExists("QoSettings1.plist"));
    EXPECT_TRUE(readUserMap("QoSettings1.plist").empty());
}

TEST_F(QoSettingsHelperTest, AnEmptyOrMissingProfileLeavesTheCurrentFileAlone) {
    const eng::ValueMap current{{"audioWords", eng::Value(false)}};
    writeUserMap("QoSettingsCurrent.plist", current);
    // Profile 0 has a file with no entries and profile 9 has no file; neither may overwrite the
    // current settings.
    writeUserMap("QoSettings0.plist", {});
    QoSettingsHelper::doUpdateSettingFileWithUser(0);
    QoSettingsHelper::doUpdateSettingFileWithUser(9);
    EXPECT_EQ(QoSettingsHelper::currentPlistValues(), current);
}

TEST_F(QoSettingsHelperTest, MissingCurrentFileIsMadeFromTheDefaultsTextUnchanged) {
    // With no defaults to copy, the call reports false and leaves no empty file behind.
    EXPECT_FALSE(QoSettingsHelper::ensureCurrentSettingsFile());
    EXPECT_FALSE(userFileExists("QoSettingsCurrent.plist"));

    writeDefaults(defaults);
    EXPECT_TRUE(QoSettingsHelper::ensureCurrentSettingsFile());
    const auto& files = eng::FileUtils::getInstance();
    // Compared as text, not as maps: a file parsed and written out again could hold equal values
    // and still differ here.
    EXPECT_EQ(files.getStringFromFile(user.file("QoSettingsCurrent.plist")),
              files.getStringFromFile(assets.file("settings/QoSettings-defaultValues.plist")));

    // False differs from the default true, so a file that was wrongly made afresh would show.
    writeUserMap("QoSettingsCurrent.plist", {{"audioWords", eng::Value(false)}});
    EXPECT_TRUE(QoSettingsHelper::ensureCurrentSettingsFile());
    EXPECT_FALSE(QoSettingsHelper::currentPlistValues().at("audioWords").asBool());
}

}  // namespace
