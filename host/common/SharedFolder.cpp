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
    const std::string target = resolveInside(base + "/" + name);
    if (target.empty() || target == _root || name.empty()) {
        eng::log("QOERROR::SharedFolder::createSubFolders refused \"%s\" + \"%s\" outside %s", base.c_str(),
                 name.c_str(), _root.c_str());
        return false;
    }
    std::error_code ec;
    fs::create_directories(target, ec);
    if (ec || !fs::is_directory(target)) {
        eng::log("QOERROR::SharedFolder::createSubFolders %s: %s", target.c_str(), ec.message().c_str());
        return false;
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
