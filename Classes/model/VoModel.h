// VoModel: the one game model. Owns the word list and what is derived from it
// (themes, alphabet, digraphs, phonics groups), the current crossword, the
// per-user game settings, the parents' settings that steer play, and the model
// listener. Never depends on the scene graph: listeners are reference-counted
// objects that implement ModelListener. Invariant: at most one listener.
// Threads: everything runs on the main thread except the crossword generator's
// jobs, which call setCrosswords from its worker thread (what they read is
// copied on the main thread first); shared state is guarded (lists by locks,
// flags atomic) so that generating on any thread stays safe.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Ref.h"
#include "model/CrossWordBO.h"
#include "model/ModelListener.h"
#include "model/PhonicGroup.h"
#include "model/QoModel.h"
#include "model/QoVectorWordBO.h"
#include "model/TopPhonicGroups.h"
#include "model/VoTypes.h"
#include "platform/QoSingleton.h"
#include "profiles/ProfilesReports.h"

class VoModel : public QoSingleton<VoModel>, public QoProfilesReportsDelegate, public QoModel {
public:
    using Strings = std::vector<std::string>;
    using ThemeMap = std::unordered_map<std::string, eng::RefPtr<QoVectorWordBO>>;

    VoModel();
    ~VoModel() override = default;

    // ---- events -------------------------------------------------------------------
    /// Calls modelChanged(name) on the listener, on this thread; objects that are no ModelListener are skipped.
    void notifyEvent(const std::string& name);
    /// Makes node the only listener (retained; null leaves none).
    void addModelListener(eng::Ref* node);
    /// Removes node when it is the listener (a screen that leaves calls this).
    void removeModelListener(eng::Ref* node);
    /// The listener, or null.
    eng::Ref* getFirstListener() const;

    // ---- boot and settings -----------------------------------------------------------
    /// Loads users, settings, the word list, themes, alphabet, digraphs and groups.
    void bootstrapInit();
    /// Replaces the profiles store by a new one with the current user's activities loaded.
    void initProfiles();
    /// Creates, corrects and selects the current user's parents' settings, then applies them.
    void initQoUserSettings();
    /// Copies the parents' settings into the model (posts the audio events, maybe "NEED_REFRESH").
    void updateModelWithQoSettings();
    /// The settings store's change hook: apply, then save the current settings as the user's.
    void qoSettingsHasBeenUpdated();
    /// Corrects "QoSettingsCurrent.plist" against the defaults, then copies it as the user's.
    void copyQoUserSettingsFromBundle();
    /// Copies "QoSettingsCurrent.plist" unchanged over "QoSettings<id>.plist" of the current user.
    void doUpdateCurrentUserFileWithSettingFile();
    /// Loads (creating from the shipped defaults) the current user's "userData%i.plist".
    void initModelSettings();
    /// Copies the game settings map into the fields (level back to 0; the version recorded).
    void updateModelSettingsClassFields();
    /// One more boot for this user (stored under "sessionNumber").
    void incrementSessionNumber();
    /// "userData<id>.plist".
    static std::string getModelSettingsFileNameForUser(int id);
    /// The current user's id (0 without a profiles store).
    int getCurrentUserId() const;

    // ---- profiles delegate --------------------------------------------------------------
    /// Reloads every per-user file of the now current user; posts "USERS_SELECTED_CHANGED".
    void userSelectedAndUserID(const std::string& name, int userId) override;
    /// Copies the source's (-1: the current user's) two settings files to the new user, replacing
    /// them atomically; selects the new user unless the source was -1. Failed copies are logged.
    void newUserCreated(const std::string& name, int newUserId, int sourceUserId) override;
    /// Removes the deleted user's two settings files, unless another user's id names them too.
    void userDeleted(int userId, bool idShared) override;

