// QoStringRef: factory and setter.
#include "settings/QoStringRef.h"

QoStringRef* QoStringRef::create(const std::string& text) {
    auto* holder = new QoStringRef();
    holder->initObj(text);
    holder->autorelease();
    return holder;
}

bool QoStringRef::initObj(const std::string& text) {
    _str = text;
    return true;
}
