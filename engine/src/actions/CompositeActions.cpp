// Actions made of actions: sequence, spawn, repeat forever and the eases.
// Children are retained; a child is started when its time comes, so it
// captures the node's state as left by the children before it.
#include <algorithm>
#include <cmath>

#include "engine/Actions.h"
#include "engine/Log.h"
#include "Autoreleased.h"

namespace eng {

namespace {
// Runs child actions under one parent: in turn, side by side, endlessly or along a bent time
// curve. The parent maps its own time to the child's and drives the child directly through its
// start, progress and stop calls. A child can end the whole run from inside its own update, for
// instance by removing the node, so the sequence, the spawn and the repeat test _target again
// before they go on. The factories log and return null for null input, which lets a failed clone
// pass through as null.
bool allPresent(const std::vector<FiniteTimeAction*>& actions, const char* what) {
    if (actions.empty() || std::find(actions.begin(), actions.end(), nullptr) != actions.end()) {
        log("%s: needs at least one action and no null action", what);
        return false;
    }
    return true;
}

std::vector<FiniteTimeAction*> clones(const Vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> out;
    for (FiniteTimeAction* a : actions) out.push_back(a->clone());
    return out;
}

// The reversed children in reverse order, or an empty list if one cannot reverse.
std::vector<FiniteTimeAction*> reversals(const Vector<FiniteTimeAction*>& actions, bool backwards) {
    std::vector<FiniteTimeAction*> out;
    for (FiniteTimeAction* a : actions) {
        FiniteTimeAction* r = a->reverse();
        if (!r) return {};
        out.push_back(r);
    }
    if (backwards) std::reverse(out.begin(), out.end());
    return out;
}
}  // namespace

// ---- Sequence ------------------------------------------------------------------------

Sequence::Sequence(float d, const std::vector<FiniteTimeAction*>& actions) : ActionInterval(d) {
    for (FiniteTimeAction* a : actions) _actions.pushBack(a);
}

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return createWithVector(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    if (!allPresent(actions, "Sequence")) return nullptr;
    float d = 0;
    for (FiniteTimeAction* a : actions) d += a->getDuration();
    return autoreleased(new Sequence(d, actions));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // _currentStart is the time, counted from the start of the sequence, at which child _current
    // begins. The three fields describe one position together and have to change together.
    _current = 0;
    _currentStart = 0;
    _currentStarted = false;
}

// Walks on from _current and finishes each child whose end has passed, so one long frame can
// complete several. With children of 1 s and 3 s, t = 0.5 gives now = 2: the first gets update(1)
// and stop, then the second starts and gets update((2 - 1) / 3).
void Sequence::update(float t) {
    const float now = t * _duration;
    while (_target && _current < _actions.size()) {
        FiniteTimeAction* a = _actions.at(_current);
        if (!_currentStarted) {
            a->startWithTarget(_target);
            _currentStarted = true;
        }
        const float end = _currentStart + a->getDuration();
        // At t = 1 every child finishes, whatever float rounding left of `now`.
        if (now < end && t < 1) {
            a->update(a->getDuration() <= 0 ? 1 : (now - _currentStart) / a->getDuration());
            return;
        }
        // The full update(1) puts the child on its end value before the next child captures its
        // start from the node.
        a->update(1);
        // The child may have stopped us (a callback that removed the node).
        if (!_target) return;
        a->stop();
        _currentStart = end;
        _currentStarted = false;
        ++_current;
    }
}

// Adds up the time left in the unbroken run of waits beginning at the current child; the first
// child that is not a wait ends it. With waits of 1 s and 2 s and _elapsed at 0.25, the result is
// 0.75 + 2 = 2.75. A sequence that has not started gives 0.
float Sequence::getQuietTime() const {
    float quiet = 0, at = _elapsed, start = _currentStart;
    for (std::size_t i = _current; _started && i < _actions.size() && _actions.at(i)->isWait(); ++i) {
        const float end = start + _actions.at(i)->getDuration();
        quiet += std::max(0.f, end - at);
        at = start = end;
    }
    return quiet;
}

void Sequence::stop() {
    // Only the current child can be running: earlier ones were stopped in update and later ones
    // have not been started.
    if (_currentStarted && _current < _actions.size()) _actions.at(_current)->stop();
    _currentStarted = false;
    ActionInterval::stop();
}

Sequence* Sequence::clone() const { return createWithVector(clones(_actions)); }

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> r = reversals(_actions, true);
    // A created sequence has at least one child, so an empty list here means that one of them
    // could not reverse.
    return r.empty() ? nullptr : createWithVector(r);
}

// ---- Spawn -----------------------------------------------------------------------------

