// BoardState: cells of the drawn words, judging, and the sounds letters make here.
#include "play/BoardState.h"

#include <algorithm>
#include <climits>

#include "engine/Log.h"
#include "platform/LocaleHelper.h"
#include "platform/QoHelp.h"
#include "platform/QoStr.h"

// The order matters: addCells appends to _cells, so the old cells go first, and the covers and
// tries are sized again afterwards because clearCells keeps their old count.
void BoardState::build(const CrossWordList& words, Rules rules) {
    _words = words;
    _rules = rules;
    // Forced order is dropped as soon as there are two words or more; holds applies the same
    // reduction before it compares, so both sides must change together.
    _rules.forcedOrder = rules.forcedOrder && words.size() == 1;
    _done = false;
    clearCells();
    for (int w = 0; w < static_cast<int>(_words.size()); ++w) addCells(w);
    _solutions.assign(_words.size(), Solution());
    _tries.assign(_words.size(), Tries());
}

// The covers and tries are reset in place, one per word as before. _done is left as it was, so a
// finished crossword still counts as done after this.
void BoardState::clearCells() {
    _cells.clear();
    _solutions.assign(_solutions.size(), Solution());
    _tries.assign(_tries.size(), Tries());
}

// Words are compared by object, not by text: equal words in new objects count as another
// crossword. After clearCells the answer is false, because no cells are left.
bool BoardState::holds(const CrossWordList& words, Rules rules) const {
    rules.forcedOrder = rules.forcedOrder && words.size() == 1;
    if (_cells.empty() || words.size() != _words.size() || rules.digraphs != _rules.digraphs ||
        rules.forcedOrder != _rules.forcedOrder)
        return false;
    // This reads as many entries from _words as there are in words, so the size check above must
    // come first.
    return std::equal(words.begin(), words.end(), _words.begin(),
                      [](const auto& a, const auto& b) { return a.get() == b.get(); });
}

// Walks the word by letter index, jumping over the letters a digraph takes. With digraphs on,
// "ship" with "sh" marked at 0 gives cells at 0 (span 2), 2 and 3; with digraphs off it gives four
// cells.
void BoardState::addCells(int w) {
    WordBO* word = _words[static_cast<std::size_t>(w)]->getWordBO();
    const std::vector<std::string> letters = QoHelp::lettersOfWord(word->getWord());
    const std::vector<std::string> phonics = word->getPhonics();
    for (int i = 0; i < static_cast<int>(letters.size());) {
        Cell c;
        c.word = w;
        c.letterIndex = i;
        c.expected = letters[static_cast<std::size_t>(i)];
        if (_rules.digraphs) {
            const std::string digraph = word->isDigraphStartAt(i);
            if (!digraph.empty()) {
                c.span = QoHelp::numberOfLetter(digraph);
                c.expected = digraph;
            }
        }
        // Every cell knows its letter, also for a word without phonic labels, so it can be completed.
        if (i < static_cast<int>(phonics.size())) c.phonic = phonics[static_cast<std::size_t>(i)];
        // The loop header has no step of its own; the span moves it on and so must be at least 1.
        i += c.span;
        _cells.push_back(c);
    }
}

BoardState::Extent BoardState::extent() const {
    Extent e;
    // Leaves with all zeros before the INT_MIN and INT_MAX start values are set, which would
    // overflow in the subtraction for rows.
    if (_words.empty()) return e;
    e.maxRow = INT_MIN;
    e.minCol = INT_MAX;
    e.minRow = INT_MAX;
    int widest = 0, lowest = INT_MIN;
    for (const auto& cw : _words) {
        const int n = QoHelp::numberOfLetter(cw->getWordBO()->getWord());
        const int y = cw->getY();
        e.maxRow = std::max(e.maxRow, cw->getVertical() ? y + n - 1 : y);
        // For a vertical word this is one row past its last letter, so rows gets a spare one: 3
        // letters from y = 2 give maxRow 4, lowest 5 and 5 - 2 + 1 = 4 rows.
        lowest = std::max(lowest, cw->getVertical() ? y + n : y);
        e.minCol = std::min(e.minCol, cw->getX());
        e.minRow = std::min(e.minRow, y);
        if (!cw->getVertical()) widest = std::max(widest, n + 1);
    }
    e.columns = std::max(1, widest);
    e.rows = lowest - e.minRow + 1;
    return e;
}

