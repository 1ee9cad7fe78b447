// UpperCase: full Unicode upper-casing of UTF-8 text for the desktop host.
// The simple per-letter mapping plus the special cases that grow a letter
// into several (ß to SS, the Latin and Armenian ligatures, ŉ, ǰ, ẖ...).
// The result is NFC; invalid bytes become U+FFFD.
#pragma once

#include <string>

class UpperCase {
public:
    static std::string full(const std::string& text);
};
