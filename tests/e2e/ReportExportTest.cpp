// End-to-end: the robot adds a user through the users panel (typed), plays two
// crosswords and exports the reports through the reports panel, with a
// recording xdg-email first on PATH. The archive must hold exactly the CSV and
// the HTML page, Python's csv must read the rows back (formula start defused),
// html5lib's strict parser and tidy must accept the page, and the e-mail draft
// must carry the subject, the body and the archive.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

const char* const kName = "=Zoé \"A&B\"";

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Runs command through the shell; its exit status and what it printed (stdout and stderr).
std::pair<int, std::string> run(const std::string& command, const std::string& outFile) {
    const int status = std::system((command + " > " + outFile + " 2>&1").c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(outFile)};
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

/// The JSON string of text as Python's json.dumps writes it with ensure_ascii off (quotes and backslashes).
std::string json(const std::string& text) {
    std::string out = "\"";
    for (char c : text) out += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
    return out + "\"";
}

/// Waits (real time, generous cap) until path exists: the draft is written by a program started in the background.
bool waitForFile(const std::string& path) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!fs::exists(path)) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

struct Scope {
    const char* option;   // --export's value
    bool everyone;        // the all-users report
};

void PrintTo(const Scope& scope, std::ostream* out) { *out << scope.option; }

class ReportExportTest : public ::testing::TestWithParam<Scope> {};

