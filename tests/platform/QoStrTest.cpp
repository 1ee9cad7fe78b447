// UTF-8 string operations: normalisation, case, trimming, search, replace,
// split and letters.
#include <gtest/gtest.h>

#include "FakeHost.h"
#include "platform/QoHelp.h"
#include "platform/QoStr.h"

namespace {

// The same letter in its two canonically equivalent spellings, two bytes against three; a plain
// byte comparison would tell them apart.
const std::string kUGravePre = "\xC3\xB9";       // ù U+00F9
const std::string kUGraveDec = "u\xCC\x80";      // u + U+0300
const std::string kEAcute = "\xC3\xA9";          // é

TEST(QoStr, EqualityComparesNfcForms) {
    struct Case { std::string a, b; bool equal; };
    const Case cases[] = {
        {kUGravePre, kUGraveDec, true},
        {"e", kEAcute, false},
        {"e", "E", false},
        {"", "", true},
        {"caf" + kEAcute, "cafe\xCC\x81", true},
    };
    for (const auto& c : cases) EXPECT_EQ(QoStr::stringEquals(c.a, c.b), c.equal) << c.a << " vs " << c.b;
}

TEST(QoStr, NfcComposesAndReplacesInvalidBytes) {
    EXPECT_EQ(QoStr::nfc(kUGraveDec), kUGravePre);
    EXPECT_EQ(QoStr::nfc("plain"), "plain");
    // The literal is split because a hex escape takes every hex digit after it, and "b" is one.
    // The bad byte becomes U+FFFD, and the text around it stays.
    EXPECT_EQ(QoStr::nfc("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(QoStr::nfc("\xC3"), "\xEF\xBF\xBD");  // truncated sequence
}

TEST(QoStr, LowerCaseNormalisesFirst) {
    EXPECT_EQ(QoStr::toLower("U"), "u");
    EXPECT_EQ(QoStr::toLower("\xC3\x89T\xC3\x89"), kEAcute + "t" + kEAcute);  // ÉTÉ
    // Composing comes first: lower-casing alone would give "u" and a separate accent, three bytes
    // instead of the two expected.
    EXPECT_EQ(QoStr::toLower("U\xCC\x80"), kUGravePre);                        // decomposed Ù
}

// The host's answer comes back as it is, while the argument it recorded shows that the text was
// composed before the call.
TEST(QoStr, UpperCaseHandsTheNfcFormToTheHost) {
    testing_support::FakeHostSystem host;
    host.upperAnswer = "\xC3\x99";  // Ù
    EXPECT_EQ(QoStr::toUpper(kUGraveDec), "\xC3\x99");
    EXPECT_EQ(host.upperArgument, kUGravePre);
}

// Without a host the capital labels must still show: the default upper-cases by the full rules.
TEST(QoStr, UpperCaseWithoutHostFollowsTheFullUnicodeRules) {
    // Full case rules may change the number of letters: the 6 of "straße" become the 7 of
    // "STRASSE", and one ligature can give three. The result is composed where a single code point
    // exists, so ù gives Ù in either spelling, while ǰ has to stay a J with a combining caron.
    struct Case { const char* text; const char* upper; };
    const Case cases[] = {
        {"abc", "ABC"},
        {"stra\xC3\x9F" "e", "STRASSE"},                      // straße
        {"\xEF\xAC\x81n", "FIN"},                             // ﬁn
        {"\xEF\xAC\x83", "FFI"},                              // ﬃ
        {"\xEF\xAC\x86", "ST"},                               // ﬆ
        {"\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89"},           // été
        {"u\xCC\x80", "\xC3\x99"},                            // decomposed ù gives precomposed Ù
        {"\xC5\x93", "\xC5\x92"},                             // œ
        {"\xC7\xB0", "J\xCC\x8C"},                            // ǰ has no precomposed capital
        {"\xCE\xB1\xCF\x82", "\xCE\x91\xCE\xA3"},             // ας (final sigma)
        {"\xE3\x81\x82", "\xE3\x81\x82"},                     // あ unchanged
        {"a\xFF", "A\xEF\xBF\xBD"},                           // invalid byte
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(QoStr::toUpper(c.text), c.upper) << c.text;
}

// A word's capitals match its tiles one for one: ß stays one letter, whatever the host does with it.
TEST(QoStr, CapitalsKeepOneLetterForEachTile) {
    testing_support::FakeHostSystem host;
    // Only the argument sent to the host matters here, so the answer is left empty and the result
    // of toCapitals is ignored.
    host.upperAnswer = "";
    struct Case { const char* text; const char* sent; };
    const Case cases[] = {
        {"stra\xC3\x9F" "e", "stra\xE1\xBA\x9E" "e"},  // straße -> the host sees ẞ, not ß
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},  // été unchanged
    };
    for (const auto& c : cases) {
        QoStr::toCapitals(c.text);
        EXPECT_EQ(host.upperArgument, c.sent) << c.text;
    }
}

TEST(QoStr, CapitalsWithoutHost) {
    struct Case { const char* text; const char* upper; };
    const Case cases[] = {
        {"fu\xC3\x9F", "FU\xE1\xBA\x9E"},                // fuß -> FUẞ
        {"\xC5\x93uf", "\xC5\x92UF"},                     // œuf -> ŒUF
        {"\xC3\xA9l\xC3\xA8ve", "\xC3\x89L\xC3\x88VE"},  // élève -> ÉLÈVE
        {"pi\xC3\xB1" "a", "PI\xC3\x91" "A"},              // piña -> PIÑA
        {"ma\xC3\xAF" "s", "MA\xC3\x8F" "S"},              // maïs -> MAÏS
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QoStr::toCapitals(c.text), c.upper) << c.text;
        // The count must survive the change of case: "fuß" and "FUẞ" both have 3 letters, where
        // the "FUSS" of the full rules would have 4.
        EXPECT_EQ(QoStr::numberOfLetter(QoStr::toCapitals(c.text)), QoStr::numberOfLetter(c.text)) << c.text;
    }
}

// By default spaces, tabs and newlines go from both ends, a carriage return does not, and spaces
// between letters stay.
TEST(QoStr, Trim) {
    const std::string e = kEAcute;
    EXPECT_EQ(QoStr::trim(" " + e + "  " + e + " " + e + "  "), e + "  " + e + " " + e);
    EXPECT_EQ(QoStr::trim(" " + e + "  \n"), e);
    EXPECT_EQ(QoStr::trim(" " + e + "  \t"), e);
    EXPECT_EQ(QoStr::trim(" a\r"), "a\r");
    EXPECT_EQ(QoStr::trim(" \n\t"), "");

    std::string s = "xxabcxx";
    // The Direct forms change the string they are given, so the second call starts from "abcxx"
    // and not from the original.
    EXPECT_EQ(QoStr::trimLeftDirect(s, "x"), "abcxx");
    EXPECT_EQ(QoStr::trimRightDirect(s, "x"), "abc");
    std::string only = "-_-";
    // The second argument is a set of characters, not a word: taking "-_" off as a unit would
    // leave the last "-".
    EXPECT_EQ(QoStr::trimDirect(only, "-_"), "");
}

// An empty prefix, suffix or search text always matches, and a suffix longer than the text never
// does.
TEST(QoStr, PrefixSuffixContains) {
    EXPECT_TRUE(QoStr::hasPrefix("aaeeeeaaeeeeee", "aa"));
    EXPECT_FALSE(QoStr::hasPrefix("eeeeaaeeeaaeee", "aa"));
    EXPECT_TRUE(QoStr::hasPrefix("abc", ""));
    EXPECT_TRUE(QoStr::hasSuffix("eeaaeeeeeaaeeeaa", "aa"));
    EXPECT_FALSE(QoStr::hasSuffix("esaae", "aa"));
    EXPECT_FALSE(QoStr::hasSuffix("abc", "xabc"));
    EXPECT_TRUE(QoStr::hasSuffix("abc", ""));
    EXPECT_TRUE(QoStr::contains("abc", ""));
    EXPECT_TRUE(QoStr::contains("abcd", "bc"));
    EXPECT_FALSE(QoStr::contains(kUGravePre, "u"));  // bytes, not normalised
}

TEST(QoStr, Replace) {
    EXPECT_EQ(QoStr::replaceOnlyFirst("axabcdaxert", "ax", "ok"), "okabcdaxert");
    EXPECT_EQ(QoStr::replace("axabcdaxert", "ax", "ok"), "okabcdokert");
    // An empty search text replaces nothing, but the result still comes back composed.
    EXPECT_EQ(QoStr::replace(kUGraveDec, "", "x"), kUGravePre);
    // Each of the three letters is replaced once, giving six; searching the inserted text again
    // would never end.
    EXPECT_EQ(QoStr::replace("aaa", "a", "aa"), "aaaaaa");  // inserted text is not searched again
    EXPECT_EQ(QoStr::replace(kUGraveDec + "!", kUGravePre, "u"), "u!");  // subject normalised first

    std::string s = "a-b-c";
    // The in-place form answers how many replacements it made and leaves the result in its
    // argument; an empty search text counts 0.
    EXPECT_EQ(QoStr::replaceDirect(s, "-", "+", false), 2);
    EXPECT_EQ(s, "a+b+c");
    EXPECT_EQ(QoStr::replaceDirect(s, "", "+", false), 0);
    std::string dec = kUGraveDec;
    EXPECT_EQ(QoStr::replaceDirect(dec, kUGravePre, "x", false), 0);  // in place never normalises
}

// Empty pieces are dropped, whether between two separators or after the last one. An empty
// separator gives no pieces at all, not the whole text, while a separator that is not found gives
// the text as one piece.
TEST(QoStr, Split) {
    using V = std::vector<std::string>;
    // The extra parentheses keep the macro from reading the commas inside the braces as separate
    // arguments.
    EXPECT_EQ(QoStr::split("a\n" + kEAcute + "\n\n" + kUGravePre + "\nd", "\n"), (V{"a", kEAcute, kUGravePre, "d"}));
    EXPECT_EQ(QoStr::split("a" + kEAcute + "nd", ""), V{});
    EXPECT_EQ(QoStr::split("", ","), V{});
    EXPECT_EQ(QoStr::split("abc", ","), V{"abc"});
    EXPECT_EQ(QoStr::split("a,b,", ","), (V{"a", "b"}));
    EXPECT_EQ(QoStr::split("a<||>b", "<||>"), (V{"a", "b"}));
    // The first two letters are taken as the separator, the empty piece before it is dropped, and
    // the last "a" remains.
    EXPECT_EQ(QoStr::split("aaa", "aa"), V{"a"});  // occurrences never overlap
}

// Nothing is composed here, unlike in the comparisons and case changes: é counts as 1 letter when
// precomposed and 2 when decomposed. Callers that want one letter for both must compose the text
// first.
TEST(QoStr, LettersAreCodePointsAsWritten) {
    struct Case { std::string text; int count; };
    const Case cases[] = {
        {"Gro\xC3\x9Fmutter", 10},
        {"eeeeeeeeee", 10},
        {kEAcute + " " + kEAcute + kEAcute, 4},
        {"\xE3\x81\x82", 1},  // あ
        {"\xE4\xB8\xAD", 1},  // 中
        {"e\xCC\x81", 2},     // e + combining acute
        {"", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QoStr::numberOfLetter(c.text), c.count) << c.text;
        // The count and the list of letters must agree, since either may be used to measure the
        // same word.
        EXPECT_EQ(static_cast<int>(QoStr::lettersOfWord(c.text).size()), c.count) << c.text;
    }
    using V = std::vector<std::string>;
    EXPECT_EQ(QoStr::lettersOfWord("e\xCC\x81t" + kEAcute), (V{"e", "\xCC\x81", "t", kEAcute}));
    // A byte that cannot start a character is kept as a letter of its own, neither dropped nor
    // replaced as nfc would do.
    EXPECT_EQ(QoStr::lettersOfWord("\x80" "a"), (V{"\x80", "a"}));  // stray continuation byte at the start
    // The explicit length 5 puts the zero byte inside the string; counting and splitting both stop
    // there, so "cd" is left out.
    EXPECT_EQ(QoStr::numberOfLetter(std::string("ab\0cd", 5)), 2);
    EXPECT_EQ(QoStr::lettersOfWord(std::string("ab\0cd", 5)), (V{"a", "b"}));
}

}  // namespace