    // ---- words and themes ----------------------------------------------------------------
    /// Groups the words by theme, moves themes of 1-4 words into "autres" (made when missing),
    /// sorts, and rebuilds the display names and pictures.
    void createThemes();
    /// Distinct digraph runs of all words, with the R-controlled switch as set and then inverted.
    Strings getExistingDigraphs();
    /// The order of words within a theme (see WordBO::lessOnLevel).
    static bool sortWordOnLevel(const WordBO* a, const WordBO* b) { return WordBO::lessOnLevel(a, b); }
    /// The order of theme keys: fewer words first.
    bool sortThemeOnCardinality(const std::string& a, const std::string& b) const;
    /// The picture of a theme: a fixed one for known keys, else its first word's.
    std::string getImagesForTheme(const std::string& key) const;
    /// A copy of the words of the theme with that display name; empty when none.
    WordList getThemeDictionaryFromLocalizedName(const std::string& displayName) const;
    /// Theme key to its words (main thread only).
    const ThemeMap& getThemes() const { return _themes; }
    /// Theme keys in display order ("autres" last).
    const Strings& getThemeKeys() const { return _themeKeys; }
    /// Theme pictures and display names ("name (count)"), both in display order.
    Strings getThemesImages() const { return _themesImages; }
    Strings getLocalizedThemes() const { return _localizedThemes; }
    /// The tiles of the word list's language: a-z and its other letters, in alphabet order.
    Strings getLetterDict() const { return _letterDict; }
    /// Rebuilds the tiles from the word list in use; boot and a change of language call it.
    void buildLetterDict();
    /// Every digraph letter run of the word list.
    Strings getDigraphDict() const { return _digraphDict; }
    /// The whole word list (a copy; safe from any thread).
    WordList getWordList() const;
    void setWordList(const WordList& words);
    /// The words of the chosen theme (a copy; safe from any thread).
    WordList getCurrentTheme() const;
    void setCurrentTheme(const WordList& words);

    // ---- crosswords ------------------------------------------------------------------------
    /// Records the words in the history, replaces the current crossword (under the crosswords lock)
    /// and posts "NEW_CROSSWORD" on this thread.
    void setCrosswords(const CrossWordList& list);
    /// The current crossword (a copy taken under the crosswords lock).
    CrossWordList getCrosswords() const;
    /// Puts the words of list at the front of the history (last word first), keeps 200, saves.
    void addToPreviousCrosswords(const CrossWordList& list);
    /// The history, most recent first (a copy; safe from any thread).
    Strings getPreviousCrosswords() const;
    /// Replaces the history in memory (not saved).
    void setPreviousCrosswords(const Strings& words);
    /// The current crossword has more than one word.
    bool isACrossword() const;
    /// Digraphs are on and the current crossword is a single word.
    bool isDigraphsEnabledForCurrentCrossword() const;
    /// The current user's completed-word count in the profiles store (0 and nothing without one).
    int getAllTimeWordsCompleted() const;

    // ---- phonics groups and clusters ----------------------------------------------------------
    /// Rebuilds the sound groups from the words' group strings, then the cluster groups.
    void createPhonicsAndLettersGroups();
    /// Adds the built-in and the parent's cluster groups (rereads "clusters-user.txt").
    void createLettersGroups();
    /// Reads "clusters-user.txt" (creating it with one space) into the three lists.
    void loadWordListClusters();
    /// The list a file key names, or null.
    Strings* getInternalWordClustersListForKey(const std::string& key);
    void wordListClustersHasBeenEdited() { createPhonicsAndLettersGroups(); }
    /// A copy of the list of kind ("START_CLUSTERS_", "END_CLUSTERS_", "CONTAINS_CLUSTERS_"); else empty.
    Strings getWordClustersList(const std::string& kind) const;
    /// How many words start with, end with or contain cluster, by kind; 0 for another kind.
    int getNumbersOfWordsWithClusters(const std::string& cluster, const std::string& kind) const;
    /// Sound groups first, then cluster groups, in order of creation.
    std::vector<eng::RefPtr<PhonicGroup>> getPhonicsGroups() const { return _phonicsGroups; }
    /// The families of the groups (valid until the next rebuild).
    TopPhonicGroups* getTopPhonicGroups() const { return _topPhonicGroups.get(); }
    /// The chosen group (a counted reference, so it outlives a rebuild), or null.
    eng::RefPtr<PhonicGroup> getCurrentPhonicGroup() const;
    void setCurrentPhonicGroup(PhonicGroup* group);

