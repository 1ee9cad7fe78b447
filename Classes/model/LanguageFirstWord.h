// The word of a language's very first game, as "lang/languages.json" gives it
// (the "firstWord" of the entry whose "code" is the language's).
#pragma once

#include <string>

/// The first word of language code; "" (logged) when the file, the language or its word is missing.
std::string languageFirstWord(const std::string& code);
