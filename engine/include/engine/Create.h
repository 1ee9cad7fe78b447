// The second half of two-phase creation, shared by every factory.
//
//   finishCreate(object, initResult)  autoreleased object, or null (deleted) when init failed
//
// Usage: `auto* s = new Sprite(); return finishCreate(s, s->initWithFile(name));`
#pragma once

namespace eng {

/// Returns the object autoreleased when `initialised`, else deletes it and returns null.
template <class T>
T* finishCreate(T* object, bool initialised) {
    if (!initialised) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace eng
