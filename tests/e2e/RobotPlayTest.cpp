// End-to-end: the program plays crosswords with its robot player, headless,
// each run in its own user and share folders, and the files it wrote must
// show every completed word: one "SpellingWords" result each with the right
// details, the completed-word counter, and the words in the game-settings
// history; and a new crossword must have come on show after each one. On the
// alphabet screen, every step the robot takes must be seen on the screen.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "RobotRun.h"
#include "TempDir.h"
#include "UserFiles.h"

namespace {

using namespace e2e;

/// Checks the run and the user folder against the crosswords the robot completed (typed ones go on
/// with Enter, never through the fireworks).
void expectRecorded(const testing_support::TempDir& dir, const RobotRun& run, int crosswords, bool typed = false) {
    ASSERT_EQ(run.exitCode, 0) << run.log.substr(0, 4000);
    ASSERT_EQ(static_cast<int>(run.completed.size()), crosswords);
    // Crossword N completed is the one that came on show N-th, and another followed it,
    // through the fireworks after every second one and through the next button otherwise.
    EXPECT_EQ(run.fireworks, typed ? 0 : crosswords / 2);
    ASSERT_EQ(run.shown.size(), run.completed.size() + 1);
    for (std::size_t i = 0; i < run.completed.size(); ++i) EXPECT_EQ(run.completed[i], run.shown[i]) << i;
    EXPECT_GT(run.wrongTiles + run.outOfTurnTiles, 0) << "no slip was tried";
    // The squares of every word on show spell it, one letter or one digraph each.
    std::size_t wordsShown = 0;
    for (const Words& words : run.shown) wordsShown += words.size();
    EXPECT_EQ(run.squares.size(), wordsShown);
    for (const auto& [word, letters] : run.squares) {
        std::string spelled;
        for (const std::string& l : letters) spelled += l;
        EXPECT_EQ(spelled, word);
    }

    std::vector<Result> expected;
    for (const Words& words : run.completed)
        for (const std::string& w : words) expected.push_back({w, words.size() > 1 ? "crossword " : ""});
    const std::string reports = dir.file("user/reports0.xml");
    const std::vector<Result> recorded = results(reports, "SpellingWords");
    ASSERT_EQ(recorded.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Result& r = recorded[recorded.size() - 1 - i];
        EXPECT_EQ(r.name, expected[i].name) << i;
        EXPECT_EQ(r.details, expected[i].details) << r.name;
    }
    const std::vector<Result> counter = results(reports, "AllTimeWordCompleted");
    ASSERT_EQ(counter.size(), 1u);
    EXPECT_EQ(counter[0].details, std::to_string(expected.size()));

    const Words previous = history(dir.file("user/userData0.plist"));
    for (const Words& words : run.shown)
        for (const std::string& w : words)
            EXPECT_NE(std::find(previous.begin(), previous.end(), w), previous.end()) << w << " not in the history";
}

struct PlayCase {
    int level;
    const char* letterType;
    int letterTypeValue;  // as the game settings store it
    const char* layout;
    int layoutValue;
};

// Readable test names in ctest instead of the bytes of the case.
void PrintTo(const PlayCase& c, std::ostream* os) {
    *os << "level " << c.level << ", " << c.letterType << ", " << c.layout;
}

class RobotPlayTest : public ::testing::TestWithParam<PlayCase> {};

TEST_P(RobotPlayTest, CompletesCrosswordsAndRecordsEveryWord) {
    testing_support::TempDir dir;
    const PlayCase c = GetParam();
    const RobotRun run = runRobot(dir, "--level " + std::to_string(c.level) + " --crosswords 2 --letter-type " +
                                           c.letterType + " --layout " + c.layout);
    expectRecorded(dir, run, 2);
    EXPECT_EQ(setting(dir.file("user/userData0.plist"), "letterType"), c.letterTypeValue);
    EXPECT_EQ(setting(dir.file("user/userData0.plist"), "layoutType"), c.layoutValue);
}

// Every level with every letter type; the keyboard layouts rotate so that each level meets each one.
INSTANTIATE_TEST_SUITE_P(LevelsAndLetterTypes, RobotPlayTest,
                         ::testing::Values(PlayCase{1, "capitals", 0, "alphabetical", 0},
                                           PlayCase{1, "lower", 1, "tams", 1},
                                           PlayCase{1, "cursive", 2, "keyboard", 2},
                                           PlayCase{2, "capitals", 0, "tams", 1},
                                           PlayCase{2, "lower", 1, "keyboard", 2},
                                           PlayCase{2, "cursive", 2, "alphabetical", 0},
                                           PlayCase{3, "capitals", 0, "keyboard", 2},
                                           PlayCase{3, "lower", 1, "alphabetical", 0},
                                           PlayCase{3, "cursive", 2, "tams", 1},
                                           PlayCase{4, "capitals", 0, "alphabetical", 0},
                                           PlayCase{4, "lower", 1, "tams", 1},
                                           PlayCase{4, "cursive", 2, "keyboard", 2}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level) + "_" + info.param.letterType;
                         });

