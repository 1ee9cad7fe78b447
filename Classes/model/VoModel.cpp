// VoModel: construction, events, boot, the two settings sources and user changes.
// Listeners are held retained and called outside the listener lock, so a
// screen may unregister from any thread while an event is on its way.
#include "model/VoModel.h"

#include <limits>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "model/LetterSet.h"
#include "platform/LocaleHelper.h"
#include "platform/QoAppHooks.h"
#include "platform/QoDevice.h"
#include "platform/QoEventNames.h"
#include "platform/QoFileHelper.h"
#include "platform/QoHelp.h"
#include "platform/QoSystem.h"
#include "settings/QoSettingsHelper.h"

namespace {

// Boots the game model, loads its settings, follows changes of user and tells listeners about it.
// Values come from two sources, the settings helper's current values and the user's own game file
// behind the base class; both are copied into fields that the rest of the game reads. The user id
// picks the files, so profiles have to be loaded before either source. Listeners are guarded by
// one lock and the settings map by another, which is held across steps that read, change and save.
const char* const kDefaultsFile = "data/userData.plist";
const char* const kPreviousWordsKey = "previousWords";

// Used only to log a warning for a key that is absent after loading; the load goes on without it.
const char* const kGameSettingsKeys[] = {"letterType",       "layoutType",         "parentsCheckForReports",
                                         "previousWords",    "sessionNumber",      "shouldHaveRateAlert",
                                         "hasShowAutoHelpforVoView", "hasShowAutoHelpforAlphabet",
                                         "userPreviousVersionKey"};

const char* const kQoSettingsKeys[] = {
    "animationTimeKey",      "audioPhonics",          "audioWords",        "audioOnWordLetters",
    "backgroundAudioGame",   "backgroundAudioHomePage", "forceWordLetterOrderKey", "interactAfterCompletionKey",
    "parentLockSettingsKey", "showAlphabet",          "showFocus",         "showLevel1",
    "showLevel2",            "showLevel3",            "showOnlyUsefullLettersKey", "showThemes",
    "showSolutionKey",       "useDigraphKey",         "alternateLPhonics", "alternateRPhonics",
    "audioPhonicForQ",       "rControlledKey",        "showLevel4",        "frenchUseQwertyNotAzerty"};

}  // namespace

VoModel::VoModel() {
    // The hook captures this, so the model has to live as long as the hook can be called.
    QoAppHooks::shared()->modelLanguage = [this] { return getLanguage(); };
}

// ---- events ----------------------------------------------------------------------------

void VoModel::notifyEvent(const std::string& name) {
    std::vector<eng::RefPtr<eng::Ref>> listeners;
    {
        std::lock_guard<std::mutex> lock(_listenersMutex);
        // The mutex is not recursive, so a listener that unregisters itself inside modelChanged
        // would block on its own thread if the loop ran over the list under the lock.
        listeners = _listeners;
    }
    for (const auto& node : listeners)
        if (auto* listener = dynamic_cast<ModelListener*>(node.get())) listener->modelChanged(name);
    // Ours may be the last reference to a screen that left meanwhile: the main loop's pool
    // takes it, so the screen is destroyed on the main thread and never during its call.
    for (const auto& node : listeners) {
        // This extra reference is the one the pool later releases; autorelease alone would give
        // away the reference that the local copy drops at the end of the method.
        node->retain();
        node->autorelease();
    }
}

void VoModel::addModelListener(eng::Ref* node) {
    std::lock_guard<std::mutex> lock(_listenersMutex);
    // At most one listener is registered at a time: a new one replaces the former, and null just
    // empties the list.
    _listeners.clear();
    if (node) _listeners.emplace_back(node);
}

void VoModel::removeModelListener(eng::Ref* node) {
    std::lock_guard<std::mutex> lock(_listenersMutex);
    for (auto it = _listeners.begin(); it != _listeners.end();) it = (*it == node) ? _listeners.erase(it) : it + 1;
}

eng::Ref* VoModel::getFirstListener() const {
    std::lock_guard<std::mutex> lock(_listenersMutex);
    return _listeners.empty() ? nullptr : _listeners.front().get();
}

// ---- boot --------------------------------------------------------------------------------

void VoModel::bootstrapInit() {
    // Must be false before the settings are read below, because updateModelWithQoSettings calls
    // followLanguageSetting as soon as it is true, and here the language has not been booted yet.
    _languageReady = false;
    _startingClusters.clear();
    _endingClusters.clear();
    _containingClusters.clear();
    _themesImages.clear();
    _localizedThemes.clear();
    _themes.clear();
    _themeKeys.clear();
    _themeKeyByDisplayName.clear();
    // The settings below rebuild the groups; they are built from the new list, not the last boot's.
    setWordList({});

    // Until the profiles exist getCurrentUserId returns 0, so reading settings before this line
    // would use the files of user 0.
    initProfiles();
    initQoUserSettings();

    bootLanguage();

    initModelSettings();
    // setUseRControlled has already built the groups once during the settings step, when the word
    // list was empty; this call builds them after the language has booted.
    createPhonicsAndLettersGroups();
    // Needs the map that initModelSettings loaded, since the number is read from it and saved back
    // to it.
    incrementSessionNumber();
}

