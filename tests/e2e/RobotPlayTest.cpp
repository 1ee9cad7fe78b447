// End-to-end: the program plays crosswords with its robot player, headless,
// and the user's files must show every completed word: one "SpellingWords"
// result each with the right details, the completed-word counter, and the
// words in the game-settings history.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"

namespace {

struct RobotRun {
    int exitCode = -1;
    std::vector<std::vector<std::string>> crosswords;  // words of each completed crossword, from the robot's log
};

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

RobotRun runRobot(const testing_support::TempDir& dir, const std::string& options) {
    const char* program = std::getenv("TAMSEL_PROGRAM");
    RobotRun run;
    if (!program) return run;
    const std::string out = dir.file("robot.out");
    const std::string command = std::string(program) + " --headless --robot " + options + " --user-dir " +
                                dir.file("user") + " --share-dir " + dir.file("share") + " > " + out + " 2>&1";
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(readFile(out));
    const std::regex completed("robot: crossword [0-9]+ completed:(.*)");
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, completed)) continue;
        std::istringstream words(m[1].str());
        std::vector<std::string> list;
        for (std::string w; words >> w;) list.push_back(w);
        run.crosswords.push_back(list);
    }
    return run;
}

struct Result {
    std::string name, details;
};

/// The results of one activity list of the current user's report file.
std::vector<Result> results(const std::string& reportFile, const std::string& activity) {
    tinyxml2::XMLDocument doc;
    std::vector<Result> out;
    if (doc.LoadFile(reportFile.c_str()) != tinyxml2::XML_SUCCESS) return out;
    const tinyxml2::XMLElement* root = doc.FirstChildElement("ProfilesAndReports");
    for (auto* list = root ? root->FirstChildElement("ProfileActivities") : nullptr; list;
         list = list->NextSiblingElement("ProfileActivities")) {
        if (activity != list->Attribute("name")) continue;
        for (auto* r = list->FirstChildElement("ActivityResult"); r; r = r->NextSiblingElement("ActivityResult"))
            out.push_back({r->Attribute("name") ? r->Attribute("name") : "", r->Attribute("details") ? r->Attribute("details") : ""});
    }
    return out;
}

/// Checks the user folder against what the robot completed.
void expectRecorded(const testing_support::TempDir& dir, const RobotRun& run, int crosswords) {
    ASSERT_EQ(run.exitCode, 0) << readFile(dir.file("robot.out")).substr(0, 4000);
    ASSERT_EQ(static_cast<int>(run.crosswords.size()), crosswords);
    std::vector<Result> expected;
    for (const auto& words : run.crosswords)
        for (const auto& w : words) expected.push_back({w, words.size() > 1 ? "crossword " : ""});
    const std::string reports = dir.file("user/reports0.xml");
    std::vector<Result> recorded = results(reports, "SpellingWords");
    ASSERT_EQ(recorded.size(), expected.size());
    // Newest first in the file.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Result& r = recorded[recorded.size() - 1 - i];
        EXPECT_EQ(r.name, expected[i].name);
        EXPECT_EQ(r.details, expected[i].details) << r.name;
    }
    const std::vector<Result> counter = results(reports, "AllTimeWordCompleted");
    ASSERT_EQ(counter.size(), 1u);
    EXPECT_EQ(counter[0].details, std::to_string(expected.size()));

    const std::string settings = readFile(dir.file("user/userData0.plist"));
    const std::regex history("<key>previousWords</key>\\s*<string>([^<]*)</string>");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(settings, m, history));
    const std::string words = ";" + m[1].str() + ";";
    for (const auto& r : expected) EXPECT_NE(words.find(";" + r.name + ";"), std::string::npos) << r.name;
    // The screen went on to a new crossword after the last one: its words are in the history too.
    EXPECT_GT(std::count(words.begin(), words.end(), ';') - 1, static_cast<long>(expected.size()));
}

struct PlayCase {
    int level;
    const char* letterType;
};

class RobotPlayTest : public ::testing::TestWithParam<PlayCase> {};

TEST_P(RobotPlayTest, CompletesCrosswordsAndRecordsEveryWord) {
    testing_support::TempDir dir;
    const PlayCase c = GetParam();
    const RobotRun run = runRobot(dir, "--level " + std::to_string(c.level) + " --crosswords 2 --letter-type " + c.letterType);
    expectRecorded(dir, run, 2);
}

INSTANTIATE_TEST_SUITE_P(LevelsAndLetterTypes, RobotPlayTest,
                         ::testing::Values(PlayCase{1, "capitals"}, PlayCase{1, "lower"}, PlayCase{1, "cursive"},
                                           PlayCase{2, "capitals"}, PlayCase{2, "lower"}, PlayCase{2, "cursive"},
                                           PlayCase{3, "capitals"}, PlayCase{3, "lower"}, PlayCase{3, "cursive"},
                                           PlayCase{4, "capitals"}, PlayCase{4, "lower"}, PlayCase{4, "cursive"}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level) + "_" + info.param.letterType;
                         });

TEST(RobotSingleWordTest, DigraphsAndForcedLetterOrder) {
    testing_support::TempDir dir;
    const RobotRun run = runRobot(dir, "--level 2 --single-word --digraphs --forced-order --crosswords 2 --layout tams");
    expectRecorded(dir, run, 2);
    for (const auto& words : run.crosswords) EXPECT_EQ(words.size(), 1u);
}

TEST(RobotOptionsTest, BadLevelIsRefusedWithAMessage) {
    testing_support::TempDir dir;
    const RobotRun run = runRobot(dir, "--level 9 --crosswords 1");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(readFile(dir.file("robot.out")).find("--level takes 1 to 4"), std::string::npos);
}

}  // namespace
