// QoValueRef: factories and setters.
#include "settings/QoValueRef.h"

QoValueRef* QoValueRef::createWithInt(int i) {
    auto* holder = new QoValueRef();
    holder->initWithInt(i);
    holder->autorelease();
    return holder;
}

QoValueRef* QoValueRef::createWithFloat(float f) {
    auto* holder = new QoValueRef();
    holder->initWithFloat(f);
    holder->autorelease();
    return holder;
}

bool QoValueRef::initWithInt(int i) {
    _int = i;
    return true;
}

bool QoValueRef::initWithFloat(float f) {
    _float = f;
    return true;
}
