// QoStringRef: factory and setter.
#include "settings/QoStringRef.h"

#include "engine/Create.h"

// Wraps a text for places that hold counted objects; create passes it to initObj, which copies it.
QoStringRef* QoStringRef::create(const std::string& text) {
    auto* holder = new QoStringRef();
    return eng::finishCreate(holder, holder->initObj(text));
}

bool QoStringRef::initObj(const std::string& text) {
    _str = text;
    return true;
}
