// Window events to the host entry points.
#include "DesktopAppDelegate.h"

#include "platform/QoEntryPoints.h"

bool DesktopAppDelegate::applicationDidFinishLaunching() {
    cppAndroidActivityStart(_activity);
    if (!_game.applicationDidFinishLaunching()) return false;
    // The window is up with the first scene in it: the host is now in the foreground.
    cppAndroidActivityResume(_activity);
    return true;
}

void DesktopAppDelegate::applicationDidEnterBackground() {
    _game.applicationDidEnterBackground();
    cppAndroidActivityStop();
}

void DesktopAppDelegate::applicationWillEnterForeground() {
    _game.applicationWillEnterForeground();
    cppAndroidActivityResume(_activity);
}

void DesktopAppDelegate::applicationFrameSizeChanged(int widthPx, int heightPx) {
    _game.applicationFrameSizeChanged(widthPx, heightPx);
    cppFrameSizeChanged(widthPx, heightPx);
}
