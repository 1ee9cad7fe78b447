// QoProfilesReports: the users of the device, the current user and the results
// held in memory, with their files "users.xml", "reports%i.xml" and the words'
// facts beside each report, "wordfacts%i.xml". Counted;
// engine core and platform helpers only, never the scene graph. Invariants:
// names are unique, NFC and free of control characters when added here; every
// file is replaced atomically, the report files by a background job that the
// store waits for before it reads them; the delegate is not owned.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "profiles/QoProfilesActivities.h"
#include "profiles/QoProfilesReportsDelegate.h"

class QoProfilesReports : public eng::Ref {
public:
    using ActivitiesMap = std::map<std::string, std::vector<eng::RefPtr<QoProfilesActivities>>>;

    ~QoProfilesReports() override;

    /// Reads "users.xml" (copied from the shipped default when missing); true when the default was copied.
    bool loadUsers();
    /// Replaces the results in memory by the current user's report file (created from the default).
    void loadActivitiesForCurrentUser();
    /// Replaces the results in memory by those of every user's report file (the first list of an id wins).
    void loadActivitiesForAllUsers();
    /// Writes "users.xml"; false when the write failed.
    bool saveUsersToDisk();
    /// Takes the results in memory as the text of the current user's "reports%i.xml" and has a
    /// background job write it; reading or removing a report file here waits for that job first.
    void saveCurrentUserActivitiesToDisk();
    /// Blocks until every report write requested so far is on disk (or failed, logged); false when
    /// one failed since the previous wait. For readers of the files outside the store.
    static bool waitForWrites();

    /// All user names in byte order.
    std::vector<std::string> getUsers() const;
    const std::string& getCurrentUser() const { return _currentUser; }
    /// Makes name current without saving.
    void setCurrentUser(const std::string& name) { _currentUser = name; }
    /// The current user's id (names compared in NFC); 0 when not a user.
    int getCurrentUserId() const;
    /// The current user's id text (exact name); "0" when not a user.
    std::string getCurrentUserStringId() const;
    /// The id text of name (compared in NFC); "0" when not a user.
    std::string getUserId(const std::string& name) const;
    /// The name with id text idText; "undefined" when none.
    std::string getUserName(const std::string& idText) const;
    /// The first user in name order whose id reads as 0; "Root User not found" when none.
    std::string getRootUserName() const;
    bool isRootUser(const std::string& name) const;
    /// The stored form of name, or the first "name N" (N = 2, 3, ...) that no user has; "" for an empty name.
    std::string createUniqueName(const std::string& name) const;
    /// Adds a user under the stored form of name and saves; makeCurrent also selects it and loads its
    /// results. The new id, or -1 (nothing changed, logged) when the name is empty or already taken.
    int addUserAndIsCurrentUser(const std::string& name, bool makeCurrent);
    /// Renames a user, keeping its id and results; nothing happens when the stored form of newName is
    /// the user's own name, and it is refused (logged) when empty or another user's.
    void updateUserName(const std::string& oldName, const std::string& newName);
    /// Removes a user (exact name) with its reports, and tells the delegate so its settings go too; the
    /// root user, or the first user left when there is none, becomes current when it was. The root user
    /// stays (logged); the last user stays and loses only its reports.
    void deleteUser(const std::string& name);
    /// Deletes the user's (exact name) results: its report file, or only its lists in a file that
    /// another user's id names too, and its lists in memory.
    void deleteReportsFor(const std::string& name);
    /// Tells the delegate the current user and its id.
    void userSelectionUpdated();
    /// The current user's list for activityName, created (and kept) when missing; owned by the store.
    QoProfilesActivities* getActivities(const std::string& activityName);
    const ActivitiesMap& getActivitiesMap() const { return _activities; }

    /// name in NFC with control characters removed: the form every stored name takes.
    static std::string cleanUserName(const std::string& name);
    /// cleanUserName without blanks at either end: the form a new or renamed user takes.
    static std::string storedName(const std::string& name);

protected:
    QoProfilesReports() = default;
    /// Keeps the delegate (not owned); always true.
    bool init(QoProfilesReportsDelegate* delegate);

private:
    static std::string usersPath();
    static std::string reportsPath(const std::string& idText);
    /// The file of the words' facts beside idText's report file.
    static std::string wordFactsPath(const std::string& idText);
    /// The lists of idText's report file with their words' facts; empty (logged, backed up) when unreadable.
    std::vector<eng::RefPtr<QoProfilesActivities>> readReportsFile(const std::string& idText);
    void replaceActivities(ActivitiesMap activities);
    /// Some user other than except has name, compared in NFC (older files may hold other forms).
    bool nameTaken(const std::string& name, const std::string& except = std::string()) const;
    /// Another user than idText's has an id that names the same files.
    bool idShared(const std::string& idText) const;
    /// Removes idText's lists from its report file (the whole file when no one else's id names it).
    void removeReportsOf(const std::string& idText);

    QoProfilesReportsDelegate* _delegate = nullptr;
    std::map<std::string, std::string> _users;
    ActivitiesMap _activities;
    std::string _currentUser;
    int _nextUserId = 0;
};
