// LanguageRedraw: what the screens do when the game's language changes: the
// screen on show is built again in the new language (the home screen, or a
// play screen of the same kind with a new crossword); a panel open over it
// closes with it. Stateless; installs itself as the platform's hook.
#pragma once

namespace eng {
class Scene;
}

class LanguageRedraw {
public:
    /// Answers QoAppHooks::languageChanged from now on.
    static void install();
    /// Replaces the running scene by a new one of the same screen (main thread); nothing
    /// while the splash or no scene runs.
    static void redrawRunningScreen();
};
