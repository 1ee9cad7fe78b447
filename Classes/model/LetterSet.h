// LetterSet: the tiles a language needs, read from its word list, in the order
// a child learns them. Stateless; knows no language by name.
// Invariant: a-z are always in the set; every other letter of a word joins it
// right after its base letter (é after e, ñ after n, ß after s).
#pragma once

#include <string>
#include <vector>

#include "model/QoVectorWordBO.h"

class LetterSet {
public:
    /// a-z plus every other lower-case letter the words use, each once, in alphabet order.
    static std::vector<std::string> fromWords(const WordList& words);
    /// The a-z letter a letter is written on ("é" -> "e", "œ" -> "o", "ß" -> "s"); "" for none.
    static std::string baseLetter(const std::string& letter);
    /// A vowel or a vowel with a mark (y included, as the vowel-first arrangement has it).
    static bool isVowel(const std::string& letter);
    /// Sorting rule of the set: base letter, then the plain letter, then its marks in a fixed order.
    static bool comesBefore(const std::string& a, const std::string& b);
};