Spawn::Spawn(float d, const std::vector<FiniteTimeAction*>& actions) : ActionInterval(d) {
    for (FiniteTimeAction* a : actions) _actions.pushBack(a);
}

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return createWithVector(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    if (!allPresent(actions, "Spawn")) return nullptr;
    float d = 0;
    // The longest child sets the duration; update finishes the shorter ones early.
    for (FiniteTimeAction* a : actions) d = std::max(d, a->getDuration());
    return autoreleased(new Spawn(d, actions));
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // One flag per child, because children end at different times and a finished one must be
    // neither updated nor stopped again.
    _finished.assign(_actions.size(), false);
    for (FiniteTimeAction* a : _actions) a->startWithTarget(target);
}

void Spawn::update(float t) {
    const float now = t * _duration;
    for (std::size_t i = 0; i < _actions.size() && _target; ++i) {
        if (_finished[i]) continue;
        FiniteTimeAction* a = _actions.at(i);
        const float d = a->getDuration();
        const float local = (d <= 0 || t >= 1) ? 1 : std::min(1.0f, now / d);
        a->update(local);
        // If the child's update ended the spawn, stop has already emptied _finished. The _target
        // test keeps index i off that empty list.
        if (local >= 1 && _target) {
            _finished[i] = true;
            a->stop();
        }
    }
}

void Spawn::stop() {
    // Finished children were already stopped in update. The size test covers a spawn whose flags
    // are empty, before a start or after a stop.
    for (std::size_t i = 0; i < _actions.size(); ++i)
        if (i < _finished.size() && !_finished[i]) _actions.at(i)->stop();
    _finished.clear();
    ActionInterval::stop();
}

Spawn* Spawn::clone() const { return createWithVector(clones(_actions)); }

Spawn* Spawn::reverse() const {
    // The children run together, so their list order carries no timing and is kept.
    std::vector<FiniteTimeAction*> r = reversals(_actions, false);
    return r.empty() ? nullptr : createWithVector(r);
}

// ---- RepeatForever -----------------------------------------------------------------

RepeatForever::RepeatForever(ActionInterval* action) : _inner(action) { _inner->retain(); }
RepeatForever::~RepeatForever() { _inner->release(); }

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) {
        log("RepeatForever: null action");
        return nullptr;
    }
    return autoreleased(new RepeatForever(action));
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}

// Steps the inner action by time rather than by fraction, so that its overshoot can be read back.
// For a 0.5 s action at elapsed 1.7, extra is 1.2; after the restart fmod leaves 0.2 to play, and
// the whole rounds in between are skipped.
void RepeatForever::step(float dt) {
    if (!_target) return;
    _inner->step(dt);
    // The inner step may have ended this action too, and then there is no target left to restart
    // on.
    if (!_target || !_inner->isDone()) return;
    const float extra = _inner->getElapsed() - _inner->getDuration();
    _inner->stop();
    _inner->startWithTarget(_target);
    // Carry the extra time, but never more than one further round per frame.
    if (extra > 0 && _inner->getDuration() > 0)
        _inner->step(std::fmod(extra, _inner->getDuration()));
}

float RepeatForever::getQuietTime() const { return _inner->getQuietTime(); }

void RepeatForever::stop() {
    _inner->stop();
    Action::stop();
}

RepeatForever* RepeatForever::clone() const { return create(_inner->clone()); }

// ---- eases ----------------------------------------------------------------------------

ActionEase::ActionEase(ActionInterval* inner, float rate)
    : ActionInterval(inner->getDuration()), _inner(inner), _rate(rate) {
    _inner->retain();
}
ActionEase::~ActionEase() { _inner->release(); }

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

// The inner action is driven through update and not through step, so its progress comes from the
// curve alone and its own elapsed time is not advanced here.
void ActionEase::update(float t) { _inner->update(ease(t)); }

void ActionEase::stop() {
    _inner->stop();
    ActionInterval::stop();
}

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    if (!action) {
        log("EaseIn: null action");
        return nullptr;
    }
    return autoreleased(new EaseIn(action, rate));
}
EaseIn* EaseIn::clone() const { return create(_inner->clone(), _rate); }
// A rate of 2 turns t = 0.5 into 0.25, a slow start. For rates above 0 the ends 0 and 1 map to
// themselves, so the inner action still finishes exactly.
float EaseIn::ease(float t) const { return std::pow(t, _rate); }

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    if (!action) {
        log("EaseOut: null action");
        return nullptr;
    }
    return autoreleased(new EaseOut(action, rate));
}
EaseOut* EaseOut::clone() const { return create(_inner->clone(), _rate); }
// The inverse of the EaseIn curve: a rate of 2 takes the square root, so t = 0.25 already gives
// 0.5 and the motion slows towards the end.
float EaseOut::ease(float t) const { return std::pow(t, 1 / _rate); }

}  // namespace eng
