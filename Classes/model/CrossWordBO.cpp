// CrossWordBO: the factory and the retaining word setter.
// Owns one reference to its word; a null word never replaces a set one.
#include "model/CrossWordBO.h"

CrossWordBO* CrossWordBO::createWithWord(WordBO* word) {
    if (!word) return nullptr;
    auto* placed = new CrossWordBO();
    placed->setWordBO(word);
    placed->autorelease();
    return placed;
}

void CrossWordBO::setWordBO(WordBO* word) {
    if (word) _wordBO = word;
}