// Works on the word list as it is now, so it has to run again after the list is replaced.
void VoModel::buildLetterDict() { _letterDict = LetterSet::fromWords(getWordList()); }

void VoModel::initProfiles() {
    _profiles = ProfilesReports::create(this);
    _usersLoaded = _profiles->loadUsers();
    _profiles->loadActivitiesForCurrentUser();
}

int VoModel::getCurrentUserId() const { return _profiles ? _profiles->getCurrentUserId() : 0; }

void VoModel::initQoUserSettings() {
    const int id = getCurrentUserId();
    QoSettingsHelper::initSystem(id);
    QoSettingsHelper::doUpdateSettingFileWithUser(id);
    updateModelWithQoSettings();
}

void VoModel::updateModelWithQoSettings() {
    const eng::ValueMap values = QoSettingsHelper::currentPlistValues();
    // A flag that is absent counts as on; in this method only frenchUseQwertyNotAzerty falls back
    // to off.
    auto flag = [&values](const char* key) { return QoHelp::boolFromValueMap(values, key, true); };
    // The old values are kept so that one refresh event is posted when either of the two has
    // changed, and none when both stay the same.
    const bool previousShowSolution = _showSolution;
    const bool previousShowOnlyUsefullLetters = _showOnlyUsefullLetters;

    _alternateLPhonics = flag("alternateLPhonics");
    _alternateRPhonics = flag("alternateRPhonics");
    _animationTime = QoHelp::intFromValueMap(values, "animationTimeKey", 1);
    _audioOnWordLetters = flag("audioOnWordLetters");
    _backgroundAudioGame = flag("backgroundAudioGame");
    _backgroundAudioHomePage = flag("backgroundAudioHomePage");
    _forceWordLetterOrder = flag("forceWordLetterOrderKey");
    _interactAfterCompletion = flag("interactAfterCompletionKey");
    _parentLockSettings = flag("parentLockSettingsKey");
    _playQSound = flag("audioPhonicForQ");
    _showAlphabet = flag("showAlphabet");
    _showFocus = flag("showFocus");
    _showLevel1 = flag("showLevel1");
    _showLevel2 = flag("showLevel2");
    _showLevel3 = flag("showLevel3");
    _showLevel4 = flag("showLevel4");
    _showThemes = flag("showThemes");
    _useDigraph = flag("useDigraphKey");
    _showSolution = flag("showSolutionKey");
    _showOnlyUsefullLetters = flag("showOnlyUsefullLettersKey");

    // These setters come after the plain fields because they post events or rebuild the groups,
    // and whoever reacts then finds the fields above already updated. They do so on each update,
    // even when the value is the same.
    setAudioForPhonics(flag("audioPhonics"));
    setAudioForWords(flag("audioWords"));
    setUseRControlled(flag("rControlledKey"));
    const bool qwerty = QoHelp::boolFromValueMap(values, "frenchUseQwertyNotAzerty", false);
    // Guarded because the setter posts a layout change, which listeners would otherwise get on
    // each settings update.
    if (qwerty != _frenchUseQwertyNotAzerty) setFrenchUseQwertyNotAzerty(qwerty);
    if (_showSolution != previousShowSolution || _showOnlyUsefullLetters != previousShowOnlyUsefullLetters)
        notifyEvent(QoEvents::kNeedRefresh);
    if (_languageReady) followLanguageSetting(values);
    for (const char* key : kQoSettingsKeys)
        if (!QoHelp::valueMapHasKey(values, key))
            eng::log("Warning: qo settings not found in currentPlistValues: %s ! ! ! ! ! !", key);
}

void VoModel::qoSettingsHasBeenUpdated() {
    updateModelWithQoSettings();
    copyQoUserSettingsFromBundle();
}

void VoModel::copyQoUserSettingsFromBundle() {
    // The check runs on the current file before it is copied, so whatever it changes there also
    // reaches the user's own file.
    QoSettingsHelper::checkAndCorrectExistingUserValues(QoSettingsHelper::currentUserQoSettingsFilePath(), false);
    doUpdateCurrentUserFileWithSettingFile();
}

void VoModel::doUpdateCurrentUserFileWithSettingFile() {
    const std::string text = QoFileHelper::readStringFile(QoSettingsHelper::currentUserQoSettingsFilePath());
    // Empty text is not copied, so the user's own file keeps its last contents.
    if (text.empty()) return;
    QoFileHelper::saveStringFile(QoSettingsHelper::userQoSettingsFilePath(getCurrentUserId()), text);
}

