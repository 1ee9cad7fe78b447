// The action bases: target binding, interval timing and one-shot instants.
// Owns no node; the ActionManager keeps targets alive while actions run.
#include "engine/Action.h"

#include <algorithm>

#include "engine/Log.h"

namespace eng {

void Action::startWithTarget(Node* target) {
    _target = target;
    _originalTarget = target;
}

void Action::stop() { _target = nullptr; }

FiniteTimeAction* FiniteTimeAction::reverse() const {
    log("Action: this action has no reverse");
    return nullptr;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0;
    _started = true;
}

void ActionInterval::step(float dt) {
    _elapsed += std::max(0.0f, dt);
    update(_duration <= 0 ? 1.0f : std::min(1.0f, _elapsed / _duration));
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _done = false;
}

void ActionInstant::step(float) {
    _done = true;
    update(1);
}

}  // namespace eng
