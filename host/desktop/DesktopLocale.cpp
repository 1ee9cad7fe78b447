// A locale name is language[_TERRITORY][.codeset][@modifier].
#include "DesktopLocale.h"

#include <cctype>
#include <cstdlib>

namespace {

// Cuts a locale name down to its language and territory, and accepts each only if it is two or
// three letters long. "fr_FR.UTF-8@euro" is first cut to "fr_FR", then gives "fr" and "fr". "C" is
// too short and "POSIX" too long, so both give an empty string.
bool isLetters(const std::string& s, size_t minLength, size_t maxLength) {
    if (s.size() < minLength || s.size() > maxLength) return false;
    for (unsigned char c : s)
        if (!std::isalpha(c)) return false;
    return true;
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The language and territory part, without codeset and modifier.
std::string stem(const std::string& locale) { return locale.substr(0, locale.find_first_of(".@")); }

}  // namespace

std::string DesktopLocale::current() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty is passed over, so the next one still gets its turn.
        if (value && *value) return value;
    }
    return "";
}

std::string DesktopLocale::languageOf(const std::string& locale) {
    const std::string s = stem(locale);
    const std::string language = s.substr(0, s.find('_'));
    return isLetters(language, 2, 3) ? lower(language) : "";
}

std::string DesktopLocale::countryOf(const std::string& locale) {
    const std::string s = stem(locale);
    const size_t underscore = s.find('_');
    // A territory counts only beside a valid language: "C_FR" gives nothing.
    if (underscore == std::string::npos || languageOf(locale).empty()) return "";
    const std::string country = s.substr(underscore + 1);
    // Numeric territories fail the letters test, so "es_419" has a language but no country.
    return isLetters(country, 2, 3) ? lower(country) : "";
}
