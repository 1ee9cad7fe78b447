// QoProfilesReports: users, the current user and the results in memory, kept
// in step with "users.xml" and "reports%i.xml".
#include "profiles/QoProfilesReports.h"

#include <algorithm>
#include <limits>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Value.h"
#include "platform/QoFileHelper.h"
#include "platform/QoHelp.h"
#include "platform/QoStr.h"
#include "profiles/QoProfilesXMLHelper.h"
#include "profiles/ReportWriter.h"
#include "profiles/WordFactsFile.h"

namespace {
// Keeps the user list and the activities map in memory and carries them to and from the files in
// the user directory. loadUsers must come first, since the current user's id decides which reports
// file is loaded and saved. Reads and deletions wait for ReportWriter, so that they do not act on
// a file with a write still queued. Loads end in replaceActivities, which swaps the whole map,
// while a change of user updates the list, saves it, reloads the results when the current user
// changed and then tells the delegate.
const char* const kUndefined = "undefined";
// Ids stop short of the integer limit so that the next id never wraps.
constexpr int kIdLimit = std::numeric_limits<int>::max();

int idNumber(const std::string& idText) {
    // File names and idShared use this number and not the text, so two id texts that convert to
    // the same number share one reports file.
    return eng::Value(idText).asInt();
}

// Written through the one writer, and waited for: a text the disk refused stays pending there.
bool writeFile(const std::string& text, const std::string& path) {
    ReportWriter::shared().write(path, text);
    const bool written = ReportWriter::shared().wait();
    if (!written) eng::log("QOERROR::QoProfilesReports: could not write %s", path.c_str());
    return written;
}

// The file's text, or the newer one that could not be written yet.
std::string readFile(const std::string& path) {
    std::string text;
    return ReportWriter::shared().pendingText(path, text) ? text : QoFileHelper::readStringFile(path);
}

// Copies a shipped default from "data/" to path; false (logged) when it cannot.
bool copyDefault(const std::string& assetName, const std::string& path) {
    const std::string source = QoFileHelper::pathForFileAndInUserDir("data/" + assetName, false);
    return QoFileHelper::copyFileAsDataFromFullPath(source, path);
}
}  // namespace

QoProfilesReports::~QoProfilesReports() {
    for (const auto& entry : _activities) {
        for (const auto& list : entry.second) {
            // Lists are reference counted and may outlive the store. The back pointer is cleared
            // only where it still names this store, so a list attached to another one keeps its
            // link.
            if (list->getProfilesAndReports() == this) list->setProfilesAndReports(nullptr);
        }
    }
}

bool QoProfilesReports::init(QoProfilesReportsDelegate* delegate) {
    _delegate = delegate;
    _currentUser.clear();
    return true;
}

std::string QoProfilesReports::usersPath() {
    return QoFileHelper::userPathForFile("users.xml");
}

std::string QoProfilesReports::reportsPath(const std::string& idText) {
    return QoFileHelper::userPathForFile("reports" + std::to_string(idNumber(idText)) + ".xml");
}

std::string QoProfilesReports::wordFactsPath(const std::string& idText) {
    return QoFileHelper::userPathForFile(WordFactsFile::fileName(idNumber(idText)));
}

std::string QoProfilesReports::cleanUserName(const std::string& name) {
    // Normalised again after the cut: a control between a letter and its accent kept them apart.
    return QoStr::nfc(QoProfilesXMLHelper::withoutControls(QoStr::nfc(name), false));
}

bool QoProfilesReports::loadUsers() {
    // A write stopped by a kill leaves its temporary file beside the target: clear them first.
    eng::FileUtils::getInstance().removeInterruptedWrites(QoFileHelper::userPathForFile(""));
    const std::string path = usersPath();
    bool copied = false;
    // Only a missing list is replaced by the shipped one. The result of this copy is also what the
    // method returns, so false does not mean that loading failed.
    if (!QoFileHelper::fileExistAtPath(path)) copied = copyDefault("users.xml", path);

    _users.clear();
    _currentUser.clear();
    if (!QoProfilesXMLHelper::parseUsers(readFile(path), _users, _currentUser)) {
        eng::log("QOERROR::QoProfilesReports::loadUsers: cannot parse %s", path.c_str());
        QoProfilesXMLHelper::backUp(path);
        // Carry on with the shipped list so the root user (and its results) stay reachable.
        _users.clear();
        _currentUser.clear();
        const std::string fallback = QoFileHelper::pathForFileAndInUserDir("data/users.xml", false);
        // The shipped file's current user is dropped on purpose, which lets the line after this
        // block choose the user with id "0".
        std::string ignoredCurrent;
        QoProfilesXMLHelper::parseUsers(QoFileHelper::readStringFile(fallback), _users, ignoredCurrent);
    }
    if (_currentUser.empty()) _currentUser = getUserName("0");

    long long next = 0;
    // One past the highest id: 0, 3 and 7 give 8. The sum is made in long long, so the largest int
    // does not overflow, and the cap below stops at kIdLimit, where addUserAndIsCurrentUser
    // refuses. The id of a deleted last user can come up again after a reload, which is one reason
    // its report files must go with it.
    for (const auto& entry : _users) next = std::max(next, idNumber(entry.second) + 1LL);
    _nextUserId = static_cast<int>(std::min<long long>(next, kIdLimit));
    return copied;
}