// The same play in French: every word on show comes from the French list, and the language
// asked for is kept as the parents' choice.
class RobotFrenchTest : public ::testing::TestWithParam<int> {};

TEST_P(RobotFrenchTest, CompletesFrenchCrosswordsAndRecordsEveryWord) {
    testing_support::TempDir dir;
    const RobotRun run = runRobot(dir, "--language fr --level " + std::to_string(GetParam()) + " --crosswords 2");
    expectRecorded(dir, run, 2);
    const Words french = shippedWords("fr");
    ASSERT_GT(french.size(), 100u);
    for (const Words& words : run.shown)
        for (const std::string& w : words)
            EXPECT_NE(std::find(french.begin(), french.end(), w), french.end()) << w << " is no French word";
    EXPECT_EQ(textSetting(dir.file("user/QoSettings0.plist"), "language"), "fr");
}

INSTANTIATE_TEST_SUITE_P(Levels, RobotFrenchTest, ::testing::Values(1, 2, 3, 4),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

TEST(RobotFrenchTest, ALanguageNotOfferedStopsTheRobotWithTheReason) {
    testing_support::TempDir dir;
    const RobotRun run = runRobot(dir, "--language xx --level 1 --crosswords 1");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.log.find("the game does not offer the language xx"), std::string::npos) << run.log;
}

// The same play on the keyboard: Tab to each square, the letters typed (a digraph square's in
// turn), a wrong letter refused, Backspace once a crossword, Enter to go on.
class RobotTypingTest : public ::testing::TestWithParam<const char*> {};

TEST_P(RobotTypingTest, TypedLettersCompleteCrosswordsAndRecordEveryWord) {
    testing_support::TempDir dir;
    const RobotRun run = runRobot(dir, std::string("--typing --crosswords 2 ") + GetParam());
    expectRecorded(dir, run, 2, true);
    std::size_t takenBack = 0;
    for (std::size_t at = run.log.find("robot: backspace took"); at != std::string::npos;
         at = run.log.find("robot: backspace took", at + 1))
        ++takenBack;
    // A crossword one square finishes (the word "eye" as one team) keeps it: nothing is taken back.
    std::size_t severalSquares = 0;
    const std::regex squares(R"(robot: squares of (\S+): (\S+))"), completed(R"(robot: crossword \d+ completed: (.*))");
    std::map<std::string, std::string> squaresOf;
    std::istringstream lines(run.log);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_search(line, m, squares)) squaresOf[m[1]] = m[2];
        if (!std::regex_search(line, m, completed)) continue;
        const std::string words = m[1];
        if (words.find(' ') != std::string::npos || squaresOf[words].find('|') != std::string::npos) ++severalSquares;
    }
    EXPECT_EQ(takenBack, severalSquares) << run.log;
    EXPECT_GE(takenBack, 1u) << run.log;
}

