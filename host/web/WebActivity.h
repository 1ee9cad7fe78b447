// WebActivity: the host activity of a browser page. Folder work is confined
// to the sharable root (in the page's stored file system); an export is
// written there and offered as a download, since a page cannot attach a file
// to an e-mail; e-mail opens a mailto: address; addresses open in a new tab,
// only mailto:, http: and https:. Sound comes from the audio half.
#pragma once

#include <string>

#include "SharedFolder.h"
#include "platform/QoHostActivity.h"

class WebActivity : public QoHostActivity {
public:
    explicit WebActivity(const std::string& sharableRoot);

    bool resumeSystem(int flag) override;
    bool checkJava() override;
    /// navigator.onLine.
    bool isOnline() override;
    std::string getSharablePath() override;
    bool createSubFolders(const std::string& base, const std::string& name, int flag) override;
    bool clearDirectory(const std::string& path, int flag) override;
    bool setImportPath(const std::string& path) override;
    /// Writes the archive inside the sharable root and offers it as a download (told Downloaded,
    /// or Nothing when the page could not offer it).
    bool zipFilePathsAndExport(const std::string& files, const std::string& archive, const std::string& mime,
                               const std::string& recipient, const std::string& subject, const std::string& body,
                               const ExportOffered& offered) override;
    /// false: an export is a download, not an e-mail attachment.
    bool canSendEmail() override;
    /// Opens a mailto: address filled in with subject and body.
    bool sendAndroidEmail(const std::string& address, const std::string& subject, const std::string& body) override;
    bool openIntentUrl(const std::string& address) override;
    /// false: a page cannot close itself, so back on the home screen stays there.
    bool canQuit() override;

private:
    std::string _sharableRoot;
    SharedFolder _folder;
};
