// RobotOptions: parsing of the robot player's options. Owns nothing beyond the
// arguments it is given; a bad value is refused whole, with one message.
#include "RobotOptions.h"

#include <cstdlib>

namespace {

// The whole text must be one decimal number from low to high, and out keeps its old value on any
// refusal. For "3x" strtol stops at the x, so *end is not the terminator and the text is refused.
// A number too large for long is clamped by strtol and then fails the check against high.
bool positive(const std::string& text, int low, int high, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v < low || v > high) return false;
    out = static_cast<int>(v);
    return true;
}

// The position in names is the value stored in the options, so reordering a caller's list changes
// what its words mean; -1 means no match.
int indexOf(const std::string& value, const std::vector<std::string>& names) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == value) return static_cast<int>(i);
    return -1;
}

/// "current:week" and the like.
bool parseExport(const std::string& text, RobotOptions& out) {
    // Splits at the first colon: "current:week" gives scope 0 and period 1, "all:all" gives 1 and
    // 3. A second colon stays in the period text, which then matches nothing.
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) return false;
    const int scope = indexOf(text.substr(0, colon), {"current", "all"});
    const int period = indexOf(text.substr(colon + 1), {"today", "week", "month", "all"});
    // Both halves are checked before out is touched, so a bad period cannot leave an export half
    // requested.
    if (scope < 0 || period < 0) return false;
    out.exportWanted = true;
    out.exportAllUsers = scope == 1;
    out.exportPeriod = period;
    return true;
}

}  // namespace

// Takes the robot's options out of args and leaves the others, in order, for the program's own
// parser. On false args is unchanged but out may be partly filled, so the caller must drop it.
bool RobotOptions::extract(std::vector<std::string>& args, RobotOptions& out, std::string& error) {
    std::vector<std::string> rest;
    bool robotOption = false;  // one of ours other than --robot
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        // Moves i onto the value so that the loop does not read it again as an option. A missing
        // value becomes an empty string, which the checks below refuse.
        auto value = [&]() -> std::string { return hasValue ? args[++i] : std::string(); };
        if (a == "--robot") {
            out.enabled = true;
        } else if (a == "--single-word") {
            out.singleWord = true;
        } else if (a == "--digraphs") {
            out.digraphs = true;
        } else if (a == "--forced-order") {
            out.forcedOrder = true;
        } else if (a == "--shots") {
            out.shots = value();
            if (out.shots.empty()) return error = "--shots takes a file prefix", false;
        } else if (a == "--add-user") {
            // Looks ahead without moving i; hasValue comes first because args[i + 1] exists only
            // then.
            if (!hasValue || args[i + 1].empty()) return error = "--add-user takes a name", false;
            out.addUser = value();
        } else if (a == "--export") {
            if (!parseExport(value(), out)) return error = "--export takes current|all:today|week|month|all", false;
        } else if (a == "--level") {
            if (!positive(value(), 1, 4, out.level)) return error = "--level takes 1 to 4", false;
        } else if (a == "--crosswords") {
            if (!positive(value(), 1, 1000, out.crosswords)) return error = "--crosswords takes 1 to 1000", false;
        } else if (a == "--letter-type") {
            out.letterType = indexOf(value(), {"capitals", "lower", "cursive"});
            if (out.letterType < 0) return error = "--letter-type takes capitals, lower or cursive", false;
        } else if (a == "--layout") {
            out.layout = indexOf(value(), {"alphabetical", "tams", "keyboard"});
            if (out.layout < 0) return error = "--layout takes alphabetical, tams or keyboard", false;
        } else {
            rest.push_back(a);
            continue;
        }
        // The reference a still names the option here, even after value() moved i. Arguments put
        // into rest skip this line, so they never demand --robot.
        robotOption = robotOption || a != "--robot";
    }
    // Without --robot they would be ignored silently, and a check would wait for a robot that never plays.
    if (robotOption && !out.enabled) return error = "the robot's options need --robot", false;
    args = rest;
    return true;
}

// The ranges and words here repeat those tested in extract by hand; change both together.
std::string RobotOptions::usage() {
    return "  --robot               play crosswords as a child would, through the touch path\n"
           "  --level L             the home screen's level button (1-4)\n"
           "  --crosswords K        exit 0 after K completed crosswords, non-zero when they cannot be\n"
           "  --letter-type T       capitals, lower or cursive\n"
           "  --layout A            alphabetical, tams or keyboard\n"
           "  --single-word         answer the level chooser with the single word\n"
           "  --digraphs            digraph tiles and cells for this run\n"
           "  --forced-order        letters of a single word go in order\n"
           "  --shots PREFIX        pictures of the first crossword: PREFIX-mid.png and PREFIX-done.png\n"
           "  --add-user NAME       first add this user (typed in the users panel) and make it current\n"
           "  --export WHO:PERIOD   last export the reports: WHO current or all, PERIOD today, week,\n"
           "                        month or all\n";
}
