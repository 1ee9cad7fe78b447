// QoValueRef: factories and setters.
#include "settings/QoValueRef.h"

#include "engine/Create.h"

// Wraps a number as a counted object; each factory fills one field through its initialiser, and
// neither initialiser resets the other field when called again.
QoValueRef* QoValueRef::createWithInt(int i) {
    auto* holder = new QoValueRef();
    return eng::finishCreate(holder, holder->initWithInt(i));
}

QoValueRef* QoValueRef::createWithFloat(float f) {
    auto* holder = new QoValueRef();
    return eng::finishCreate(holder, holder->initWithFloat(f));
}

bool QoValueRef::initWithInt(int i) {
    _int = i;
    return true;
}

bool QoValueRef::initWithFloat(float f) {
    _float = f;
    return true;
}
