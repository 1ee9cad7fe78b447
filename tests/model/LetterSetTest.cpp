// LetterSet: the tiles of a word list, their order, base letters and vowels.
#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "model/LetterSet.h"
#include "model/VoModel.h"

namespace {

using model_testing::entry;
using model_testing::plainPhonetic;
using model_testing::wordList;
using Strings = std::vector<std::string>;

// Each word gets a phonetic string with one label per letter, so the words are complete enough to
// stand in for parsed ones without an XML file.
WordList words(const Strings& texts) {
    WordList list;
    for (const std::string& text : texts) {
        WordBO* w = WordBO::create();
        w->setWord(text);
        w->setPhonetic(plainPhonetic(text));
        list.emplace_back(w);
    }
    return list;
}

// Letters outside a to z take two or more bytes in UTF-8, so the size test alone keeps them. A
// one-byte stray such as a capital, a hyphen or an apostrophe is kept too, and would make the
// comparison fail.
Strings withoutAToZ(const Strings& set) {
    Strings rest;
    for (const std::string& l : set)
        if (l.size() != 1 || l[0] < 'a' || l[0] > 'z') rest.push_back(l);
    return rest;
}

TEST(LetterSetTest, AnEnglishListGivesExactlyAToZInOrder) {
    Strings az;
    for (char c = 'a'; c <= 'z'; ++c) az.emplace_back(1, c);
    EXPECT_EQ(LetterSet::fromWords(words({"cat", "jumps", "quiz"})), az);
    EXPECT_EQ(LetterSet::fromWords({}), az) << "a short list keeps every letter a child knows";
}

TEST(LetterSetTest, OtherLettersFollowTheirBaseLetterEachOnce) {
    // Capitals fold into their letter; a hyphen and an apostrophe are not tiles.
    const Strings set = LetterSet::fromWords(words({"œuf", "bébé", "fenêtre", "Éléphant", "noël", "maïs", "à",
                                                    "où", "flûte", "garçon", "hôtel", "île", "âne", "piña",
                                                    "fuß", "tür", "c'est", "arc-en"}));
    EXPECT_EQ(withoutAToZ(set), (Strings{"à", "â", "ç", "é", "ê", "ë", "î", "ï", "ñ", "ô", "œ", "ß", "ù", "û", "ü"}));
    // 26 plain letters and the 15 listed above. A repeated "é", or a tile made from the hyphen of
    // "arc-en", would raise the count.
    EXPECT_EQ(set.size(), 26u + 15u);
    // A letter that is not in the set gives the set's size as its position, so the neighbour
    // checks below fail instead of reading out of range.
    const auto at = [&set](const std::string& l) { return std::find(set.begin(), set.end(), l) - set.begin(); };
    EXPECT_EQ(at("é"), at("e") + 1);
    // Together with the line above, this pins both ends of the "e" run: é comes straight after e,
    // ë is the last, and then the alphabet goes on with f.
    EXPECT_EQ(at("f"), at("ë") + 1);
    EXPECT_EQ(at("œ"), at("ô") + 1);
    EXPECT_EQ(at("ß"), at("s") + 1);
    EXPECT_EQ(at("ñ"), at("n") + 1);
}

TEST(LetterSetTest, BaseLettersAndVowels) {
    struct Case {
        const char* letter;
        const char* base;
        bool vowel;
    };
    // Ligatures count by their first letter, so "œ" goes with "o" and is a vowel. "ʃ", an empty
    // string and an "e" with a separate combining accent have no base letter and are no vowels:
    // the lookup takes one composed letter and does not compose it itself.
    const Case cases[] = {{"a", "a", true},  {"é", "e", true},  {"è", "e", true}, {"œ", "o", true},
                          {"æ", "a", true},  {"ü", "u", true},  {"y", "y", true}, {"ç", "c", false},
                          {"ñ", "n", false}, {"ß", "s", false}, {"b", "b", false}, {"ʃ", "", false},
                          {"e\xCC\x81", "", false}, {"", "", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(LetterSet::baseLetter(c.letter), c.base) << c.letter;
        EXPECT_EQ(LetterSet::isVowel(c.letter), c.vowel) << c.letter;
    }
}

TEST(LetterSetTest, BootBuildsTheTilesFromTheWordList) {
    model_testing::ModelFixture f(wordList(entry("vélo", "pink", plainPhonetic("vélo"), "autres") +
                                           entry("chat", "pink", plainPhonetic("chat"), "autres")));
    f.boot();
    const Strings set = VoModel::shared()->getLetterDict();
    // Both words together add just one tile to a to z, since every other letter of "vélo" and
    // "chat" is already there.
    EXPECT_EQ(withoutAToZ(set), Strings{"é"});
    // Replaces the list under the same name. writeAsset also purges the file cache, so the second
    // boot reads the new text. Were "é" kept from the first boot, the size would be 27.
    f.writeAsset("data/wordlist-phonetic-v3.xml", wordList(entry("cat", "pink", plainPhonetic("cat"), "autres")));
    f.boot();
    EXPECT_EQ(VoModel::shared()->getLetterDict().size(), 26u) << "a new list rebuilds the set, nothing is kept";
}

}  // namespace
