// DesktopHost: the desktop's host parts for the process's life: the system
// operations, the activity over the sharable root, the page host of the
// engine's web views, and the two folders (the XDG defaults, the environment
// or the program's options). The game's own
// start-up (AppStartup) installs them; nothing here wires the game.
#pragma once

#include <memory>
#include <string>

#include "DesktopActivity.h"
#include "DesktopLauncher.h"
#include "DesktopSystem.h"
#include "HtmlPageHost.h"
#include "platform/QoHostParts.h"

class DesktopHost {
public:
    /// The program's one host (never destroyed).
    static DesktopHost& shared();

    /// Replace the user folder / sharable root (program options); call before parts().
    void setUserDir(const std::string& path) { _userDir = path; }
    void setShareDir(const std::string& path) { _shareDir = path; }
    /// The folders in use (the XDG defaults or the environment unless set).
    std::string userDir() const;
    std::string shareDir() const;

    /// The parts to install, with audio as the sound players; the activity is made on the first
    /// call, over shareDir(), and stays the same afterwards.
    QoHostParts parts(QoHostAudio* audio);
    /// The page host for eng::ui::WebView::setPageHost (litehtml).
    HtmlPageHost& webPages() { return _webPages; }
    /// The activity (null before parts()).
    DesktopActivity* activity() const { return _activity.get(); }

private:
    DesktopHost() = default;

    std::string _userDir;
    std::string _shareDir;
    DesktopSystem _system;
    SpawnLauncher _launcher;
    HtmlPageHost _webPages;
    eng::RefPtr<DesktopActivity> _activity;
};
