// File access for the engine and the game.
//
// Lookup: a relative file name is tried under each search path in order (a
// relative search path is taken under the asset root), then under the asset root
// itself. Hits are cached until purgeCachedEntries() or a change of paths.
// Absolute names are never cached (user files appear and vanish).
// Absolute names are used as they are.
//
// Writes are atomic: the data goes to a temporary file with an unpredictable name
// in the same folder (created exclusively, never through a link), is flushed to
// disk and renamed over the target, and the folder is flushed, so a crash leaves
// the old file or the new one, never a mix. A new file is private (0600) and a
// rewritten one keeps its mode. A target that is a link is refused.
//
// Confined roots (the writable path, and the folders given to addConfinedRoot):
// a root itself may be a link, but below it every folder on the way to a file
// read or written must be a real folder and the file itself no link; anything
// else is refused with a log line and nothing is read or written.
//
// Every failure is logged and returns a neutral result (false, empty text,
// empty container). All operations are thread-safe.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Value.h"

namespace eng {

using Data = std::vector<std::uint8_t>;

/// What tells one regular file from another: its device, inode and size.
struct FileStamp {
    unsigned long long device = 0, inode = 0, size = 0;
    bool operator==(const FileStamp& o) const { return device == o.device && inode == o.inode && size == o.size; }
};

class FileUtils {
public:
    /// The shared instance (never destroyed).
    static FileUtils& getInstance();

    // ---- search paths -----------------------------------------------------
    /// Replaces the search paths (purges the cache).
    void setSearchPaths(const std::vector<std::string>& paths);
    /// Adds one search path at the end, or at the front.
    void addSearchPath(const std::string& path, bool front = false);
    std::vector<std::string> getSearchPaths() const;
    /// The shipped asset tree: relative search paths live under it and it is searched last.
    void setAssetRoot(const std::string& dir);
    std::string getAssetRoot() const;
    /// Full path of a file found on the search paths, or "" when there is none.
    std::string fullPathForFilename(const std::string& filename) const;
    /// Forgets every cached lookup (after files appear or vanish).
    void purgeCachedEntries();

    // ---- queries ----------------------------------------------------------
    /// True when the name resolves to a regular file (search paths apply).
    bool isFileExist(const std::string& filename) const;
    /// True when the path (absolute, or relative to the asset root) is a folder.
    bool isDirectoryExist(const std::string& path) const;
    static bool isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }
    /// Names (not paths) of the entries of a folder, sorted; empty when it is not one.
    std::vector<std::string> listFiles(const std::string& dir) const;

    // ---- reading (search paths apply) -------------------------------------
    /// Whole file as text; "" when missing or unreadable.
    std::string getStringFromFile(const std::string& filename) const;
    /// Whole file as text into text; false (logged, text empty) when missing or unreadable, so that
    /// an empty file and a file that cannot be read can be told apart.
    bool readStringFromFile(const std::string& filename, std::string& text) const;
    /// Whole file as bytes; empty when missing or unreadable.
    Data getDataFromFile(const std::string& filename) const;
    /// A property list whose root is a dict; empty when missing or malformed.
    ValueMap getValueMapFromFile(const std::string& filename) const;
    /// A property list whose root is an array; empty when missing or malformed.
    ValueVector getValueVectorFromFile(const std::string& filename) const;

    // ---- writing (full paths; atomic) --------------------------------------
    bool writeStringToFile(const std::string& text, const std::string& fullPath) const;
    bool writeDataToFile(const Data& data, const std::string& fullPath) const;
    /// Writes a property list with a dict root (keys sorted).
    bool writeValueMapToFile(const ValueMap& map, const std::string& fullPath) const;
    /// Writes a property list with an array root.
    bool writeValueVectorToFile(const ValueVector& vector, const std::string& fullPath) const;
    /// Copies source to destination, which gets the source's mode; false (logged) when source is
    /// no regular file that can be read.
    bool copyFile(const std::string& source, const std::string& destination) const;
    /// Deletes a file; false when it could not (a missing file is not an error: true).
    bool removeFile(const std::string& fullPath) const;
    /// Creates a folder and its parents, each new one 0700; true when it exists afterwards.
    bool createDirectory(const std::string& fullPath) const;
    /// Deletes a folder and everything in it; true when it is gone afterwards.
    bool removeDirectory(const std::string& fullPath) const;
    /// Deletes the temporary files ("<name>.tmp-<pid>-<n>") that writes of processes no longer
    /// running left in a folder when they were stopped; each is logged. Returns how many went.
    int removeInterruptedWrites(const std::string& folder) const;

    /// The stamp of path when it is a regular file (a link is not followed); false otherwise.
    bool getFileStamp(const std::string& path, FileStamp& stamp) const;
    /// Makes every later write fail with the error number (0 ends it), as a full or read-only
    /// disk would; for tests.
    static void setWriteFault(int error);

    /// Called with the full path after every change to stored files: a file written (once
    /// renamed into place), a file or a folder removed. On the changing thread; a host that
    /// must flush its storage (a browser) listens here. Empty: no one listens.
    void setChangeObserver(std::function<void(const std::string& fullPath)> observer);

    // ---- confined roots -----------------------------------------------------
    /// Adds a folder below which links are refused (see above); the writable path is always one.
    void addConfinedRoot(const std::string& folder);

    // ---- the writable folder -----------------------------------------------
    /// Set by the host; stored with a trailing "/".
    void setWritablePath(const std::string& path);
    /// The per-user writable folder, always ending with "/" ("./" until set).
    std::string getWritablePath() const;

private:
    FileUtils() = default;
    std::string lookUp(const std::string& filename) const;
    /// An open folder and the last name of a path inside it.
    struct Folder {
        int fd = -1;
        std::string leaf;
        ~Folder();
    };
    /// The longest confined root holding path ("" when none), without a trailing "/".
    std::string confinedRootOf(const std::string& path) const;
    /// Opens the folder of path (below a confined root, without following links); false (logged) when refused.
    bool openFolderOf(const std::string& path, Folder& folder) const;
    /// Reads the regular file at path (no link followed), and its mode when asked.
    bool readWhole(const std::string& path, std::string& out, int* mode = nullptr) const;
    /// newMode: the mode of a new file (-1: 0600).
    bool writeAtomically(const std::string& path, const void* bytes, size_t size, int newMode = -1) const;
    void changed(const std::string& fullPath) const;

    mutable std::mutex _mutex;
    std::vector<std::string> _searchPaths;
    std::string _assetRoot;
    std::string _writablePath = "./";
    std::vector<std::string> _confinedRoots;
    mutable std::unordered_map<std::string, std::string> _cache;
    std::function<void(const std::string&)> _changeObserver;
};

}  // namespace eng
