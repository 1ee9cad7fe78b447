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
#include <random>
#include <sstream>

#include "engine/Log.h"
#include "engine/Plist.h"

namespace fs = std::filesystem;

namespace eng {

namespace {

// Finds files by name, reads them whole and replaces them in one step. Reads by name pass through
// fullPathForFilename and its cache, then readWhole; writes go to writeAtomically, and both open
// the parent folder through openFolderOf, which walks step by step below a confined root. The
// plist, string and data writers call the change observer once the new file is in place. _mutex
// guards the paths, roots, cache and observer, and is not held during file reads and writes.
// Setting new paths empties the cache, since an old hit may no longer be the right file.
std::atomic<int> g_writeFault{0};

std::string joinPath(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

bool isRegularFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The size test keeps the root folder "/" from becoming an empty string.
std::string withoutTrailingSlash(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

// An unpredictable name beside the target; the "<name>.tmp-<pid>-<digits>" shape is what
// removeInterruptedWrites looks for.
std::string temporaryName(const std::string& leaf) {
    static std::mutex mutex;
    static std::mt19937_64 random{std::random_device{}()};
    // The generator is shared by all threads and changes with each draw.
    std::lock_guard<std::mutex> lock(mutex);
    // The remainder has at most ten digits, the longest run writerOfTemporary accepts.
    return leaf + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(random() % 10000000000ULL);
}

}  // namespace

// Closing here covers every early return of the functions that hold a Folder.
FileUtils::Folder::~Folder() {
    if (fd >= 0) ::close(fd);
}

// Returns the longest root that contains path, or an empty string when there is none. The
// comparison is on text alone. With root "/data/save", "/data/save/a.txt" matches but
// "/data/saves/a.txt" does not, because a slash must follow the root.
std::string FileUtils::confinedRootOf(const std::string& path) const {
    std::lock_guard<std::mutex> lock(_mutex);
    std::string best;
    std::vector<std::string> roots = _confinedRoots;
    roots.push_back(_writablePath);
    for (const std::string& r : roots) {
        const std::string root = withoutTrailingSlash(r);
        // Relative roots are skipped, including the "./" that setWritablePath stores for an empty
        // path.
        if (!isAbsolutePath(root) || root.size() <= best.size()) continue;
        if (path.size() > root.size() + 1 && path.compare(0, root.size(), root) == 0 && path[root.size()] == '/')
            best = root;
    }
    return best;
}

// Splits path into a leaf name and an open descriptor of its parent. Callers then work relative to
// that descriptor, so renaming a folder on the path afterwards cannot lead them elsewhere. Outside
// the confined roots the parent is opened in one go and links in it are followed.
bool FileUtils::openFolderOf(const std::string& path, Folder& folder) const {
    const std::size_t slash = path.find_last_of('/');
    folder.leaf = slash == std::string::npos ? path : path.substr(slash + 1);
    if (folder.leaf.empty() || folder.leaf == "." || folder.leaf == "..") {
        log("QOERROR::FileUtils %s names no file", path.c_str());
        return false;
    }
    // "a.txt" gives ".", "/a.txt" gives "/", and "/d/a.txt" gives "/d".
    const std::string parent = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const std::string root = confinedRootOf(path);
    if (root.empty()) {
        folder.fd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder.fd < 0) log("QOERROR::FileUtils cannot open the folder %s: %s", parent.c_str(), std::strerror(errno));
        return folder.fd >= 0;
    }
    // The root may be a link the parent chose; below it every folder is one the game made, so a
    // link there is refused rather than followed.
    folder.fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder.fd < 0) {
        log("QOERROR::FileUtils cannot open the folder %s: %s", root.c_str(), std::strerror(errno));
        return false;
    }
    // For root "/data" and path "/data/a/b/f" the steps are "a/b". A file directly in the root has
    // no steps, and the root's own descriptor is used.
    std::istringstream steps(parent.size() > root.size() ? parent.substr(root.size() + 1) : std::string());
    for (std::string step; std::getline(steps, step, '/');) {
        if (step.empty() || step == ".") continue;
        // O_NOFOLLOW checks only the last part of a path, so folders are opened one at a time,
        // each relative to the one before. A ".." is never opened; errno is then stale, which is
        // why the tests below look at the step first.
        const int next = step == ".." ? -1 : ::openat(folder.fd, step.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0 && (step == ".." || errno == ELOOP || errno == ENOTDIR)) {
            log("QOERROR::FileUtils refused %s: \"%s\" inside %s is not a real folder (%s)", path.c_str(), step.c_str(),
                root.c_str(), step == ".." ? "a step up" : "a link or a file");
            return false;
        }
        if (next < 0) {
            log("QOERROR::FileUtils cannot open the folder \"%s\" inside %s for %s: %s", step.c_str(), root.c_str(),
                path.c_str(), std::strerror(errno));
            return false;
        }
        ::close(folder.fd);
        // Only the deepest folder stays open, so the destructor has one descriptor to close.
        folder.fd = next;
    }
    return true;
}

// A failed read can leave out partly filled, so callers must go by the result and not by the text.
// The permission bits are stored only when mode is given.
bool FileUtils::readWhole(const std::string& path, std::string& out, int* mode) const {
    Folder folder;
    if (!openFolderOf(path, folder)) return false;
    // Without O_NONBLOCK, opening a pipe that has no writer would hang here, before the type check
    // below can turn it away.
    const int fd = ::openat(folder.fd, folder.leaf.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ELOOP) log("QOERROR::FileUtils refused %s: it is a link, not a file", path.c_str());
        return false;
    }
    struct stat st;
    // A folder or a pipe is no file to read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    if (mode) *mode = static_cast<int>(st.st_mode & 07777);
    out.clear();
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        // A signal arriving during the read is no failure; the same read is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

// Temporary file beside the target, fsync, rename, fsync of the folder: readers see old or new,
// never half, and a planted link is neither followed nor replaced.
bool FileUtils::writeAtomically(const std::string& path, const void* bytes, size_t size, int newMode) const {
    Folder folder;
    if (!openFolderOf(path, folder)) return false;
    // The stat, create, rename and unlink calls below all name files relative to this descriptor,
    // so they act in the same folder.
    const int dir = folder.fd;
    const char* leaf = folder.leaf.c_str();
    struct stat st;
    // The link itself is examined, not its target, so a link is seen as one and refused.
    const bool exists = ::fstatat(dir, leaf, &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists && !S_ISREG(st.st_mode)) {
        log("QOERROR::FileUtils::writeToFile refused %s: it is %s, not a file", path.c_str(),
            S_ISLNK(st.st_mode) ? "a link" : "something else");
        return false;
    }
    // A mode the user set on the file is kept; a new file is private unless the caller says otherwise.
    const mode_t mode = exists ? (st.st_mode & 07777) : static_cast<mode_t>(newMode < 0 ? 0600 : newMode);
    // The simulated failure comes before the temporary file is created, so it leaves the folder as
    // it was.
    if (const int fault = g_writeFault.load()) {
        errno = fault;
        log("QOERROR::FileUtils::writeToFile cannot write %s: %s", path.c_str(), std::strerror(fault));
        return false;
    }
    std::string tmp;
    int fd = -1;
    // Only a name collision is worth another try; any other error would come back, so it ends the
    // loop.
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        tmp = temporaryName(folder.leaf);
        // O_EXCL guarantees a new file. It starts private, and fchmod sets the final mode later
        // because the umask would trim a mode given here.
        fd = ::openat(dir, tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        log("QOERROR::FileUtils::writeToFile cannot create a temporary file for %s: %s", path.c_str(),
            std::strerror(errno));
        return false;
    }
    const auto fail = [&](const char* what) {
        // Logging, close and unlink can all change errno, so it is saved first and put back for
        // the caller.
        const int error = errno;
        log("QOERROR::FileUtils::writeToFile %s failed for %s: %s", what, path.c_str(), std::strerror(error));
        if (fd >= 0) ::close(fd);
        ::unlinkat(dir, tmp.c_str(), 0);
        errno = error;
        return false;
    };
    if (::fchmod(fd, mode) != 0) return fail("setting the mode");
    const char* p = static_cast<const char*>(bytes);
    size_t left = size;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        // A write of zero bytes sets no errno and would repeat forever, so it is treated as a full
        // disk.
        if (n == 0) errno = ENOSPC;
        if (n <= 0) return fail("write");
        p += n;
        left -= static_cast<size_t>(n);
    }
    // The contents must reach the disk before the rename, or a crash could leave the target's name
    // on an incomplete file.
    if (::fsync(fd) != 0) return fail("flush");
    const int closed = ::close(fd);
    // The descriptor is given up even when close reports an error; -1 stops fail from closing it
    // twice.
    fd = -1;
    if (closed != 0) return fail("flush");
    // Both names are in one folder, so the rename stays on one file system and replaces the old
    // file in a single step.
    if (::renameat(dir, tmp.c_str(), dir, leaf) != 0) return fail("rename");
    ::fsync(dir);  // the rename itself lasts only once the folder is on disk
    return true;
}

