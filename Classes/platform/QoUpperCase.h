// QoUpperCase: full Unicode upper-casing of UTF-8 text, the answer of a host
// that has no upper-casing of its own.
// The simple per-letter mapping plus the special cases that grow a letter
// into several (ß to SS, the Latin and Armenian ligatures, ŉ, ǰ, ẖ...).
// The result is NFC; invalid bytes become U+FFFD.
#pragma once

#include <string>

class QoUpperCase {
public:
    static std::string full(const std::string& text);
};
