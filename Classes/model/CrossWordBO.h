// CrossWordBO: one word placed in a crossword at a column, a row and a direction.
// Owns one reference to its word record. Invariant: the word is never null once set.
#pragma once

#include <vector>

#include "engine/Ref.h"
#include "model/WordBO.h"

class CrossWordBO : public eng::Ref {
public:
    ~CrossWordBO() override = default;
    /// A new autoreleased placement of word at (0, 0), horizontal; null for a null word.
    static CrossWordBO* createWithWord(WordBO* word);

    int getX() const { return _x; }
    void setX(int x) { _x = x; }
    int getY() const { return _y; }
    void setY(int y) { _y = y; }
    bool getVertical() const { return _vertical; }
    void setVertical(bool vertical) { _vertical = vertical; }
    WordBO* getWordBO() const { return _wordBO.get(); }
    /// Retains word and releases the old one; a null word is ignored.
    void setWordBO(WordBO* word);

private:
    CrossWordBO() = default;

    bool _vertical = false;
    int _x = 0;
    int _y = 0;
    eng::RefPtr<WordBO> _wordBO;
};

using CrossWordList = std::vector<eng::RefPtr<CrossWordBO>>;
