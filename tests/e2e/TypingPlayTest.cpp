// End-to-end: running through the alphabet on the keyboard spells nothing. The
// program runs headless with an input script that taps level 1 on the home
// screen, then types the alphabet over and over (with Backspace between); a
// letter goes only into the cursor square, and after a few wrong ones the
// square waits for the word to be heard again. No word may be recorded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "TempDir.h"
#include "UserFiles.h"

namespace {

using namespace e2e;

/// The script: level 1 on the home screen, then passes of a-z three frames apart.
std::string typingScript(int passes) {
    std::string script = "500 down 174 468\n502 up 174 468\n";
    long frame = 900;
    for (int pass = 0; pass < passes; ++pass) {
        for (char c = 'a'; c <= 'z'; ++c, frame += 3) script += std::to_string(frame) + " key " + std::string(1, c) + "\n";
        script += std::to_string(frame) + " key backspace\n";
        frame += 30;
    }
    return script;
}

TEST(TypingPlayTest, TypingTheAlphabetOverAndOverFinishesNoWord) {
    const char* program = std::getenv("TAMSEL_PROGRAM");
    ASSERT_NE(program, nullptr) << "TAMSEL_PROGRAM names the program";
    testing_support::TempDir dir;
    const int passes = 12;  // once spelled any word of level 1, one letter a pass at worst
    std::ofstream(dir.file("typing.txt")) << typingScript(passes);
    const long frames = 900 + passes * (26 * 3 + 30) + 300;
    const std::string command = std::string(program) + " --headless --window 1024x768 --frames " +
                                std::to_string(frames) + " --input " + dir.file("typing.txt") + " --user-dir " +
                                dir.file("user") + " --share-dir " + dir.file("share") + " > " + dir.file("out") +
                                " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << readFile(dir.file("out"));
    ASSERT_FALSE(history(dir.file("user/userData0.plist")).empty()) << "a word was on show";
    EXPECT_TRUE(results(dir.file("user/reports0.xml"), "SpellingWords").empty()) << readFile(dir.file("out"));
}

}  // namespace
