// AppBackground: what going to the background and coming back do to the game
// (sounds, the host, the ready flag). Static; beside the application delegate
// because it stops and resumes sounds, which the constants below it must not.
#pragma once

class AppBackground {
public:
    /// Going to the background: all sounds stop and the application is not ready.
    static void enter();
    /// Back in the foreground (firstStart at the splash): resumes the host and, once
    /// the model has started, marks the application ready.
    static void leave(bool firstStart);
};
