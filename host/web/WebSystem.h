// WebSystem: the host operations of a browser page that need no activity:
// "/" as separator, the language and the device from the browser's navigator.
#pragma once

#include "platform/QoHostSystem.h"

class WebSystem : public QoHostSystem {
public:
    std::string fileSep() override;
    /// The two-letter language of navigator.language ("" when it has none).
    std::string deviceIsoLanguage() override;
    std::string buildVersionSdk() override;
    /// The browser's user agent.
    std::string deviceInfos() override;
};
