// weakly_canonical resolves the links of the part that exists, so a link inside
// the root that points elsewhere is judged by where it really leads.
#include "SharedFolder.h"

#include <filesystem>

#include "engine/Log.h"

namespace fs = std::filesystem;

namespace {

std::string resolved(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(fs::absolute(path, ec), ec);
    if (ec) return "";
    std::string s = p.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

bool isWithin(const std::string& path, const std::string& root) {
    if (path.empty() || root.empty()) return false;
    if (path == root) return true;
    const std::string prefix = root == "/" ? root : root + "/";
    return path.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

SharedFolder::SharedFolder(const std::string& root) : _root(resolved(root)) {}

std::string SharedFolder::resolveInside(const std::string& path) const {
    const std::string r = resolved(path);
    return isWithin(r, _root) ? r : "";
}

bool SharedFolder::createSubFolders(const std::string& base, const std::string& name) const {
    const std::string from = resolveInside(base);
    const fs::path step = fs::path(name).lexically_normal();
    const bool climbs = step.empty() || step.is_absolute() || *step.begin() == "..";
    if (from.empty() || name.empty() || climbs || from + "/" + step.string() == _root) {
        eng::log("QOERROR::SharedFolder::createSubFolders refused \"%s\" + \"%s\" outside %s", base.c_str(),
                 name.c_str(), _root.c_str());
        return false;
    }
    // Each folder on the way is one the game made or a real folder the parent made: a link (wherever
    // it leads) or a file in its place stops here, so nothing is written or removed through it.
    std::error_code rootError;
    fs::create_directories(from, rootError);  // the root and what leads to it are the user's choice
    fs::path made = from;
    for (const fs::path& part : step) {
        if (part.empty() || part == ".") continue;
        made /= part;
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(made, ec);
        if (fs::is_directory(status)) continue;
        if (fs::exists(status)) {
            eng::log("QOERROR::SharedFolder::createSubFolders refused %s: it is %s, not a folder", made.c_str(),
                     fs::is_symlink(status) ? "a link" : "a file");
            return false;
        }
        if (!fs::create_directory(made, ec) || ec) {
            eng::log("QOERROR::SharedFolder::createSubFolders %s: %s", made.c_str(), ec.message().c_str());
            return false;
        }
        fs::permissions(made, fs::perms::owner_all, ec);
    }
    return true;
}

bool SharedFolder::isRealFolder(const std::string& path) const {
    const std::string target = resolveInside(path);
    std::error_code ec;
    if (target.empty() || target == _root || !fs::is_directory(target, ec)) return false;
    // Up from the path as written, every step below the root is a real folder.
    std::string written = fs::absolute(path, ec).lexically_normal().string();
    while (written.size() > 1 && written.back() == '/') written.pop_back();
    for (fs::path p = written; resolved(p.string()) != _root; p = p.parent_path()) {
        if (p == p.parent_path() || fs::is_symlink(fs::symlink_status(p, ec))) return false;
    }
    return true;
}

bool SharedFolder::clearDirectory(const std::string& path) const {
    const std::string target = resolveInside(path);
    if (target.empty() || target == _root) {
        eng::log("QOERROR::SharedFolder::clearDirectory refused \"%s\" (not inside %s)", path.c_str(), _root.c_str());
        return false;
    }
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(target, ec))) {
        eng::log("QOERROR::SharedFolder::clearDirectory %s is not a folder", target.c_str());
        return false;
    }
    bool ok = true;
    for (const auto& entry : fs::directory_iterator(target, ec)) {
        std::error_code removeError;
        fs::remove_all(entry.path(), removeError);
        if (removeError) {
            eng::log("QOERROR::SharedFolder::clearDirectory %s: %s", entry.path().c_str(), removeError.message().c_str());
            ok = false;
        }
    }
    return ok && !ec;
}
