// QoVectorWordBO: the two-phase factory.
// The held RefPtr list retains its words and releases them with the holder.
#include "model/QoVectorWordBO.h"

#include "engine/Create.h"

QoVectorWordBO* QoVectorWordBO::create(const WordList& words) {
    auto* holder = new QoVectorWordBO();
    return eng::finishCreate(holder, holder->init(words));
}

bool QoVectorWordBO::init(const WordList& words) {
    _words = words;
    return true;
}
