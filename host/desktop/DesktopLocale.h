// DesktopLocale: the user's language and country from the POSIX locale
// variables, first non-empty of LC_ALL, LC_MESSAGES, LANG ("fr_FR.UTF-8@euro").
// "C", "POSIX" and malformed values give nothing.
#pragma once

#include <string>

class DesktopLocale {
public:
    /// The locale name in effect for messages ("" when none is set).
    static std::string current();
    /// The two- or three-letter language of a locale name, lower case ("" when none).
    static std::string languageOf(const std::string& locale);
    /// The territory of a locale name, lower case ("" when none).
    static std::string countryOf(const std::string& locale);
};
