// SettingsStoreOpener: the settings store a settings screen edits,
// "QoSettingsCurrent.plist" in the user folder, made from the defaults when
// it is missing. Stateless.
#pragma once

class QoSettingsStore;

class SettingsStoreOpener {
public:
    /// An autoreleased store on the current-settings file, prepared first; never null.
    static QoSettingsStore* openCurrent();
};