std::vector<eng::RefPtr<QoProfilesActivities>> QoProfilesReports::readReportsFile(const std::string& idText) {
    ReportWriter::shared().wait();  // a queued write holds newer results than the file
    const std::string path = reportsPath(idText);
    std::vector<eng::RefPtr<QoProfilesActivities>> lists;
    std::string pending;
    const bool isPending = ReportWriter::shared().pendingText(path, pending);
    if (!isPending && !QoFileHelper::fileExistAtPath(path)) return lists;
    // A text that ReportWriter still holds wins over the file, because it is the newer one that
    // could not be written.
    if (!QoProfilesXMLHelper::parseActivities(isPending ? pending : QoFileHelper::readStringFile(path), lists)) {
        // The next save would overwrite what could not be read: keep a copy first.
        eng::log("QOERROR::QoProfilesReports: cannot parse %s", path.c_str());
        QoProfilesXMLHelper::backUp(path);
        // Lists read before the error are dropped as well, so a damaged file counts as empty and
        // not as half a history.
        lists.clear();
    }
    const std::string facts = wordFactsPath(idText);
    // Facts are attached to results already read, so this has to follow the parsing above. When it
    // fails, the results themselves are still returned.
    if (QoFileHelper::fileExistAtPath(facts) && !WordFactsFile::attach(QoFileHelper::readStringFile(facts), lists)) {
        eng::log("QOERROR::QoProfilesReports: cannot parse %s", facts.c_str());
        QoProfilesXMLHelper::backUp(facts);
    }
    return lists;
}

void QoProfilesReports::replaceActivities(ActivitiesMap activities) {
    // The former map ends up in the parameter and is released on return. A list or result obtained
    // earlier may be freed then, unless the caller holds its own reference.
    _activities.swap(activities);
    for (const auto& entry : _activities) {
        for (const auto& list : entry.second) {
            list->setProfilesAndReports(this);
            list->sortByDate();
        }
    }
}

void QoProfilesReports::loadActivitiesForCurrentUser() {
    const std::string path = reportsPath(std::to_string(getCurrentUserId()));
    ReportWriter::shared().wait();  // a new user's first write may still be queued: no default over it
    // The default is copied only when the file is missing. If that fails too, loading goes on and
    // the user starts with an empty map.
    if (!QoFileHelper::fileExistAtPath(path) && !copyDefault("reports-default.xml", path)) {
        eng::log("QOERROR::QoProfilesReports::loadActivitiesForCurrentUser: no default report for %s", path.c_str());
    }
    ActivitiesMap activities;
    // Grouped by the id stored in each list and not by the file it came from, since a shared file
    // can hold lists of several users.
    for (auto& list : readReportsFile(std::to_string(getCurrentUserId()))) activities[list->getUserId()].push_back(list);
    replaceActivities(std::move(activities));
}

void QoProfilesReports::loadActivitiesForAllUsers() {
    ActivitiesMap activities;
    for (const auto& user : _users) {
        ActivitiesMap fileMap;
        for (auto& list : readReportsFile(user.second)) fileMap[list->getUserId()].push_back(list);
        // emplace keeps the first entry for an id. When two users share a file it is read twice,
        // and this stops its results from being listed twice.
        for (auto& entry : fileMap) activities.emplace(entry.first, std::move(entry.second));
    }
    replaceActivities(std::move(activities));
}

bool QoProfilesReports::saveUsersToDisk() {
    return writeFile(QoProfilesXMLHelper::usersToXML(_users, _currentUser), usersPath());
}

namespace {
std::string reportsXML(const QoProfilesReports::ActivitiesMap& activities) {
    std::string xml = QoProfilesXMLHelper::kHeader;
    for (const auto& entry : activities) {
        for (const auto& list : entry.second) xml += list->toXML("\t") + "\n";
    }
    return xml + QoProfilesXMLHelper::kFooter;
}

WordFactsFile::Lists allLists(const QoProfilesReports::ActivitiesMap& activities) {
    WordFactsFile::Lists lists;
    for (const auto& entry : activities) lists.insert(lists.end(), entry.second.begin(), entry.second.end());
    return lists;
}
}  // namespace

