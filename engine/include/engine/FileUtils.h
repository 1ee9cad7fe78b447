// File access for the engine and the game.
//
// Lookup: a relative file name is tried under each search path in order (a
// relative search path is taken under the asset root), then under the asset root
// itself. Hits are cached until purgeCachedEntries() or a change of paths.
// Absolute names are never cached (user files appear and vanish).
// Absolute names are used as they are.
//
// Writes are atomic: the data goes to a temporary file in the same folder, is
// flushed to disk and renamed over the target, so a crash leaves the old file or
// the new one, never a mix. Every failure is logged and returns a neutral result
// (false, empty text, empty container). All operations are thread-safe.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Value.h"

namespace eng {

using Data = std::vector<std::uint8_t>;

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
    /// Deletes a file; false when it could not (a missing file is not an error: true).
    bool removeFile(const std::string& fullPath) const;
    /// Creates a folder and its parents; true when it exists afterwards.
    bool createDirectory(const std::string& fullPath) const;
    /// Deletes a folder and everything in it; true when it is gone afterwards.
    bool removeDirectory(const std::string& fullPath) const;
    /// Deletes the temporary files ("<name>.tmp-<pid>-<n>") that writes of processes no longer
    /// running left in a folder when they were stopped; each is logged. Returns how many went.
    int removeInterruptedWrites(const std::string& folder) const;

    // ---- the writable folder -----------------------------------------------
    /// Set by the host; stored with a trailing "/".
    void setWritablePath(const std::string& path);
    /// The per-user writable folder, always ending with "/" ("./" until set).
    std::string getWritablePath() const;

private:
    FileUtils() = default;
    std::string lookUp(const std::string& filename) const;

    mutable std::mutex _mutex;
    std::vector<std::string> _searchPaths;
    std::string _assetRoot;
    std::string _writablePath = "./";
    mutable std::unordered_map<std::string, std::string> _cache;
};

}  // namespace eng