INSTANTIATE_TEST_SUITE_P(Levels, RobotTypingTest,
                         ::testing::Values("--level 1", "--level 3 --digraphs", "--level 4 --letter-type cursive"),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(RobotSingleWordTest, DigraphsAndForcedLetterOrder) {
    testing_support::TempDir dir;
    const RobotRun run = runRobot(dir, "--level 2 --single-word --digraphs --forced-order --crosswords 2 --layout tams");
    expectRecorded(dir, run, 2);
    for (const Words& words : run.completed) EXPECT_EQ(words.size(), 1u);
    // A word of three squares or more gets a letter out of turn, which the game must refuse.
    EXPECT_GE(run.outOfTurnTiles, 1) << run.log;
    EXPECT_EQ(setting(dir.file("user/userData0.plist"), "layoutType"), 1);
}

// Each frame is drawn where it changed, then whole: the two must agree on every pixel,
// through crosswords, fireworks and the alphabet screen.
class RobotRedrawTest : public ::testing::TestWithParam<const char*> {};

TEST_P(RobotRedrawTest, FramesRedrawnWhereTheyChangedMatchWholeOnes) {
    testing_support::TempDir dir;
    const RobotRun run = runRobot(dir, std::string("--redraw check ") + GetParam());
    EXPECT_EQ(run.exitCode, 0) << run.log.substr(0, 4000);
    EXPECT_NE(run.log.find("tamsel-crosswords: 0 of "), std::string::npos) << run.log.substr(0, 4000);
}

INSTANTIATE_TEST_SUITE_P(Screens, RobotRedrawTest,
                         ::testing::Values("--level 3 --crosswords 2 --letter-type cursive",
                                           "--alphabet cat --window 1280x720"),
                         [](const auto& info) { return info.index == 0 ? "Crosswords" : "Alphabet"; });

TEST(RobotGiveUpTest, AProgramStoppedBeforeTheCrosswordsAreDoneFailsWithAReason) {
    testing_support::TempDir dir;
    const RobotRun run = runRobot(dir, "--level 3 --crosswords 3 --frames 240");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.completed.empty());
    EXPECT_NE(run.log.find("robot: gave up after 0 completed crosswords: the program stopped first"), std::string::npos)
        << run.log;
}

TEST(RobotOptionsTest, BadLevelIsRefusedWithAMessage) {
    testing_support::TempDir dir;
    const RobotRun run = runRobot(dir, "--level 9 --crosswords 1");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.log.find("--level takes 1 to 4"), std::string::npos) << run.log;
}

struct AlphabetCase {
    const char* word;
    const char* options;
    std::vector<std::string> letters;
};

void PrintTo(const AlphabetCase& c, std::ostream* os) { *os << c.word << " " << c.options; }

class RobotAlphabetTest : public ::testing::TestWithParam<AlphabetCase> {};

// Each step of the run logs one line once the screen showed it; a repeated letter is a second copy.
TEST_P(RobotAlphabetTest, BuildsTheWordMovesBinsAndErasesLetters) {
    testing_support::TempDir dir;
    const AlphabetCase c = GetParam();
    const RobotRun run = runRobot(dir, std::string("--alphabet ") + c.word + " " + c.options);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    std::size_t at = 0;
    std::vector<std::string> expected;
    for (const std::string& letter : c.letters) expected.push_back("robot: alphabet letter \"" + letter + "\" added at");
    for (const char* step : {"robot: alphabet word built: ", "robot: alphabet two fingers added", "moved to",
                             "binned", "dropped on the keyboard and gone", "only the", "robot: alphabet done"})
        expected.push_back(step);
    expected[c.letters.size()] += c.word;
    for (const std::string& line : expected) {
        at = run.log.find(line, at);
        ASSERT_NE(at, std::string::npos) << "missing, or out of order: " << line << "\n" << run.log;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, RobotAlphabetTest,
                         ::testing::Values(AlphabetCase{"cat", "--window 1024x768", {"c", "a", "t"}},
                                           AlphabetCase{"hello", "--window 1920x1080 --letter-type cursive --layout keyboard",
                                                        {"h", "e", "l", "l", "o"}},
                                           // "p" shrinking home lies over the "u" above it at 16:9
                                           AlphabetCase{"puzzle", "--window 1024x768", {"p", "u", "z", "z", "l", "e"}},
                                           AlphabetCase{"puzzle", "--window 1920x1080", {"p", "u", "z", "z", "l", "e"}},
                                           AlphabetCase{"chat", "--language fr", {"c", "h", "a", "t"}}),
                         [](const auto& info) { return std::string(info.param.word) + std::to_string(info.index); });

TEST(RobotAlphabetGiveUpTest, ALetterTheKeyboardLacksFailsWithTheReason) {
    testing_support::TempDir dir;
    const RobotRun run = runRobot(dir, "--alphabet c3t");
    EXPECT_EQ(run.exitCode, 1);
    // The reason is a value of the log line: its quotes are escaped.
    EXPECT_NE(run.log.find("robot: alphabet gave up: no keyboard letter \\\"3\\\""), std::string::npos) << run.log;
}

}  // namespace
