// Factories of the listener kinds; their state is plain data read by the dispatcher.
#include "engine/EventListener.h"

namespace eng {

template <class T>
static T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return autoreleased(new EventListenerTouchOneByOne());
}
EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    return autoreleased(new EventListenerTouchAllAtOnce());
}
EventListenerKeyboard* EventListenerKeyboard::create() { return autoreleased(new EventListenerKeyboard()); }

}  // namespace eng
