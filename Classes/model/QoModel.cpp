// QoModel: the settings map and its atomic file writes.
// Every access takes the settings lock; a save writes the whole map or nothing.
#include "model/QoModel.h"

#include "engine/FileUtils.h"

// Changes a setting in memory and saves the map in one locked step, so no other thread can alter
// the map between the two. The typed setters all end here. The lock is recursive because the
// methods called inside take it again; a plain mutex would deadlock.
void QoModel::setInternalSettingValue(const std::string& key, const eng::Value& value) {
    std::lock_guard<std::recursive_mutex> lock(_settingsMutex);
    putInternalSetting(key, value);
    saveInternalSettingsOnDisk();
}

void QoModel::putInternalSetting(const std::string& key, const eng::Value& value) {
    std::lock_guard<std::recursive_mutex> lock(_settingsMutex);
    _settings[key] = value;
}

void QoModel::setInternalSettingInt(const std::string& key, int value) { setInternalSettingValue(key, eng::Value(value)); }

void QoModel::setInternalSettingBool(const std::string& key, bool value) {
    setInternalSettingValue(key, eng::Value(value));
}

void QoModel::setInternalSettingFloat(const std::string& key, float value) {
    setInternalSettingValue(key, eng::Value(value));
}

void QoModel::setInternalSettingString(const std::string& key, const std::string& value) {
    setInternalSettingValue(key, eng::Value(value));
}

bool QoModel::saveInternalSettingsOnDisk() {
    std::lock_guard<std::recursive_mutex> lock(_settingsMutex);
    // Without a path nothing is written, but the new value stays in the map.
    if (_path.empty()) return false;
    if (_onDiskKnown && _onDisk == _settings) return true;
    // A failed write leaves the file's content unknown, so clearing the flag makes the next save
    // write even if the map has not changed since.
    _onDiskKnown = eng::FileUtils::getInstance().writeValueMapToFile(_settings, _path);
    if (_onDiskKnown) _onDisk = _settings;
    return _onDiskKnown;
}

void QoModel::setUserPreviousVersion(int v) {
    std::lock_guard<std::recursive_mutex> lock(_settingsMutex);
    _userPreviousVersion = v;
    // The lock is still held here, so the member and the map entry change together.
    setInternalSettingInt("userPreviousVersionKey", v);
}

int QoModel::getUserPreviousVersion() const {
    std::lock_guard<std::recursive_mutex> lock(_settingsMutex);
    return _userPreviousVersion;
}

eng::ValueMap QoModel::getInternalSettings() const {
    std::lock_guard<std::recursive_mutex> lock(_settingsMutex);
    return _settings;
}

std::string QoModel::getInternalSettingsPath() const {
    std::lock_guard<std::recursive_mutex> lock(_settingsMutex);
    return _path;
}

void QoModel::resetInternalSettings(const std::string& path, const eng::ValueMap& map, bool onDisk) {
    std::lock_guard<std::recursive_mutex> lock(_settingsMutex);
    _path = path;
    _settings = map;
    _onDisk = map;
    // When onDisk is false, the first save writes the map although it equals the _onDisk copy.
    _onDiskKnown = onDisk;
}
