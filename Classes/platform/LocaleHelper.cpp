// English is the only language of this version; the model's language comes
// through a hook because the model sits above the platform.
#include "platform/LocaleHelper.h"

#include <unordered_map>

#include "platform/QoAppHooks.h"
#include "platform/QoLocalization.h"
#include "platform/QoStr.h"

bool LocaleHelper::isLanguageSupported(const std::string& code) { return code == "en"; }

// Loads the strings for the code as given, without asking isLanguageSupported; the model's
// language, which the tests below read, is not set here.
void LocaleHelper::setLanguage(const std::string& code) { QoLocalization::shared()->loadLanguage(code); }

std::string LocaleHelper::getLocaleForVersion() { return "en"; }

// Both branches yield "en", also when the model's language is "fr"; getLanguageForForParents gives
// "FR" in that same case.
std::string LocaleHelper::getDeviceLocaleForVersion() {
    return isEnglishLanguageSet() ? std::string("en") : getLocaleForVersion();
}

// The hook is asked on each call and nothing is cached, so a change of the model's language shows
// at once.
bool LocaleHelper::isEnglishLanguageSet() { return QoStr::stringEquals(QoAppHooks::shared()->modelLanguage(), "en"); }

bool LocaleHelper::isFrenchLanguageSet() { return QoStr::stringEquals(QoAppHooks::shared()->modelLanguage(), "fr"); }

// Any language other than "fr", an unset one included, counts as "EN".
std::string LocaleHelper::getLanguageForForParents() { return isFrenchLanguageSet() ? "FR" : "EN"; }

std::string LocaleHelper::getAppTitle() { return "Tamsel Crosswords"; }

std::string LocaleHelper::getLangSuffixForDefaultLetterSound() { return ""; }

std::string LocaleHelper::localizePNG(const std::string& name) { return name; }

// Pages are stored under their English name, so "en" needs no change. For another locale such as
// "fr", "help/en.html" would become "help/fr.html".
std::string LocaleHelper::localizeHTML(const std::string& path) {
    const std::string localized = getDeviceLocaleForVersion() + ".html";
    if (localized == "en.html") return path;
    return QoStr::replace(path, "en.html", localized);
}

// The table is built on the first call and kept. Two tags share "background.png", and an unlisted
// tag gives "default.png", so the result is not empty.
std::string LocaleHelper::pngByTag(int tag) {
    static const std::unordered_map<int, const char*> pictures = {
        {19800003, "background.png"},      {19900001, "background.png"},
        {19890002, "bt-level_1.png"},      {19890003, "bt-level_2.png"},
        {19890004, "bt-level_3.png"},      {19890005, "bt-level_4.png"},
        {19890006, "bt-focus_on_sound.png"}, {19890007, "bt-alphabet.png"},
        {19890008, "bt-theme.png"},        {19890009, "settings_button.png"},
        {19900002, "title.png"},           {19900003, "star_rate.png"},
        {19900005, "parents_button.png"},  {19900007, "users_button-top.png"},
    };
    const auto it = pictures.find(tag);
    return it == pictures.end() ? "default.png" : it->second;
}
