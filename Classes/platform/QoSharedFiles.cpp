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

// Reads the list from disk on every call; nothing is cached, so each change is a read, an edit and
// a rewrite of the whole list. A list that does not exist yet reads as empty.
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
    // A failed save is only logged; the callers get no sign of it.
    if (!QoFileHelper::saveStringFile(ledgerPath(), text))
        eng::log("QOERROR::QoSharedFiles the list of written files %s could not be saved", ledgerPath().c_str());
}

// The part before the last slash, without that slash: "/u/csv/a.txt" gives "/u/csv". A path
// without a slash gives "".
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Brings a folder to the form folderOf returns, so "/u/csv//" becomes "/u/csv" and the two compare
// equal. The size test leaves a lone "/" as it is.
std::string withoutTrailingSlash(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

}  // namespace

void QoSharedFiles::recordWritten(const std::vector<std::string>& paths) {
    std::vector<std::string> ledger = readLedger();
    bool changed = false;
    for (const std::string& path : paths) {
        // A path with a line break could not be read back as one line.
        if (path.find('\n') != std::string::npos || std::find(ledger.begin(), ledger.end(), path) != ledger.end())
            continue;
        // Added at once so that the search above also finds it: a path given twice in one call is
        // noted once.
        ledger.push_back(path);
        changed = true;
    }
    if (changed) writeLedger(ledger);
}

bool QoSharedFiles::isWritten(const std::string& path) {
    const std::vector<std::string> paths = readLedger();
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

bool QoSharedFiles::removeWritten(const std::vector<std::string>& paths) {
    std::vector<std::string> ledger = readLedger();
    bool removed = true, changed = false;
    for (const std::string& path : paths) {
        const auto it = std::find(ledger.begin(), ledger.end(), path);
        // A path that is not in the list is left on disk and does not turn the result to false.
        if (it == ledger.end()) continue;
        // The entry is erased only after the file is gone; after a failure it stays listed, so a
        // later call can try again.
        if (!eng::FileUtils::getInstance().removeFile(path)) {
            eng::log("QOERROR::QoSharedFiles %s could not be removed", path.c_str());
            removed = false;
            continue;
        }
        ledger.erase(it);
        changed = true;
    }
    if (changed) writeLedger(ledger);
    return removed;
}

void QoSharedFiles::removeAllWrittenIn(const std::string& folder) {
    const std::string wanted = withoutTrailingSlash(folder);
    std::vector<std::string> kept;
    bool changed = false;
    for (const std::string& path : readLedger()) {
        // The whole folder must match, so subfolders are untouched: for "/u/csv", "/u/csv/a.txt"
        // is removed and "/u/csv/old/b.txt" is kept.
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
