// QoStr: UTF-8 string operations (normalisation, case, search, split, letters).
// Stateless. Operations that normalise work on the NFC form and return NFC;
// a letter is one code point as it lies in the bytes (never normalised here).
#pragma once

#include <string>
#include <vector>

class QoStr {
public:
    /// NFC form of s; each invalid UTF-8 sequence becomes U+FFFD.
    static std::string nfc(const std::string& s);
    /// s with each invalid UTF-8 sequence (one per bad byte) replaced by U+FFFD; not normalised.
    static std::string validUtf8(const std::string& s);
    /// NFC, then the simple lowercase mapping of every code point.
    static std::string toLower(const std::string& s);
    /// NFC, then the host's upper-case form ("" without a host).
    static std::string toUpper(const std::string& s);
    /// A word in capitals as its tiles show it: toUpper, but ß becomes the one letter ẞ.
    static std::string toCapitals(const std::string& s);
    /// NFC(a) and NFC(b) are byte-for-byte equal.
    static bool stringEquals(const std::string& a, const std::string& b);
    /// NFC, then strips leading and trailing spaces, newlines and tabs (not carriage returns).
    static std::string trim(const std::string& s);
    /// Strips from both ends / the start / the end every byte found in chars; changes s, returns it.
    static std::string& trimDirect(std::string& s, const char* chars);
    static std::string& trimLeftDirect(std::string& s, const char* chars);
    static std::string& trimRightDirect(std::string& s, const char* chars);
    /// sub occurs in s as bytes (an empty sub always does).
    static bool contains(const std::string& s, const std::string& sub);
    /// s starts / ends with the bytes of p (an empty p always does).
    static bool hasPrefix(const std::string& s, const std::string& p);
    static bool hasSuffix(const std::string& s, const std::string& x);
    /// NFC of s with every occurrence of from replaced by to (inserted text is not searched again).
    static std::string replace(const std::string& s, const std::string& from, const std::string& to);
    /// NFC of s with the first occurrence of from replaced by to.
    static std::string replaceOnlyFirst(const std::string& s, const std::string& from, const std::string& to);
    /// Replaces in place without normalising; the number of replacements (0 for an empty from).
    static int replaceDirect(std::string& s, const std::string& from, const std::string& to, bool onlyFirst);
    /// The non-empty pieces of s between occurrences of sep; empty for an empty s or sep.
    static std::vector<std::string> split(const std::string& s, const std::string& sep);
    /// Code points up to the first zero byte (bytes that are not 0x80-0xBF).
    static int numberOfLetter(const std::string& s);
    /// s cut into code points, in order, without normalising.
    static std::vector<std::string> lettersOfWord(const std::string& s);
};