FileUtils& FileUtils::getInstance() {
    static FileUtils* instance = new FileUtils();  // never destroyed
    return *instance;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(_mutex);
    _searchPaths = paths;
    _cache.clear();
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::lock_guard<std::mutex> lock(_mutex);
    if (front)
        _searchPaths.insert(_searchPaths.begin(), path);
    else
        _searchPaths.push_back(path);
    _cache.clear();
}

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

void FileUtils::purgeCachedEntries() {
    std::lock_guard<std::mutex> lock(_mutex);
    _cache.clear();
}

// The caller must hold _mutex, since the search paths and asset root are read here without
// locking. The first regular file wins. With asset root "res" and search path "hd", "a.png" is
// tried as "res/hd/a.png", then as "res/a.png". An empty result means not found.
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
    // Misses are not stored, so a file that appears later is found. Hits are returned without
    // looking at the disk again until the cache is cleared.
    if (!found.empty()) _cache.emplace(filename, found);
    return found;
}

bool FileUtils::isFileExist(const std::string& filename) const { return !fullPathForFilename(filename).empty(); }

bool FileUtils::isDirectoryExist(const std::string& path) const {
    // Relative names are resolved against the asset root only; the search paths play no part.
    std::string full = isAbsolutePath(path) ? path : joinPath(getAssetRoot(), path);
    struct stat st;
    return ::stat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::vector<std::string> FileUtils::listFiles(const std::string& dir) const {
    std::vector<std::string> names;
    std::error_code ec;
    // With ec, a folder that cannot be opened gives an empty list instead of an exception.
    // Subfolders are listed too.
    for (const auto& entry : fs::directory_iterator(dir, ec)) names.push_back(entry.path().filename().string());
    // The system returns entries in no fixed order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    std::string text;
    // The result is dropped, so an unreadable file and an empty one look the same to the caller;
    // readStringFromFile tells them apart.
    readStringFromFile(filename, text);
    return text;
}

bool FileUtils::readStringFromFile(const std::string& filename, std::string& text) const {
    std::string path = fullPathForFilename(filename);
    if (path.empty() || !readWhole(path, text)) {
        log("QOERROR::FileUtils::getStringFromFile cannot read %s", filename.c_str());
        // Removes whatever a read that broke off had already appended.
        text.clear();
        return false;
    }
    return true;
}

Data FileUtils::getDataFromFile(const std::string& filename) const {
    std::string text = getStringFromFile(filename);
    return Data(text.begin(), text.end());
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
    std::string path = fullPathForFilename(filename);
    std::string text;
    if (path.empty() || !readWhole(path, text)) return {};
    Value root = plist::parse(text);
    if (root.getType() != Value::Type::MAP) {
        log("QOERROR::FileUtils::getValueMapFromFile %s has no dict root", filename.c_str());
        return {};
    }
    return std::move(root.asValueMap());
}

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
    if (!writeAtomically(fullPath, text.data(), text.size())) return false;
    // The observer hears of the file only after the rename, so it can read the new contents at
    // once.
    changed(fullPath);
    return true;
}

