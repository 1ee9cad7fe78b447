// Application constants, switches and the hooks that need only the model.
#include "app/AppMapper.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/Value.h"
#include "model/VoModel.h"
#include "platform/LocaleHelper.h"
#include "platform/QoFileHelper.h"
#include "platform/QoLocalization.h"
#include "platform/QoStr.h"
#include "platform/QoSystemContext.h"

namespace {
// Answers the application-wide questions of the screens and sound classes by forwarding them to
// the locale helper, the file helper and the model behind VoModel::shared(). The user calls go
// through store(), which looks the profiles store up anew each time and may give null; without a
// store they return an empty value, false or -1, or do nothing. The state held here is the two
// variables below: a flag that markModelStarted sets and nothing here clears, and the callback
// that sceneReady runs.
bool g_modelStarted = false;
std::function<void()> g_sceneReadyWatcher;
}

std::string AppMapper::appTitle() { return LocaleHelper::getAppTitle(); }
// The same call feeds getAppIsoLanguage and the language folder of QoHelpAudio, so content and
// spoken sounds follow one language code.
std::string AppMapper::appShortType() { return LocaleHelper::getLocaleForVersion(); }
std::string AppMapper::getAppIsoLanguage() { return LocaleHelper::getLocaleForVersion(); }
std::string AppMapper::localized(const std::string& key) { return QoLocalization::getString(key, ""); }

bool AppMapper::isBackgroundMusic() {
    const VoModel* model = VoModel::shared();
    switch (model->getSceneType()) {
        case SCENE_PLAY: return model->getBackgroundAudioGame();
        case SCENE_HOME: return model->getBackgroundAudioHomePage();
        // Scenes other than home and play have no switch, so music counts as off there. QoSound
        // asks both before starting the track and before resuming it.
        default: return false;
    }
}

std::string AppMapper::localPolicyUrl() { return std::string("html/policy") + "-en.html"; }

std::string AppMapper::localForParentUrl() {
    return "base/html/faq-forparents-base-" + LocaleHelper::getLanguageForForParents() + ".html";
}

std::string AppMapper::localForParentHTMLString() {
    const std::string basePath = localForParentUrl();
    if (!QoFileHelper::fileExistAtPath(basePath)) {
        eng::log("QOERROR::AppMapper::localForParentHTMLString no page at %s", basePath.c_str());
        return "";
    }
    // Swapping the prefix inside the base path carries folder and language over:
    // "base/html/faq-forparents-base-EN.html" gives "base/html/faq-forparents-fb-EN.html". A
    // missing part becomes an empty string, so its placeholder vanishes instead of showing on the
    // page.
    auto part = [&basePath](const char* prefix) {
        const std::string path = QoStr::replace(basePath, "faq-forparents-base-", prefix);
        return QoFileHelper::fileExistAtPath(path) ? QoFileHelper::readStringFile(path) : std::string();
    };
    std::string page = QoFileHelper::readStringFile(basePath);
    page = QoStr::replace(page, "[[TEXT_VERSION_PAID]]", part("faq-forparents-premium-"));
    page = QoStr::replace(page, "[[TEXT_FACEBOOK]]", part("faq-forparents-fb-"));
    page = QoStr::replace(page, "[[TEXT_FEEDBACK]]", part("faq-forparents-feedback-"));
    page = QoStr::replace(page, "[[TEXT_PRIVACY]]", part("faq-forparents-privacy-"));
    // The title goes in last so that an [[APP_TITLE]] inside one of the inserted parts can be
    // filled too.
    return QoStr::replace(page, "[[APP_TITLE]]", LocaleHelper::getAppTitle());
}

std::string AppMapper::localizeHTML(const std::string& path) { return LocaleHelper::localizeHTML(path); }

// ---- users ------------------------------------------------------------------------------

namespace {
ProfilesReports* store() { return VoModel::shared()->getProfiles(); }
}  // namespace

std::vector<std::string> AppMapper::getUsers() {
    return store() ? store()->getUsers() : std::vector<std::string>();
}

void AppMapper::loadUser(unsigned index) {
    ProfilesReports* profiles = store();
    const std::vector<std::string> users = getUsers();
    // index is unsigned, so a caller's -1 arrives as a huge number and is refused here, as is any
    // index into an empty list.
    if (!profiles || index >= users.size()) {
        eng::log("QOERROR::AppMapper::loadUser no user number %u", index);
        return;
    }
    // The selection comes first, so that the save and the notification both run with the new user
    // already in place.
    profiles->setCurrentUser(users[index]);
    profiles->saveUsersToDisk();
    profiles->userSelectionUpdated();
}

std::string AppMapper::getCurrentUser() { return store() ? store()->getCurrentUser() : std::string(); }

bool AppMapper::isRootUser(const std::string& name) { return store() && store()->isRootUser(name); }

bool AppMapper::isChildLockSet(const std::string& name) {
    if (!store()) return false;
    const std::vector<std::string> users = store()->getUsers();
    // An unknown name stops here, before the store is asked for the id of a user it does not have.
    if (std::find(users.begin(), users.end(), name) == users.end()) return false;
    return VoModel::shared()->isParentsCheckSetForUser(eng::Value(store()->getUserId(name)).asInt());
}

int AppMapper::addUserAndIsCurrentUser(const std::string& name, bool makeCurrent) {
    if (!store()) return -1;
    const std::string unique = store()->createUniqueName(name);
    // A missing store also gives -1, so only the log line tells a caller which of the two
    // happened.
    if (unique.empty()) {
        eng::log("QOERROR::AppMapper::addUserAndIsCurrentUser an empty name is not added");
        return -1;
    }
    return store()->addUserAndIsCurrentUser(unique, makeCurrent);
}

void AppMapper::updateUserName(const std::string& oldName, const std::string& newName) {
    if (!store()) return;
    // Only blanks apart from the user's own name: a rename onto itself, not a clash.
    if (ProfilesReports::storedName(newName) == oldName) return;
    // createUniqueName is given the new name but not whose it is, so the check above has to come
    // first; otherwise the user's own entry could be taken for a clash and the name altered.
    store()->updateUserName(oldName, store()->createUniqueName(newName));
}

void AppMapper::deleteUser(const std::string& name) {
    if (store()) store()->deleteUser(name);
}

void AppMapper::deleteReports(const std::string& name) {
    if (store()) store()->deleteReportsFor(name);
}

std::string AppMapper::supportEmailAddress() { return TAMSEL_SUPPORT_EMAIL; }
std::string AppMapper::supportContactText() { return TAMSEL_SUPPORT_CONTACT; }

void AppMapper::onQoSettingsChange() { VoModel::shared()->qoSettingsHasBeenUpdated(); }
void AppMapper::sceneReady() {
    QoSystemContext::shared()->checkJava();
    // Calling an empty std::function throws, so this test is needed whenever no watcher is set.
    if (g_sceneReadyWatcher) g_sceneReadyWatcher();
}
void AppMapper::setSceneReadyWatcher(std::function<void()> watcher) { g_sceneReadyWatcher = std::move(watcher); }
void AppMapper::markModelStarted() { g_modelStarted = true; }
bool AppMapper::isModelStarted() { return g_modelStarted; }
