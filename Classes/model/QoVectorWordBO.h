// QoVectorWordBO: a reference-counted holder of one list of words, so a word
// list can be the value of a reference-counted map (the model's themes).
// Owns one reference to each word it holds; depends only on WordBO.
#pragma once

#include <vector>

#include "engine/Ref.h"
#include "model/WordBO.h"

using WordList = std::vector<eng::RefPtr<WordBO>>;

class QoVectorWordBO : public eng::Ref {
public:
    /// A new autoreleased holder with a copy of words.
    static QoVectorWordBO* create(const WordList& words);
    /// Replaces the held list; true.
    bool init(const WordList& words);

    /// The held list (a copy).
    WordList getWords() const { return _words; }
    /// The held list, for in-place building by the model.
    WordList& words() { return _words; }
    size_t size() const { return _words.size(); }

private:
    QoVectorWordBO() = default;
    WordList _words;
};
