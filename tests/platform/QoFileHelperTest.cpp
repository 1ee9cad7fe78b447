// User-folder files, copying and moving, and merging a user's property list
// with its defaults.
#include <gtest/gtest.h>

#include "TempDir.h"
#include "engine/FileUtils.h"
#include "platform/QoFileHelper.h"

namespace {

// Works on real files in a temporary folder that serves as the user folder while a test runs; the
// former writable path comes back in TearDown because FileUtils is shared. The tests go from
// finding paths, through copying and moving by full path, to valueMapSynchronize, which brings a
// user's property list in line with a list of defaults. For the latter, writePlist puts both maps
// on disk and returns their paths, and the test reads the user file back to compare it.
class QoFileHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        _savedWritable = files().getWritablePath();
        files().setWritablePath(_dir.path());
    }
    void TearDown() override { files().setWritablePath(_savedWritable); }
    static eng::FileUtils& files() { return eng::FileUtils::getInstance(); }
    std::string writePlist(const std::string& name, const eng::ValueMap& map) {
        files().writeValueMapToFile(map, _dir.file(name));
        return _dir.file(name);
    }

    testing_support::TempDir _dir;
    std::string _savedWritable;
};

TEST_F(QoFileHelperTest, UserPaths) {
    // An empty name stands for the user folder itself.
    EXPECT_EQ(QoFileHelper::pathForFileAndInUserDir("", true), _dir.path());
    EXPECT_EQ(QoFileHelper::userPathForFile("users.xml"), _dir.path() + "users.xml");
    // With false the name is looked up as an asset, and a miss gives an empty string, not a
    // made-up path.
    EXPECT_EQ(QoFileHelper::pathForFileAndInUserDir("no/such/asset.png", false), "");
}

TEST_F(QoFileHelperTest, SaveReadCopyMove) {
    // The accented letter takes two bytes in UTF-8, so a conversion on the way out or back would
    // show.
    ASSERT_TRUE(QoFileHelper::saveStringFile(_dir.file("a.txt"), "caf\xC3\xA9"));
    EXPECT_EQ(QoFileHelper::readStringFile(_dir.file("a.txt")), "caf\xC3\xA9");
    EXPECT_TRUE(QoFileHelper::copyFileAsDataFromFullPath(_dir.file("a.txt"), _dir.file("b.txt")));
    EXPECT_EQ(QoFileHelper::readStringFile(_dir.file("b.txt")), "caf\xC3\xA9");

    EXPECT_TRUE(QoFileHelper::moveFile(_dir.file("b.txt"), _dir.file("c.txt")));
    EXPECT_FALSE(QoFileHelper::fileExistAtPath(_dir.file("b.txt")));
    EXPECT_EQ(QoFileHelper::readStringFile(_dir.file("c.txt")), "caf\xC3\xA9");

    // A missing source has to fail before the destination is touched: no empty d.txt may appear,
    // and c.txt below must keep its text.
    EXPECT_FALSE(QoFileHelper::moveFile(_dir.file("missing"), _dir.file("d.txt")));
    EXPECT_FALSE(QoFileHelper::fileExistAtPath(_dir.file("d.txt")));
    EXPECT_FALSE(QoFileHelper::copyFileAsDataFromFullPath(_dir.file("missing"), _dir.file("c.txt")));
    EXPECT_EQ(QoFileHelper::readStringFile(_dir.file("c.txt")), "caf\xC3\xA9");  // destination untouched
    EXPECT_FALSE(QoFileHelper::moveFile(_dir.file("c.txt"), _dir.file("no/folder/x")));
    EXPECT_TRUE(QoFileHelper::fileExistAtPath(_dir.file("c.txt")));  // a failed write keeps the source
    // The two paths differ as strings but name one file. A move that copied and then deleted its
    // source would lose the file here.
    EXPECT_TRUE(QoFileHelper::moveFile(_dir.file("c.txt"), _dir.path() + "./c.txt"));  // onto itself: kept
    EXPECT_EQ(QoFileHelper::readStringFile(_dir.file("c.txt")), "caf\xC3\xA9");
    // A missing file reads as empty text or an empty map, so callers who need to know the
    // difference must ask fileExistAtPath.
    EXPECT_EQ(QoFileHelper::readStringFile(_dir.file("missing")), "");
    EXPECT_TRUE(QoFileHelper::defaultFromFlatFilePath(_dir.file("missing")).empty());
}

