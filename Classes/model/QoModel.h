// QoModel: the per-user game settings map and its property-list file.
// Owns the map and its path; every setter rewrites the whole file atomically.
// Thread-safe: the generator's history write and the main thread's writes to
// the same file are serialised by one lock.
#pragma once

#include <mutex>
#include <string>

#include "engine/Value.h"

class QoModel {
public:
    virtual ~QoModel() = default;

    /// Inserts or replaces key, then saves the file.
    void setInternalSettingValue(const std::string& key, const eng::Value& value);
    void setInternalSettingInt(const std::string& key, int value);
    void setInternalSettingBool(const std::string& key, bool value);
    void setInternalSettingFloat(const std::string& key, float value);
    void setInternalSettingString(const std::string& key, const std::string& value);
    /// Writes the whole map to the file as a property list (atomic replace); false on failure.
    /// A map equal to what the file already holds is not written again.
    bool saveInternalSettingsOnDisk();
    /// Stores v and saves it under "userPreviousVersionKey".
    void setUserPreviousVersion(int v);
    int getUserPreviousVersion() const;

    /// A copy of the map.
    eng::ValueMap getInternalSettings() const;
    /// The file of the current user's game settings (full path).
    std::string getInternalSettingsPath() const;

protected:
    /// Points the model at another file and replaces the map (not saved); onDisk: the file holds map.
    void resetInternalSettings(const std::string& path, const eng::ValueMap& map, bool onDisk);
    /// Inserts or replaces key without saving.
    void putInternalSetting(const std::string& key, const eng::Value& value);
    /// Held across a read-modify-save of the map.
    std::recursive_mutex& settingsMutex() const { return _settingsMutex; }

private:
    mutable std::recursive_mutex _settingsMutex;
    std::string _path;
    eng::ValueMap _settings;
    eng::ValueMap _onDisk;  // what the file holds, when _onDiskKnown
    bool _onDiskKnown = false;
    int _userPreviousVersion = 0;
};
