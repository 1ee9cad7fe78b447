// QoVectorWordBO: the two-phase factory; the RefPtr list releases the words.
#include "model/QoVectorWordBO.h"

QoVectorWordBO* QoVectorWordBO::create(const WordList& words) {
    auto* holder = new QoVectorWordBO();
    holder->init(words);
    holder->autorelease();
    return holder;
}

bool QoVectorWordBO::init(const WordList& words) {
    _words = words;
    return true;
}
