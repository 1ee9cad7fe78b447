// XMLWordListParser: attribute rules, entry selection, and the entries it refuses
// because their breakdown does not fit the word.
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "ModelFixture.h"
#include "model/VoModel.h"
#include "model/XMLWordListParser.h"

namespace {

using model_testing::entry;
using model_testing::plainPhonetic;
using model_testing::wordList;
using Strings = std::vector<std::string>;

// Feeds small XML lists to the parser, as text or through an asset file, and checks which entries
// survive and with what values. wordsOf reduces a parsed list to its words in list order, so one
// comparison covers both selection and order. Where a result could be empty or shortened for
// several reasons, a LogCapture made before the parse tells them apart by their messages.
Strings wordsOf(const WordList& list) {
    Strings out;
    for (const auto& w : list) out.push_back(w->getWord());
    return out;
}

TEST(XMLWordListParserTest, ReadsAttributesWithTheirDefaults) {
    // The phonetic text has a leading space and trailing white space that must be trimmed, while
    // the themes "a, b" are split at the comma alone and keep the space in " b". The middle
    // element has an empty word and yields no entry.
    const WordList words = XMLWordListParser::parseXMLText(wordList(
        entry("cat", "pink", " c,k,a,æ,t,t\n\t", "a, b", "k,æ", "sound=\"s-cat\"") +
        "<wordEntry word=\"\" phonetic=\"x,x\"/>\n" +
        entry("dog", "blue", plainPhonetic("dog"), "", "", "english=\"hound\"")));
    // An ASSERT, because the lines below index words[0] and words[1].
    ASSERT_EQ(wordsOf(words), Strings({"cat", "dog"}));
    const WordBO* cat = words[0].get();
    // Without the attributes, the English text falls back to the word itself and the image to the
    // word plus ".png".
    EXPECT_EQ(cat->getEnglish(), "cat");
    EXPECT_EQ(cat->getImage(), "cat.png");
    EXPECT_EQ(cat->getSound(), "s-cat");
    EXPECT_EQ(cat->getPhonetic(), "c,k,a,æ,t,t");
    EXPECT_EQ(cat->getLetters(), Strings({"c", "a", "t"}));
    EXPECT_EQ(cat->getThemes(), Strings({"a", " b"}));
    EXPECT_EQ(cat->getGroups(), "k,æ");
    EXPECT_EQ(words[1]->getEnglish(), "hound");
    EXPECT_EQ(words[1]->getLevel(), 1);
}

TEST(XMLWordListParserTest, EveryElementAfterTheFirstEntryIsAnEntry) {
    // The note before the first wordEntry is skipped, the one after it counts whatever its tag
    // name, and the second wordlist is not read at all.
    const WordList words = XMLWordListParser::parseXMLText(
        "<r><other/><wordlist><note word=\"no\" phonetic=\"n,n,o,o\"/>" + entry("ab", "", "a,a,b,b") +
        "<note word=\"on\" phonetic=\"o,o,n,n\"/></wordlist><wordlist>" + entry("zz", "", "z,z,z,z") + "</wordlist></r>");
    EXPECT_EQ(wordsOf(words), Strings({"ab", "on"}));
}

TEST(XMLWordListParserTest, EmptyOrBrokenInputGivesAnEmptyList) {
    LogCapture log;
    EXPECT_TRUE(XMLWordListParser::parseXMLText("").empty());
    EXPECT_TRUE(XMLWordListParser::parseXMLText("<root><wordlist><item/></wordlist></root>").empty());
    // Empty text and a well-formed list without entries are quiet results. This check has to
    // precede the broken text, because the log gathers messages from the whole test.
    EXPECT_FALSE(log.has("WordListXMLHelper error"));
    EXPECT_TRUE(XMLWordListParser::parseXMLText("<root><wordlist>").empty());
    EXPECT_TRUE(log.has("WordListXMLHelper error: returning empty word list"));
    EXPECT_TRUE(XMLWordListParser::parseXMLWordList("data/no-such-list.xml").empty());
}

TEST(XMLWordListParserTest, ReadsTheAssetFile) {
    // The fixture has to be alive during the read: it supplies this text as the list asset.
    model_testing::ModelFixture fixture(wordList(entry("sun", "pink", plainPhonetic("sun"))));
    EXPECT_EQ(wordsOf(XMLWordListParser::parseXMLWordList("data/wordlist-phonetic-v3.xml")), Strings({"sun"}));
}

TEST(XMLWordListParserTest, DropsEntriesWhoseBreakdownDoesNotFitTheWord) {
    LogCapture log;
    // An entry needs one pair per letter. Too few pairs, none, or too many drop the whole entry,
    // whereas a misfit in the R-controlled breakdown alone, one pair for the two letters of "ok",
    // costs just that breakdown and its groups.
    const WordList words = XMLWordListParser::parseXMLText(wordList(
        entry("ab", "", "a,x,b") +                 // one pair for two letters
        entry("nophonetic", "pink", "") +          // no breakdown at all
        entry("abc", "", "a,x,b,y,c,z,d,w") +      // four pairs for three letters
        entry("ok", "", "o,o,k,k", "", "", "phonetic-rcontrolled=\"o,or\" groups-rcontrolled=\"or\"") +
        entry("fine", "", plainPhonetic("fine"))));
    EXPECT_EQ(wordsOf(words), Strings({"ok", "fine"}));
    EXPECT_TRUE(log.has("no phonetic for :nophonetic"));
    EXPECT_TRUE(log.has("dropped \"ab\""));
    EXPECT_TRUE(log.has("dropped \"abc\""));
    EXPECT_TRUE(log.has("\"ok\" keeps only its ordinary breakdown"));
    model_testing::ModelFixture scratch(wordList(""));
    // With the switch on, a kept R-controlled breakdown would answer here. The ordinary labels and
    // the empty groups show that both it and "or" were discarded.
    VoModel::shared()->setUseRControlled(true);
    EXPECT_EQ(words[0]->getPhonics(), Strings({"o", "k"}));
    EXPECT_EQ(words[0]->getGroups(), "");
}

}  // namespace
