// AppDelegate: the game's answer to the engine's launch and background calls.
// Owns nothing; installs the game's hooks into the platform and runs the
// splash. Must not depend on a host. Invariant: launching runs the splash once.
#pragma once

#include "engine/Application.h"

class AppDelegate : public eng::ApplicationDelegate {
public:
    /// Installs the hooks and the device metrics' screen (the director, unless one is set), sets
    /// up the screen metrics and runs the splash scene; true.
    bool applicationDidFinishLaunching() override;
    /// Stops animating, stops every sound and marks the application not ready.
    void applicationDidEnterBackground() override;
    /// Resumes animating and the host; ready again once the model has started.
    void applicationWillEnterForeground() override;

    /// The hooks the game answers (settings change, the play screens' way home); safe to repeat.
    static void installHooks();
};