// ---- the game settings file ------------------------------------------------------------------

std::string VoModel::getModelSettingsFileNameForUser(int id) { return "userData" + std::to_string(id) + ".plist"; }

// Loads the user's game file, or creates it from the defaults on first use, brings it in line with
// the defaults file and fills the fields from the result. The lock is held from choosing the path
// to the last check, so a write from another thread cannot fall between a save and the reload that
// follows it.
void VoModel::initModelSettings() {
    const std::string defaultsPath = QoFileHelper::pathForFileAndInUserDir(kDefaultsFile, false);
    eng::ValueMap defaults;
    if (!defaultsPath.empty() && QoFileHelper::fileExistAtPath(defaultsPath))
        defaults = eng::FileUtils::getInstance().getValueMapFromFile(defaultsPath);
    else
        eng::log("QOERROR::TracingModel::initTracingSettings: file not found !!!! %s", kDefaultsFile);

    std::lock_guard<std::recursive_mutex> lock(settingsMutex());
    const std::string path = QoFileHelper::userPathForFile(getModelSettingsFileNameForUser(getCurrentUserId()));
    if (QoFileHelper::fileExistAtPath(path)) {
        resetInternalSettings(path, eng::FileUtils::getInstance().getValueMapFromFile(path), true);
    } else {
        // Passing false says the file does not hold this map yet; otherwise the save below could
        // be skipped as unchanged and the file would not be created.
        resetInternalSettings(path, defaults, false);
        if (!saveInternalSettingsOnDisk())
            eng::log("QOERROR::Model::initModelSettings: can't write file !!! %s", path.c_str());
    }
    saveInternalSettingsOnDisk();
    // Synchronising with no defaults would strip every key from the user's file.
    if (!defaults.empty()) QoFileHelper::valueMapSynchronize(defaultsPath, path, false);
    // The synchronising works on the files, not on the map in memory. Without this reload the next
    // save would write the older map over its result.
    resetInternalSettings(path, eng::FileUtils::getInstance().getValueMapFromFile(path), true);
    updateModelSettingsClassFields();
    const eng::ValueMap settings = getInternalSettings();
    for (const char* key : kGameSettingsKeys)
        if (!QoHelp::valueMapHasKey(settings, key)) eng::log("warning: model settings not found: %s", key);
}

void VoModel::updateModelSettingsClassFields() {
    std::lock_guard<std::recursive_mutex> lock(settingsMutex());
    const eng::ValueMap settings = getInternalSettings();
    _letterType = static_cast<LetterType>(QoHelp::intFromValueMap(settings, "letterType", 1));
    _layoutType = static_cast<VoLayoutType>(QoHelp::intFromValueMap(settings, "layoutType", 1));
    _parentsCheckForReports = QoHelp::boolFromValueMap(settings, "parentsCheckForReports", true);
    // Stores the running version in the file on each load, so code that wants the version of the
    // previous run has to read it before this point.
    setUserPreviousVersion(QoDevice::shared()->getVersionAsInt());
    // The history is one string with semicolons between the words: "cat;dog" becomes two entries.
    _previousCrosswords = QoHelp::split(QoHelp::stringFromValueMap(settings, kPreviousWordsKey, ""), ";");
    // The level is not read from the file, so each load, including one after a change of user,
    // starts again at LEVEL_1.
    _level = LEVEL_1;
}

// Counts this start of the game. A stored 4 becomes 5 in the field and in the file; if the key is
// absent the field is 1 and the map does not gain the key.
void VoModel::incrementSessionNumber() {
    std::lock_guard<std::recursive_mutex> lock(settingsMutex());
    const eng::ValueMap settings = getInternalSettings();
    _sessionNumber = QoHelp::intFromValueMap(settings, "sessionNumber", 1);
    if (QoHelp::valueMapHasKey(settings, "sessionNumber")) {
        if (_sessionNumber < std::numeric_limits<int>::max()) ++_sessionNumber;  // a damaged file may hold the largest int
        putInternalSetting("sessionNumber", eng::Value(_sessionNumber));
    }
    saveInternalSettingsOnDisk();
}

// ---- user changes ---------------------------------------------------------------------------

void VoModel::userSelectedAndUserID(const std::string&, int) {
    // The arguments are ignored and the user is taken from the profiles, which must have switched
    // already. The event comes last so that listeners read the new user's values.
    initModelSettings();
    initQoUserSettings();
    if (_profiles) _profiles->loadActivitiesForCurrentUser();
    notifyEvent(QoEvents::kUsersSelectedChanged);
}