bool FileUtils::writeDataToFile(const Data& data, const std::string& fullPath) const {
    if (!writeAtomically(fullPath, data.data(), data.size())) return false;
    changed(fullPath);
    return true;
}

bool FileUtils::writeValueMapToFile(const ValueMap& map, const std::string& fullPath) const {
    return writeStringToFile(plist::serialize(Value(map)), fullPath);
}

bool FileUtils::writeValueVectorToFile(const ValueVector& vector, const std::string& fullPath) const {
    return writeStringToFile(plist::serialize(Value(vector)), fullPath);
}

bool FileUtils::copyFile(const std::string& source, const std::string& destination) const {
    std::string bytes;
    // The source's permission bits go along as the mode for a new destination; a destination that
    // already exists keeps its own.
    int mode = 0600;
    if (!readWhole(source, bytes, &mode)) {
        log("QOERROR::FileUtils::copyFile cannot read %s", source.c_str());
        return false;
    }
    return writeAtomically(destination, bytes.data(), bytes.size(), mode);
}

// Device and inode identify the file, not its name. After one rewrite through writeAtomically the
// inode differs even at equal size, because the old and new files existed side by side. A link or
// a missing file gives false.
bool FileUtils::getFileStamp(const std::string& path, FileStamp& stamp) const {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    stamp = {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino),
             static_cast<unsigned long long>(st.st_size)};
    return true;
}

// A nonzero errno value makes later writeAtomically calls fail with that error until 0 is set
// again.
void FileUtils::setWriteFault(int error) { g_writeFault = error; }

