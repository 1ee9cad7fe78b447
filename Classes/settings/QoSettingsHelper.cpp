// QoSettingsHelper: per-profile settings files against the shipped defaults.
#include "settings/QoSettingsHelper.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "platform/QoFileHelper.h"

// Creates and corrects the settings files in the user folder from the shipped defaults. A
// profile's file is prepared by initSystem and then copied over the current file by
// doUpdateSettingFileWithUser, which does nothing if the profile has no file yet. When no current
// file exists, ensureCurrentSettingsFile can make one straight from the defaults.
std::string QoSettingsHelper::bundleFlatSettingsPath() {
    return bundlePathForPlist("QoSettings-defaultValues");
}

std::string QoSettingsHelper::bundlePathForPlist(const std::string& name) {
    return QoFileHelper::pathForFileAndInUserDir("settings/" + name + ".plist", false);
}

std::string QoSettingsHelper::userQoSettingsFilePath(unsigned id) {
    return QoFileHelper::pathForFileAndInUserDir("QoSettings" + std::to_string(id) + ".plist", true);
}

std::string QoSettingsHelper::currentUserQoSettingsFilePath() {
    return QoFileHelper::pathForFileAndInUserDir("QoSettingsCurrent.plist", true);
}

eng::ValueMap QoSettingsHelper::valueMapFromFlat() {
    const std::string path = bundleFlatSettingsPath();
    // An empty path means the defaults are not shipped, so there is no file to read.
    if (path.empty()) return {};
    return QoFileHelper::defaultFromFlatFilePath(path);
}

void QoSettingsHelper::initSystem(unsigned id) {
    checkAndCorrectExistingUserValues(userQoSettingsFilePath(id), false);
}

// The overwrite flag matters just for an existing file; a missing one is written from the defaults
// either way.
void QoSettingsHelper::checkAndCorrectExistingUserValues(const std::string& path, bool overwrite) {
    const eng::ValueMap defaults = valueMapFromFlat();
    if (defaults.empty()) {
        eng::log("  > \n## QOERROR::QoSettingsHelper::checkAndCorrectExistingUserValues: NO DEFAULT VALUES !!");
    }
    if (QoFileHelper::fileExistAtPath(path)) {
        // Synchronising against nothing would strip every key: keep the parent's values instead.
        if (!defaults.empty()) QoFileHelper::valueMapSynchronize(bundleFlatSettingsPath(), path, overwrite);
        return;
    }
    eng::FileUtils::getInstance().writeValueMapToFile(defaults, path);
}

void QoSettingsHelper::doUpdateSettingFileWithUser(unsigned id) {
    const std::string profilePath = userQoSettingsFilePath(id);
    if (!QoFileHelper::fileExistAtPath(profilePath)) return;
    const eng::ValueMap values = QoFileHelper::defaultFromFlatFilePath(profilePath);
    // An empty dictionary must not replace the current values, so the copy stops here.
    if (values.empty()) return;
    const std::string current = currentUserQoSettingsFilePath();
    // Every boot lands here: an unchanged copy is not written again (each write is synced to disk).
    if (QoFileHelper::fileExistAtPath(current) && QoFileHelper::defaultFromFlatFilePath(current) == values) return;
    // The whole dictionary is replaced, not merged: a value changed in the current file alone
    // gives way to the profile's, and keys the profile lacks disappear.
    eng::FileUtils::getInstance().writeValueMapToFile(values, current);
}

bool QoSettingsHelper::ensureCurrentSettingsFile() {
    const std::string current = currentUserQoSettingsFilePath();
    // An existing file is accepted as it is; its keys are not compared with the defaults here.
    if (QoFileHelper::fileExistAtPath(current)) return true;
    const std::string defaultsPath = bundleFlatSettingsPath();
    // Copied as plain text without parsing, so the new file matches the defaults file as read. A
    // file that is not shipped and one that reads as empty are both treated as a failure.
    const std::string text = defaultsPath.empty() ? std::string() : QoFileHelper::readStringFile(defaultsPath);
    if (text.empty()) {
        eng::log("QOERROR::QoSettingsHelper::ensureCurrentSettingsFile: no defaults to copy");
        return false;
    }
    return eng::FileUtils::getInstance().writeStringToFile(text, current);
}

eng::ValueMap QoSettingsHelper::currentPlistValues() {
    const std::string path = currentUserQoSettingsFilePath();
    if (!QoFileHelper::fileExistAtPath(path)) return {};
    return QoFileHelper::defaultFromFlatFilePath(path);
}
