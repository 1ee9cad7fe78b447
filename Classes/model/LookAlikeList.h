// LookAlikeList: the words whose pictures a child can take for one another (two
// grey birds), read from a plain text file so the list is content, not code. One
// group a line, its words separated by commas; "#" starts a comment line.
#pragma once

#include <string>

#include "model/QoVectorWordBO.h"

class LookAlikeList {
public:
    /// Gives each word of words that a line of text names that line's key (its first word);
    /// a word named twice keeps its first group (logged), an unknown word is logged and skipped.
    static void mark(const std::string& text, const WordList& words);
    /// mark() with the text of the asset file at path; no file marks nothing.
    static void markFromFile(const std::string& path, const WordList& words);
};
