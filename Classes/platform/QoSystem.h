// QoSystem: the game's entry to the host operations that need no activity.
// Holds a non-owning pointer to the installed host; with none installed every
// operation gives QoHostSystem's defaults, so callers never test for a host.
#pragma once

#include <string>

#include "platform/QoHostSystem.h"

class QoSystem {
public:
    /// Installs the host (not owned, must outlive its use; null restores the defaults).
    static void setHost(QoHostSystem* host);
    /// The installed host, or the default one.
    static QoHostSystem& host();

    /// The host's folder separator ("/" on a desktop; "" without a host).
    static std::string folderSeparator();
    /// The device's ISO language code, e.g. "en"; "" when unknown.
    static std::string deviceIsoLanguage();
    /// The host system's version text; "" when unknown.
    static std::string buildVersionSdk();
    /// A text describing the device; "" when unknown.
    static std::string deviceInfos();
};
