/*
 * Checks the text and files the log leaves on disk: links refused, values escaped, repeats
 * summarised, size limited. The log's target is global, so the fixture silences stderr before each
 * test and resets both settings afterwards. Tests that examine the written file change the target
 * again before reading it.
 */
#include "engine/Log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "TempDir.h"

namespace fs = std::filesystem;
using testing_support::TempDir;

namespace {
std::string slurp(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

class LogTest : public ::testing::Test {
protected:
    void SetUp() override { eng::setLogToStderr(false); }
    void TearDown() override {
        eng::setLogFile("");
        eng::setLogToStderr(true);
    }
    TempDir dir;
    std::string path = dir.file("tamsel.log");
};

TEST_F(LogTest, ALinkedLogFileIsRefused) {
    std::ofstream(dir.file("victim")) << "precious";
    fs::create_symlink(dir.file("victim"), path);
    eng::setLogFile(path);
    eng::log("a line");
    EXPECT_EQ(slurp(dir.file("victim")), "precious");
}

// Only the values are escaped: the quotes in the format stay plain, while those in the name gain a
// backslash. A newline passed through %c is escaped as well.
TEST_F(LogTest, ValuesAreEscapedSoNoLineReadsAsCode) {
    eng::setLogFile(path);
    const std::string name = "x\"; touch /tmp/owned; : \"\nline two\x01";
    eng::log("two users read as \"%s\" (%d, %.1f, %c)", name.c_str(), 7, 1.5, '\n');
    eng::setLogFile("");
    EXPECT_EQ(slurp(path),
              "two users read as \"x\\\"; touch /tmp/owned; : \\\"\\nline two\\x01\" (7, 1.5, \\n)\n");
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(LogTest, RepeatedLinesOfOneKindAreSummarised) {
    eng::setLogFile(path);
    // Lines count as one kind by their format. The first 20, numbers 0 to 19, are written; the
    // other 200,007 - 20 = 199,987 are counted and reported once a different line arrives.
    for (int n = 0; n < 200007; ++n) eng::log("unknown line %d", n);
    eng::log("done");
    eng::setLogFile("");
    const std::string text = slurp(path);
    EXPECT_NE(text.find("unknown line 19\n  and 199,987 more lines like the one above\ndone\n"), std::string::npos)
        << text.substr(0, 2000);
    EXPECT_EQ(text.find("unknown line 20\n"), std::string::npos);
}

TEST_F(LogTest, TheFileIsRotatedAtOneMebibyteKeepingOneOldFile) {
    eng::setLogFile(path);
    const std::string wide(1000, 'w');
    // Alternating two formats keeps the lines from being summarised. They come to about 2.5
    // million bytes, more than two full files, so the oldest lines must be dropped.
    for (int n = 0; n < 2500; ++n) n % 2 ? eng::log("odd %s", wide.c_str()) : eng::log("even %s", wide.c_str());
    eng::setLogFile("");
    EXPECT_LE(fs::file_size(path), 1u << 20);
    EXPECT_LE(fs::file_size(path + ".1"), 1u << 20);
    EXPECT_GT(fs::file_size(path) + fs::file_size(path + ".1"), 1u << 20);
    EXPECT_FALSE(fs::exists(path + ".2"));
}
