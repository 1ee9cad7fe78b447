// The desktop program as outside checks run it: headless screenshots at 4:3
// and 16:9, the version, and refusals of bad input with exit status 2.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "TempDir.h"

namespace {

// Runs the desktop program as a child process through the shell and judges it from outside, by its
// exit status, its printed text and the picture it writes. Each test passes its arguments to
// runProgram, which takes the program's path from TAMSEL_PROGRAM and keeps all folders inside the
// test's temporary dir. Screenshots are checked by the size in their header, not by their pixels.
class ProgramRunTest : public ::testing::Test {
protected:
    /// Runs the program with args (user and share folders in a temp dir); the exit status.
    int runProgram(const std::string& args, std::string* output = nullptr) {
        const char* program = std::getenv("TAMSEL_PROGRAM");
        EXPECT_NE(program, nullptr);
        const std::string out = dir.file("out.txt");
        // The paths built here are quoted for the shell, but args goes in as it is, so callers
        // quote their own paths. 2>&1 comes after the redirection to send error messages into the
        // same file.
        const std::string command = std::string("'") + program + "' --user-dir '" + dir.file("user") +
                                    "' --share-dir '" + dir.file("share") + "' " + args + " >'" + out + "' 2>&1";
        const int status = std::system(command.c_str());
        if (output) *output = read(out);
        // -1 matches neither of the expected statuses, 0 and 2, so an abnormal end fails the test.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    /// Width and height from a PNG's header; (0, 0) when it is not a PNG.
    static std::pair<unsigned, unsigned> pngSize(const std::string& path) {
        const std::string data = read(path);
        // Width fills bytes 16 to 19 and height 20 to 23, so 24 bytes are the least that can be
        // read.
        if (data.size() < 24 || data.compare(1, 3, "PNG") != 0) return {0, 0};
        auto be32 = [&](std::size_t at) {
            unsigned v = 0;
            // The highest byte comes first: 00 00 04 00 gives 4 << 8 = 1024. The cast stops a byte
            // above 0x7F from being widened as a negative number.
            for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(data[at + i]);
            return v;
        };
        return {be32(16), be32(20)};
    }
    testing_support::TempDir dir;
};

TEST_F(ProgramRunTest, HeadlessScreenshotsAtFourThirdsAndSixteenNinths) {
    const std::pair<std::string, std::pair<unsigned, unsigned>> cases[] = {
        {"", {1024, 768}}, {"--window 1920x1080", {1920, 1080}}};
    for (const auto& [window, size] : cases) {
        // The width in the name keeps the second run from being judged by the first run's picture.
        const std::string png = dir.file("home" + std::to_string(size.first) + ".png");
        std::string output;
        ASSERT_EQ(runProgram("--headless --frames 240 --screenshot '" + png + "' " + window, &output), 0) << output;
        EXPECT_EQ(pngSize(png), size) << window;
    }
}

TEST_F(ProgramRunTest, AnswersVersionAndHelp) {
    std::string output;
    EXPECT_EQ(runProgram("--version", &output), 0);
    EXPECT_EQ(output.rfind("tamsel-crosswords ", 0), 0u) << output;
    EXPECT_EQ(runProgram("--help", &output), 0);
    EXPECT_NE(output.find("--screenshot FILE"), std::string::npos);
}

TEST_F(ProgramRunTest, RefusesBadArgumentsAndBadScripts) {
    std::string output;
    EXPECT_EQ(runProgram("--window huge", &output), 2);
    EXPECT_NE(output.find("--window"), std::string::npos);
    std::ofstream(dir.file("bad.txt")) << "10 down 1 2\n20 jump\n";
    EXPECT_EQ(runProgram("--headless --input '" + dir.file("bad.txt") + "'", &output), 2);
    EXPECT_NE(output.find("line 2"), std::string::npos) << output;
    EXPECT_EQ(runProgram("--headless --assets '" + dir.file("none") + "' --frames 2", &output), 2);
    EXPECT_NE(output.find("no asset tree"), std::string::npos) << output;
}

}  // namespace
