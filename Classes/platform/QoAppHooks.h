// QoAppHooks: the application's answers to the host entry points and to the
// platform's few upward questions, installed at start-up by the layer above.
// Every hook has a neutral default, so the platform never depends on the game.
#pragma once

#include <functional>
#include <string>

#include "platform/QoSingleton.h"

class QoAppHooks : public QoSingleton<QoAppHooks> {
public:
    /// The microphone permission answer (result as the host gave it).
    std::function<void(int result)> setOkToRecord = [](int) {};
    /// The host's new loading-indicator text.
    std::function<void(const std::string& text)> updateLoadingIndicator = [](const std::string&) {};
    /// Two texts from the host's import.
    std::function<void(const std::string&, const std::string&)> appDidImport =
        [](const std::string&, const std::string&) {};
    /// The host finished unzipping.
    std::function<void()> unzipIsReady = [] {};
    /// A spell-checker answer for text.
    std::function<void(const std::string& text, bool ok)> spellCheckerDid = [](const std::string&, bool) {};
    std::function<void(int status)> spellCheckerStatus = [](int) {};
    /// The game model's language code ("" until the model is up).
    std::function<std::string()> modelLanguage = [] { return std::string(); };
    /// The model switched its language (main thread): the screens on show redraw.
    std::function<void()> languageChanged = [] {};

    /// The application identifier, a configuration value of the build.
    static std::string bundleAppId();
};
