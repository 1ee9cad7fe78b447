// Search-path lookup, whole-file I/O, atomic writes, folders.
#include "engine/FileUtils.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/Log.h"
#include "engine/Plist.h"

namespace fs = std::filesystem;

namespace eng {

namespace {

// Names are resolved against the search paths and then the asset root, files are read whole into
// memory, and writes go to a temporary file that is renamed over the target. Reads by name pass
// through fullPathForFilename, which remembers successful lookups in _cache; changing the paths or
// the root clears it, because an entry holds only for the settings it was found with. _mutex
// guards the path settings and the cache, while file contents are read and written outside it.
// Methods that write, create or remove take the path as given, without a search.
std::string joinPath(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

// stat follows symbolic links, so a link to a regular file counts. Folders, devices and missing
// paths give false.
bool isRegularFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool readWhole(const std::string& path, std::string& out) {
    // A folder opens as a stream that reads as empty: it is no file to read.
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buf;
    // An empty file inserts no characters, which sets failbit on buf but not on in, so it still
    // reads as an empty string with true.
    buf << in.rdbuf();
    out = buf.str();
    return !in.bad();
}

// Temporary file beside the target, fsync, rename: readers see old or new, never half.
bool writeAtomically(const std::string& path, const void* bytes, size_t size) {
    // The pid and a per-process counter keep concurrent writers of one target apart, as in
    // save.plist.tmp-412-0 and save.plist.tmp-412-1. The name extends path, so the file lies in
    // the target's own folder, as rename cannot cross file systems. writerOfTemporary parses this
    // form, so the two must change together.
    static std::atomic<unsigned> serial{0};
    std::string tmp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
    // O_TRUNC empties a leftover that bears the same name after its pid was reused; O_CLOEXEC
    // keeps the descriptor out of programs started by exec.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log("QOERROR::FileUtils::writeToFile cannot create %s: %s", tmp.c_str(), std::strerror(errno));
        return false;
    }
    const char* p = static_cast<const char*>(bytes);
    size_t left = size;
    // write may take fewer bytes than asked, so p and left move by what it took: 10000 bytes with
    // a first write of 4096 leave 5904. A size of zero skips the loop and yields an empty file.
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        // A signal that arrived before any byte was written is no failure; the same range is tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            log("QOERROR::FileUtils::writeToFile write failed for %s: %s", path.c_str(), std::strerror(errno));
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // The bytes must reach the disk before the rename, or a power loss could leave the final name
    // on incomplete content.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        log("QOERROR::FileUtils::writeToFile flush failed for %s: %s", path.c_str(), std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        log("QOERROR::FileUtils::writeToFile rename to %s failed: %s", path.c_str(), std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils* instance = new FileUtils();  // never destroyed
    return *instance;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(_mutex);
    _searchPaths = paths;
    _cache.clear();
}

// With front set, the folder's files shadow equal names in the other search paths, since lookUp
// stops at the first hit.
void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::lock_guard<std::mutex> lock(_mutex);
    if (front)
        _searchPaths.insert(_searchPaths.begin(), path);
    else
        _searchPaths.push_back(path);
    _cache.clear();
}

// Returns a copy, so the caller can go through it after the lock is gone.
std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _searchPaths;
}

void FileUtils::setAssetRoot(const std::string& dir) {
    std::lock_guard<std::mutex> lock(_mutex);
    _assetRoot = dir;
    _cache.clear();
}

std::string FileUtils::getAssetRoot() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _assetRoot;
}

// A cached path is returned without a new stat, so a searched file that was deleted or overridden
// on disk needs this call before lookups notice.
void FileUtils::purgeCachedEntries() {
    std::lock_guard<std::mutex> lock(_mutex);
    _cache.clear();
}

