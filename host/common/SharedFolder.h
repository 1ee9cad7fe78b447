// SharedFolder: folder work confined to the sharable root. Every path is
// resolved (".." and symbolic links included) before use, and anything that
// ends up outside the root is refused with a log line. Below the root the game
// uses only real folders: a link in place of one is refused, wherever it leads.
// The root itself (which may be a link the user chose) is never emptied.
#pragma once

#include <string>

class SharedFolder {
public:
    /// root is made absolute; it need not exist yet.
    explicit SharedFolder(const std::string& root);

    const std::string& root() const { return _root; }
    /// The resolved form of path when it lies inside the root (or is the root); "" otherwise.
    std::string resolveInside(const std::string& path) const;
    /// Makes base/name (and its parents) exist, each new folder 0700; false (logged) when refused: outside
    /// the root, or a folder on the way below base is a link or a file.
    bool createSubFolders(const std::string& base, const std::string& name) const;
    /// path is a folder strictly inside the root, reached with no link below the root.
    bool isRealFolder(const std::string& path) const;
    /// Removes everything in path, a folder strictly inside the root (links are removed, never followed).
    bool clearDirectory(const std::string& path) const;

private:
    std::string _root;  // resolved, without a trailing "/"
};
