// QoSharedFiles: the files this program wrote in the folders it shares with
// the user (csv/, export/, import/), kept in "shared-files.txt" in the user
// folder with what each was when written (device, inode, size). Emptying a
// shared folder removes only those that are still that very file, in that very
// folder (its real path), so a parent's own files there, or files a link leads
// to, are never lost. Stateless; engine files only.
#pragma once

#include <string>
#include <vector>

class QoSharedFiles {
public:
    /// Notes paths (full paths of files just written) as written by this program; one write of
    /// the list for all. A path that is no regular file is not noted (logged).
    static void recordWritten(const std::vector<std::string>& paths);
    /// Removes those of paths this program wrote and forgets them; false when one could not be removed.
    static bool removeWritten(const std::vector<std::string>& paths);
    /// Removes every file this program wrote directly inside folder.
    static void removeAllWrittenIn(const std::string& folder);
    /// Whether path is noted as written by this program and is still the file written.
    static bool isWritten(const std::string& path);
};
