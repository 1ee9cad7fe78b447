// End-to-end: the program, headless and driven by --input scripts through the
// real touch path, changes the parents' settings from the home screen and
// from a play screen: each run checks the taps it made (the script waits for
// every node it taps) and the files the settings reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "UserFiles.h"
#include "engine/Plist.h"
#include "engine/Value.h"

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class SettingsTourTest : public ::testing::Test {
protected:
    /// Runs the program on script; true when it ended by the script's quit with status 0.
    bool run(const std::string& script) {
        const char* program = std::getenv("TAMSEL_PROGRAM");
        if (!program) return false;
        std::ofstream(dir.file("script.txt")) << script;
        // The frame cap only ends a run whose script waits for a node that never comes.
        const std::string command = std::string(program) + " --headless --redraw check --frames 20000 --input " +
                                    dir.file("script.txt") + " --user-dir " + dir.file("user") + " --share-dir " +
                                    dir.file("share") + " > " + dir.file("out.txt") + " 2>&1";
        const int status = std::system(command.c_str());
        log = readFile(dir.file("out.txt"));
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    /// The taps the program made, as logged ("PATH ... opacity O"), in order.
    std::vector<std::string> taps() const {
        std::vector<std::string> out;
        std::istringstream lines(log);
        for (std::string line; std::getline(lines, line);) {
            const auto at = line.find("input: tap ");
            if (at == std::string::npos) continue;
            const std::string rest = line.substr(at + 11);
            out.push_back(rest.substr(0, rest.find(' ')) + rest.substr(rest.rfind(" opacity")));
        }
        return out;
    }
    eng::ValueMap values(const std::string& name) const {
        return eng::plist::parse(readFile(dir.file("user/" + name))).asValueMap();
    }
    testing_support::TempDir dir;
    std::string log;
};

// Up the list to its end: the "More" group comes into view.
const char* const kToTheEnd = "+1 down 512 200\n+1 move 512 300\n+1 move 512 420\n+1 move 512 540\n+1 up 512 540\n";

TEST_F(SettingsTourTest, LevelThreeSwitchedOffOnAChildPageIsWrittenAndDimsTheButton) {
    ASSERT_TRUE(run(std::string("0 tap 19890009\n+0 wait 19890101/12500001\n") + kToTheEnd +
                    "+0 tap 19890101/12500001/15\n"  // "Home Screen"
                    "+0 tap 19890101/12500001/3\n"   // its "Level 3" row
                    "+0 tap 19890101/11010007\n"     // back
                    "+0 tap 19890101/11010006\n"     // close
                    "+30 tap 19890004\n"             // level 3: dimmed, and nothing starts
                    "+30 tap 19890009\n"             // still on the home screen
                    "+1 quit\n"))
        << log;
    EXPECT_EQ(taps(), (std::vector<std::string>{"19890009 opacity 255", "19890101/12500001/15 opacity 255",
                                                "19890101/12500001/3 opacity 255", "19890101/11010007 opacity 255",
                                                "19890101/11010006 opacity 255", "19890004 opacity 100",
                                                "19890009 opacity 255"}))
        << log;
    for (const char* file : {"QoSettingsCurrent.plist", "QoSettings0.plist"}) {
        const eng::ValueMap v = values(file);
        ASSERT_TRUE(v.count("showLevel3")) << file;
        EXPECT_FALSE(v.at("showLevel3").asBool()) << file;
        EXPECT_TRUE(v.at("showLevel2").asBool()) << file;
    }
}

TEST_F(SettingsTourTest, AChoiceIsWrittenAtOnceAndTheWebPageRowOpensAPageWithABackButton) {
    ASSERT_TRUE(run(std::string("0 tap 19890009\n+0 wait 19890101/12500001\n") + kToTheEnd +
                    "+0 tap 19890101/12500001/13\n"  // "Length of the celebration"
                    "+0 tap 19890101/12500001/0\n"   // "Touch to go on"
                    "+0 wait 19890101/12500001/0\n"
                    "+1 quit\n"))
        << log;
    EXPECT_EQ(taps().size(), 3u) << log;
    EXPECT_EQ(values("QoSettingsCurrent.plist").at("animationTimeKey").asInt(), 0);

    ASSERT_TRUE(run(std::string("0 tap 19890009\n+0 wait 19890101/12500001\n") + kToTheEnd +
                    "+0 tap 19890101/12500001/18\n"  // "About These Settings"
                    "+0 tap 19890101/11010007\n"     // its back button
                    "+0 wait 19890101/12500001/18\n"
                    "+1 quit\n"))
        << log;
    EXPECT_EQ(taps().size(), 3u) << log;
    // The shipped page was found and laid out by the program's page host.
    EXPECT_EQ(log.find("WebView:"), std::string::npos) << log;
    EXPECT_EQ(log.find("no file found"), std::string::npos) << log;
}

// The language row switches the screen on show at once: the home screen, in French, hides
// the English-only q row and shows the French keyboard row, so its language row stays where
// it was; back to English the same way.
TEST_F(SettingsTourTest, TheLanguageRowSwitchesTheHomeScreenAtOnceAndBackToEnglish) {
    auto open = [](const char* at) { return std::string(at) + " tap 19890009\n+0 wait 19890101/12500001\n" + kToTheEnd; };
    ASSERT_TRUE(run(open("0") +
                    "+0 tap 19890101/12500001/19\n"  // "Language"
                    "+0 tap 19890101/12500001/1\n" +  // "Français"
                    open("+30") +
                    "+0 tap 19890101/12500001/19\n"  // "Langue"
                    "+0 tap 19890101/12500001/0\n"   // "English"
                    "+30 wait 19890009\n"
                    "+1 quit\n"))
        << log;
    EXPECT_EQ(taps().size(), 6u) << log;
    const auto fr = log.find("LanguageRedraw: the home screen is built again in fr");
    ASSERT_NE(fr, std::string::npos) << log;
    EXPECT_NE(log.find("LanguageRedraw: the home screen is built again in en", fr), std::string::npos) << log;
    for (const char* file : {"QoSettingsCurrent.plist", "QoSettings0.plist"})
        EXPECT_EQ(values(file).at("language").asString(), "en") << file;
}

// Chosen on a crossword's settings popup, French replaces the crossword on show by a French one.
TEST_F(SettingsTourTest, TheLanguageChosenDuringACrosswordReplacesItByOneOfTheNewLanguage) {
    const char* const kPopupToTheEnd =
        "+1 down 270 200\n+1 move 270 300\n+1 move 270 420\n+1 move 270 540\n+1 up 270 540\n";
    ASSERT_TRUE(run(std::string("0 tap 19890002\n"
                                "+60 tap 18900005\n"
                                "+0 tap 18900101/12500001/3\n"  // "More Settings"
                                "+30 wait 18900101/12500001\n") +
                    kPopupToTheEnd + kPopupToTheEnd +
                    "+30 tap 18900101/12500001/19\n"  // "Language"
                    "+0 tap 18900101/12500001/1\n"    // "Français"
                    "+200 wait 18900005\n"
                    "+1 quit\n"))
        << log;
    EXPECT_EQ(taps().size(), 5u) << log;
    EXPECT_NE(log.find("LanguageRedraw: the play screen is built again in fr"), std::string::npos) << log;
    EXPECT_EQ(values("QoSettings0.plist").at("language").asString(), "fr");
    // The newest word of the history, the crossword on show now, is a French one.
    const eng::ValueMap game = values("userData0.plist");
    const std::string previous = game.at("previousWords").asString();
    const std::string newest = previous.substr(0, previous.find(';'));
    const auto french = e2e::shippedWords("fr");
    EXPECT_NE(std::find(french.begin(), french.end(), newest), french.end()) << previous;
}

TEST_F(SettingsTourTest, AThemeStartsAGameWhosePopupChangesTheLettersAndOpensMoreSettings) {
    ASSERT_TRUE(run("0 tap 19890008\n"
                    "+0 tap 19890103/12500001/2\n"      // the third theme
                    "+0 tap 18900005\n"                 // the crossword screen's settings button
                    "+0 tap 18900101/12500001/1/1/2\n"  // letter shape: capitals
                    "+0 tap 18900101/12500001/3\n"      // "More Settings"
                    "+0 tap 18900101/11010007\n"        // only its list has a back button
                    "+0 wait 18900101/12500001/1\n"
                    "+1 quit\n"))
        << log;
    EXPECT_EQ(taps().size(), 6u) << log;
    EXPECT_EQ(values("userData0.plist").at("letterType").asInt(), 0);
}

}  // namespace
