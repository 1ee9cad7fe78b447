// The host operations that need no activity: separator, device facts and
// upper-casing. Each virtual answers with the default of a host that lacks
// the operation (empty text; upper-casing by the full Unicode rules).
// Installed once through QoSystem::setHost.
#pragma once

#include <string>

class QoHostSystem {
public:
    virtual ~QoHostSystem() = default;
    /// The folder separator of the host's file system ("" when unknown).
    virtual std::string fileSep();
    /// The device's two-letter language code ("" when unknown).
    virtual std::string deviceIsoLanguage();
    /// The host system's version text.
    virtual std::string buildVersionSdk();
    /// A one-line description of the device.
    virtual std::string deviceInfos();
    /// The host's upper-case form of UTF-8 text (by default the full Unicode upper case, NFC).
    virtual std::string toUpper(const std::string& text);
};