// Letters advance along y in a vertical word and along x in a horizontal one. A two-letter cell at
// letter index 1 of a horizontal word at column 3, row 2 covers columns 4 to 5 of row 2.
BoardState::Span BoardState::span(int index) const {
    const Cell& c = cell(index);
    const CrossWordBO* cw = _words[static_cast<std::size_t>(c.word)].get();
    const int first = c.letterIndex, last = c.letterIndex + c.span - 1;
    if (cw->getVertical()) return {cw->getX(), cw->getY() + first, cw->getX(), cw->getY() + last};
    return {cw->getX() + first, cw->getY(), cw->getX() + last, cw->getY()};
}

std::vector<int> BoardState::cellsOfWord(int word) const {
    std::vector<int> cells;
    for (int i = 0; i < cellCount(); ++i)
        if (_cells[static_cast<std::size_t>(i)].word == word) cells.push_back(i);
    return cells;
}

int BoardState::indexOfWord(const CrossWordBO* word) const {
    for (std::size_t w = 0; w < _words.size(); ++w)
        if (_words[w].get() == word) return static_cast<int>(w);
    return -1;
}

std::string BoardState::expectedText(int index) const { return validCell(index) ? cell(index).expected : std::string(); }

bool BoardState::isCompleted(int index) const { return validCell(index) && cell(index).completed; }

// The first open cell in board order decides, so at most one index gets true, and none once all
// cells are completed.
bool BoardState::isNextToComplete(int index) const {
    for (int i = 0; i < cellCount(); ++i)
        if (!isCompleted(i)) return i == index;
    return false;
}

bool BoardState::acceptsLetters(int index) const {
    if (!validCell(index) || isCompleted(index)) return false;
    return !_rules.forcedOrder || isNextToComplete(index);
}

// Adds up the letters of the cells until one covers letterIndex. With cells of 2, 1 and 1 letters,
// index 1 falls in the first cell and index 2 in the second; an index past the end gives false.
bool BoardState::isLetterCompletedAt(int word, int letterIndex) const {
    int a = 0;
    for (int i : cellsOfWord(word)) {
        const int n = QoHelp::numberOfLetter(cell(i).expected);
        if (a == letterIndex || (a < letterIndex && letterIndex < a + n)) return cell(i).completed;
        a += n;
    }
    return false;
}

// A word without cells counts as completed, so an unknown index must be ruled out first, as judge
// does.
bool BoardState::isWordCompleted(int word) const {
    for (int i : cellsOfWord(word))
        if (!cell(i).completed) return false;
    return true;
}

bool BoardState::isCrosswordCompleted() const {
    return std::all_of(_cells.begin(), _cells.end(), [](const Cell& c) { return c.completed; });
}

int BoardState::wordOfCell(int index) const {
    if (validCell(index)) return cell(index).word;
    eng::log("ERROR - does not find the crossword from placeholder");
    return -1;
}

// Only sets the flag: it asks neither acceptsLetters nor judge. The caller judges afterwards,
// since judge reads these flags.
bool BoardState::markCompleted(int index) {
    if (!validCell(index)) return false;
    _cells[static_cast<std::size_t>(index)].completed = true;
    return true;
}

bool BoardState::unmarkCompleted(int index) {
    if (!validCell(index) || !isCompleted(index)) return false;
    Cell& c = _cells[static_cast<std::size_t>(index)];
    if (isWordCompleted(c.word)) return false;
    c.completed = false;
    return true;
}

// Call it after markCompleted. The whole board is scanned only when the cell's own word is
// complete, and _done is set here but never cleared.
BoardState::Verdict BoardState::judge(int index) {
    Verdict v;
    v.word = wordOfCell(index);
    if (v.word < 0) return v;
    v.wordCompleted = isWordCompleted(v.word);
    v.crosswordCompleted = v.wordCompleted && isCrosswordCompleted();
    if (v.crosswordCompleted) _done = true;
    return v;
}

