// Hand-made crosswords for play tests: words with their letter,label
// breakdown placed at a column, a row and a direction, all showing "cat.png".
#pragma once

#include <vector>

#include "model/CrossWordBO.h"

namespace play_test {

struct Placed {
    const char* word;
    const char* phonetic;  // letter,label pairs
    int x, y;
    bool vertical;
};

/// The placements as a crossword (autoreleased records, held by the list).
inline CrossWordList handMadeCrossword(const std::vector<Placed>& placed) {
    CrossWordList list;
    for (const Placed& p : placed) {
        WordBO* w = WordBO::create();
        w->setWord(p.word);
        w->setImage("cat.png");
        w->setPhonetic(p.phonetic);
        CrossWordBO* cw = CrossWordBO::createWithWord(w);
        cw->setX(p.x);
        cw->setY(p.y);
        cw->setVertical(p.vertical);
        list.emplace_back(cw);
    }
    return list;
}

}  // namespace play_test
