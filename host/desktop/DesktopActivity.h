// DesktopActivity: the host activity of the desktop program. Folder work is
// confined to the sharable root; e-mail, addresses and exports are handed to
// the desktop (xdg-email, xdg-open) as argument vectors through the launcher;
// only mailto:, http: and https: addresses are opened. Sound comes from the
// audio half installed with setAudio.
#pragma once

#include <string>

#include "DesktopLauncher.h"
#include "SharedFolder.h"
#include "platform/QoHostActivity.h"

struct ifaddrs;

class DesktopActivity : public QoHostActivity {
public:
    /// launcher is not owned and must outlive the activity.
    DesktopActivity(const std::string& sharableRoot, DesktopLauncher& launcher);

    bool resumeSystem(int flag) override;
    bool checkJava() override;
    /// A non-loopback interface is up and running with an address.
    bool isOnline() override;
    bool isDeviceSleeping() override;
    /// The locale's territory ("us" when the locale has none).
    std::string getUserCountry() override;
    std::string getSharablePath() override;
    bool createSubFolders(const std::string& base, const std::string& name, int flag) override;
    bool clearDirectory(const std::string& path, int flag) override;
    bool setImportPath(const std::string& path) override;
    /// Writes the archive in a real folder inside the sharable root, then offers it: an e-mail draft
    /// with it attached when xdg-email is there, else (or when xdg-email fails) its folder opened;
    /// offered hears which, from the helpers' exit statuses.
    bool zipFilePathsAndExport(const std::string& files, const std::string& archive, const std::string& mime,
                               const std::string& recipient, const std::string& subject,
                               const std::string& body, const ExportOffered& offered) override;
    /// xdg-email is on PATH.
    bool canSendEmail() override;
    bool sendAndroidEmail(const std::string& address, const std::string& subject, const std::string& body) override;
    /// Opens a mailto:, http: or https: address with xdg-open; false (not logged) when
    /// xdg-open is missing, false and logged for any other address.
    bool openIntentUrl(const std::string& address) override;

    /// The import folder last handed over ("" until then).
    const std::string& getImportPath() const { return _importPath; }
    /// Some interface of the getifaddrs list is up, running, not loopback, with an IP address.
    static bool hasOnlineInterface(const ifaddrs* list);

private:
    /// xdg-email's argument vector for a draft; "--subject" only with a subject.
    static std::vector<std::string> draft(const std::string& subject, const std::string& body);

    std::string _sharableRoot;
    SharedFolder _folder;
    DesktopLauncher& _launcher;
    std::string _importPath;
};
