// LocaleHelper: the locale facts of this English-only version (languages,
// title, localised file names). Stateless but for the screens' pictures by tag,
// which they install; the model's language is asked
// through QoAppHooks::modelLanguage so the platform stays below the model.
#pragma once

#include <string>
#include <unordered_map>

class LocaleHelper {
public:
    /// True only for "en".
    static bool isLanguageSupported(const std::string& code);
    /// Loads the localisation table of code.
    static void setLanguage(const std::string& code);
    /// "en".
    static std::string getLocaleForVersion();
    /// "en" (the model's language when that is "en", else the version's locale).
    static std::string getDeviceLocaleForVersion();
    /// The model's language is "en" / "fr".
    static bool isEnglishLanguageSet();
    static bool isFrenchLanguageSet();
    /// "FR" when French is set, else "EN".
    static std::string getLanguageForForParents();
    /// "Tamsel Crosswords".
    static std::string getAppTitle();
    /// "".
    static std::string getLangSuffixForDefaultLetterSound();
    /// name unchanged.
    static std::string localizePNG(const std::string& name);
    /// path with "en.html" replaced by the device locale + ".html".
    static std::string localizeHTML(const std::string& path);
    /// The picture of a start-up or home screen node tag; "default.png" for any other tag.
    static std::string pngByTag(int tag);
    /// The table pngByTag answers from: the screens own it (ScreenPictures) and install it.
    static void setPicturesByTag(std::unordered_map<int, std::string> pictures);
};
