// SharedFolder: folder work confined to the sharable root. Every path is
// resolved (".." and symbolic links included) before use, and anything that
// ends up outside the root is refused with a log line. The root itself is
// never emptied.
#pragma once

#include <string>

class SharedFolder {
public:
    /// root is made absolute; it need not exist yet.
    explicit SharedFolder(const std::string& root);

    const std::string& root() const { return _root; }
    /// The resolved form of path when it lies inside the root (or is the root); "" otherwise.
    std::string resolveInside(const std::string& path) const;
    /// Makes base/name (and its parents) exist; false when refused or not made.
    bool createSubFolders(const std::string& base, const std::string& name) const;
    /// Removes everything in path, a folder strictly inside the root (links are removed, never followed).
    bool clearDirectory(const std::string& path) const;

private:
    std::string _root;  // resolved, without a trailing "/"
};
