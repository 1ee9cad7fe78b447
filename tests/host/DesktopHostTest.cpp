// Installing the desktop host wires the game's host operations and folders.
#include <gtest/gtest.h>

#include <filesystem>

#include "DesktopHost.h"
#include "TempDir.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/ui/WebView.h"
#include "platform/QoDevice.h"
#include "platform/QoEntryPoints.h"
#include "platform/QoSystem.h"
#include "platform/QoSystemContext.h"

namespace {

// Takes the shared DesktopHost through one install: the folders are set first, then install()
// creates the activity and the user folder, points FileUtils and the log into that folder, and
// registers the system host and page host. Starting the activity afterwards lets QoDevice report
// both roots. This state sits in process-wide singletons, so the test needs a host without an
// activity at its start and resets the registrations at its end.
TEST(DesktopHost, InstallSetsFoldersHostAndActivity) {
    testing_support::TempDir dir;
    auto& files = eng::FileUtils::getInstance();
    const std::string savedWritable = files.getWritablePath();
    DesktopHost& host = DesktopHost::shared();
    host.setUserDir(dir.path() + "user");
    host.setShareDir(dir.path() + "share");
    EXPECT_EQ(host.activity(), nullptr);

    host.install();
    ASSERT_NE(host.activity(), nullptr);
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "user"));
    // The folder was given without a trailing slash and comes back with one, as the share folder
    // does below.
    EXPECT_EQ(files.getWritablePath(), dir.path() + "user/");
    EXPECT_EQ(QoSystem::folderSeparator(), "/");
    EXPECT_NE(eng::ui::WebView::getPageHost(), nullptr);  // web views lay pages out
    EXPECT_EQ(host.activity()->getSharablePath(), dir.path() + "share/");
    eng::log("DesktopHostTest line");
    EXPECT_NE(files.getStringFromFile(dir.path() + "user/" + DesktopHost::kLogFileName).find("DesktopHostTest line"),
              std::string::npos);

    cppAndroidActivityStart(host.activity());
    QoDevice::shared()->prepareVersion();
    EXPECT_EQ(QoDevice::shared()->getSharableRoot(), dir.path() + "share/");
    EXPECT_EQ(QoDevice::shared()->getUserRoot(), dir.path() + "user/");

    // A second install must keep the existing activity rather than replace it.
    DesktopActivity* first = host.activity();
    host.install();
    EXPECT_EQ(host.activity(), first);

    QoSystemContext::shared()->setActivity(nullptr);
    QoSystem::setHost(nullptr);
    QoDevice::shared()->setScreen(nullptr);
    eng::ui::WebView::setPageHost(nullptr);
    files.setWritablePath(savedWritable);
    eng::setLogFile("");
}

}  // namespace
