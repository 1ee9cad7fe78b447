// Instant actions: visibility, callbacks and self-removal, applied once.
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "Autoreleased.h"

namespace eng {

// Holds actions that do their whole work in a single update and ignore the fraction passed to it.
// Each checks _target first, so an update without a target does nothing. Show and Hide reverse
// into each other, and the callback actions refuse an empty function at creation, so that update
// never calls one.
Show* Show::create() { return autoreleased(new Show()); }
void Show::update(float) {
    if (_target) _target->setVisible(true);
}
Show* Show::clone() const { return create(); }
ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return autoreleased(new Hide()); }
void Hide::update(float) {
    if (_target) _target->setVisible(false);
}
Hide* Hide::clone() const { return create(); }
ActionInstant* Hide::reverse() const { return Show::create(); }

CallFunc* CallFunc::create(std::function<void()> fn) {
    if (!fn) {
        log("CallFunc: null function");
        return nullptr;
    }
    return autoreleased(new CallFunc(std::move(fn)));
}
void CallFunc::update(float) {
    if (_target) _fn();
}
// Passes a copy of the function, so values it captured by copy are separate in each clone.
CallFunc* CallFunc::clone() const { return create(_fn); }

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) {
    if (!fn) {
        log("CallFuncN: null function");
        return nullptr;
    }
    return autoreleased(new CallFuncN(std::move(fn)));
}
void CallFuncN::update(float) {
    if (_target) _fn(_target);
}
CallFuncN* CallFuncN::clone() const { return create(_fn); }

RemoveSelf* RemoveSelf::create() { return autoreleased(new RemoveSelf()); }
void RemoveSelf::update(float) {
    // The removal is the last step, since cleaning up the node can end the actions running on it,
    // this one included.
    if (_target) _target->removeFromParentAndCleanup(true);
}
RemoveSelf* RemoveSelf::clone() const { return create(); }

}  // namespace eng
