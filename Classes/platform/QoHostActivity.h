// The host activity: the operations that need the running host application.
// Each virtual answers with the default of a host that lacks the operation,
// so a host overrides only what it really offers. Reference counted: the
// system context keeps one lasting reference to the current activity.
#pragma once

#include <functional>
#include <string>

#include "engine/Ref.h"
#include "platform/QoHostAudio.h"

class QoHostActivity : public eng::Ref {
public:
    /// How an exported archive was offered to the user (Downloaded: a browser page's download).
    enum class ExportOffer { EmailDraft, FolderOpened, Downloaded, Nothing };
    /// Told once how the offer went; may run on another thread.
    using ExportOffered = std::function<void(ExportOffer)>;

    /// The host refreshes its own state (flag 1 at start-up and on return to the foreground).
    virtual bool resumeSystem(int flag);
    /// Called when the home screen is ready; accepted.
    virtual bool checkJava();
    /// A network connection is up (default false).
    virtual bool isOnline();
    /// Background music stays paused while true (default false).
    virtual bool isDeviceSleeping();
    /// The user's country code (default "us").
    virtual std::string getUserCountry();
    /// Root of the folder shared with other applications ("" when none).
    virtual std::string getSharablePath();
    /// Makes base/name exist; flag is 0 in every call. False when it could not.
    virtual bool createSubFolders(const std::string& base, const std::string& name, int flag);
    /// Empties the folder; flag is 0 in every call.
    virtual bool clearDirectory(const std::string& path, int flag);
    /// Where the host puts the files the user imports.
    virtual bool setImportPath(const std::string& path);
    /// Packs files (full paths joined by "<||>") into a ZIP at archive and offers it to the user; true
    /// when the archive was written, and then offered is called once with how the offer went (the
    /// helper's exit status read). An empty subject is left out of the draft.
    virtual bool zipFilePathsAndExport(const std::string& files, const std::string& archive,
                                       const std::string& mime, const std::string& recipient,
                                       const std::string& subject, const std::string& body,
                                       const ExportOffered& offered);
    /// Opens the user's e-mail composer filled in; false when none could be opened.
    virtual bool sendAndroidEmail(const std::string& address, const std::string& subject,
                                  const std::string& body);
    /// Whether an e-mail composer is there to open (default true: a phone always offers one).
    virtual bool canSendEmail();
    /// Hands an address to the system; false when refused or not opened.
    virtual bool openIntentUrl(const std::string& address);
    /// Whether the program may end itself (default true; a browser page cannot close itself).
    virtual bool canQuit();

    /// The sound players; a host without sound answers with QoHostAudio's defaults.
    QoHostAudio& audio();
    /// Installs the sound players (not owned; null restores the silent defaults).
    void setAudio(QoHostAudio* audio) { _audio = audio; }

private:
    QoHostAudio* _audio = nullptr;
};
