// Normalisation and lower-casing come from utf8proc; everything else works on
// bytes so that counting and cutting never change what the caller passed.
#include "platform/QoStr.h"

#include <utf8proc.h>

#include <cstdlib>
#include <cstring>

#include "engine/Log.h"
#include "platform/QoString.h"

namespace {

// Compares, cuts, replaces and recases UTF-8 text without keeping state between calls. Methods
// that return changed text pass it through nfc first, which repairs invalid bytes and composes
// accents. The Direct methods edit the caller's string as it stands, and searching and splitting
// compare raw bytes, so composed and decomposed forms do not match there.
bool isContinuation(unsigned char byte) { return byte >= 0x80 && byte <= 0xBF; }

bool isAscii(const std::string& s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

void appendCodePoint(std::string& out, utf8proc_int32_t cp) {
    // Four bytes hold the longest UTF-8 sequence; no terminator is written, so the returned length
    // sets how much is appended.
    utf8proc_uint8_t buf[4];
    out.append(reinterpret_cast<char*>(buf), static_cast<size_t>(utf8proc_encode_char(cp, buf)));
}

// Decodes s, giving each invalid sequence as U+FFFD (one per bad byte).
template <class F>
void forEachCodePoint(const std::string& s, F f) {
    const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(s.data());
    utf8proc_ssize_t left = static_cast<utf8proc_ssize_t>(s.size());
    while (left > 0) {
        utf8proc_int32_t cp = 0;
        utf8proc_ssize_t n = utf8proc_iterate(p, left, &cp);
        // Stepping one byte on failure guarantees progress: E2 82 41 yields U+FFFD twice, then A.
        if (n <= 0) {
            cp = 0xFFFD;
            n = 1;
        }
        f(cp);
        p += n;
        left -= n;
    }
}

std::string sanitized(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    forEachCodePoint(s, [&](utf8proc_int32_t cp) { appendCodePoint(out, cp); });
    return out;
}

}  // namespace

std::string QoStr::nfc(const std::string& s) {
    if (isAscii(s)) return s;
    // utf8proc_map rejects invalid UTF-8, so the bytes are repaired first.
    const std::string clean = sanitized(s);
    utf8proc_uint8_t* mapped = nullptr;
    const utf8proc_ssize_t n =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(clean.data()), static_cast<utf8proc_ssize_t>(clean.size()),
                     &mapped, static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    if (n < 0) {
        eng::log("QOERROR::QoStr::nfc %s", utf8proc_errmsg(n));
        return clean;
    }
    std::string out(reinterpret_cast<char*>(mapped), static_cast<size_t>(n));
    // utf8proc_map allocates the result and the caller frees it, hence the copy into out
    // beforehand.
    std::free(mapped);
    return out;
}

std::string QoStr::validUtf8(const std::string& s) { return isAscii(s) ? s : sanitized(s); }

std::string QoStr::toLower(const std::string& s) {
    std::string out;
    forEachCodePoint(nfc(s), [&](utf8proc_int32_t cp) { appendCodePoint(out, utf8proc_tolower(cp)); });
    return out;
}

std::string QoStr::toUpper(const std::string& s) { return QoString::toUpper(nfc(s)); }

std::string QoStr::toCapitals(const std::string& s) {
    // A host would make ß "SS", two letters where the word has one square.
    return toUpper(replace(s, "\xC3\x9F", "\xE1\xBA\x9E"));
}

// The byte comparison comes first to spare two normalisations when the texts are identical.
bool QoStr::stringEquals(const std::string& a, const std::string& b) { return a == b || nfc(a) == nfc(b); }

std::string QoStr::trim(const std::string& s) {
    std::string out = nfc(s);
    return trimDirect(out, " \n\t");
}

// chars is a set of single bytes, not a substring, so it should hold ASCII only; other bytes could
// cut a letter apart.
std::string& QoStr::trimDirect(std::string& s, const char* chars) { return trimLeftDirect(trimRightDirect(s, chars), chars); }

std::string& QoStr::trimLeftDirect(std::string& s, const char* chars) {
    // When only trimmed characters remain, the search gives npos and erase empties the string.
    s.erase(0, s.find_first_not_of(chars));
    return s;
}

std::string& QoStr::trimRightDirect(std::string& s, const char* chars) {
    const size_t last = s.find_last_not_of(chars);
    s.erase(last == std::string::npos ? 0 : last + 1);
    return s;
}

bool QoStr::contains(const std::string& s, const std::string& sub) { return s.find(sub) != std::string::npos; }

bool QoStr::hasPrefix(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }

bool QoStr::hasSuffix(const std::string& s, const std::string& x) {
    // The size test must come first, or the unsigned subtraction would wrap and compare would
    // throw.
    return x.size() <= s.size() && s.compare(s.size() - x.size(), x.size(), x) == 0;
}

// Only s is normalised; from must already be composed to match accented letters.
std::string QoStr::replace(const std::string& s, const std::string& from, const std::string& to) {
    std::string out = nfc(s);
    replaceDirect(out, from, to, false);
    return out;
}

std::string QoStr::replaceOnlyFirst(const std::string& s, const std::string& from, const std::string& to) {
    std::string out = nfc(s);
    replaceDirect(out, from, to, true);
    return out;
}

int QoStr::replaceDirect(std::string& s, const std::string& from, const std::string& to, bool onlyFirst) {
    // An empty from would match at every position without end.
    if (from.empty()) return 0;
    int count = 0;
    size_t pos = 0;
    while (pos < s.size()) {
        pos = s.find(from, pos);
        if (pos == std::string::npos || (onlyFirst && count == 1)) break;
        s.replace(pos, from.size(), to);
        ++count;
        // Skipping the inserted text keeps it from being searched again: "a" to "aa" turns "aba"
        // into "aabaa" with count 2.
        pos += to.size();
    }
    return count;
}

std::vector<std::string> QoStr::split(const std::string& s, const std::string& sep) {
    std::vector<std::string> pieces;
    if (s.empty() || sep.empty()) return pieces;
    size_t start = 0;
    for (size_t at = s.find(sep); at != std::string::npos; at = s.find(sep, start)) {
        // Empty pieces are dropped, so ",a,,b," split at "," gives "a" and "b".
        if (at > start) pieces.push_back(s.substr(start, at - start));
        start = at + sep.size();
    }
    if (start < s.size()) pieces.push_back(s.substr(start));
    return pieces;
}

int QoStr::numberOfLetter(const std::string& s) {
    int count = 0;
    for (unsigned char c : s) {
        if (c == 0) break;
        // Counts code points, not visible letters: a decomposed é counts as 2. Counting ends at a
        // zero byte.
        if (!isContinuation(c)) ++count;
    }
    return count;
}

std::vector<std::string> QoStr::lettersOfWord(const std::string& s) {
    std::vector<std::string> letters;
    std::string current;
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == 0) break;
        // Each non-continuation byte closes the letter collected so far and starts the next; the
        // last one is added after the loop.
        if (!isContinuation(c)) {
            if (!current.empty()) letters.push_back(current);
            current.clear();
        }
        current += ch;
    }
    if (!current.empty()) letters.push_back(current);
    return letters;
}
