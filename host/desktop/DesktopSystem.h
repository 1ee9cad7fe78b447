// DesktopSystem: the host operations without activity on a Linux desktop:
// "/" as separator, language from the locale, system version from uname, the
// device from /etc/os-release and uname; upper-casing is the platform's own.
#pragma once

#include <string>

#include "platform/QoHostSystem.h"

class DesktopSystem : public QoHostSystem {
public:
    /// osReleasePath is read for the device description.
    explicit DesktopSystem(std::string osReleasePath = "/etc/os-release");

    std::string fileSep() override;
    std::string deviceIsoLanguage() override;
    /// "Linux 6.1.0-18-amd64" (kernel name and release).
    std::string buildVersionSdk() override;
    /// "Debian GNU/Linux 12 (bookworm) x86_64" (PRETTY_NAME, else NAME VERSION, then the machine).
    std::string deviceInfos() override;

    /// PRETTY_NAME (else NAME and VERSION) of os-release text; "" when neither.
    static std::string osNameFrom(const std::string& osReleaseText);

private:
    std::string _osReleasePath;
};
