// RobotOptions: parsing of the robot player's options. Owns nothing beyond the
// arguments it is given; a bad value is refused whole, with one message.
#include "RobotOptions.h"

#include "engine/ArgReader.h"

namespace {

// Used both as the hint handed to the reader and in the refusal, so the two messages agree.
const char* const kExportValues = "current|all:today|week|month|all";

/// "current:week" and the like.
bool parseExport(const std::string& text, RobotOptions& out) {
    // The order is the meaning: the index in periods becomes exportPeriod (today 0, week 1, month
    // 2, all 3), and the errand adds that number to its first period row. Reordering the list
    // would tap another row.
    const std::vector<std::string> scopes = {"current", "all"}, periods = {"today", "week", "month", "all"};
    // The split is at the first colon: "all:week" gives "all" and "week". A second colon stays in
    // the period, so "all:week:x" matches nothing and is refused.
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) return false;
    const std::string scope = text.substr(0, colon), period = text.substr(colon + 1);
    for (std::size_t s = 0; s < scopes.size(); ++s)
        for (std::size_t p = 0; p < periods.size(); ++p)
            if (scope == scopes[s] && period == periods[p]) {
                // The fields are written only once both halves match, so a refused value leaves
                // out as it was.
                out.exportWanted = true;
                out.exportAllUsers = s == 1;
                out.exportPeriod = static_cast<int>(p);
                return true;
            }
    return false;
}

/// 1 to 10 letters, no blanks (a row that fits the free area of any window).
bool wordOfLetters(const std::string& word) {
    int letters = 0;
    // The bytes are read as unsigned: as signed chars, those of an accented letter could be
    // negative and would be refused as blanks by the test below.
    for (unsigned char c : word) {
        if (c <= ' ') return false;
        // Continuation bytes have the form 10xxxxxx and add nothing. "né" is the three bytes 6E C3
        // A9; the last one masks to 0x80, so the word counts as 2 letters.
        letters += (c & 0xC0) != 0x80;  // UTF-8: count the first byte of each code point
    }
    return letters >= 1 && letters <= 10;
}

}  // namespace

bool RobotOptions::extract(eng::ArgReader& reader, RobotOptions& out, std::string& error) {
    // The result is gathered with |=, which does not short-circuit: each option is read and taken
    // out of the arguments even when an earlier one was already found. Bad values are reported to
    // the reader and parsing goes on; the error is looked at once, at the end.
    bool robotOption = reader.text("--shots", "a file prefix", out.shots);
    robotOption |= reader.text("--add-user", "a name", out.addUser);
    robotOption |= reader.text("--report-shots", "a file prefix", out.reportShots);
    std::string exportValue;
    if (reader.text("--export", kExportValues, exportValue)) {
        robotOption = true;
        if (!parseExport(exportValue, out)) reader.fail(std::string("--export takes ") + kExportValues);
    }
    robotOption |= reader.text("--alphabet", "a word of 1 to 10 letters", out.alphabet);
    // An empty word means that the option was not given, so it is not held to the 1 to 10 letters.
    if (!out.alphabet.empty() && !wordOfLetters(out.alphabet)) reader.fail("--alphabet takes a word of 1 to 10 letters");
    // The reader works on long, so the two numbers go through copies that start from the defaults
    // and are written back below. The ranges, at most 4 and 1000, fit an int.
    long level = out.level, crosswords = out.crosswords;
    robotOption |= reader.number("--level", 1, 4, "1 to 4", level);
    robotOption |= reader.number("--crosswords", 1, 1000, "1 to 1000", crosswords);
    robotOption |= reader.choice("--letter-type", {"capitals", "lower", "cursive"}, out.letterType);
    robotOption |= reader.choice("--layout", {"alphabetical", "tams", "keyboard"}, out.layout);
    robotOption |= reader.text("--focus", "a group label", out.focus);
    std::string cluster;
    if (reader.text("--cluster", "start|end|contains:TEXT", cluster)) {
        robotOption = true;
        const std::size_t colon = cluster.find(':');
        const char* const kinds[] = {"start", "end", "contains"};
        // The whole part before the colon must equal a kind: "contains:ai" has its colon at 8,
        // matches index 2 and leaves "ai" as the text, while "star:ai" matches none. Without a
        // colon the loop does not run and the kind stays -1, which is what the refusal tests.
        for (int kind = 0; kind < 3 && colon != std::string::npos; ++kind)
            if (cluster.compare(0, colon, kinds[kind]) == 0) out.clusterKind = kind;
        if (out.clusterKind < 0) reader.fail("--cluster takes start:TEXT, end:TEXT or contains:TEXT");
        else out.clusterText = cluster.substr(colon + 1);
    }
    out.level = static_cast<int>(level);
    out.crosswords = static_cast<int>(crosswords);
    // Flags are assigned outright, so one that is absent ends as false whatever out held before.
    out.singleWord = reader.flag("--single-word");
    out.digraphs = reader.flag("--digraphs");
    out.forcedOrder = reader.flag("--forced-order");
    out.typing = reader.flag("--typing");
    out.enabled = reader.flag("--robot");
    // --robot itself is left out of robotOption, so that it can be told apart from the options
    // that depend on it.
    robotOption |= out.singleWord || out.digraphs || out.forcedOrder || out.typing;
    // Without --robot they would be ignored silently, and a check would wait for a robot that never plays.
    if (robotOption && !out.enabled) reader.fail("the robot's options need --robot");
    // The comma expression copies the message to the caller and then returns false. out may be
    // partly filled by then, so it is to be used only after true.
    if (!reader.error().empty()) return error = reader.error(), false;
    return true;
}

// The text is written by hand, apart from extract(): an option added there appears in the help
// only once it is added here as well.
std::string RobotOptions::usage() {
    return "  --robot               play crosswords as a child would, through the touch path\n"
           "  --level L             the home screen's level button (1-4)\n"
           "  --crosswords K        exit 0 after K completed crosswords, non-zero when they cannot be\n"
           "  --letter-type T       capitals, lower or cursive\n"
           "  --layout A            alphabetical, tams or keyboard\n"
           "  --single-word         answer the level chooser with the single word\n"
           "  --digraphs            digraph tiles and cells for this run\n"
           "  --forced-order        letters of a single word go in order\n"
           "  --typing              type the letters on the keyboard (Tab to the square, Backspace once,\n"
           "                        Enter for the next crossword) instead of dragging them\n"
           "  --shots PREFIX        pictures of the first crossword: PREFIX-mid.png and PREFIX-done.png\n"
           "                        (alphabet: -empty, -help, -word, -bin and -erased)\n"
           "  --add-user NAME       first add this user (typed in the users panel) and make it current\n"
           "  --report-shots PREFIX after play picture the home screen (PREFIX-home.png), For Parents\n"
           "                        (PREFIX-parents.png) and, through its Reports, the current user's\n"
           "                        report (PREFIX-report.png)\n"
           "  --export WHO:PERIOD   last export the reports: WHO current or all, PERIOD today, week,\n"
           "                        month or all\n"
           "  --alphabet WORD       build WORD on the alphabet screen instead, then move, bin and erase letters\n"
           "  --focus LABEL         play the sound-focus group LABEL (as ʃ or VOWEL_CLUSTERS_ai) instead of a level\n"
           "  --cluster KIND:TEXT   first add TEXT to My Lists (KIND start, end or contains) and log any toast\n";
}
