// CrosswordCheck: judges a generated crossword against the level's rules (word
// count, colours, lengths, positions, crossings, distinct words, row span) and
// draws it as a text grid. Used by the printer and the tests; reads only the
// records it is given.
#pragma once

#include <string>

#include "model/CrossWordBO.h"

class CrosswordCheck {
public:
    /// "" when list is a valid game of level (forceOneWord as set), else the first fault found.
    static std::string problem(const CrossWordList& list, int level, bool forceOneWord);
    /// The grid as lines of letters, "." for an empty cell, each placed word listed below it.
    static std::string draw(const CrossWordList& list);
};
