// The model's language comes through a hook because the model sits above the platform.
#include "platform/LocaleHelper.h"

#include <unordered_map>

#include "platform/QoAppHooks.h"
#include "platform/QoLocalization.h"
#include "platform/QoStr.h"

// Each language question asks the application hook for the model's current code and then looks
// that code up in the language table, so a language switch shows in the very next answer. A code
// the table does not offer, such as the empty one from the hook's default, gets the English entry.
// The only state kept here is the requested language and the pictures by tag, each replaced whole
// by its setter.
void LocaleHelper::setLanguage(const std::string& code) { QoLocalization::shared()->loadLanguage(code); }

std::string LocaleHelper::getLocaleForVersion() {
    const std::string code = QoAppHooks::shared()->modelLanguage();
    return isLanguageSupported(code) ? code : std::string("en");
}

std::string LocaleHelper::getDeviceLocaleForVersion() { return getLocaleForVersion(); }

LanguageInfo LocaleHelper::currentLanguage() { return language(getLocaleForVersion()); }

// The entry is kept in a local because the iterator points into its map.
std::string LocaleHelper::tileSound(const std::string& letter) {
    const LanguageInfo lang = currentLanguage();
    const auto it = lang.tileSounds.find(letter);
    return it == lang.tileSounds.end() ? letter : it->second;
}

std::string LocaleHelper::firstWord() { return currentLanguage().firstWord; }

// Compares the raw hook code without the English fallback, so with an empty code this is false
// although getLocaleForVersion gives "en".
bool LocaleHelper::isEnglishLanguageSet() { return QoStr::stringEquals(QoAppHooks::shared()->modelLanguage(), "en"); }

bool LocaleHelper::isFrenchLanguageSet() { return QoStr::stringEquals(QoAppHooks::shared()->modelLanguage(), "fr"); }

std::string LocaleHelper::getLanguageForForParents() { return isFrenchLanguageSet() ? "FR" : "EN"; }

std::string LocaleHelper::getAppTitle() { return "Tamsel Crosswords"; }

std::string LocaleHelper::getLangSuffixForDefaultLetterSound() { return currentLanguage().soundSuffix; }

std::string LocaleHelper::localizePNG(const std::string& name) { return name; }

// With "fr", "help/en.html" becomes "help/fr.html"; English returns the path untouched.
std::string LocaleHelper::localizeHTML(const std::string& path) {
    const std::string localized = getDeviceLocaleForVersion() + ".html";
    if (localized == "en.html") return path;
    return QoStr::replace(path, "en.html", localized);
}

namespace {
// Built on first use, so it does not depend on initialisation order between source files.
std::string& requested() {
    static std::string code;
    return code;
}

std::unordered_map<int, std::string>& picturesByTag() {
    static std::unordered_map<int, std::string> pictures;
    return pictures;
}
}  // namespace

void LocaleHelper::setRequestedLanguage(const std::string& code) { requested() = code; }

std::string LocaleHelper::requestedLanguage() { return requested(); }

void LocaleHelper::setPicturesByTag(std::unordered_map<int, std::string> pictures) {
    picturesByTag() = std::move(pictures);
}

std::string LocaleHelper::pngByTag(int tag) {
    const auto it = picturesByTag().find(tag);
    return it == picturesByTag().end() ? "default.png" : it->second;
}
