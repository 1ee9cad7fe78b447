// AppMapper: the per-application constants and switches that the sound
// classes, the user and settings screens and the screens ask for. Static; sits
// above the model and the stores and below audio and the screens, so that all
// of them can ask it without depending on the screens (the toolkit never does).
#pragma once

#include <functional>
#include <string>
#include <vector>

class AppMapper {
public:
    // ---- identity ------------------------------------------------------------
    /// "Tamsel Crosswords".
    static std::string appTitle();
    /// The language in use ("en", "fr"): the folder of its own content.
    static std::string appShortType();
    static std::string getAppIsoLanguage();
    /// The localized text for key, "" when there is none.
    static std::string localized(const std::string& key);

    // ---- audio -------------------------------------------------------------
    /// Background music is wanted on the screen on show (home or play), per the model's switches.
    static bool isBackgroundMusic();
    static bool preserveCaseForAudio() { return false; }
    static std::string getLangSuffixForAudio() { return ""; }

    // ---- switches ------------------------------------------------------------
    static bool isJapanUser() { return false; }
    static bool isHardParentCheck() { return false; }
    static bool hasRateButton() { return false; }

    // ---- pages -------------------------------------------------------------
    /// "html/policy-en.html".
    static std::string localPolicyUrl();
    /// "base/html/faq-forparents-base-EN.html" ("FR" when the model speaks French).
    static std::string localForParentUrl();
    /// The parents' help page: the page of localForParentUrl with its placeholders filled from
    /// the part pages beside it (a missing part leaves nothing); "" (logged) without the page.
    static std::string localForParentHTMLString();
    /// The path with "en.html" replaced by the language in use's page name when they differ.
    static std::string localizeHTML(const std::string& path);
    static std::string pngFileForSettingKey(const std::string& key) { return key; }
    static std::string getZipExportMime() { return "application/octet-stream"; }

    // ---- users (the profiles store's rules for the user screens) -------------------
    /// Every user name, in the store's name order.
    static std::vector<std::string> getUsers();
    /// The current user's name ("" without a store).
    static std::string getCurrentUser();
    /// Makes user number index current, saves the users file and tells the model; nothing past the end.
    static void loadUser(unsigned index);
    static bool isRootUser(const std::string& name);
    /// The user's child lock is ticked (false for no such user).
    static bool isChildLockSet(const std::string& name);
    /// Adds name made unique (nothing when that is empty); the new id, or -1.
    static int addUserAndIsCurrentUser(const std::string& name, bool makeCurrent);
    /// Renames oldName to newName made unique (the user's own name when only blanks differ).
    static void updateUserName(const std::string& oldName, const std::string& newName);
    /// Removes the user with its reports and settings files.
    static void deleteUser(const std::string& name);
    /// Removes the user's results only.
    static void deleteReports(const std::string& name);
    /// The address "Email Us" writes to, set by the build; "" when the build set none.
    static std::string supportEmailAddress();
    /// What "Email Us" tells when there is no address: how to reach the makers, set by the build.
    static std::string supportContactText();

    // ---- hooks ---------------------------------------------------------------
    /// The parents changed a setting: the model rereads them.
    static void onQoSettingsChange();
    /// The home screen is ready (its first entry, and "ACT_START" while it is on show): tells
    /// the host, then the watcher.
    static void sceneReady();
    /// Called after each sceneReady on the main thread: a program's own watch for the first
    /// home frame (one at a time; an empty function removes it).
    static void setSceneReadyWatcher(std::function<void()> watcher);
    /// The splash has started the model; from now on resuming marks the application ready.
    static void markModelStarted();
    static bool isModelStarted();
};
