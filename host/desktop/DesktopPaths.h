// DesktopPaths: where the game keeps its files on a desktop. The user folder is
// $XDG_DATA_HOME/tamsel-crosswords/ (default ~/.local/share/...); the sharable
// root is a "Tamsel Crosswords" folder in the XDG documents folder (or home).
// TAMSEL_USER_DIR and TAMSEL_SHARE_DIR replace either. Paths end with "/".
#pragma once

#include <string>

class DesktopPaths {
public:
    /// The writable user folder.
    static std::string userDir();
    /// The root of the folder shared with other applications.
    static std::string sharableRoot();
    /// The home folder ($HOME, else the password database; "/" as a last resort).
    static std::string homeDir();
    /// XDG_DOCUMENTS_DIR read from the text of a user-dirs.dirs file; "" when absent or invalid.
    static std::string documentsDirFrom(const std::string& userDirsText, const std::string& home);
    /// path with a trailing "/".
    static std::string withSlash(const std::string& path);
    /// path made absolute (against the working folder), with a trailing "/".
    static std::string absoluteDir(const std::string& path);
};
