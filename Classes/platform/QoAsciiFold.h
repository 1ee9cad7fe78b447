// QoAsciiFold: the plain-ASCII spelling of Latin letters, for names that must
// keep a portable alphabet (export files) yet stay readable.
// é gives e, Ç gives C, œ gives oe, ß gives ss; a code point with no Latin
// base (あ, emoji, symbols) comes back unchanged for the caller to judge.
#pragma once

#include <string>

class QoAsciiFold {
public:
    static std::string fold(const std::string& text);
};