TEST_F(QoFileHelperTest, SynchronizeBringsUserValuesInLine) {
    using eng::Value;
    // The defaults decide which keys the user file has and which type each value gets; the user's
    // own values survive unless overwrite is set.
    const eng::ValueMap defaults{{"level", Value(1)}, {"sound", Value(true)}, {"name", Value("x")}};
    struct Case {
        const char* what;
        eng::ValueMap user;
        bool overwrite;
        eng::ValueMap expected;
    };
    // The third row turns values into the type of the default: "12" becomes the integer 12, 1
    // becomes true and 5 becomes the text "5". In the last row all keys are shared, so overwriting
    // leaves exactly the defaults.
    const Case cases[] = {
        {"missing key added", {{"level", Value(3)}, {"sound", Value(false)}}, false,
         {{"level", Value(3)}, {"sound", Value(false)}, {"name", Value("x")}}},
        {"extra key removed", {{"level", Value(3)}, {"sound", Value(false)}, {"name", Value("y")}, {"old", Value(2)}},
         false, {{"level", Value(3)}, {"sound", Value(false)}, {"name", Value("y")}}},
        {"string converted to integer", {{"level", Value("12")}, {"sound", Value(1)}, {"name", Value(5)}}, false,
         {{"level", Value(12)}, {"sound", Value(true)}, {"name", Value("5")}}},
        {"overwrite replaces shared keys", {{"level", Value(3)}, {"sound", Value(false)}, {"name", Value("y")}}, true,
         defaults},
    };
    const std::string defaultPath = writePlist("defaults.plist", defaults);
    for (const auto& c : cases) {
        // The user file is written anew for each case, since the call changes it in place; the
        // defaults are written once.
        const std::string userPath = writePlist("user.plist", c.user);
        QoFileHelper::valueMapSynchronize(defaultPath, userPath, c.overwrite);
        EXPECT_EQ(files().getValueMapFromFile(userPath), c.expected) << c.what;
    }
}

TEST_F(QoFileHelperTest, SynchronizeWritesOnlyOnChange) {
    const eng::ValueMap defaults{{"level", eng::Value(1)}};
    const std::string defaultPath = writePlist("defaults.plist", defaults);
    // Same key and type as the default with another value, so there is nothing to bring in line.
    const std::string userPath = writePlist("user.plist", {{"level", eng::Value(4)}});
    // A marker the writer would replace: proves that nothing was written.
    files().writeStringToFile(files().getStringFromFile(userPath) + "<!-- untouched -->", userPath);
    QoFileHelper::valueMapSynchronize(defaultPath, userPath, false);
    EXPECT_NE(files().getStringFromFile(userPath).find("untouched"), std::string::npos);

    files().removeFile(userPath);
    QoFileHelper::valueMapSynchronize(defaultPath, userPath, false);
    EXPECT_EQ(files().getValueMapFromFile(userPath), defaults);  // a missing user file is made from the defaults
}

// A missing or broken default file must not wipe the user's values, and an
// unreadable user file is kept aside before it is replaced.
TEST_F(QoFileHelperTest, SynchronizeNeverLosesUserData) {
    const eng::ValueMap user{{"level", eng::Value(4)}};
    const std::string userPath = writePlist("user.plist", user);
    // Treating missing defaults as an empty map would make each user key look like an extra one
    // and remove it.
    QoFileHelper::valueMapSynchronize(_dir.file("missing-defaults.plist"), userPath, false);
    EXPECT_EQ(files().getValueMapFromFile(userPath), user);

    const std::string defaultPath = writePlist("defaults.plist", {{"level", eng::Value(1)}});
    // A list cut off in the middle, as an interrupted write might leave it, cannot be parsed.
    files().writeStringToFile("<plist><dict><key>level</key>", userPath);
    QoFileHelper::valueMapSynchronize(defaultPath, userPath, false);
    // The copy beside the user file holds the unreadable text unchanged, while the file itself
    // starts again from the defaults.
    EXPECT_EQ(files().getStringFromFile(userPath + ".bad"), "<plist><dict><key>level</key>");
    EXPECT_EQ(files().getValueMapFromFile(userPath), (eng::ValueMap{{"level", eng::Value(1)}}));
}

}  // namespace
