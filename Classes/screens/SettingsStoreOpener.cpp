// Opening the current-settings file for a settings screen.
#include "screens/SettingsStoreOpener.h"

#include "engine/Log.h"
#include "settings/QoSettingsHelper.h"
#include "settings/QoSettingsStore.h"

QoSettingsStore* SettingsStoreOpener::openCurrent() {
    // Without the file the store starts empty and its first write creates it.
    if (!QoSettingsHelper::ensureCurrentSettingsFile())
        eng::log("QOERROR::SettingsStoreOpener::openCurrent: \"QoSettingsCurrent.plist\" could not be made from the defaults");
    return QoSettingsStore::create(QoSettingsHelper::currentUserQoSettingsFilePath());
}
