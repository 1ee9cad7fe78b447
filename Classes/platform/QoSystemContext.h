// QoSystemContext: the handle of the current host activity and the game's
// entry to every host operation that needs it. Holds one lasting reference to
// the activity; while there is none, each operation does nothing and returns
// its default (the check is on the handle, not on activityAvailable).
#pragma once

#include <string>

#include "engine/Ref.h"
#include "platform/QoHostActivity.h"
#include "platform/QoSingleton.h"

class QoSystemContext : public QoSingleton<QoSystemContext> {
public:
    /// The host activity is started.
    void setActivityAvailable(bool available) { _activityAvailable = available; }
    bool isActivityAvailable() const { return _activityAvailable; }
    /// Keeps a reference to activity, releasing the one held before (null clears).
    void setActivity(QoHostActivity* activity) { _activity = activity; }
    /// The activity held, or null.
    QoHostActivity* getActivity() const { return _activity.get(); }

    // ---- life cycle and device ---------------------------------------------
    /// Lets the host refresh its state; ignored result.
    bool resumeSystem(bool flag);
    /// Tells the host the home screen is ready; ignored result.
    bool checkJava();
    /// A network connection is up (false without activity).
    bool isOnline();
    /// The device is asleep (false without activity).
    bool isDeviceSleeping();
    /// The user's country, lower-cased ("us" without activity).
    std::string getUserCountry();

    // ---- folders, archives, sharing ------------------------------------------
    /// Root of the sharable folder ("" without activity).
    std::string getSharablePath();
    /// Makes base/name exist; false when it could not or without activity.
    bool createSubFolders(const std::string& base, const std::string& name, bool flag);
    /// Empties the folder; ignored result.
    bool clearDirectory(const std::string& path, bool flag);
    /// Tells the host where imported files go; ignored result.
    bool setImportPath(const std::string& path);
    /// Archives files (full paths joined by "<||>") at archive and offers the archive; true when the
    /// archive was written, and then offered is told how the offer went (false without activity).
    bool zipFilePathsAndExport(const std::string& files, const std::string& archive,
                               const std::string& mime, const std::string& recipient,
                               const std::string& subject, const std::string& body,
                               const QoHostActivity::ExportOffered& offered);

    // ---- e-mail and web -----------------------------------------------------
    /// Opens the e-mail composer (false without activity).
    bool sendEmail(const std::string& address, const std::string& subject, const std::string& body);
    /// An e-mail composer can be opened (false without activity).
    bool canSendEmail();
    /// Hands an address to the system (false without activity).
    bool openIntentUrl(const std::string& address);
    /// The program may end itself (true without activity).
    bool canQuit();

    // ---- audio --------------------------------------------------------------
    /// Plays a long sound; false for an empty path (the host is not called) or without activity.
    /// flag is accepted for the callers' sake and not passed on.
    bool playSound(const std::string& path, float volume, bool flag, bool loop);
    bool pauseMusic();
    bool resumeMusic();
    bool stopMusic();
    /// Preloads a short sound under key; ignored result.
    bool loadPoolSound(const std::string& path, const std::string& key);
    /// Plays a preloaded short sound (false without activity).
    bool playPool(const std::string& path, const std::string& key, float volume, float number);
    /// Stops all short sounds (false without activity).
    bool stopPlayer();

private:
    eng::RefPtr<QoHostActivity> _activity;
    bool _activityAvailable = false;
};
