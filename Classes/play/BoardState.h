// BoardState: what the crossword on the grid knows, without a sprite. Owns the
// drawn words, one cell per letter or digraph of each word (expected text,
// phonic, completion), the solution covers' open and seen flags, and judging.
// Must not use the scene graph or the game model: the screen hands in the
// words and the rules. Cells are numbered in word order, then letter order; a
// crossing is two cells, one per word. Invariant: every cell belongs to
// exactly one word and each word's cells are consecutive.
#pragma once

#include <string>
#include <vector>

#include "model/CrossWordBO.h"

class BoardState {
public:
    /// Rules of the crossword that the screen reads from its settings.
    struct Rules {
        bool digraphs = false;     // a digraph of a word gets one cell
        bool forcedOrder = false;  // only the first empty cell takes a letter
    };
    struct Cell {
        int word = 0;         // index into words()
        int letterIndex = 0;  // index of its first letter in the word
        int span = 1;         // letters it covers (more than one for a digraph)
        std::string expected;
        std::string phonic;  // "" when the word has no label for it
        bool completed = false;
    };
    /// The grid column and row of a cell's first and last letter.
    struct Span {
        int firstCol, firstRow, lastCol, lastRow;
    };
    /// The crossword's extent in cell coordinates (rows grow downwards).
    struct Extent {
        int minCol = 0, minRow = 0, maxRow = 0;
        int columns = 0, rows = 0;
    };
    /// What placing a letter in a cell decided.
    struct Verdict {
        int word = -1;  // -1: the cell belongs to no word, nothing is judged
        bool wordCompleted = false;
        bool crosswordCompleted = false;
    };

    /// Replaces the crossword: the words, their cells (all empty) and their covers (closed).
    /// Forced order only holds for a single word.
    void build(const CrossWordList& words, Rules rules);
    /// Forgets the cells, their completion and the covers' flags. The words stay, so a letter
    /// still says its sound in them until the next crossword is built.
    void clearCells();
    /// The board already holds this crossword under these rules, with its cells: drawing it
    /// again keeps what the child placed and turned.
    bool holds(const CrossWordList& words, Rules rules) const;

    const CrossWordList& words() const { return _words; }
    bool isSingleWord() const { return _words.size() == 1; }
    const Rules& rules() const { return _rules; }
    Extent extent() const;
    int cellCount() const { return static_cast<int>(_cells.size()); }
    /// The cell (a valid index is the caller's promise).
    const Cell& cell(int index) const { return _cells[static_cast<std::size_t>(index)]; }
    Span span(int index) const;
    /// The cells of a word in letter order (empty for an unknown word).
    std::vector<int> cellsOfWord(int word) const;
    /// The index of a drawn word, -1 when it is not on the grid.
    int indexOfWord(const CrossWordBO* word) const;

    // ---- judging ---------------------------------------------------------------------
    /// The cell's expected text; "" for an index out of range.
    std::string expectedText(int index) const;
    bool isCompleted(int index) const;
    /// The cell is the first cell not completed yet.
    bool isNextToComplete(int index) const;
    /// False for no cell and a completed one; under forced order only the next cell.
    bool acceptsLetters(int index) const;
    /// The word's letter at letterIndex (counting a digraph's letters) is placed.
    bool isLetterCompletedAt(int word, int letterIndex) const;
    bool isWordCompleted(int word) const;
    /// Every cell is completed (true without cells).
    bool isCrosswordCompleted() const;
    /// The word the cell belongs to, -1 (and a log line) for none.
    int wordOfCell(int index) const;
    /// Marks the cell as placed; false for an index out of range.
    bool markCompleted(int index);
    /// Takes a placed letter back: the cell is empty again. False for an index out of range, an
    /// empty cell and a cell of a finished word (what was recorded stays true).
    bool unmarkCompleted(int index);
    /// Judges the cell's word and the crossword after a letter was placed there.
    Verdict judge(int index);
    /// The last judged letter completed the crossword; cleared by build only.
    bool isDone() const { return _done; }

    // ---- the tries, for the report ------------------------------------------------------
    /// How the child's tries on one word went.
    struct Tries {
        int wrong = 0;
        bool typed = false;    // a letter of it was typed
        bool dragged = false;  // a letter of it was dragged
    };
    /// A letter was tried on the cell: a wrong one counts against the cell's word, a right one notes
    /// how it came. Nothing for an index out of range.
    void noteTry(int index, bool right, bool typed);
    /// The word's tries since the crossword was built (none for an unknown word).
    Tries tries(int word) const;

    // ---- what letters say ---------------------------------------------------------------
    /// The phonic a keyboard letter says here: the sound of its first occurrence still waiting
    /// (the first occurrence when all are placed, the letter itself when it occurs nowhere);
    /// for a digraph, its label in the first word, else "".
    std::string phonicsToSay(const std::string& text) const;
    /// Other spellings of the sound letter makes here, in the order the words give them.
    std::vector<std::string> alternativeSpellings(const std::string& letter) const;
    /// The word's cells beside this one that share its label: following ones first, then preceding.
    std::vector<int> sameSoundNeighbours(int index) const;

    // ---- the solution covers ---------------------------------------------------------------
    /// The child turned the word's cover: open now or not, seen either way.
    void setSolutionOpen(int word, bool open);
    bool isSolutionOpen(int word) const;
    /// A cover of a word with this text has been turned since the crossword was built.
    bool hasSeenSolution(const std::string& text) const;

private:
    struct Solution {
        bool open = false;
        bool seen = false;
    };
    void addCells(int word);
    bool validCell(int index) const { return index >= 0 && index < cellCount(); }

    CrossWordList _words;
    Rules _rules;
    std::vector<Cell> _cells;
    std::vector<Solution> _solutions;  // one per word
    std::vector<Tries> _tries;         // one per word
    bool _done = false;
};
