// QoSharedFiles: the files this program wrote in the folders it shares with
// the user (csv/, export/, import/), kept in "shared-files.txt" in the user
// folder. Emptying a shared folder removes only those, so a parent's own
// files there are never lost. Stateless; engine files only.
#pragma once

#include <string>

class QoSharedFiles {
public:
    /// Notes path (a full path) as written by this program.
    static void recordWritten(const std::string& path);
    /// Removes path when this program wrote it and forgets it; false when it could not be removed.
    static bool removeWritten(const std::string& path);
    /// Removes every file this program wrote directly inside folder.
    static void removeAllWrittenIn(const std::string& folder);
    /// Whether path is noted as written by this program.
    static bool isWritten(const std::string& path);
};
