// DesktopHost: wires the desktop's host operations into the game once, at
// program start: the system operations, the user folder as the engine's
// writable path and the home of the log file, the device metrics' screen (the
// Director), the page host of the engine's web views, and the activity that
// the entry points hand to the game. Owns them for the process's life.
#pragma once

#include <memory>
#include <string>

#include "DesktopActivity.h"
#include "DesktopLauncher.h"
#include "DesktopSystem.h"
#include "DesktopWebPages.h"
#include "platform/QoDeviceDirector.h"

class DesktopHost {
public:
    /// The program's one host (never destroyed).
    static DesktopHost& shared();

    /// Replace the user folder / sharable root (program options); call before install().
    void setUserDir(const std::string& path) { _userDir = path; }
    void setShareDir(const std::string& path) { _shareDir = path; }
    /// The folders in use (the XDG defaults or the environment unless set).
    std::string userDir() const;
    std::string shareDir() const;

    /// The log file kept in the user folder.
    static const char* const kLogFileName;

    /// Installs everything; the user folder is created and the log also goes to its log file.
    /// Safe to call again (nothing changes).
    void install();
    /// The activity handed to cppAndroidActivityStart (null before install()).
    DesktopActivity* activity() const { return _activity.get(); }

private:
    DesktopHost() = default;

    std::string _userDir;
    std::string _shareDir;
    DesktopSystem _system;
    SpawnLauncher _launcher;
    QoDeviceDirector _screen;
    DesktopWebPages _webPages;
    eng::RefPtr<DesktopActivity> _activity;
};
