// The desktop program as outside checks run it: headless screenshots at 4:3
// and 16:9, the version, refusals of bad input with exit status 2, and starts
// over user folders that cannot be written or hold damaged files.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"

namespace {

class ProgramRunTest : public ::testing::Test {
protected:
    /// Runs the program with args (user and share folders in a temp dir); the exit status.
    int runProgram(const std::string& args, std::string* output = nullptr) {
        const char* program = std::getenv("TAMSEL_PROGRAM");
        EXPECT_NE(program, nullptr);
        const std::string out = dir.file("out.txt");
        const std::string command = std::string("'") + program + "' --user-dir '" + dir.file("user") +
                                    "' --share-dir '" + dir.file("share") + "' " + args + " >'" + out + "' 2>&1";
        const int status = std::system(command.c_str());
        if (output) *output = read(out);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    /// Width and height from a PNG's header; (0, 0) when it is not a PNG.
    static std::pair<unsigned, unsigned> pngSize(const std::string& path) {
        const std::string data = read(path);
        if (data.size() < 24 || data.compare(1, 3, "PNG") != 0) return {0, 0};
        auto be32 = [&](std::size_t at) {
            unsigned v = 0;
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

// A user folder that cannot be written (a plain file where it or its parent goes:
// tests run as root, so permissions would not stop the writes) and users or reports
// files that are empty, cut short or garbage: the game starts, keeps a copy of what it
// could not read, says so in its log, and never crashes.
TEST_F(ProgramRunTest, StartsOverUserFoldersThatCannotBeWrittenOrHoldDamagedFiles) {
    const std::string users =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?> \n <ProfilesAndReports> \n"
        "\t<User name=\"Ada\" id=\"0\" currentUser=\"true\"/>\n\t<User name=\"Bo\" id=\"1\"/>\n\n</ProfilesAndReports>\n";
    const std::string reports =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?> \n <ProfilesAndReports> \n"
        "\t<ProfileActivities name=\"SpellingWords\" userId=\"0\" userName=\"Ada\">\n"
        "\t\t<ActivityResult name=\"cat\" date=\"100\" details=\"\">\n\t\t</ActivityResult>\n\n"
        "\t</ProfileActivities>\n\n\n</ProfilesAndReports>\n";
    const struct {
        const char* name;
        const char* file;      // what is damaged ("" for the folder itself)
        std::string content;   // what it holds then
        const char* logged;    // what the log must say
    } kCases[] = {
        {"folder is a file", "", "not a folder", "QOERROR"},
        {"parent is a file", "/sub", "not a folder", "QOERROR"},
        {"empty users", "users.xml", "", "cannot parse"},
        {"users cut short", "users.xml", users.substr(0, users.size() / 2), "cannot parse"},
        {"garbage users", "users.xml", std::string("\x00\xff\xfe<<&&\x01garbage", 16), "cannot parse"},
        {"reports cut short", "reports0.xml", reports.substr(0, reports.size() - 30), "cannot parse"},
        {"garbage reports", "reports0.xml", std::string("\x89PNG\r\n\x1a\n\x00\x00", 10), "cannot parse"},
        {"reports is a folder", "reports0.xml/", "", "QOERROR::FileUtils::writeToFile"},
    };
    namespace fs = std::filesystem;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string folder = dir.file(std::string("case-") + std::to_string(&c - kCases));
        std::string userDir = folder;
        const std::string target = std::string(c.file);
        if (target.empty() || target[0] == '/') {
            std::ofstream(folder) << c.content;  // a plain file where the folder goes
            userDir = folder + target;
        } else {
            fs::create_directories(folder);
            std::ofstream(folder + "/users.xml") << users;
            std::ofstream(folder + "/reports0.xml") << reports;
            if (target.back() == '/') {
                fs::remove(folder + "/" + target.substr(0, target.size() - 1));
                fs::create_directories(folder + "/" + target + "kept");
            } else {
                std::ofstream(folder + "/" + target, std::ios::binary | std::ios::trunc) << c.content;
            }
        }
        std::string output;
        ASSERT_EQ(runProgram("--headless --frames 240 --user-dir '" + userDir + "'", &output), 0) << output;
        EXPECT_NE(output.find("first home frame"), std::string::npos) << output;
        EXPECT_NE(output.find(c.logged), std::string::npos) << output;
        if (target.empty() || target[0] == '/') {
            EXPECT_EQ(read(folder), c.content) << "the file in the folder's place is left alone";
            continue;
        }
        if (target.back() == '/') {
            EXPECT_TRUE(fs::is_directory(folder + "/" + target + "kept"));
            continue;
        }
        // What could not be read is kept beside it, byte for byte (an empty file holds nothing to keep).
        std::vector<std::string> copies;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().rfind(target + ".", 0) == 0) copies.push_back(read(entry.path()));
        if (c.content.empty()) continue;
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(copies[0], c.content);
    }
}

}  // namespace
