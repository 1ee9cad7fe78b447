// The version and root folders of the device, the export and import folders
// under the sharable root, and the support e-mail.
#include <gtest/gtest.h>

#include "FakeHost.h"
#include "TempDir.h"
#include "engine/FileUtils.h"
#include "platform/QoAppHelper.h"
#include "platform/QoAppHooks.h"
#include "platform/QoDevice.h"
#include "platform/QoSharedFiles.h"
#include "platform/QoSystemContext.h"

namespace {

// Runs the device and helper code against temporary asset and user folders and a fake activity.
// SetUp points the shared FileUtils at those folders and installs the activity; TearDown puts the
// shared state back, since it outlives each test. QoAppHelper takes the version and root folders
// from the shared QoDevice, so tests that go through it first set the fake's answers and then call
// prepareVersion on that device.
class QoAppHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& files = eng::FileUtils::getInstance();
        // The paths are saved before the lines below replace them, so that TearDown has the
        // originals.
        _savedPaths = files.getSearchPaths();
        _savedWritable = files.getWritablePath();
        files.setSearchPaths({_assets.path()});
        files.setWritablePath(_user.path());
        files.createDirectory(_assets.path() + "base");
        files.writeStringToFile("2.1.3\n", _assets.path() + "base/version.txt");
        // Drops remembered lookups, so that version.txt is found in this test's own asset folder.
        files.purgeCachedEntries();
        // Gives up the reference that came with new; the RefPtr keeps its own and is then the
        // owner.
        _activity->release();
        QoSystemContext::shared()->setActivity(_activity.get());
    }
    void TearDown() override {
        // Takes the activity out of the shared context before the fixture's members, and with them
        // the fake, are destroyed.
        QoSystemContext::shared()->setActivity(nullptr);
        auto& files = eng::FileUtils::getInstance();
        files.setSearchPaths(_savedPaths);
        files.setWritablePath(_savedWritable);
    }

    testing_support::TempDir _assets, _user;
    testing_support::FakeHostSystem _host;
    eng::RefPtr<testing_support::FakeActivity> _activity{new testing_support::FakeActivity};
    std::vector<std::string> _savedPaths;
    std::string _savedWritable;
};

TEST_F(QoAppHelperTest, VersionAndRootsFromPrepareVersion) {
    _activity->sharable = "/media/share";
    QoDevice device;
    device.prepareVersion();
    EXPECT_EQ(device.getVersion(), "2.1.3");
    // The dots are dropped and the digits joined: "2.1.3" becomes 213. The line break at the end
    // of the file is no part of the version.
    EXPECT_EQ(device.getVersionAsInt(), 213);
    EXPECT_EQ(device.getUserRoot(), _user.path());
    EXPECT_EQ(device.getSharableRoot(), "/media/share");

    _activity->sharable = "";
    eng::FileUtils::getInstance().removeFile(_assets.path() + "base/version.txt");
    // Without the purge a remembered path could still stand for the file just removed.
    eng::FileUtils::getInstance().purgeCachedEntries();
    // A second call on the same device has to replace the earlier values: a missing file leaves an
    // empty version, which counts as 0.
    device.prepareVersion();
    EXPECT_EQ(device.getSharableRoot(), _user.path());  // no sharable folder: the user folder
    EXPECT_EQ(device.getVersion(), "");
    EXPECT_EQ(device.getVersionAsInt(), 0);
}

TEST_F(QoAppHelperTest, FoldersAreMadeByTheHostAndLoseOnlyWhatThisProgramWrote) {
    testing_support::TempDir share;
    // Cuts the trailing slash of the temporary path, so that the expected root + "/export" has a
    // single one.
    const std::string root = share.path().substr(0, share.path().size() - 1);
    _activity->sharable = root;
    QoDevice::shared()->prepareVersion();
    EXPECT_EQ(QoAppHelper::getExportPath(), root + "/export");
    EXPECT_EQ(QoAppHelper::getImportPath(), root + "/import");

    auto& files = eng::FileUtils::getInstance();
    // The fake host makes no folders, so the export folder is created here for the two files.
    files.createDirectory(root + "/export");
    const std::string ours = root + "/export/All_Students.zip", theirs = root + "/export/holiday.zip";
    for (const std::string& path : {ours, theirs}) ASSERT_TRUE(files.writeStringToFile("x", path));
    // Just one of the two files is recorded as written by the program; that record is what
    // separates them when the folder is prepared.
    QoSharedFiles::recordWritten({ours});
    // Drops the calls logged so far, so that the exact comparison below covers the two prepare
    // calls alone.
    _activity->calls.clear();
    QoAppHelper::prepareExportPath();
    QoAppHelper::prepareImportPath();
    // An exact list also shows that clearDirectory was not asked for, which would take foreign
    // files along.
    EXPECT_EQ(_activity->calls, (std::vector<std::string>{
                                    "createSubFolders(" + root + ",export,0)",
                                    "createSubFolders(" + root + ",import,0)",
                                }));
    EXPECT_FALSE(files.isFileExist(ours));
    // The record goes with the file; a stale one would claim a later file of the same name.
    EXPECT_FALSE(QoSharedFiles::isWritten(ours));
    EXPECT_TRUE(files.isFileExist(theirs));       // a parent's own file stays
}

TEST_F(QoAppHelperTest, SupportEmailCarriesTheFacts) {
    _host.sdk = "Linux 6.1";
    _host.device = "Test OS x86_64";
    _host.language = "de";
    // Given in upper case but expected as "at" in the tail of the body.
    _activity->country = "AT";
    QoDevice::shared()->prepareVersion();
    QoAppHelper::sendEmail("support@example.org");

    EXPECT_EQ(_activity->calls.back(), "sendAndroidEmail(support@example.org,)");
    const std::string body = _activity->lastBody;
    const std::string expectedTail = "\nandroid: Linux 6.1\nTest OS x86_64 (0.0x0.0) (de/at)\n-------------------\n";
    // rfind with position 0 looks for a match at the very start, so this is a starts-with test.
    EXPECT_EQ(body.rfind("\n\n\n\n-------------------\nPlease write in English or French if possible.\n", 0), 0u);
    EXPECT_NE(body.find("Thank you!\n" + QoAppHooks::bundleAppId() + " v2.1.3"), std::string::npos);
    // Guards the subtraction below: sizes are unsigned, so a shorter body would wrap to a huge
    // position.
    ASSERT_GE(body.size(), expectedTail.size());
    EXPECT_EQ(body.substr(body.size() - expectedTail.size()), expectedTail);
}

}  // namespace