TEST_P(ReportExportTest, TheArchiveHoldsReadableReportsAndTheDraftCarriesIt) {
    const char* program = std::getenv("TAMSEL_PROGRAM");
    ASSERT_NE(program, nullptr);
    testing_support::TempDir dir;
    // The recording composer: its argument vector, NUL-separated, written whole.
    fs::create_directories(dir.file("bin"));
    std::ofstream(dir.file("bin/xdg-email")) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$0.part\"\n"
                                               "mv \"$0.part\" \"" << dir.file("draft") << "\"\n";
    fs::permissions(dir.file("bin/xdg-email"), fs::perms::owner_all);

    const std::string command = "PATH=" + dir.file("bin") + ":$PATH " + program +
                                " --headless --robot --add-user '" + kName + "' --level 1 --crosswords 2 --export " +
                                GetParam().option + " --user-dir " + dir.file("user") + " --share-dir " + dir.file("share");
    const auto [status, log] = run(command, dir.file("robot.out"));
    ASSERT_EQ(status, 0) << log;
    // The log escapes the quotes of a name.
    EXPECT_NE(log.find("robot: user added; the users button reads \"=Zoé \\\"A&B\\\"\""), std::string::npos) << log;
    EXPECT_NE(log.find("robot: export told \"An e-mail draft holds the reports"), std::string::npos) << log;

    std::vector<std::string> archives;
    for (const auto& entry : fs::directory_iterator(dir.file("share/export"))) archives.push_back(entry.path().string());
    ASSERT_EQ(archives.size(), 1u);
    const std::string archive = archives[0];
    EXPECT_TRUE(fs::is_empty(dir.file("share/csv")));  // the loose files went into the archive

    const auto [tested, testOut] = run("unzip -t '" + archive + "'", dir.file("unzip.out"));
    EXPECT_EQ(tested, 0) << testOut;

    const auto [read, report] = run("/usr/bin/python3 " + std::string(TAMSEL_READ_REPORT) + " '" + archive + "'",
                                    dir.file("read.out"));
    ASSERT_EQ(read, 0) << report;
    const std::string stem = fs::path(archive).stem().string();
    // The name's é is spelled e in the file names.
    if (!GetParam().everyone) {
        EXPECT_EQ(stem.rfind("_Zoe__A_B_-", 0), 0u) << stem;
    }
    std::map<std::string, std::vector<std::string>> rowsOf;  // file name → its CSV rows
    std::string file;
    for (const std::string& line : lines(report)) {
        if (line.rfind("file: ", 0) == 0) file = line.substr(6);
        if (line.rfind("row: ", 0) == 0) rowsOf[file].push_back(line.substr(5));
    }
    EXPECT_EQ(lines(report).at(0),
              "entries: " + stem + "-words.csv " + stem + "-words.html " + stem + ".csv " + stem + ".html");
    const std::vector<std::string>& rows = rowsOf[stem + ".csv"];
    ASSERT_EQ(rows.size(), 3u) << report;  // the header and two completed one-word crosswords
    EXPECT_EQ(rows[0], "[\"User\", \"Date\", \"Word\", \"Details\"]");
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].rfind("[" + json(std::string("'") + kName) + ", ", 0), 0u) << rows[i];
        EXPECT_NE(rows[i].find("\"Solution Viewed: No, Crossword,  No\", \"\"]"), std::string::npos) << rows[i];
    }
    // The word-by-word CSV: ten facts a row, an ISO date, the robot's drags at level 1.
    const std::vector<std::string>& words = rowsOf[stem + "-words.csv"];
    ASSERT_EQ(words.size(), 3u) << report;
    EXPECT_EQ(words[0], "[\"User\", \"Date\", \"Time\", \"Word\", \"Level\", \"Wrong tries\", \"Input\", "
                        "\"Seconds\", \"Solution viewed\", \"Crossword\"]");
    const std::string user = "[" + json(std::string("'") + kName) + ", ";
    const std::regex facts(R"("\d{4}-\d{2}-\d{2}", "\d{2}:\d{2}", "[a-z]+", "1", "\d+", "dragged", "\d+", "no", "no"\])");
    for (std::size_t i = 1; i < words.size(); ++i) {
        ASSERT_EQ(words[i].rfind(user, 0), 0u) << words[i];
        EXPECT_TRUE(std::regex_match(words[i].substr(user.size()), facts)) << words[i];
    }
    std::size_t pages = 0;
    for (const std::string& line : lines(report)) pages += line == "html: ok" ? 1 : 0;
    EXPECT_EQ(pages, 2u) << report;
    EXPECT_NE(report.find("\nscripts: 0\n"), std::string::npos) << report;
    EXPECT_NE(report.find(json(kName).substr(1, json(kName).size() - 2)), std::string::npos) << report;
    EXPECT_NE(report.find(GetParam().everyone ? "All Time Reports" : "Report for "), std::string::npos) << report;

    fs::create_directories(dir.file("open"));
    ASSERT_EQ(std::system(("unzip -q -o '" + archive + "' -d " + dir.file("open")).c_str()), 0);
    const auto [tidy, tidyOut] = run("tidy -q -e '" + dir.file("open/" + stem + ".html") + "'", dir.file("tidy.out"));
    EXPECT_EQ(tidy, 0) << tidyOut;
    const auto [tidyWords, tidyWordsOut] =
        run("tidy -q -e '" + dir.file("open/" + stem + "-words.html") + "'", dir.file("tidy-words.out"));
    EXPECT_EQ(tidyWords, 0) << tidyWordsOut;

    ASSERT_TRUE(waitForFile(dir.file("draft"))) << "xdg-email was not run";
    const std::string draft = readFile(dir.file("draft"));
    std::vector<std::string> argv;
    for (std::size_t from = 0, nul; (nul = draft.find('\0', from)) != std::string::npos; from = nul + 1)
        argv.push_back(draft.substr(from, nul - from));
    ASSERT_EQ(argv.size(), 6u) << draft;
    EXPECT_EQ(argv[0], "--subject");
    EXPECT_EQ(argv[1], "Tamsel Crosswords Reports - " + stem);
    EXPECT_EQ(argv[2], "--body");
    EXPECT_EQ(argv[3].rfind("Please find below Tamsel Crosswords Reports.", 0), 0u);
    EXPECT_EQ(argv[4], "--attach");
    EXPECT_EQ(fs::canonical(argv[5]), fs::canonical(archive));
}

INSTANTIATE_TEST_SUITE_P(CurrentTodayAndEveryoneAllTime, ReportExportTest,
                         ::testing::Values(Scope{"current:today", false}, Scope{"all:all", true}),
                         [](const auto& info) { return std::string(info.param.everyone ? "AllUsersAllTime" : "CurrentUserToday"); });

}  // namespace
