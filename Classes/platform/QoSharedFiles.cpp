// One full path a line; the list is rewritten whole (atomically) on every change.
#include "platform/QoSharedFiles.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "platform/QoFileHelper.h"

namespace {

std::string ledgerPath() { return QoFileHelper::userPathForFile("shared-files.txt"); }

std::vector<std::string> readLedger() {
    std::vector<std::string> paths;
    std::istringstream lines(QoFileHelper::fileExistAtPath(ledgerPath()) ? QoFileHelper::readStringFile(ledgerPath()) : "");
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) paths.push_back(line);
    return paths;
}

void writeLedger(const std::vector<std::string>& paths) {
    std::string text;
    for (const std::string& p : paths) text += p + "\n";
    if (!QoFileHelper::saveStringFile(ledgerPath(), text))
        eng::log("QOERROR::QoSharedFiles the list of written files %s could not be saved", ledgerPath().c_str());
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string withoutTrailingSlash(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

}  // namespace

void QoSharedFiles::recordWritten(const std::string& path) {
    std::vector<std::string> paths = readLedger();
    if (std::find(paths.begin(), paths.end(), path) != paths.end()) return;
    // A path with a line break could not be read back as one line.
    if (path.find('\n') != std::string::npos) return;
    paths.push_back(path);
    writeLedger(paths);
}

bool QoSharedFiles::isWritten(const std::string& path) {
    const std::vector<std::string> paths = readLedger();
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

bool QoSharedFiles::removeWritten(const std::string& path) {
    std::vector<std::string> paths = readLedger();
    const auto it = std::find(paths.begin(), paths.end(), path);
    if (it == paths.end()) return false;
    if (!eng::FileUtils::getInstance().removeFile(path)) {
        eng::log("QOERROR::QoSharedFiles %s could not be removed", path.c_str());
        return false;
    }
    paths.erase(it);
    writeLedger(paths);
    return true;
}

void QoSharedFiles::removeAllWrittenIn(const std::string& folder) {
    const std::string wanted = withoutTrailingSlash(folder);
    std::vector<std::string> kept;
    bool changed = false;
    for (const std::string& path : readLedger()) {
        if (folderOf(path) != wanted) {
            kept.push_back(path);
        } else if (eng::FileUtils::getInstance().removeFile(path)) {
            changed = true;
        } else {
            eng::log("QOERROR::QoSharedFiles %s could not be removed", path.c_str());
            kept.push_back(path);
        }
    }
    if (changed) writeLedger(kept);
}
