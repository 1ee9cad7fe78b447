// The engine's life-cycle calls to the host entry points.
#include "screens/AppLifecycle.h"

#include "platform/QoEntryPoints.h"

bool AppLifecycle::applicationDidFinishLaunching() {
    cppAndroidActivityStart(_activity);
    if (!_game.applicationDidFinishLaunching()) return false;
    // The window is up with the first scene in it: the host is now in the foreground.
    cppAndroidActivityResume(_activity);
    return true;
}

void AppLifecycle::applicationDidEnterBackground() {
    _game.applicationDidEnterBackground();
    cppAndroidActivityStop();
}

void AppLifecycle::applicationWillEnterForeground() {
    _game.applicationWillEnterForeground();
    cppAndroidActivityResume(_activity);
}

void AppLifecycle::applicationFrameSizeChanged(int widthPx, int heightPx) {
    _game.applicationFrameSizeChanged(widthPx, heightPx);
    cppFrameSizeChanged(widthPx, heightPx);
}
