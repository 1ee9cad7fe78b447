// Internal helper of the engine's one-phase factories (actions, listeners): hand a new object to the pool.
#pragma once

namespace eng {

template <class T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

}  // namespace eng
