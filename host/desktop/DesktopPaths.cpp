// Follows the XDG base and user directory conventions: a documents entry is
// "$HOME/..." or absolute, anything else is ignored.
#include "DesktopPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Works out the game's folders from environment variables, the password database and the text of
// the user's directory settings. An override variable wins outright; otherwise an XDG location is
// used, with a place under the home folder as fallback. Folder results end in a slash, which lets
// callers append a name directly. Nothing here creates a folder.
std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    // A file that can't be opened gives empty text, which the documents lookup treats as having no
    // entry.
    text << in.rdbuf();
    return text.str();
}

// An absolute XDG base folder from the environment, else home + fallback.
std::string baseDir(const char* variable, const std::string& fallback) {
    const std::string value = env(variable);
    // A relative value is ignored, as if unset. The fallback needs no leading slash because
    // homeDir() ends in one.
    return !value.empty() && value[0] == '/' ? value : DesktopPaths::homeDir() + fallback;
}

}  // namespace

std::string DesktopPaths::withSlash(const std::string& path) {
    // An empty path becomes "/", so callers with an optional value must test for empty first.
    return !path.empty() && path.back() == '/' ? path : path + "/";
}

std::string DesktopPaths::absoluteDir(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    // Normalising works on the text alone: "/a/b/../c" becomes "/a/c/" without symbolic links
    // being followed. If no absolute path can be formed, the path is kept as given.
    return withSlash(ec ? path : absolute.lexically_normal().string());
}

std::string DesktopPaths::homeDir() {
    std::string home = env("HOME");
    if (home.empty()) {
        if (const passwd* pw = getpwuid(getuid())) home = pw->pw_dir ? pw->pw_dir : "";
    }
    return withSlash(home.empty() ? "/" : home);
}

std::string DesktopPaths::documentsDirFrom(const std::string& userDirsText, const std::string& home) {
    std::istringstream lines(userDirsText);
    std::string line;
    const std::string key = "XDG_DOCUMENTS_DIR=";
    while (std::getline(lines, line)) {
        const size_t start = line.find_first_not_of(" \t");
        // The first line with the key decides the result, valid or not; later ones are never read.
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        std::string value = line.substr(start + key.size());
        const size_t end = value.find_last_not_of(" \t\r");
        value = end == std::string::npos ? "" : value.substr(0, end + 1);
        // The length test stops a lone quote mark from serving as both the opening and the closing
        // one.
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') return "";
        value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) {
            const std::string rest = value.substr(5);
            // Only "$HOME" itself or "$HOME/..." is accepted, so "$HOMEX/a" is refused. With home
            // "/home/u", "$HOME/Docs" leaves "/Docs", drops its slash and ends as "/home/u/Docs/".
            if (!rest.empty() && rest[0] != '/') return "";
            value = withSlash(home) + (rest.empty() ? "" : rest.substr(1));
        } else if (value.empty() || value[0] != '/') {
            return "";
        }
        return withSlash(value);
    }
    return "";
}

std::string DesktopPaths::userDir() {
    const std::string forced = env("TAMSEL_USER_DIR");
    if (!forced.empty()) return absoluteDir(forced);
    return withSlash(baseDir("XDG_DATA_HOME", ".local/share")) + "tamsel-crosswords/";
}

std::string DesktopPaths::sharableRoot() {
    const std::string forced = env("TAMSEL_SHARE_DIR");
    if (!forced.empty()) return absoluteDir(forced);
    const std::string home = homeDir();
    const std::string userDirs = withSlash(baseDir("XDG_CONFIG_HOME", ".config")) + "user-dirs.dirs";
    std::string documents = documentsDirFrom(readFile(userDirs), home);
    if (documents.empty()) documents = home;
    return documents + "Tamsel Crosswords/";
}