void VoModel::newUserCreated(const std::string& name, int newUserId, int sourceUserId) {
    // A source of -1 means copy from the current user and stay with that user: with user 2 active
    // and new id 5, the files of 2 are copied to 5 and nothing is reloaded. With another source,
    // that user's files are copied and the model then reloads.
    const bool selectNewUser = sourceUserId != -1;
    const int source = selectNewUser ? sourceUserId : getCurrentUserId();
    // The copy replaces the destination atomically, so a failed copy leaves it as it was.
    const bool gameCopied =
        QoFileHelper::copyFileAsDataFromFullPath(QoFileHelper::userPathForFile(getModelSettingsFileNameForUser(source)),
                                                 QoFileHelper::userPathForFile(getModelSettingsFileNameForUser(newUserId)));
    if (!gameCopied)
        eng::log("Error::TracingModel::newUserCreated when duplicating tracing settings %i to %i", source, newUserId);
    const bool settingsCopied = QoFileHelper::copyFileAsDataFromFullPath(
        QoSettingsHelper::userQoSettingsFilePath(source), QoSettingsHelper::userQoSettingsFilePath(newUserId));
    if (!settingsCopied)
        eng::log("Error::TracingModel::newUserCreated when duplicating QO tracing settings %i to %i", source, newUserId);
    // Runs after both copies, since the reload reads the files they have just written. It also
    // runs when a copy failed, in which case the load falls back on what is there.
    if (selectNewUser) userSelectedAndUserID(name, newUserId);
}

void VoModel::userDeleted(int userId, bool idShared) {
    // Both file names depend on the id alone, so when the id is shared the files stay for the
    // other users of it.
    if (idShared) return;
    // A file that does not exist is passed over silently; only a failed removal is logged.
    for (const std::string& path : {QoFileHelper::userPathForFile(getModelSettingsFileNameForUser(userId)),
                                    QoSettingsHelper::userQoSettingsFilePath(userId)})
        if (QoFileHelper::fileExistAtPath(path) && !eng::FileUtils::getInstance().removeFile(path))
            eng::log("QOERROR::VoModel::userDeleted cannot remove %s", path.c_str());
}

// ---- settings that post events ----------------------------------------------------------------

void VoModel::setLetterType(LetterType t) {
    // Field and file are both updated before the event, so a listener that asks for the type gets
    // the new one.
    _letterType = t;
    setInternalSettingInt("letterType", t);
    notifyEvent(QoEvents::kLetterTypeChanged);
}

void VoModel::setLayoutType(VoLayoutType t) {
    _layoutType = t;
    setInternalSettingInt("layoutType", t);
    notifyEvent(QoEvents::kLayoutTypeChanged);
}

// Nothing is saved here: the next updateModelWithQoSettings sets the field again from the settings
// helper's values.
void VoModel::setAudioForPhonics(bool b) {
    _audioForPhonics = b;
    notifyEvent(QoEvents::kAudioPhonicsChanged);
}

void VoModel::setAudioForWords(bool b) {
    _audioForWords = b;
    notifyEvent(QoEvents::kAudioWordsChanged);
}

void VoModel::setFrenchUseQwertyNotAzerty(bool b) {
    _frenchUseQwertyNotAzerty = b;
    // The same event as for setLayoutType, so a listener has to read both values to know which one
    // changed.
    notifyEvent(QoEvents::kLayoutTypeChanged);
}

void VoModel::setUseRControlled(bool b) {
    _useRControlled = b;
    // The groups are rebuilt even when the value stays the same, so each settings update pays for
    // one rebuild.
    createPhonicsAndLettersGroups();
}

void VoModel::setParentsCheckForReports(bool b) {
    setInternalSettingBool("parentsCheckForReports", b);
    _parentsCheckForReports = b;
}

bool VoModel::isParentsCheckSetForUser(int id) const {
    // The current user is answered from memory; for others the file is read without loading it
    // into the model.
    if (id == getCurrentUserId()) return getParentsCheckForReports();
    std::string path = QoFileHelper::userPathForFile(getModelSettingsFileNameForUser(id));
    // A user without a file gets the value of the defaults file, and true if that is absent too or
    // lacks the key.
    if (!QoFileHelper::fileExistAtPath(path)) path = QoFileHelper::pathForFileAndInUserDir(kDefaultsFile, false);
    if (path.empty() || !QoFileHelper::fileExistAtPath(path)) return true;
    return QoHelp::boolFromValueMap(eng::FileUtils::getInstance().getValueMapFromFile(path), "parentsCheckForReports", true);
}

// Goes one way only, to true, and is saved at once; no event is posted, so open screens are not
// told.
void VoModel::setDidShowAutoHelpforVoView() {
    _hasShowAutoHelpforVoView = true;
    setInternalSettingBool("hasShowAutoHelpforVoView", true);
}

void VoModel::setDidShowAutoHelpforAlphabet() {
    _hasShowAutoHelpforAlphabet = true;
    setInternalSettingBool("hasShowAutoHelpforAlphabet", true);
}
