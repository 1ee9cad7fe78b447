// Internal helper of the action factories: hand a new action to the pool.
#pragma once

namespace eng {

template <class T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

}  // namespace eng