void FileUtils::addConfinedRoot(const std::string& folder) {
    std::lock_guard<std::mutex> lock(_mutex);
    if (std::find(_confinedRoots.begin(), _confinedRoots.end(), folder) == _confinedRoots.end())
        _confinedRoots.push_back(folder);
}

// A file that is already gone counts as success, but the observer is not called because nothing
// changed.
bool FileUtils::removeFile(const std::string& fullPath) const {
    if (::unlink(fullPath.c_str()) == 0) {
        changed(fullPath);
        return true;
    }
    if (errno == ENOENT) return true;
    log("QOERROR::FileUtils::removeFile %s: %s", fullPath.c_str(), std::strerror(errno));
    return false;
}

namespace {
// The writer's pid when name is one of writeAtomically's temporary files, else 0.
pid_t writerOfTemporary(const std::string& name) {
    // The last mark is used, since the target's own name may contain ".tmp-" too.
    // "save.plist.tmp-812-4455" gives the rest "812-4455" and the pid 812.
    const std::size_t mark = name.rfind(".tmp-");
    if (mark == std::string::npos || mark == 0) return 0;
    const std::string rest = name.substr(mark + 5);
    const std::size_t dash = rest.find('-');
    const auto digits = [](const std::string& t) {
        // The length limit keeps std::stol within a 64-bit long.
        return !t.empty() && t.size() <= 10 && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (dash == std::string::npos || !digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1))) return 0;
    const long pid = std::stol(rest.substr(0, dash));
    // Ten digits can still exceed a pid: 9999999999 would change value in the cast. Zero is kept
    // out because kill would take it as the caller's whole process group.
    return pid > 0 && pid <= 0x7fffffff ? static_cast<pid_t>(pid) : 0;
}
}  // namespace

int FileUtils::removeInterruptedWrites(const std::string& folder) const {
    std::string dir = folder;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    int removed = 0;
    for (const std::string& name : listFiles(dir)) {
        // Signal 0 delivers nothing and only asks whether the process exists. ESRCH alone proves
        // it gone; a refusal for lack of permission means it is still running, so its file stays.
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

bool FileUtils::createDirectory(const std::string& fullPath) const {
    // Each folder made here is private whatever the umask; folders already there keep their mode.
    std::error_code ec;
    fs::path made;
    // The path grows one part at a time: "/a/b" is visited as "/", "/a" and "/a/b". A trailing
    // slash yields an empty last step, which is skipped.
    for (const fs::path& step : fs::path(fullPath).lexically_normal()) {
        made /= step;
        if (step.empty() || fs::exists(made, ec)) continue;
        // EEXIST is accepted because another thread or process may create the folder between the
        // check above and this call.
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
            log("QOERROR::FileUtils::createDirectory %s: %s", made.c_str(), std::strerror(errno));
            return false;
        }
        ::chmod(made.c_str(), 0700);
    }
    // A plain file at the path passes the loop as already existing, so the end result is checked
    // here.
    if (fs::is_directory(fullPath, ec)) return true;
    log("QOERROR::FileUtils::createDirectory %s: not a folder", fullPath.c_str());
    return false;
}

bool FileUtils::removeDirectory(const std::string& fullPath) const {
    std::error_code ec;
    const auto removed = fs::remove_all(fullPath, ec);
    // Success is judged by what is left on disk, so a folder that never existed also returns true,
    // without a call to the observer.
    if (!fs::exists(fullPath, ec)) {
        if (removed > 0) changed(fullPath);
        return true;
    }
    log("QOERROR::FileUtils::removeDirectory %s: %s", fullPath.c_str(), ec.message().c_str());
    return false;
}

void FileUtils::setChangeObserver(std::function<void(const std::string&)> observer) {
    std::lock_guard<std::mutex> lock(_mutex);
    _changeObserver = std::move(observer);
}

void FileUtils::changed(const std::string& fullPath) const {
    std::function<void(const std::string&)> observer;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // The observer is copied under the lock and called after it is released. It may therefore
        // call back into this class, which would deadlock if _mutex were still held.
        observer = _changeObserver;
    }
    if (observer) observer(fullPath);
}

void FileUtils::setWritablePath(const std::string& path) {
    std::lock_guard<std::mutex> lock(_mutex);
    // The stored path ends in a slash, so a file name can be appended directly.
    _writablePath = path.empty() ? "./" : (path.back() == '/' ? path : path + "/");
}

std::string FileUtils::getWritablePath() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _writablePath;
}

}  // namespace eng
