// The program run with its robot player, headless in its own user and share
// folders, and what the robot said it did, read back from its log lines.
#pragma once

#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "TempDir.h"
#include "UserFiles.h"

namespace e2e {

/// What the robot said it did, read from its log lines.
struct RobotRun {
    int exitCode = -1;
    std::string log;
    std::vector<Words> shown;      // each crossword that came on show, in order
    std::vector<Words> completed;  // each completed crossword, in order
    std::vector<std::pair<std::string, Words>> squares;  // each word on show with what its squares expect
    int wrongTiles = 0, outOfTurnTiles = 0, fireworks = 0;
};

inline RobotRun runRobot(const testing_support::TempDir& dir, const std::string& options) {
    RobotRun run;
    const char* program = std::getenv("TAMSEL_PROGRAM");
    if (!program) return run;
    const std::string out = dir.file("robot.out");
    const std::string command = std::string(program) + " --headless --robot " + options + " --user-dir " +
                                dir.file("user") + " --share-dir " + dir.file("share") + " > " + out + " 2>&1";
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.log = readFile(out);
    const std::regex crossword("robot: crossword [0-9]+ (on show|completed):(.*)");
    const std::regex squares("robot: squares of ([^:]+): (.*)");
    std::istringstream lines(run.log);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_search(line, m, crossword)) (m[1] == "completed" ? run.completed : run.shown).push_back(split(m[2]));
        if (std::regex_search(line, m, squares)) run.squares.push_back({m[1].str(), split(m[2].str(), '|')});
        run.wrongTiles += line.find("robot: wrong tile") != std::string::npos;
        run.outOfTurnTiles += line.find("robot: out-of-turn tile") != std::string::npos;
        run.fireworks += line.find("robot: fireworks over") != std::string::npos;
    }
    return run;
}

}  // namespace e2e
