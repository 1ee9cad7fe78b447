// LetterSet: a letter's base and mark come from its canonical decomposition;
// the letters that have none (ligatures, ß, ø) are listed here.
#include "model/LetterSet.h"

#include <utf8proc.h>

#include <algorithm>
#include <utility>

#include "platform/QoStr.h"

namespace {

const std::pair<utf8proc_int32_t, char> kUndecomposed[] = {
    {0x00E6, 'a'}, {0x0153, 'o'}, {0x00F8, 'o'}, {0x00DF, 's'}, {0x0111, 'd'}, {0x0167, 't'}, {0x014B, 'n'},
};

// French alphabets list é è ê ë; the rest follow as they are less common here.
const utf8proc_int32_t kMarkOrder[] = {0x0301, 0x0300, 0x0302, 0x0308, 0x0303, 0x030A, 0x0327, 0x030C};

// Sort key compared field by field in comesBefore: base, then mark, then code point.
struct Key {
    char base = 0;      // 0: not a Latin letter, sorted after z by code point
    int mark = 0;       // 0 plain, then kMarkOrder + 1, then undecomposed letters last
    utf8proc_int32_t codePoint = 0;
};

// Gives -1 for empty text, invalid UTF-8 or more than one code point, so a base letter followed by
// a separate combining mark is not accepted as one letter.
utf8proc_int32_t onlyCodePoint(const std::string& letter) {
    utf8proc_int32_t cp = -1;
    const auto n = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(letter.data()),
                                    static_cast<utf8proc_ssize_t>(letter.size()), &cp);
    return n > 0 && static_cast<size_t>(n) == letter.size() ? cp : -1;
}

// Expects lower case: a capital matches neither the a to z range nor a decomposition starting in
// it, and keeps base 0.
Key keyOf(const std::string& letter) {
    Key key;
    key.codePoint = onlyCodePoint(letter);
    if (key.codePoint < 0) return key;
    if (key.codePoint >= 'a' && key.codePoint <= 'z') {
        key.base = static_cast<char>(key.codePoint);
        return key;
    }
    for (const auto& u : kUndecomposed)
        if (u.first == key.codePoint) {
            key.base = u.second;
            // With 8 marks listed this is 10, one above the 9 that an unlisted mark gets below.
            key.mark = static_cast<int>(std::size(kMarkOrder)) + 2;
            return key;
        }
    utf8proc_int32_t parts[4];
    int last = 0;
    const auto n = utf8proc_decompose_char(key.codePoint, parts, 4, UTF8PROC_DECOMPOSE, &last);
    // Exactly a base and one mark are accepted; a letter carrying two marks decomposes to three
    // parts and stays without a base.
    if (n != 2 || parts[0] < 'a' || parts[0] > 'z') return key;
    key.base = static_cast<char>(parts[0]);
    // For é the parts are e and U+0301, the first in the list, so mark is 1. A mark not in the
    // list leaves found at the end and gives 9, after the listed ones.
    const auto* found = std::find(std::begin(kMarkOrder), std::end(kMarkOrder), parts[1]);
    key.mark = static_cast<int>(found - std::begin(kMarkOrder)) + 1;
    return key;
}

bool isLetter(utf8proc_int32_t cp) {
    switch (utf8proc_category(cp)) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LO: return true;
    default: return false;
    }
}

}  // namespace

std::string LetterSet::baseLetter(const std::string& letter) {
    const Key key = keyOf(letter);
    return key.base ? std::string(1, key.base) : std::string();
}

// Accented letters and ligatures count through their base, so é and œ are vowels; y is one too.
bool LetterSet::isVowel(const std::string& letter) {
    const std::string base = baseLetter(letter);
    return !base.empty() && base.find_first_of("aeiouy") != std::string::npos;
}

// A missing base is ranked as 'z' + 1, which puts such letters after z. So e, é, è, f sort in that
// order: the mark matters only between equal bases.
bool LetterSet::comesBefore(const std::string& a, const std::string& b) {
    const Key ka = keyOf(a), kb = keyOf(b);
    const int ba = ka.base ? ka.base : 'z' + 1, bb = kb.base ? kb.base : 'z' + 1;
    if (ba != bb) return ba < bb;
    if (ka.mark != kb.mark) return ka.mark < kb.mark;
    return ka.codePoint < kb.codePoint;
}

// Starts from the whole of a to z, so those letters are present even when no word uses them; words
// only add to the set.
std::vector<std::string> LetterSet::fromWords(const WordList& words) {
    std::vector<std::string> set;
    for (char c = 'a'; c <= 'z'; ++c) set.emplace_back(1, c);
    for (const auto& word : words) {
        if (!word) continue;
        // A part can hold several letters, so it is lowered and split before each letter is
        // tested.
        for (const std::string& part : word->getLetters())
            for (const std::string& letter : QoStr::lettersOfWord(QoStr::toLower(part))) {
                const utf8proc_int32_t cp = onlyCodePoint(letter);
                // Leaves out hyphens, apostrophes, digits and anything that is not a single code
                // point.
                if (cp < 0 || !isLetter(cp)) continue;
                if (std::find(set.begin(), set.end(), letter) == set.end()) set.push_back(letter);
            }
    }
    std::stable_sort(set.begin(), set.end(), comesBefore);
    return set;
}
