// LocaleHelper: the locale facts (the languages offered, read from
// "lang/languages.json", the title, localised file names). State: the language
// table (read once, replaced whole under a lock, so the generator's thread may
// read it) and the screens' pictures by tag, which they install. The model's
// language is asked through QoAppHooks::modelLanguage so the platform stays
// below the model.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

/// One language the game speaks, as "lang/languages.json" describes it.
struct LanguageInfo {
    std::string code;         ///< folder and file code: "en", "fr"
    std::string name;         ///< the language's own name: "Français"
    std::string soundSuffix;  ///< appended to a phonic label to name its sound: "-eng"
    std::string firstWord;    ///< the word the first crossword is built around
    /// A tile's letter -> the phonic label it says; a letter not here says its own label.
    std::unordered_map<std::string, std::string> tileSounds;
};

class LocaleHelper {
public:
    /// Reads "lang/languages.json" (through the search paths); a missing or malformed file
    /// leaves English alone (logged).
    static void loadLanguages();
    /// Replaces the table by the JSON text (origin names it in the log). Entries without a
    /// code of 2 to 8 lower-case letters, a name or a sound suffix are skipped (logged);
    /// English is always present. False when the text was refused whole.
    static bool loadLanguagesText(const std::string& text, const std::string& origin);
    /// Every language offered, in the file's order (read on first use).
    static std::vector<LanguageInfo> languages();
    /// The entry of code; English's when code is not offered.
    static LanguageInfo language(const std::string& code);
    /// True for a code of the language table.
    static bool isLanguageSupported(const std::string& code);
    /// Loads the localisation table of code.
    static void setLanguage(const std::string& code);
    /// The model's language when it is offered, else "en".
    static std::string getLocaleForVersion();
    /// The same as getLocaleForVersion.
    static std::string getDeviceLocaleForVersion();
    /// The entry of the model's language.
    static LanguageInfo currentLanguage();
    /// The phonic label a tile of letter says in the model's language (letter itself when none).
    static std::string tileSound(const std::string& letter);
    /// A language asked for on the command line: boot takes it as the parents' choice ("" for none).
    static void setRequestedLanguage(const std::string& code);
    static std::string requestedLanguage();
    /// The model's language's first word ("cat" in English).
    static std::string firstWord();
    /// The model's language is "en" / "fr".
    static bool isEnglishLanguageSet();
    static bool isFrenchLanguageSet();
    /// "FR" when French is set, else "EN".
    static std::string getLanguageForForParents();
    /// "Tamsel Crosswords".
    static std::string getAppTitle();
    /// The model's language's sound suffix ("-eng" in English).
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
