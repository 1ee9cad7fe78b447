// Finding the asset tree from the executable's place.
#include "AssetLocator.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

namespace {

bool isFolder(const std::string& path) {
    struct stat st {};
    // stat follows links, so a link to a folder counts as one.
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A lone "/" is kept, since stripping it would leave an empty path.
std::string withoutSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

std::string AssetLocator::locate(const std::string& explicitDir, const std::string& exeDir, const FolderTest& isTree) {
    // Returned without calling isTree, so a wrong explicit folder is never replaced by a fallback.
    if (!explicitDir.empty()) return withoutSlash(explicitDir);
    if (exeDir.empty()) return "";
    const std::string dir = withoutSlash(exeDir);
    for (const std::string& candidate : {dir + "/assets", dir + "/../share/tamsel-crosswords/assets"})
        if (isTree(candidate)) return candidate;
    return "";
}

std::string AssetLocator::executableDir() {
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return "";
    // readlink adds no terminating NUL, so the string is built from the count n.
    const std::string exe(buffer, static_cast<std::size_t>(n));
    const std::size_t slash = exe.rfind('/');
    // "/usr/bin/app" gives "/usr/bin"; "/app" gives "/", not an empty string.
    return slash == std::string::npos ? "" : exe.substr(0, slash == 0 ? 1 : slash);
}

bool AssetLocator::looksLikeAssetTree(const std::string& path) { return isFolder(path + "/base"); }
