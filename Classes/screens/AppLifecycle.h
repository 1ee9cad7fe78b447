// AppLifecycle: the engine delegate a host runs around the game's own. Turns
// the engine's launch, background, foreground and resize calls into the host
// activity's entry points (start, stop, resume, frame size) in the order the
// game relies on. Owns neither the game delegate nor the activity. Invariant:
// the activity is started before the game launches.
#pragma once

#include "engine/Application.h"

class QoHostActivity;

class AppLifecycle : public eng::ApplicationDelegate {
public:
    /// game and activity are not owned and must outlive the run.
    AppLifecycle(eng::ApplicationDelegate& game, QoHostActivity* activity) : _game(game), _activity(activity) {}

    /// Starts the activity, launches the game, then reports the window shown ("ACT_START").
    bool applicationDidFinishLaunching() override;
    /// The game goes to the background, then the activity stops ("ACT_STOP").
    void applicationDidEnterBackground() override;
    /// The game comes back, then the activity resumes ("ACT_START").
    void applicationWillEnterForeground() override;
    /// The new surface size goes to the game ("FRAMESIZE").
    void applicationFrameSizeChanged(int widthPx, int heightPx) override;

private:
    eng::ApplicationDelegate& _game;
    QoHostActivity* _activity;
};