// Must be called with _mutex held, as it reads the paths and the root without locking. Relative
// search paths hang below the asset root: with root /data and search path hd, icon.png is tried as
// /data/hd/icon.png and then as /data/icon.png. An empty result means not found.
std::string FileUtils::lookUp(const std::string& filename) const {
    if (filename.empty()) return "";
    if (isAbsolutePath(filename)) return isRegularFile(filename) ? filename : "";
    for (const std::string& dir : _searchPaths) {
        std::string base = isAbsolutePath(dir) ? dir : joinPath(_assetRoot, dir);
        std::string candidate = joinPath(base, filename);
        if (isRegularFile(candidate)) return candidate;
    }
    std::string candidate = joinPath(_assetRoot, filename);
    return isRegularFile(candidate) ? candidate : "";
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    std::lock_guard<std::mutex> lock(_mutex);
    // Absolute paths are user files that come and go, so only searched names are cached.
    if (isAbsolutePath(filename)) return lookUp(filename);
    auto hit = _cache.find(filename);
    if (hit != _cache.end()) return hit->second;
    std::string found = lookUp(filename);
    // Misses are not stored, so a file created later is found without a purge.
    if (!found.empty()) _cache.emplace(filename, found);
    return found;
}

bool FileUtils::isFileExist(const std::string& filename) const { return !fullPathForFilename(filename).empty(); }

// Relative paths are taken from the asset root alone; the search paths play no part. getAssetRoot
// locks _mutex itself, so the caller must not hold it.
bool FileUtils::isDirectoryExist(const std::string& path) const {
    std::string full = isAbsolutePath(path) ? path : joinPath(getAssetRoot(), path);
    struct stat st;
    return ::stat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Gives bare names, subfolders included, sorted because directory order is unspecified. A folder
// that cannot be opened yields an empty list, as ec takes the error in place of an exception.
std::vector<std::string> FileUtils::listFiles(const std::string& dir) const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Empty text stands for an empty file as well as a failed read; callers that must tell them apart
// use readStringFromFile.
std::string FileUtils::getStringFromFile(const std::string& filename) const {
    std::string text;
    readStringFromFile(filename, text);
    return text;
}

bool FileUtils::readStringFromFile(const std::string& filename, std::string& text) const {
    std::string path = fullPathForFilename(filename);
    if (path.empty() || !readWhole(path, text)) {
        log("QOERROR::FileUtils::getStringFromFile cannot read %s", filename.c_str());
        // A failure may leave the caller's old content or a partial read in text, so it is emptied
        // in either case.
        text.clear();
        return false;
    }
    return true;
}

// The bytes pass through a string and are copied once more; a failed read shows only as empty
// data.
Data FileUtils::getDataFromFile(const std::string& filename) const {
    std::string text = getStringFromFile(filename);
    return Data(text.begin(), text.end());
}

// A file that is not found or not readable gives an empty map without a log line, while a readable
// one with another root type is logged.
ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
    std::string path = fullPathForFilename(filename);
    std::string text;
    if (path.empty() || !readWhole(path, text)) return {};
    Value root = plist::parse(text);
    if (root.getType() != Value::Type::MAP) {
        log("QOERROR::FileUtils::getValueMapFromFile %s has no dict root", filename.c_str());
        return {};
    }
    // root is about to go out of scope, so its contents may be moved out instead of copied.
    return std::move(root.asValueMap());
}

// Follows the same rule as getValueMapFromFile: silent on a missing file, logged on a wrong root.
ValueVector FileUtils::getValueVectorFromFile(const std::string& filename) const {
    std::string path = fullPathForFilename(filename);
    std::string text;
    if (path.empty() || !readWhole(path, text)) return {};
    Value root = plist::parse(text);
    if (root.getType() != Value::Type::VECTOR) {
        log("QOERROR::FileUtils::getValueVectorFromFile %s has no array root", filename.c_str());
        return {};
    }
    return std::move(root.asValueVector());
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& fullPath) const {
    return writeAtomically(fullPath, text.data(), text.size());
}

bool FileUtils::writeDataToFile(const Data& data, const std::string& fullPath) const {
    return writeAtomically(fullPath, data.data(), data.size());
}

