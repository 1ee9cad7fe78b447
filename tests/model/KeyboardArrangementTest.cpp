// KeyboardArrangement: the shipped keyboards hold every tile of their language,
// a file's rows are fitted to the set, and the even rows of the other arrangements.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "LogCapture.h"
#include "engine/FileUtils.h"
#include "ModelFixture.h"
#include "model/KeyboardArrangement.h"
#include "model/LetterSet.h"
#include "model/XMLWordListParser.h"

namespace {

using Strings = std::vector<std::string>;
using Rows = KeyboardArrangement::Rows;

// A file that cannot be opened gives an empty string rather than a failure, so a wrong path shows
// up later as missing keyboard rows. Binary mode keeps the bytes as they are, which matters for
// letters of more than one byte.
std::string sourceFile(const std::string& name) {
    std::ifstream in(std::string(TAMSEL_SOURCE_ASSETS) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Drops the row boundaries but keeps repeats, so a tile placed in two rows still counts twice when
// the result is compared with the set.
Strings flat(const Rows& rows) {
    Strings all;
    for (const auto& r : rows) all.insert(all.end(), r.begin(), r.end());
    return all;
}

// Works on its own copy and orders by bytes, not by alphabet. That is enough here: two sorted
// lists are equal just when they hold the same letters the same number of times.
Strings sorted(Strings s) {
    std::sort(s.begin(), s.end());
    return s;
}

// A tree with English's keyboard where the game looks, and French's in its language folder.
class ShippedKeyboards : public ::testing::Test {
protected:
    // Both files end in the same relative name, data/keyboards.json. The French one lies a folder
    // deeper, so lookups find English until useFrench() adds that folder.
    ShippedKeyboards() : tree(model_testing::wordList("")) {
        tree.writeAsset("data/keyboards.json", sourceFile("keyboards/en.json"));
        tree.writeAsset("fr/data/keyboards.json", sourceFile("keyboards/fr.json"));
    }
    // Puts the French folder ahead in the search paths. The next fixture's constructor empties
    // those paths, so the change does not reach later tests.
    void useFrench() { eng::FileUtils::getInstance().addSearchPath(tree.assetFile("fr"), true); }
    model_testing::ModelFixture tree;
};

TEST_F(ShippedKeyboards, EnglishKeepsItsQwertyRows) {
    Strings az;
    for (char c = 'a'; c <= 'z'; ++c) az.emplace_back(1, c);
    const Rows expected = {{"q", "w", "e", "r", "t", "y", "u", "i", "o", "p"},
                           {"a", "s", "d", "f", "g", "h", "j", "k", "l"},
                           {"z", "x", "c", "v", "b", "n", "m"}};
    EXPECT_EQ(KeyboardArrangement::keyboardRows(false, az), expected);
    EXPECT_EQ(KeyboardArrangement::keyboardRows(true, az), expected) << "English has one keyboard";
    LogCapture log;
    // Only "q" is left of the top row, the middle row loses all its letters and goes, and "ñ",
    // which the file does not hold, is added after "n" in the last row and logged.
    const Rows withN = KeyboardArrangement::keyboardRows(false, {"n", "ñ", "q"});
    EXPECT_EQ(withN, (Rows{{"q"}, {"n", "ñ"}}));
    EXPECT_TRUE(log.has("data/keyboards.json has no place for \"ñ\"")) << log.text();
}

TEST_F(ShippedKeyboards, FrenchPlacesEveryTileOfItsListOnceOnAzertyOrQwerty) {
    useFrench();
    LogCapture log;
    const Strings set = LetterSet::fromWords(
        XMLWordListParser::parseXMLWordList(std::string(TAMSEL_SOURCE_ASSETS) + "/data-fr/wordlist-phonetic-v3.xml"));
    // The set holds a to z whatever the list, so this asks for at least eleven further letters. It
    // guards against a word list that failed to load, with which the checks below would prove
    // little.
    ASSERT_GT(set.size(), 26u + 10u);
    for (const bool qwerty : {false, true}) {
        const Rows rows = KeyboardArrangement::keyboardRows(qwerty, set);
        // Equal sorted lists mean that no tile is missing, none is placed twice and none is on the
        // keyboard without being in the set.
        EXPECT_EQ(sorted(flat(rows)), sorted(set)) << "qwerty " << qwerty;
        ASSERT_EQ(rows.size(), 4u);
        EXPECT_EQ(rows[0][0], qwerty ? "q" : "a");
        EXPECT_EQ(rows[1].back(), qwerty ? "l" : "m");
        EXPECT_EQ(rows[3][0], "é") << "the accented letters have their own row";
    }
    EXPECT_FALSE(log.has("no place for")) << log.text();
    // Letters to come (à, ù) already have their place.
    const Rows more = KeyboardArrangement::keyboardRows(false, {"a", "à", "u", "ù"});
    // "a" and "u" share the top AZERTY row and the accented letters share the last one. The two
    // rows between have nothing left and vanish, so four rows become two.
    EXPECT_EQ(more, (Rows{{"a", "u"}, {"à", "ù"}}));
}

// The fixture writes no keyboards.json, so this is the fallback: twelve letters, a to l, fill one
// row of ten and leave "k" and "l" for the second.
TEST(KeyboardArrangementTest, WithoutAFileTheLettersGoTenARow) {
    model_testing::ModelFixture tree(model_testing::wordList(""));
    LogCapture log;
    Strings letters;
    for (char c = 'a'; c <= 'l'; ++c) letters.emplace_back(1, c);
    const Rows rows = KeyboardArrangement::keyboardRows(false, letters);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], (Strings{"k", "l"}));
    EXPECT_TRUE(log.has("no data/keyboards.json")) << log.text();
}

// Fitting keeps the file's order and drops what the set lacks. With a, d and x, the first row
// shrinks to "a", the doubled "x" is placed once before "d", and the "é" row disappears.
TEST(KeyboardArrangementTest, RowsAreFittedToTheSet) {
    const Rows file = {{"a", "b", "c"}, {"x", "x", "d"}, {"é"}};
    struct Case {
        Strings letters;
        Rows fitted;
    };
    const Case cases[] = {
        {{"a", "b", "c", "d"}, {{"a", "b", "c"}, {"d"}}},           // an unused letter and its empty row go
        {{"a", "d", "x"}, {{"a"}, {"x", "d"}}},                     // a repeated letter is placed once
        {{"a", "ñ", "b", "ß"}, {{"a", "b", "ñ", "ß"}}},             // letters without a place end the last row
        {{}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(KeyboardArrangement::fitRows(file, c.letters), c.fitted);
    // With no rows to fit into, the letters without a place form a row of their own instead of
    // being lost.
    EXPECT_EQ(KeyboardArrangement::fitRows({}, {"a", "b"}), (Rows{{"a", "b"}}));
}

TEST(KeyboardArrangementTest, UnusableFilesGiveNoRows) {
    // One bad entry spoils the whole arrangement: the number 4 after the usable row "a b" still
    // gives no rows. A missing key and a value that is not a list end the same way.
    for (const char* text : {"", "[", "[]", "{\"keyboard\": 3}", "{\"keyboard\": [\"a b\", 4]}", "{\"other\": []}"})
        EXPECT_TRUE(KeyboardArrangement::parseRows(text, "keyboard").empty()) << text;
    // The second row is written as "e" followed by a combining accent, and must come back as the
    // single two-byte letter so that it can match a tile.
    EXPECT_EQ(KeyboardArrangement::parseRows("{\"keyboard\": [\"a  b\", \"e\xCC\x81\"]}", "keyboard"),
              (Rows{{"a", "b"}, {"\xC3\xA9"}}))
        << "spaces separate letters; a letter is read in its composed form";
}

TEST(KeyboardArrangementTest, EvenRowsPutTheLongerRowsFirst) {
    struct Case {
        int count, perRow;
        std::vector<int> ends;
    };
    // Each end is the index just past a row's last tile. 26 tiles at 7 a row need four rows, of 7,
    // 7, 6 and 6, hence 7, 14, 20, 26. 40 at 13 also need four, evened out to 10 each rather than
    // 13, 13, 13 and 1. No tiles, or no room in a row, gives no rows.
    const Case cases[] = {
        {26, 13, {13, 26}}, {26, 7, {7, 14, 20, 26}}, {39, 13, {13, 26, 39}}, {40, 13, {10, 20, 30, 40}},
        {41, 7, {7, 14, 21, 28, 35, 41}}, {5, 13, {5}}, {0, 13, {}}, {3, 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyboardArrangement::evenRowEnds(c.count, c.perRow), c.ends) << c.count << "/" << c.perRow;
}

}  // namespace
