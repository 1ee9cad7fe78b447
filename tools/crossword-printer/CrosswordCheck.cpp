// CrosswordCheck: the rules restated independently of the generator's code, so a
// fault in the generator cannot hide in a shared helper.
#include "CrosswordCheck.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/QoHelp.h"
#include "platform/QoStr.h"

namespace {

using Strings = std::vector<std::string>;

// The colours a level may draw from; the first word must have the level's own colour.
Strings coloursOf(int level, bool forceOneWord) {
    // Forcing one word narrows levels 1 and 3 to their own colour, because the lone word is then
    // also the first word. Levels 0 and 2 have a single colour either way, so the flag changes
    // nothing there.
    switch (level) {
        case 0: return {"pink"};
        case 1: return forceOneWord ? Strings{"blue"} : Strings{"pink", "blue"};
        case 2: return {"violet"};
        default: return forceOneWord ? Strings{"green"} : Strings{"pink", "blue", "violet", "green"};
    }
}

// Must agree with coloursOf on which levels react to the flag. Unforced, level 1 expects 2 words
// and level 3 expects 3.
size_t wordsOf(int level, bool forceOneWord) {
    if (forceOneWord || level == 0 || level == 2) return 1;
    return level == 1 ? 2 : 3;
}

// Gives the word, its column and row, then its direction: a word "chat" lying at column 0, row 3
// reads "chat@0,3h". The entry and its word must be set, which problem() tests before calling.
std::string describe(const CrossWordBO* w) {
    return w->getWordBO()->getWord() + "@" + std::to_string(w->getX()) + "," + std::to_string(w->getY()) +
           (w->getVertical() ? "v" : "h");
}

std::string crossingProblem(const CrossWordBO* w, int column, const std::string& target) {
    const Strings letters = QoHelp::lettersOfWord(w->getWordBO()->getWord());
    if (!w->getVertical() || w->getX() != column) return "crossing word not vertical in column " + std::to_string(column);
    if (letters.size() > 4) return "crossing word longer than 4 letters";
    // k is the index of the letter that lies on row 3. A word starting on row 2 has k = 1, so its
    // second letter must equal target; a start on row 4 gives -1 and is refused. These bounds must
    // be tested before letters[k] is read below.
    const int k = 3 - w->getY();
    if (k < 0 || k > 2 || k >= static_cast<int>(letters.size())) return "crossing word does not reach row 3";
    if (!QoHelp::stringEquals(letters[k], target)) return "crossing letter differs from the first word's";
    return "";
}

}  // namespace

std::string CrosswordCheck::problem(const CrossWordList& list, int level, bool forceOneWord) {
    // Comes first because the indexes list[0], list[1] and list[2] used further down rely on this
    // exact count.
    if (list.size() != wordsOf(level, forceOneWord))
        return "expected " + std::to_string(wordsOf(level, forceOneWord)) + " words, got " + std::to_string(list.size());
    const Strings colours = coloursOf(level, forceOneWord);
    std::set<std::string> distinct;
    for (const auto& w : list) {
        if (!w || !w->getWordBO()) return "empty entry";
        const std::string colour = w->getWordBO()->getColor();
        if (std::find(colours.begin(), colours.end(), colour) == colours.end())
            return "colour " + colour + " not drawn at this level: " + describe(w.get());
        // Normalising to NFC makes a composed and a decomposed spelling of the same accented word
        // count as a repeat.
        if (!distinct.insert(QoStr::nfc(w->getWordBO()->getWord())).second) return "repeated word " + describe(w.get());
    }
    const CrossWordBO* first = list[0].get();
    const Strings letters = QoHelp::lettersOfWord(first->getWordBO()->getWord());
    // Crossings read letters[1] and letters[3], so a first word that is crossed needs at least 4
    // letters; a word standing alone needs 3.
    const size_t minLetters = list.size() > 1 ? 4 : 3;
    if (first->getWordBO()->getLevel() != level) return "first word not of the level's colour";
    if (letters.size() < minLetters || letters.size() > 6) return "first word length out of range";
    if (first->getVertical() || first->getX() != 0) return "first word not horizontal at column 0";
    // A single word may lie on any row, since row 3 matters just for crossings.
    if (list.size() == 1) return "";
    if (first->getY() != 3) return "first word not on row 3";
    std::string fault = crossingProblem(list[1].get(), 1, letters[1]);
    // With two words an empty fault is returned here as the verdict of a valid game.
    if (!fault.empty() || list.size() == 2) return fault;
    fault = crossingProblem(list[2].get(), 3, letters[3]);
    if (!fault.empty()) return fault;
    const int top = std::min(list[1]->getY(), list[2]->getY());
    // bottom is the row just past the last letter. Starts on rows 1 and 2 with 3 letters each give
    // top 1 and bottom 5, a span of 4, which passes; a fourth letter in the second word makes it 5
    // and fails.
    const int bottom = std::max(list[1]->getY() + QoHelp::numberOfLetter(list[1]->getWordBO()->getWord()),
                                list[2]->getY() + QoHelp::numberOfLetter(list[2]->getWordBO()->getWord()));
    return bottom - top > 4 ? "vertical words span more than 4 rows" : "";
}

std::string CrosswordCheck::draw(const CrossWordList& list) {
    std::map<std::pair<int, int>, std::string> cells;
    int maxX = 0;
    // Starts high so that the first letter lowers it. For an empty list it stays above maxY, no
    // row is printed and the result is empty.
    int minY = 99;
    int maxY = 0;
    std::string legend;
    for (const auto& w : list) {
        const Strings letters = QoHelp::lettersOfWord(w->getWordBO()->getWord());
        for (size_t i = 0; i < letters.size(); ++i) {
            const int x = w->getX() + (w->getVertical() ? 0 : static_cast<int>(i));
            const int y = w->getY() + (w->getVertical() ? static_cast<int>(i) : 0);
            // Where words cross, the later word's letter replaces the earlier one, so a mismatched
            // crossing shows the later letter.
            cells[{x, y}] = letters[i];
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
        legend += "  " + describe(w.get()) + " (" + w->getWordBO()->getColor() + ")\n";
    }
    std::string out;
    // Rows start at the topmost letter, but columns start at 0, so a word's horizontal offset
    // stays visible in the grid.
    for (int y = minY; y <= maxY; ++y) {
        for (int x = 0; x <= maxX; ++x) {
            const auto cell = cells.find({x, y});
            out += cell == cells.end() ? "." : cell->second;
        }
        out += "\n";
    }
    return out + legend;
}
