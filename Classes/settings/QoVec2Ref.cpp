// QoVec2Ref: factory and setter.
#include "settings/QoVec2Ref.h"

#include "engine/Create.h"

// Allocates the holder, lets init store the point, and returns what finishCreate makes of both.
QoVec2Ref* QoVec2Ref::create(const eng::Vec2& point) {
    auto* holder = new QoVec2Ref();
    return eng::finishCreate(holder, holder->init(point));
}

bool QoVec2Ref::init(const eng::Vec2& point) {
    _point = point;
    return true;
}
