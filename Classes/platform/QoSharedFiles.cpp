// One file a line: its full path, then a tab and its device, inode and size as
// they were once written ("path\tdevice\tinode\tsize"). A line of a path alone
// (written before files were stamped) still reads, but names no file to remove.
// The list is rewritten whole (atomically) on every change.
#include "platform/QoSharedFiles.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "platform/QoFileHelper.h"

namespace {

struct Entry {
    std::string path;  // the folder by its real path, then the name
    eng::FileStamp stamp;
    bool stamped = false;
};

eng::FileUtils& files() { return eng::FileUtils::getInstance(); }

std::string ledgerPath() { return QoFileHelper::userPathForFile("shared-files.txt"); }

bool allDigits(const std::string& text) {
    return !text.empty() && text.size() <= 20 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

Entry parseLine(const std::string& line) {
    Entry entry{line, {}, false};
    std::vector<std::string> fields;
    std::size_t end = line.size();
    for (int n = 0; n < 3; ++n) {
        const std::size_t tab = line.rfind('\t', end == 0 ? 0 : end - 1);
        if (tab == std::string::npos || tab >= end) return entry;
        fields.push_back(line.substr(tab + 1, end - tab - 1));
        end = tab;
    }
    if (!std::all_of(fields.begin(), fields.end(), allDigits) || end == 0) return entry;
    entry.path = line.substr(0, end);
    entry.stamp = {std::stoull(fields[2]), std::stoull(fields[1]), std::stoull(fields[0])};
    entry.stamped = true;
    return entry;
}

std::vector<Entry> readLedger() {
    std::vector<Entry> entries;
    std::istringstream lines(QoFileHelper::fileExistAtPath(ledgerPath()) ? QoFileHelper::readStringFile(ledgerPath()) : "");
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) entries.push_back(parseLine(line));
    return entries;
}

void writeLedger(const std::vector<Entry>& entries) {
    std::string text;
    for (const Entry& e : entries) {
        text += e.path;
        if (e.stamped)
            text += "\t" + std::to_string(e.stamp.device) + "\t" + std::to_string(e.stamp.inode) + "\t" +
                    std::to_string(e.stamp.size);
        text += "\n";
    }
    if (!QoFileHelper::saveStringFile(ledgerPath(), text))
        eng::log("QOERROR::QoSharedFiles the list of written files %s could not be saved", ledgerPath().c_str());
}

// The part before the last slash, without that slash: "/u/csv/a.txt" gives "/u/csv". A path
// without a slash gives "".
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string nameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// The folder's real path ("" when it does not exist): no link on the way is taken at its word.
std::string realFolder(const std::string& folder) {
    std::error_code ec;
    const std::filesystem::path real = std::filesystem::canonical(folder.empty() ? "/" : folder, ec);
    return ec ? std::string() : real.string();
}

std::string realPath(const std::string& path) {
    const std::string folder = realFolder(folderOf(path));
    return folder.empty() ? std::string() : folder + "/" + nameOf(path);
}

// The file the entry names is the one written then: its folder is where it was, links and all
// resolved, and the file there is a regular file with the same device, inode and size.
bool stillOurs(const Entry& e) {
    eng::FileStamp now;
    return e.stamped && realFolder(folderOf(e.path)) == folderOf(e.path) && files().getFileStamp(e.path, now) &&
           now == e.stamp;
}

// Removes the entry's file when it is still ours; false when it stays listed (a removal failed).
bool removeEntry(const Entry& e) {
    if (!stillOurs(e)) {
        eng::log("QoSharedFiles: %s left alone and forgotten: it is not the file this program wrote there",
                 e.path.c_str());
        return true;
    }
    if (files().removeFile(e.path)) return true;
    eng::log("QOERROR::QoSharedFiles %s could not be removed", e.path.c_str());
    return false;
}

}  // namespace

void QoSharedFiles::recordWritten(const std::vector<std::string>& paths) {
    std::vector<Entry> ledger = readLedger();
    bool changed = false;
    for (const std::string& written : paths) {
        Entry entry{realPath(written), {}, true};
        // A path with a line break or a tab could not be read back as one line.
        if (entry.path.empty() || entry.path.find_first_of("\n\t") != std::string::npos ||
            !files().getFileStamp(entry.path, entry.stamp)) {
            eng::log("QOERROR::QoSharedFiles %s is not noted as written: no such file", written.c_str());
            continue;
        }
        ledger.erase(std::remove_if(ledger.begin(), ledger.end(), [&](const Entry& e) { return e.path == entry.path; }),
                     ledger.end());
        ledger.push_back(entry);
        changed = true;
    }
    if (changed) writeLedger(ledger);
}

bool QoSharedFiles::isWritten(const std::string& path) {
    const std::string real = realPath(path);
    for (const Entry& e : readLedger())
        if (e.path == real && stillOurs(e)) return true;
    return false;
}

bool QoSharedFiles::removeWritten(const std::vector<std::string>& paths) {
    std::vector<std::string> wanted;
    for (const std::string& path : paths) wanted.push_back(realPath(path));
    std::vector<Entry> kept;
    bool removed = true, changed = false;
    for (const Entry& e : readLedger()) {
        if (std::find(wanted.begin(), wanted.end(), e.path) == wanted.end()) {
            kept.push_back(e);
        } else if (removeEntry(e)) {
            changed = true;
        } else {
            kept.push_back(e);
            removed = false;
        }
    }
    if (changed) writeLedger(kept);
    return removed;
}

void QoSharedFiles::removeAllWrittenIn(const std::string& folder) {
    const std::string wanted = realFolder(folder);
    if (wanted.empty()) return;
    std::vector<Entry> kept;
    bool changed = false;
    for (const Entry& e : readLedger()) {
        if (folderOf(e.path) != wanted) {
            kept.push_back(e);
        } else if (removeEntry(e)) {
            changed = true;
        } else {
            kept.push_back(e);
        }
    }
    if (changed) writeLedger(kept);
}
