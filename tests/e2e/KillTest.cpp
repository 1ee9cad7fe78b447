// End-to-end: the robot plays in one user folder and is killed with SIGKILL at
// random moments, round after round. After every kill each user file must parse,
// no result recorded before may be gone, the word counter must match the results
// (nothing torn), and the next start must clear what a write cut short left.
// TAMSEL_KILL_ROUNDS sets the number of rounds (tests/e2e/kill-rounds runs many);
// TAMSEL_KILL_SEED picks other moments (the seed is printed; a fixed one by default).
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "TempDir.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The program started headless with args, its output going to logPath.
pid_t start(const std::vector<std::string>& args, const std::string& logPath) {
    std::vector<char*> argv;
    static std::string program = std::getenv("TAMSEL_PROGRAM") ? std::getenv("TAMSEL_PROGRAM") : "";
    argv.push_back(program.data());
    std::vector<std::string> copy = args;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

/// Waits (at most cap) until the file holds text or the process has ended; true when it holds.
bool waitForLine(const std::string& path, const std::string& text, pid_t pid, std::chrono::seconds cap) {
    for (const auto until = Clock::now() + cap; Clock::now() < until;) {
        if (readFile(path).find(text) != std::string::npos) return true;
        if (waitpid(pid, nullptr, WNOHANG) == pid) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

struct Snapshot {
    std::vector<std::string> words;  // "SpellingWords" results, newest first
    long counter = 0;                // the "AllTimeWordCompleted" count (0 when none)
};

/// Parses every file of the user folder (failures added to problems) and reads the results.
Snapshot inspect(const std::string& folder, std::vector<std::string>& problems) {
    Snapshot snap;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const bool xml = name.size() > 4 && name.compare(name.size() - 4, 4, ".xml") == 0;
        const bool plist = name.size() > 6 && name.compare(name.size() - 6, 6, ".plist") == 0;
        if (!xml && !plist) continue;
        tinyxml2::XMLDocument doc;
        const char* root = !xml ? "plist" : name.rfind("wordfacts", 0) == 0 ? "WordFacts" : "ProfilesAndReports";
        if (doc.LoadFile(entry.path().c_str()) != tinyxml2::XML_SUCCESS || !doc.RootElement() ||
            std::string(doc.RootElement()->Name()) != root) {
            problems.push_back(name + " does not parse: " + readFile(entry.path()).substr(0, 200));
            continue;
        }
        if (name != "reports0.xml") continue;
        for (auto* list = doc.RootElement()->FirstChildElement("ProfileActivities"); list;
             list = list->NextSiblingElement("ProfileActivities")) {
            const bool words = list->Attribute("name", "SpellingWords"), counter = list->Attribute("name", "AllTimeWordCompleted");
            for (auto* r = list->FirstChildElement("ActivityResult"); r; r = r->NextSiblingElement("ActivityResult")) {
                if (words) snap.words.push_back(r->Attribute("name") ? r->Attribute("name") : "");
                if (counter && r->Attribute("details")) snap.counter = std::atol(r->Attribute("details"));
            }
        }
    }
    return snap;
}

/// The temporary files of interrupted writes in the folder.
std::vector<std::string> leftovers(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find(".tmp-") != std::string::npos) out.push_back(entry.path().filename());
    return out;
}

TEST(KillTest, NoFileIsTornAndNoResultLostWhenTheRobotIsKilledAtRandom) {
    ASSERT_NE(std::getenv("TAMSEL_PROGRAM"), nullptr);
    const int rounds = std::getenv("TAMSEL_KILL_ROUNDS") ? std::atoi(std::getenv("TAMSEL_KILL_ROUNDS")) : 24;
    // A fixed seed by default, so that a run on a slow machine kills at the moments it did on a fast one.
    const unsigned seed = std::getenv("TAMSEL_KILL_SEED") ? static_cast<unsigned>(std::atol(std::getenv("TAMSEL_KILL_SEED")))
                                                          : 20240611u;
    std::printf("kill test: %d rounds, TAMSEL_KILL_SEED=%u\n", rounds, seed);
    std::mt19937 random(seed);
    testing_support::TempDir dir;
    const std::string user = dir.file("user"), log = dir.file("robot.out");
    const std::vector<std::string> robot = {"--headless", "--robot", "--level", "1", "--crosswords", "1000",
                                            "--user-dir", user, "--share-dir", dir.file("share")};
    Snapshot before;
    int killedInPlay = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round) + ", TAMSEL_KILL_SEED=" + std::to_string(seed));
        const pid_t pid = start(robot, log);
        ASSERT_GT(pid, 0);
        // Most kills land in the start-up writes; every sixth round plays a word first, so the
        // kill falls among the next word's moves and saves.
        if (round % 6 == 5 && waitForLine(log, "robot: crossword 1 completed", pid, std::chrono::seconds(120)))
            ++killedInPlay;
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 1500)(random)));
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        if (!std::filesystem::is_directory(user)) continue;  // killed before the folder was made

        std::vector<std::string> problems;
        const Snapshot after = inspect(user, problems);
        for (const std::string& p : problems) ADD_FAILURE() << p;
        ASSERT_GE(after.words.size(), before.words.size()) << "results were lost";
        EXPECT_TRUE(std::equal(before.words.begin(), before.words.end(), after.words.end() - before.words.size()))
            << "earlier results changed";
        EXPECT_EQ(after.counter, static_cast<long>(after.words.size())) << "the counter and the results disagree";
        before = after;
    }
    std::printf("kill test: %d kills during play, %zu words recorded\n", killedInPlay, before.words.size());

    // A clean start clears what killed writes left, and keeps every result.
    ASSERT_TRUE(std::filesystem::is_directory(user));
    const pid_t last = start({"--headless", "--frames", "30", "--user-dir", user, "--share-dir", dir.file("share")}, log);
    int status = 0;
    ASSERT_EQ(waitpid(last, &status, 0), last);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readFile(log).substr(0, 2000);
    EXPECT_EQ(leftovers(user), std::vector<std::string>{});
    std::vector<std::string> problems;
    EXPECT_EQ(inspect(user, problems).words, before.words);
    EXPECT_EQ(problems, std::vector<std::string>{});
    EXPECT_GT(before.words.size(), 0u) << "no word was ever saved: the kills never met a save";
}

}  // namespace