    // ---- settings that post events -------------------------------------------------------------
    /// Stores t under "letterType" (saved) and posts "LETTER_TYPE_CHANGED".
    void setLetterType(LetterType t);
    LetterType getLetterType() const { return _letterType; }
    /// Stores t under "layoutType" (saved) and posts "LAYOUT_TYPE_CHANGED".
    void setLayoutType(VoLayoutType t);
    VoLayoutType getLayoutType() const { return _layoutType; }
    /// Set the flag and post "AUDIO_PHONICS_CHANGED" / "AUDIO_WORDS_CHANGED".
    void setAudioForPhonics(bool b);
    bool getAudioForPhonics() const { return _audioForPhonics; }
    void setAudioForWords(bool b);
    bool getAudioForWords() const { return _audioForWords; }
    /// Sets the flag and posts "LAYOUT_TYPE_CHANGED".
    void setFrenchUseQwertyNotAzerty(bool b);
    bool getFrenchUseQwertyNotAzerty() const { return _frenchUseQwertyNotAzerty; }
    /// Sets the switch and rebuilds the phonics groups.
    void setUseRControlled(bool b);
    bool getUseRControlled() const { return _useRControlled; }
    /// Stores b under "parentsCheckForReports" (saved).
    void setParentsCheckForReports(bool b);
    bool getParentsCheckForReports() const { return _parentsCheckForReports; }
    /// Whether user id's "Child lock this dialog" is ticked: read from its game settings file, or
    /// the shipped default for a user who never played (locked when unreadable).
    bool isParentsCheckSetForUser(int id) const;
    /// Mark the automatic help as shown, in the field and in the file (saved).
    void setDidShowAutoHelpforVoView();
    bool hasShowAutoHelpforVoView() const { return _hasShowAutoHelpforVoView; }
    void setDidShowAutoHelpforAlphabet();
    bool hasShowAutoHelpforAlphabet() const { return _hasShowAutoHelpforAlphabet; }

    // ---- plain accessors ------------------------------------------------------------------------
    bool getAlternateLPhonics() const { return _alternateLPhonics; }
    void setAlternateLPhonics(bool b) { _alternateLPhonics = b; }
    bool getAlternateRPhonics() const { return _alternateRPhonics; }
    void setAlternateRPhonics(bool b) { _alternateRPhonics = b; }
    bool getAudioOnWordLetters() const { return _audioOnWordLetters; }
    void setAudioOnWordLetters(bool b) { _audioOnWordLetters = b; }
    bool getBackgroundAudioGame() const { return _backgroundAudioGame; }
    void setBackgroundAudioGame(bool b) { _backgroundAudioGame = b; }
    bool getBackgroundAudioHomePage() const { return _backgroundAudioHomePage; }
    bool getForceOneWord() const { return _forceOneWord; }
    void setForceOneWord(bool b) { _forceOneWord = b; }
    bool getForceWordLetterOrder() const { return _forceWordLetterOrder; }
    void setForceWordLetterOrder(bool b) { _forceWordLetterOrder = b; }
    bool getInteractAfterCompletion() const { return _interactAfterCompletion; }
    void setInteractAfterCompletion(bool b) { _interactAfterCompletion = b; }
    bool getParentLockSettings() const { return _parentLockSettings; }
    bool getPlayQSound() const { return _playQSound; }
    void setPlayQSound(bool b) { _playQSound = b; }
    bool getShowAlphabet() const { return _showAlphabet; }
    bool getShowFocus() const { return _showFocus; }
    bool getShowLevel1() const { return _showLevel1; }
    void setShowLevel1(bool b) { _showLevel1 = b; }
    bool getShowLevel2() const { return _showLevel2; }
    void setShowLevel2(bool b) { _showLevel2 = b; }
    bool getShowLevel3() const { return _showLevel3; }
    void setShowLevel3(bool b) { _showLevel3 = b; }
    bool getShowLevel4() const { return _showLevel4; }
    void setShowLevel4(bool b) { _showLevel4 = b; }
    bool getShowOnlyUsefullLetters() const { return _showOnlyUsefullLetters; }
    void setShowOnlyUsefullLetters(bool b) { _showOnlyUsefullLetters = b; }
    bool getShowSolution() const { return _showSolution; }
    void setShowSolution(bool b) { _showSolution = b; }
    bool getShowThemes() const { return _showThemes; }
    bool getUseDigraph() const { return _useDigraph; }
    void setUseDigraph(bool b) { _useDigraph = b; }
    bool getUsePhonicGroup() const { return _usePhonicGroup; }
    void setUsePhonicGroup(bool b) { _usePhonicGroup = b; }
    bool getUseTheme() const { return _useTheme; }
    void setUseTheme(bool b) { _useTheme = b; }
    bool getUsersLoaded() const { return _usersLoaded; }
    bool isMyPhonicsListsSelected() const { return _isMyPhonicsListsSelected; }
    void setIsMyPhonicsListsSelected(bool b) { _isMyPhonicsListsSelected = b; }
    int getPreviousWordsLimit() const { return _previousWordsLimit; }
    int getNextPhonicGroupIndex() const { return _nextPhonicGroupIndex; }
    void setNextPhonicGroupIndex(int i) { _nextPhonicGroupIndex = i; }
    int getAnimationTime() const { return _animationTime; }
    void setAnimationTime(int t) { _animationTime = t; }
    int getSessionNumber() const { return _sessionNumber; }
    VoLevel getLevel() const { return _level; }
    void setLevel(VoLevel level) { _level = level; }
    QoSceneType getSceneType() const { return _sceneType; }
    void setSceneType(QoSceneType t) { _sceneType = t; }
    ProfilesReports* getProfiles() const { return _profiles.get(); }

