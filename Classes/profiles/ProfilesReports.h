// ProfilesReports: the game's profiles store, adding the save entry point and
// the all-time word counter to QoProfilesReports. Same dependencies and
// invariants as its base; the game makes exactly one, owned by the model.
#pragma once

#include "profiles/QoProfilesReports.h"

class ProfilesReports : public QoProfilesReports {
public:
    /// An autoreleased, empty store telling delegate (not owned) of user changes.
    static ProfilesReports* create(QoProfilesReportsDelegate* delegate);
    /// Writes the current user's results; false when the write failed.
    bool saveToDisk();
    /// The current user's count of completed words; 0 when never set.
    int getAllTimeWordCompletedForCurrentUser();
    /// Stores the count and saves the current user's report file.
    void setAllTimeWordCompletedForCurrentUser(int count);
    /// Records one completed word: result (unless null) joins "SpellingWords" and the counter
    /// grows by one, both in a single write of the report file, so a stop between them cannot
    /// leave the counter ahead of the results. False when the write failed.
    bool recordCompletedWord(ActivityResult* result);

private:
    ProfilesReports() = default;
    /// Sets the counter in memory, creating its result when missing.
    void storeWordCount(int count);
};