std::string BoardState::phonicsToSay(const std::string& text) const {
    if (QoHelp::numberOfLetter(text) >= 2) {
        if (_words.empty()) return "";
        WordBO* word = _words.front()->getWordBO();
        const auto runs = word->getDigraphs(false), labels = word->getDigraphs(true);
        // The two lists are read as pairs, so the shorter one sets the limit.
        for (std::size_t j = 0; j < runs.size() && j < labels.size(); ++j)
            if (QoHelp::stringEquals(runs[j], text)) return labels[j];
        return "";
    }
    std::string answer = LocaleHelper::tileSound(text);
    bool first = true;
    for (int w = 0; w < static_cast<int>(_words.size()); ++w) {
        WordBO* word = _words[static_cast<std::size_t>(w)]->getWordBO();
        const auto letters = word->getLetters(), phonics = word->getPhonics();
        for (std::size_t i = 0; i < letters.size() && i < phonics.size(); ++i) {
            // Under the digraph rule such an entry has no one-letter cell, so it must not decide
            // what the single letter says.
            if (_rules.digraphs && word->isLetterDigraphAtIndex(static_cast<int>(i))) continue;
            if (!QoHelp::stringEquals(letters[i], text)) continue;
            const bool placed = isLetterCompletedAt(w, word->phonogramIndexToLetterIndex(static_cast<int>(i)));
            // With three occurrences, the first two placed, the answer starts as the first's
            // label, stays so at the second and becomes the third's, which is returned at once.
            // With all three placed, the first's label remains.
            if (first || !placed) answer = phonics[i];
            if (!placed) return answer;
            first = false;
        }
    }
    return answer;
}

// The sound comes from phonicsToSay, so the result can change as letters are placed. A spelling
// that occurs twice is listed twice.
std::vector<std::string> BoardState::alternativeSpellings(const std::string& letter) const {
    std::vector<std::string> spellings;
    const std::string sound = phonicsToSay(letter);
    if (sound.empty()) return spellings;
    for (const auto& cw : _words) {
        const auto letters = cw->getWordBO()->getLetters(), phonics = cw->getWordBO()->getPhonics();
        // The equal letter count keeps out longer labels that merely contain the sound.
        for (std::size_t k = 0; k < letters.size() && k < phonics.size(); ++k)
            if (QoStr::contains(phonics[k], sound) && QoHelp::numberOfLetter(phonics[k]) == QoHelp::numberOfLetter(sound) &&
                !QoStr::contains(letters[k], letter))
                spellings.push_back(letters[k]);
    }
    return spellings;
}

std::vector<int> BoardState::sameSoundNeighbours(int index) const {
    std::vector<int> result;
    if (!validCell(index)) return result;
    const std::vector<int> cells = cellsOfWord(cell(index).word);
    const auto phonics = _words[static_cast<std::size_t>(cell(index).word)]->getWordBO()->getPhonics();
    // From here on i is the cell's position within its word, which also indexes the labels, not
    // its number on the board.
    const long i = std::find(cells.begin(), cells.end(), index) - cells.begin();
    const long n = std::min(static_cast<long>(phonics.size()), static_cast<long>(cells.size()));
    if (i >= n) return result;
    const std::string& label = phonics[static_cast<std::size_t>(i)];
    // The run stops at the first different label. With labels a, b, b, b and the cell at position
    // 2, this adds position 3, the loop below adds position 1, and position 0 ends it.
    for (long j = i + 1; j < n && QoHelp::stringEquals(phonics[static_cast<std::size_t>(j)], label); ++j)
        result.push_back(cells[static_cast<std::size_t>(j)]);
    for (long j = i - 1; j >= 0 && QoHelp::stringEquals(phonics[static_cast<std::size_t>(j)], label); --j)
        result.push_back(cells[static_cast<std::size_t>(j)]);
    return result;
}

void BoardState::setSolutionOpen(int word, bool open) {
    if (word < 0 || word >= static_cast<int>(_solutions.size())) return;
    // Seen is set even when the cover is closed, and stays set until the flags are reset.
    _solutions[static_cast<std::size_t>(word)] = {open, true};
}

bool BoardState::isSolutionOpen(int word) const {
    return word >= 0 && word < static_cast<int>(_solutions.size()) && _solutions[static_cast<std::size_t>(word)].open;
}

// Matches by text, so turning one cover also counts for another word spelled the same.
bool BoardState::hasSeenSolution(const std::string& text) const {
    for (std::size_t w = 0; w < _solutions.size() && w < _words.size(); ++w)
        if (_solutions[w].seen && QoHelp::stringEquals(_words[w]->getWordBO()->getWord(), text)) return true;
    return false;
}

void BoardState::noteTry(int index, bool right, bool typed) {
    if (!validCell(index)) return;
    const auto word = static_cast<std::size_t>(_cells[static_cast<std::size_t>(index)].word);
    if (word >= _tries.size()) return;
    Tries& tries = _tries[word];
    if (!right)
        ++tries.wrong;
    else
        (typed ? tries.typed : tries.dragged) = true;
}

BoardState::Tries BoardState::tries(int word) const {
    return word >= 0 && word < static_cast<int>(_tries.size()) ? _tries[static_cast<std::size_t>(word)] : Tries();
}