    // ---- language ----------------------------------------------------------------------------
    /// The language in use (safe from any thread).
    std::string getLanguage() const;
    /// Makes code the language in use at once: texts, search paths, word list, themes, letters
    /// and groups; the current crossword, theme and group are dropped and the screens are told
    /// (QoAppHooks::languageChanged). A code not offered is refused (logged); false then.
    bool switchLanguage(const std::string& code);
    /// The parents' settings key of the language.
    static const char* const kLanguageSettingKey;

private:
    /// Boot's choice: the parents' stored language, else the device's (then stored), else English.
    void bootLanguage();
    /// The language to use when the settings hold chosen.
    static std::string languageToUse(const std::string& chosen);
    /// Loads code's texts, search paths, word list, themes, letters and digraphs.
    void loadLanguageContent(const std::string& code);
    /// Switches when the settings' language differs from the one in use.
    void followLanguageSetting(const eng::ValueMap& values);
    /// Stores code as the parents' choice in the current and the user's settings files.
    void rememberLanguage(const std::string& code);
    /// The history update of addToPreviousCrosswords, without the save.
    void recordInHistory(const CrossWordList& list);

    // Read by the generator's worker thread, hence atomic.
    std::atomic<bool> _forceOneWord{false};
    std::atomic<bool> _usePhonicGroup{false};
    std::atomic<bool> _useRControlled{true};
    std::atomic<bool> _useTheme{false};
    std::atomic<int> _nextPhonicGroupIndex{0};
    std::atomic<VoLevel> _level{LEVEL_1};

    bool _alternateLPhonics = false;
    bool _alternateRPhonics = false;
    bool _audioForPhonics = true;
    bool _audioForWords = true;
    bool _audioOnWordLetters = true;
    bool _backgroundAudioGame = true;
    bool _backgroundAudioHomePage = true;
    bool _forceWordLetterOrder = false;
    bool _frenchUseQwertyNotAzerty = false;
    bool _interactAfterCompletion = true;
    bool _parentsCheckForReports = false;
    bool _parentLockSettings = false;
    bool _playQSound = true;
    bool _showAlphabet = true;
    bool _showFocus = true;
    bool _showLevel1 = true;
    bool _showLevel2 = true;
    bool _showLevel3 = true;
    bool _showLevel4 = true;
    bool _showOnlyUsefullLetters = true;
    bool _showSolution = true;
    bool _showThemes = true;
    bool _useDigraph = true;
    bool _usersLoaded = false;
    bool _isMyPhonicsListsSelected = false;
    bool _hasShowAutoHelpforVoView = false;
    bool _hasShowAutoHelpforAlphabet = false;
    int _previousWordsLimit = 200;
    int _animationTime = 99999999;
    int _sessionNumber = 0;
    LetterType _letterType = LETTER_LOWER_CASE;
    VoLayoutType _layoutType = LAYOUT_TAMS;
    QoSceneType _sceneType = SCENE_OTHER;
    std::string _language = "en";  // guarded by _languageMutex
    mutable std::mutex _languageMutex;
    bool _languageReady = false;  // boot has loaded a language's content

    Strings _letterDict;
    Strings _digraphDict;
    Strings _previousCrosswords;  // guarded by settingsMutex(): written with the file
    Strings _startingClusters;
    Strings _endingClusters;
    Strings _containingClusters;
    Strings _themesImages;
    Strings _localizedThemes;
    Strings _themeKeys;
    ThemeMap _themes;
    std::unordered_map<std::string, std::string> _themeKeyByDisplayName;

    mutable std::mutex _listsMutex;  // word list, current theme and group
    WordList _wordList;
    WordList _currentTheme;
    eng::RefPtr<PhonicGroup> _currentPhonicGroup;

    mutable std::mutex _crosswordsMutex;
    CrossWordList _crosswords;

    mutable std::mutex _listenersMutex;
    std::vector<eng::RefPtr<eng::Ref>> _listeners;

    std::vector<eng::RefPtr<PhonicGroup>> _phonicsGroups;
    eng::RefPtr<TopPhonicGroups> _topPhonicGroups;
    eng::RefPtr<ProfilesReports> _profiles;
};