void QoProfilesReports::saveCurrentUserActivitiesToDisk() {
    const std::string id = std::to_string(getCurrentUserId());
    // Writes the whole map under the current user's id, so the map must hold that user's file and
    // not the all-users load. The write is queued and not waited for; waitForWrites does that.
    ReportWriter::shared().write(reportsPath(id), reportsXML(_activities));
    // Only a child who has finished words since the facts were kept gets the second file.
    const WordFactsFile::Lists lists = allLists(_activities);
    const bool anyFacts = std::any_of(lists.begin(), lists.end(), [](const auto& list) {
        const auto& results = list->getResults();
        return std::any_of(results.begin(), results.end(), [](const auto& r) { return r->getWordFacts().has_value(); });
    });
    // An existing facts file is rewritten even when no facts are left, so that those of removed
    // results do not stay behind.
    if (anyFacts || QoFileHelper::fileExistAtPath(wordFactsPath(id)))
        ReportWriter::shared().write(wordFactsPath(id), WordFactsFile::toXML(lists));
}

bool QoProfilesReports::waitForWrites() { return ReportWriter::shared().wait(); }

std::vector<std::string> QoProfilesReports::getUsers() const {
    std::vector<std::string> names;
    names.reserve(_users.size());
    for (const auto& entry : _users) names.push_back(entry.first);
    return names;
}

std::string QoProfilesReports::getUserId(const std::string& name) const {
    for (const auto& entry : _users) {
        if (QoHelp::stringEquals(entry.first, name)) return entry.second;
    }
    // An unknown name falls back to the id "0", so a current user missing from the list reads and
    // saves the files of id 0.
    return "0";
}

int QoProfilesReports::getCurrentUserId() const {
    return idNumber(getUserId(_currentUser));
}

std::string QoProfilesReports::getCurrentUserStringId() const {
    const auto it = _users.find(_currentUser);
    return it == _users.end() ? "0" : it->second;
}

std::string QoProfilesReports::getUserName(const std::string& idText) const {
    for (const auto& entry : _users) {
        if (entry.second == idText) return entry.first;
    }
    return kUndefined;
}

std::string QoProfilesReports::getRootUserName() const {
    for (const auto& entry : _users) {
        if (idNumber(entry.second) == 0) return entry.first;
    }
    // Not a user's name, so callers that need a real entry have to look it up, as deleteUser does.
    return "Root User not found";
}

bool QoProfilesReports::isRootUser(const std::string& name) const {
    return QoHelp::stringEquals(name, getRootUserName());
}

bool QoProfilesReports::nameTaken(const std::string& name, const std::string& except) const {
    return std::any_of(_users.begin(), _users.end(), [&](const auto& user) {
        // except is compared exactly, so updateUserName can exclude the user's own entry and be
        // stopped only by someone else's.
        return user.first != except && QoHelp::stringEquals(user.first, name);
    });
}

std::string QoProfilesReports::storedName(const std::string& name) { return QoStr::trim(cleanUserName(name)); }

std::string QoProfilesReports::createUniqueName(const std::string& name) const {
    const std::string base = storedName(name);
    // An empty base is returned as it is, and addUserAndIsCurrentUser then refuses it.
    if (base.empty() || !nameTaken(base)) return base;
    // Numbering starts at 2: with "Ann" and "Ann 2" taken, the result is "Ann 3".
    for (int n = 2;; ++n) {
        std::string candidate = base + " " + std::to_string(n);
        if (!nameTaken(candidate)) return candidate;
    }
}

int QoProfilesReports::addUserAndIsCurrentUser(const std::string& name, bool makeCurrent) {
    const std::string clean = storedName(name);
    if (clean.empty() || nameTaken(clean) || _nextUserId >= kIdLimit) {
        eng::log("QOERROR::QoProfilesReports::addUserAndIsCurrentUser: refused name \"%s\"", clean.c_str());
        return -1;
    }
    const int id = _nextUserId++;
    _users.emplace(clean, std::to_string(id));
    // Read before _currentUser changes, so the delegate learns whose place the new user takes. It
    // is set to -1 when the current user stays.
    int previous = getCurrentUserId();
    if (makeCurrent) {
        _currentUser = clean;
        saveUsersToDisk();
        // Must follow the change of _currentUser, from which the file to load, or to create from
        // the default, is derived.
        loadActivitiesForCurrentUser();
    } else {
        saveUsersToDisk();
        previous = -1;
    }
    if (_delegate) _delegate->newUserCreated(clean, id, previous);
    return id;
}

