// posix_spawnp reports a missing program at once; the child inherits no
// descriptor but 0-2; the waiter thread keeps it from lingering as a zombie
// and tells the caller how it ended.
#include "DesktopLauncher.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/Log.h"

// Finds programs the way a shell would search PATH, and starts them without waiting for them. A
// successful launch hands the child's pid and the exit handler to a detached thread, so the
// handler runs there and must not rely on the caller's stack. When launch returns false no thread
// exists and the handler is never called.
extern char** environ;

namespace {

// Waits for the child on a thread of its own, so that it never lingers as a zombie.
void reap(pid_t pid, DesktopLauncher::ExitHandler onExit) {
    std::thread([pid, onExit = std::move(onExit)] {
        int status = 0;
        const int exitStatus = waitpid(pid, &status, 0) == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (onExit) onExit(exitStatus);
    }).detach();
}

}  // namespace

bool SpawnLauncher::launch(const std::vector<std::string>& argv, ExitHandler onExit) {
    if (argv.empty() || argv[0].empty()) {
        eng::log("QOERROR::SpawnLauncher::launch no program given");
        return false;
    }
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    // The child gets standard input, output and error only: whatever this process holds open (the log,
    // fonts, the children's files; descriptors opened by libraries too) is closed before the program runs.
    posix_spawn_file_actions_t actions;
    int err = posix_spawn_file_actions_init(&actions);
    if (err == 0) {
        err = posix_spawn_file_actions_addclosefrom_np(&actions, 3);
        pid_t pid = 0;
        if (err == 0) err = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (err == 0) {
            reap(pid, std::move(onExit));
            return true;
        }
    }
    eng::log("QOERROR::SpawnLauncher::launch %s: %s", argv[0].c_str(), std::strerror(err));
    return false;
}

bool SpawnLauncher::isAvailable(const std::string& program) const {
    auto executable = [](const std::string& path) {
        struct stat st {};
        // The regular-file test matters because directories usually pass X_OK as well.
        return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
    };
    if (program.empty()) return false;
    if (program.find('/') != std::string::npos) return executable(program);
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    // The <= lets a trailing empty entry count: "/bin:" checks "/bin", then start is 5, equal to
    // the size, and "." is checked.
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        const std::string dir = end > start ? dirs.substr(start, end - start) : ".";
        if (executable(dir + "/" + program)) return true;
        start = end + 1;
    }
    return false;
}
