// QoVectorWordBO: the two-phase factory.
// The held RefPtr list retains its words and releases them with the holder.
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
