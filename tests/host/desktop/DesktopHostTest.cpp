// The desktop's parts installed by the game's start-up: folders, log file,
// system operations, the activity and its sound.
#include <gtest/gtest.h>

#include <filesystem>

#include "DesktopHost.h"
#include "TempDir.h"
#include "app/AppStartup.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "platform/QoDevice.h"
#include "platform/QoEntryPoints.h"
#include "platform/QoHostAudio.h"
#include "platform/QoSystem.h"
#include "platform/QoSystemContext.h"

namespace {

// Walks the shared host through one life: folders set, parts made and installed, the activity used
// through the game's own entry points, then all of it uninstalled. The host, the file utilities,
// the device and the context are shared objects, so what is set here outlasts the test unless the
// last lines detach it. The activity does not exist until parts is called, and the folders are set
// before that.
TEST(DesktopHost, StartUpInstallsItsFoldersHostActivityAndSound) {
    testing_support::TempDir dir;
    auto& files = eng::FileUtils::getInstance();
    // Put back at the end, because the FileUtils instance is shared and would go on pointing into
    // the temporary folder.
    const std::string savedWritable = files.getWritablePath();
    DesktopHost& host = DesktopHost::shared();
    host.setUserDir(dir.path() + "user");
    host.setShareDir(dir.path() + "share");
    // Holds only while nothing in this process has called parts yet.
    EXPECT_EQ(host.activity(), nullptr);

    QoHostAudio audio;
    const QoHostParts parts = host.parts(&audio);
    ASSERT_NE(host.activity(), nullptr);
    ASSERT_TRUE(AppStartup::install(parts, host.userDir()));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "user"));
    EXPECT_EQ(files.getWritablePath(), dir.path() + "user/");
    EXPECT_EQ(QoSystem::folderSeparator(), "/");
    EXPECT_EQ(host.activity()->getSharablePath(), dir.path() + "share/");
    EXPECT_EQ(&host.activity()->audio(), &audio);
    eng::log("DesktopHostTest line");
    EXPECT_NE(files.getStringFromFile(dir.path() + "user/" + AppStartup::kLogFileName).find("DesktopHostTest line"),
              std::string::npos);

    cppAndroidActivityStart(host.activity());
    QoDevice::shared()->prepareVersion();
    EXPECT_EQ(QoDevice::shared()->getSharableRoot(), dir.path() + "share/");
    EXPECT_EQ(QoDevice::shared()->getUserRoot(), dir.path() + "user/");
    // A second call, even with no audio, gives the activity already made.
    EXPECT_EQ(host.parts(nullptr).activity, parts.activity);  // one activity for the process

    AppStartup::uninstall(parts);
    EXPECT_NE(&host.activity()->audio(), &audio);
    EXPECT_EQ(QoSystem::folderSeparator(), "");
    QoSystemContext::shared()->setActivity(nullptr);
    files.setWritablePath(savedWritable);
    eng::setLogFile("");
}

}  // namespace
