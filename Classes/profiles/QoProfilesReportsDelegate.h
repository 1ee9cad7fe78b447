// QoProfilesReportsDelegate: what the owner of the profiles store (the game
// model) is told when the current user changes or a user is created. Pure
// interface; depends on nothing. Slot order is fixed: selection, then creation.
#pragma once

#include <string>

class QoProfilesReportsDelegate {
public:
    virtual ~QoProfilesReportsDelegate() = default;
    /// The current user is now name (id its numeric id); the store has already made it current.
    virtual void userSelectedAndUserID(const std::string& name, int userId) = 0;
    /// A user was added with newId; previousId is the user current before, or -1 when it stays current.
    virtual void newUserCreated(const std::string& name, int newId, int previousId) = 0;
};
