// QoSettingsHelper: where the parents' settings files live, and the creation,
// correction and copying of the per-profile values files. Stateless; uses the
// platform file helpers and the engine core only. Invariant: an existing values
// file is never emptied for want of defaults, and every write is atomic.
#pragma once

#include <string>

#include "engine/Value.h"

class QoSettingsHelper {
public:
    /// Asset path of "settings/QoSettings-defaultValues.plist"; "" when it is not shipped.
    static std::string bundleFlatSettingsPath();
    /// Asset path of "settings/<name>.plist"; "" when it is not shipped.
    static std::string bundlePathForPlist(const std::string& name);
    /// User-folder path of "QoSettings<id>.plist".
    static std::string userQoSettingsFilePath(unsigned id);
    /// User-folder path of "QoSettingsCurrent.plist".
    static std::string currentUserQoSettingsFilePath();
    /// The defaults dictionary; empty (logged) when the file is missing.
    static eng::ValueMap valueMapFromFlat();
    /// Creates or corrects the values file of profile id against the defaults (no overwrite).
    static void initSystem(unsigned id);
    /// Brings the file at path to the defaults' keys and types (all values reset when overwrite);
    /// writes the defaults when the file is missing. Without defaults an existing file is left alone.
    static void checkAndCorrectExistingUserValues(const std::string& path, bool overwrite);
    /// Copies profile id's values file over "QoSettingsCurrent.plist" when it holds at least one key.
    static void doUpdateSettingFileWithUser(unsigned id);
    /// Writes the defaults file's text as "QoSettingsCurrent.plist" when that file is missing; false when it
    /// is still missing afterwards.
    static bool ensureCurrentSettingsFile();
    /// The dictionary of "QoSettingsCurrent.plist"; empty when missing.
    static eng::ValueMap currentPlistValues();
};
