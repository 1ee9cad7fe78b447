// Factories of the listener kinds and touches; their state is plain data read by the dispatcher.
#include "engine/EventListener.h"

#include "actions/Autoreleased.h"
#include "engine/Touch.h"

namespace eng {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return autoreleased(new EventListenerTouchOneByOne());
}
EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    return autoreleased(new EventListenerTouchAllAtOnce());
}
EventListenerKeyboard* EventListenerKeyboard::create() { return autoreleased(new EventListenerKeyboard()); }
EventListenerScroll* EventListenerScroll::create() { return autoreleased(new EventListenerScroll()); }

Touch* Touch::create(int id, const Vec2& location) { return autoreleased(new Touch(id, location)); }

}  // namespace eng