void QoProfilesReports::updateUserName(const std::string& oldName, const std::string& newName) {
    const auto it = _users.find(oldName);
    if (it == _users.end()) return;
    const std::string clean = storedName(newName);
    if (clean == oldName) return;
    if (clean.empty() || nameTaken(clean, oldName)) {
        eng::log("QOERROR::QoProfilesReports::updateUserName: refused name \"%s\"", clean.c_str());
        return;
    }
    // Copied because the erase ends the iterator. The id stays the same, so the report files,
    // which are named by id, need no change.
    const std::string id = it->second;
    _users.erase(it);
    _users.emplace(clean, id);
    if (_currentUser == oldName) _currentUser = clean;
    saveUsersToDisk();
}

bool QoProfilesReports::idShared(const std::string& idText) const {
    int owners = 0;
    for (const auto& user : _users) owners += idNumber(user.second) == idNumber(idText) ? 1 : 0;
    return owners > 1;
}

void QoProfilesReports::removeReportsOf(const std::string& idText) {
    const std::string path = reportsPath(idText);
    ReportWriter::shared().wait();  // a queued write would bring back or undo what goes here
    // Counts the owners in _users, so the user being removed must still be listed when this runs.
    if (!idShared(idText)) {
        eng::FileUtils::getInstance().removeFile(path);
        eng::FileUtils::getInstance().removeFile(wordFactsPath(idText));
        return;
    }
    ActivitiesMap others;
    // Read from the file and not from _activities, which may hold a different user's results.
    // Lists of the other ids are kept and written back to both files.
    for (auto& list : readReportsFile(idText))
        if (list->getUserId() != idText) others[list->getUserId()].push_back(list);
    writeFile(reportsXML(others), path);
    writeFile(WordFactsFile::toXML(allLists(others)), wordFactsPath(idText));
}

void QoProfilesReports::deleteUser(const std::string& name) {
    const auto it = _users.find(name);
    if (it == _users.end() || it->second.empty()) return;
    if (name == getRootUserName()) {
        eng::log("QOERROR::QoProfilesReports::deleteUser: the root user \"%s\" stays", name.c_str());
        return;
    }
    if (_users.size() == 1) {
        eng::log("QOERROR::QoProfilesReports::deleteUser: \"%s\" is the last user; only its reports go", name.c_str());
        // Reached when the sole user does not have id 0. The entry stays, so the list of users
        // never becomes empty here.
        deleteReportsFor(name);
        return;
    }
    const std::string id = it->second;
    // Taken before the user is erased, as is the call to removeReportsOf. With two owners the
    // count is 2 and the other's lists are kept; after the erase it would be 1 and the shared file
    // would be deleted.
    const bool shared = idShared(id);
    const bool wasCurrent = QoHelp::stringEquals(name, _currentUser);
    removeReportsOf(id);
    _activities.erase(id);
    _users.erase(it);
    if (wasCurrent) {
        const std::string root = getRootUserName();
        // getRootUserName can return its placeholder text, hence the check. The first user by name
        // then takes over, and there is one because at least two were listed.
        _currentUser = _users.count(root) ? root : _users.begin()->first;
    }
    saveUsersToDisk();
    // Told after the new list is saved and before the next user's results load, so a listener
    // hears of the deletion before the new selection.
    if (_delegate) _delegate->userDeleted(idNumber(id), shared);
    if (wasCurrent) {
        loadActivitiesForCurrentUser();
        userSelectionUpdated();
    }
}

void QoProfilesReports::deleteReportsFor(const std::string& name) {
    const auto it = _users.find(name);
    if (it == _users.end()) return;
    removeReportsOf(it->second);
    const auto lists = _activities.find(it->second);
    if (lists == _activities.end()) return;
    // The lists are emptied but kept, so pointers to them stay good. Without this, the next save
    // would write the removed results back. A user whose results are not loaded has nothing to
    // empty.
    for (const auto& list : lists->second) list->removeAllResults();
}

void QoProfilesReports::userSelectionUpdated() {
    if (_delegate) _delegate->userSelectedAndUserID(_currentUser, getCurrentUserId());
}

QoProfilesActivities* QoProfilesReports::getActivities(const std::string& activityName) {
    const std::string id = getUserId(_currentUser);
    auto& lists = _activities[id];
    for (const auto& list : lists) {
        if (list->getName() == activityName) return list.get();
    }
    // A missing list is made and kept in the map, so later calls return the same one and the next
    // save writes it even if empty. The map owns it, and the pointer lasts until replaceActivities
    // swaps the map or the user is deleted.
    QoProfilesActivities* list = QoProfilesActivities::create(id, activityName);
    list->setProfilesAndReports(this);
    lists.emplace_back(list);
    return list;
}