// The whole plist text is built in memory before the write begins, so the target stays untouched
// until then.
bool FileUtils::writeValueMapToFile(const ValueMap& map, const std::string& fullPath) const {
    return writeStringToFile(plist::serialize(Value(map)), fullPath);
}

bool FileUtils::writeValueVectorToFile(const ValueVector& vector, const std::string& fullPath) const {
    return writeStringToFile(plist::serialize(Value(vector)), fullPath);
}

// A file that is already gone counts as removed, so the call can be repeated.
bool FileUtils::removeFile(const std::string& fullPath) const {
    if (::unlink(fullPath.c_str()) == 0 || errno == ENOENT) return true;
    log("QOERROR::FileUtils::removeFile %s: %s", fullPath.c_str(), std::strerror(errno));
    return false;
}

namespace {
// The writer's pid when name is one of writeAtomically's temporary files, else 0.
pid_t writerOfTemporary(const std::string& name) {
    // The last mark counts, since the target's own name may contain one too. In a.plist.tmp-412-7
    // the mark is at 7, rest is 412-7 and dash is 3, so the result is 412.
    const std::size_t mark = name.rfind(".tmp-");
    if (mark == std::string::npos || mark == 0) return 0;
    const std::string rest = name.substr(mark + 5);
    const std::size_t dash = rest.find('-');
    const auto digits = [](const std::string& t) {
        // Ten digits fit a 64-bit long, so stol does not overflow there; the range check below
        // then turns down values such as 9999999999.
        return !t.empty() && t.size() <= 10 && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (dash == std::string::npos || !digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1))) return 0;
    const long pid = std::stol(rest.substr(0, dash));
    return pid > 0 && pid <= 0x7fffffff ? static_cast<pid_t>(pid) : 0;
}
}  // namespace

int FileUtils::removeInterruptedWrites(const std::string& folder) const {
    std::string dir = folder;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    int removed = 0;
    for (const std::string& name : listFiles(dir)) {
        // Signal 0 delivers nothing and only tests for the process. ESRCH alone proves that it is
        // gone; EPERM means it runs under another user. Zero must be sorted out before the kill
        // call, where it would address the caller's own process group.
        const pid_t writer = writerOfTemporary(name);
        // A writer still running (this process too) may be about to rename its file.
        if (writer == 0 || ::kill(writer, 0) == 0 || errno != ESRCH || !isRegularFile(dir + name)) continue;
        if (::unlink((dir + name).c_str()) == 0) {
            log("FileUtils: removed %s%s, left by an interrupted write", dir.c_str(), name.c_str());
            ++removed;
        }
    }
    return removed;
}

// create_directories returns false for a folder that already exists, so success is judged by
// whether a folder stands there afterwards.
bool FileUtils::createDirectory(const std::string& fullPath) const {
    std::error_code ec;
    fs::create_directories(fullPath, ec);
    if (fs::is_directory(fullPath, ec)) return true;
    log("QOERROR::FileUtils::createDirectory %s: %s", fullPath.c_str(), ec.message().c_str());
    return false;
}

// Deletes the folder with all its contents. A missing folder counts as success, since the test is
// whether the path is gone.
bool FileUtils::removeDirectory(const std::string& fullPath) const {
    std::error_code ec;
    fs::remove_all(fullPath, ec);
    if (!fs::exists(fullPath, ec)) return true;
    log("QOERROR::FileUtils::removeDirectory %s: %s", fullPath.c_str(), ec.message().c_str());
    return false;
}

// Keeps a trailing slash on the stored path, so a file name can be appended directly: saves
// becomes saves/ and an empty path becomes ./.
void FileUtils::setWritablePath(const std::string& path) {
    std::lock_guard<std::mutex> lock(_mutex);
    _writablePath = path.empty() ? "./" : (path.back() == '/' ? path : path + "/");
}

std::string FileUtils::getWritablePath() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _writablePath;
}

}  // namespace eng
