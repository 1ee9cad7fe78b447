// The real launcher: a program started from its argument vector, its exit
// status handed back, and nothing of ours open in it but 0, 1 and 2.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "DesktopLauncher.h"
#include "TempDir.h"

namespace {

constexpr auto kExitCap = std::chrono::seconds(60);  // a loaded machine may take long to start a program

TEST(SpawnLauncher, StartsProgramsAndReportsHowTheyEnded) {
    SpawnLauncher launcher;
    std::promise<int> ended;
    ASSERT_TRUE(launcher.launch({"sh", "-c", "exit 4"}, [&](int status) { ended.set_value(status); }));
    auto status = ended.get_future();
    ASSERT_EQ(status.wait_for(kExitCap), std::future_status::ready);
    EXPECT_EQ(status.get(), 4);
    EXPECT_FALSE(launcher.launch({"tamsel-no-such-program"}));
    EXPECT_FALSE(launcher.launch({}));
    EXPECT_TRUE(launcher.isAvailable("sh"));
    EXPECT_FALSE(launcher.isAvailable("tamsel-no-such-program"));
}

// An e-mail program once received the log open for writing and the fonts: a descriptor opened without
// close-on-exec, as libraries do, must not reach the child either.
TEST(SpawnLauncher, AChildInheritsOnlyStandardInputOutputAndError) {
    testing_support::TempDir dir;
    const int file = ::open(dir.file("ours.txt").c_str(), O_WRONLY | O_CREAT, 0600);
    int pipeEnds[2] = {-1, -1};
    ASSERT_GE(file, 3);
    ASSERT_EQ(::pipe(pipeEnds), 0);

    SpawnLauncher launcher;
    std::promise<int> ended;
    ASSERT_TRUE(launcher.launch({TAMSEL_FD_LISTER, dir.file("fds.txt")}, [&](int status) { ended.set_value(status); }));
    auto status = ended.get_future();
    ASSERT_EQ(status.wait_for(kExitCap), std::future_status::ready);
    EXPECT_EQ(status.get(), 0);
    std::vector<int> inherited;
    std::ifstream listed(dir.file("fds.txt"));
    for (int fd; listed >> fd;) inherited.push_back(fd);
    ::close(file);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);

    for (const int fd : inherited) EXPECT_LE(fd, 2) << "descriptor " << fd << " reached the child";
}

}  // namespace
