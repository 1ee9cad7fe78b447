// posix_spawnp reports a missing program at once; the waiter thread keeps the
// child from lingering as a zombie and tells the caller how it ended.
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

bool SpawnLauncher::launch(const std::vector<std::string>& argv, ExitHandler onExit) {
    if (argv.empty() || argv[0].empty()) {
        eng::log("QOERROR::SpawnLauncher::launch no program given");
        return false;
    }
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    // The vector must end in a null pointer. The other entries borrow argv's strings, which stay
    // alive throughout the spawn call.
    args.push_back(nullptr);

    pid_t pid = 0;
    const int err = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (err != 0) {
        eng::log("QOERROR::SpawnLauncher::launch %s: %s", argv[0].c_str(), std::strerror(err));
        return false;
    }
    std::thread([pid, onExit = std::move(onExit)] {
        int status = 0;
        // A child killed by a signal has no exit status, so it reports -1 just as a failed wait
        // does.
        const int exitStatus = waitpid(pid, &status, 0) == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (onExit) onExit(exitStatus);
    }).detach();
    return true;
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
