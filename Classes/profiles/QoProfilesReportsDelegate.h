// QoProfilesReportsDelegate: what the owner of the profiles store (the game
// model) is told when the current user changes or a user is created or deleted.
// Pure interface; depends on nothing. Slot order is fixed: selection, creation,
// deletion.
#pragma once

#include <string>

class QoProfilesReportsDelegate {
public:
    virtual ~QoProfilesReportsDelegate() = default;
    /// The current user is now name (id its numeric id); the store has already made it current.
    virtual void userSelectedAndUserID(const std::string& name, int userId) = 0;
    /// A user was added with newId; previousId is the user current before, or -1 when it stays current.
    virtual void newUserCreated(const std::string& name, int newId, int previousId) = 0;
    /// The user with numeric id userId is gone; idShared when another user's id names the same
    /// files (as "0" and "00" do), which must then stay.
    virtual void userDeleted(int userId, bool idShared) = 0;
};
