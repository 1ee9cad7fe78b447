// DesktopLauncher: starts a desktop helper program (xdg-open, xdg-email) from an
// argument vector, never through a shell, and returns at once. Injectable so
// tests see the exact argument vector without launching anything.
#pragma once

#include <functional>
#include <string>
#include <vector>

class DesktopLauncher {
public:
    /// Called once with the program's exit status (0 success; -1 when it could not be waited for).
    using ExitHandler = std::function<void(int status)>;

    virtual ~DesktopLauncher() = default;
    /// Starts argv[0] (searched on PATH) with argv; true when it started. onExit may run on another thread.
    virtual bool launch(const std::vector<std::string>& argv, ExitHandler onExit = {}) = 0;
    /// argv[0] names a program found on PATH (or an executable path).
    virtual bool isAvailable(const std::string& program) const = 0;
};

/// The real launcher: posix_spawnp with every descriptor above 2 closed in the child, reaped by a
/// detached waiter thread.
class SpawnLauncher : public DesktopLauncher {
public:
    bool launch(const std::vector<std::string>& argv, ExitHandler onExit = {}) override;
    bool isAvailable(const std::string& program) const override;
};
