// Input routing. Every dispatch works on a retained, sorted snapshot of the
// listeners, so callbacks may add or remove listeners (or their nodes) freely;
// a listener removed mid-dispatch is skipped because it is no longer registered.
#include "engine/EventDispatcher.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Touch.h"

namespace eng {

namespace {
enum Phase { BEGAN, MOVED, ENDED, CANCELLED };

// A node counts as part of its own subtree.
bool isInSubtree(Node* node, Node* root) {
    for (Node* n = node; n; n = n->getParent())
        if (n == root) return true;
    return false;
}
}  // namespace

EventDispatcher::EventDispatcher() = default;

// Gives back the references taken in handleTouchesBegan. Listeners get no cancel callback here.
EventDispatcher::~EventDispatcher() {
    for (auto& kv : _touches) kv.second->release();
}

// Priority 0 is reserved for listeners placed by their node; sortedListeners relies on that to
// tell the two kinds apart.
void EventDispatcher::registerListener(EventListener* listener, Node* node, int priority) {
    // Exactly one of node and a non-zero priority places the listener.
    if (!listener || (node == nullptr) == (priority == 0)) {
        log("EventDispatcher: a listener needs a node or a non-zero fixed priority");
        return;
    }
    if (listener->_registered) {
        log("EventDispatcher: listener is already registered");
        return;
    }
    listener->_node = node;
    listener->_fixedPriority = priority;
    listener->_registered = true;
    // A listener on a node that isn't running yet starts paused and gets nothing until
    // resumeEventListenersForTarget is called for that node.
    listener->_paused = node && !node->isRunning();
    listener->_addOrder = ++_addCounter;
    _listeners.pushBack(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    registerListener(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    registerListener(listener, nullptr, priority);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->_registered) return;
    // Cleared before the erase, which may drop the last reference to the listener. A dispatch in
    // progress still has it in its snapshot, and isLive then skips it.
    listener->_registered = false;
    listener->_node = nullptr;
    _listeners.eraseObject(listener);
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (!node) return;
    // Works on a copy, because removeEventListener changes _listeners during the loop.
    Vector<EventListener*> copy = _listeners;
    for (EventListener* l : copy) {
        Node* n = l->_node;
        if (n && (n == node || (recursive && isInSubtree(n, node)))) removeEventListener(l);
    }
}

void EventDispatcher::removeAllEventListeners() {
    Vector<EventListener*> copy = _listeners;
    for (EventListener* l : copy) removeEventListener(l);
}

// Fixed-priority listeners have no node, so pausing or resuming a target never affects them.
void EventDispatcher::setPausedForTarget(Node* node, bool recursive, bool paused) {
    for (EventListener* l : _listeners) {
        Node* n = l->_node;
        if (n && (n == node || (recursive && isInSubtree(n, node)))) l->_paused = paused;
    }
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    setPausedForTarget(node, recursive, true);
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    setPausedForTarget(node, recursive, false);
}

std::size_t EventDispatcher::getListenerCount() const { return _listeners.size(); }

// Asked again right before each listener's turn, not just when the snapshot is built, because an
// earlier callback may have removed, disabled or paused this one.
bool EventDispatcher::isLive(EventListener* l) const {
    return l->_registered && l->_enabled && !l->_paused;
}

void EventDispatcher::setEnabled(bool enabled) {
    // While disabled, ended touches are ignored, so touches still down would stay in _touches and
    // keep their claims. Cancelling them at the switch tells their listeners that it's over.
    if (!enabled && _enabled) cancelAllTouches();
    _enabled = enabled;
}

// Draw order is renumbered on every call, so nodes moved or added since the last event sort
// correctly. Fixed priorities 5, -2 and -7 with nodes drawn 3rd and 9th come out as -7, -2, the
// 9th node, the 3rd node, 5.
Vector<EventListener*> EventDispatcher::sortedListeners(EventListener::Type type) {
    if (Scene* scene = Director::getInstance()->getRunningScene()) {
        std::uint32_t next = 1;
        scene->computeDrawOrder(next);
    }
    std::vector<EventListener*> out;
    for (EventListener* l : _listeners)
        if (l->_type == type && isLive(l)) out.push_back(l);
    // Fixed negative first, then the scene graph topmost first, then fixed positive.
    auto rank = [](const EventListener* l) { return l->_fixedPriority < 0 ? 0 : (l->_fixedPriority == 0 ? 1 : 2); };
    std::stable_sort(out.begin(), out.end(), [&](const EventListener* a, const EventListener* b) {
        int ra = rank(a), rb = rank(b);
        if (ra != rb) return ra < rb;
        if (ra == 1) {
            std::uint32_t oa = a->_node->getDrawOrder(), ob = b->_node->getDrawOrder();
            if (oa != ob) return oa > ob;
        } else if (a->_fixedPriority != b->_fixedPriority) {
            return a->_fixedPriority < b->_fixedPriority;
        }
        // Equal places go to the listener that was added first.
        return a->_addOrder < b->_addOrder;
    });
    Vector<EventListener*> retained;  // callbacks may remove listeners: keep them alive
    for (EventListener* l : out) retained.pushBack(l);
    return retained;
}

// Touches go one at a time to the one-by-one listeners; those nobody swallowed then go together to
// the all-at-once listeners. Stopping the event in the first pass ends it for that touch only, and
// the touch still reaches the second pass.
void EventDispatcher::dispatchTouches(int phase, const std::vector<Touch*>& touches) {
    if (touches.empty()) return;
    Vector<EventListener*> oneByOne = sortedListeners(EventListener::Type::TouchOneByOne);

    std::vector<Touch*> leftover;
    for (Touch* touch : touches) {
        bool swallowed = false;
        Event event(Event::Type::Touch);
        for (EventListener* base : oneByOne) {
            if (!isLive(base)) continue;
            auto* l = static_cast<EventListenerTouchOneByOne*>(base);
            auto claimed = std::find(l->_claimed.begin(), l->_claimed.end(), touch);
            bool hasClaim = claimed != l->_claimed.end();
            event._currentTarget = l->getSceneGraphNode();
            if (phase == BEGAN) {
                if (l->onTouchBegan && l->onTouchBegan(touch, &event)) {
                    // This may invalidate the claimed iterator, so the code below relies on
                    // hasClaim alone.
                    l->_claimed.push_back(touch);
                    hasClaim = true;
                }
            } else if (hasClaim) {
                // The claim goes before the callback runs, since the callback may change _claimed
                // and leave the iterator stale. hasClaim stays true, so the final event of a
                // swallowed touch is swallowed too.
                if (phase != MOVED) l->_claimed.erase(claimed);
                auto& cb = phase == MOVED ? l->onTouchMoved : phase == ENDED ? l->onTouchEnded : l->onTouchCancelled;
                if (cb) cb(touch, &event);
            }
            // Applies in every phase: once a swallowing listener has claimed a touch, listeners
            // behind it see neither its moves nor its end. A listener that declined the touch at
            // its beginning has no claim and blocks nothing.
            if (hasClaim && l->_swallow) {
                swallowed = true;
                break;
            }
            if (event.isStopped()) break;
        }
        if (!swallowed) leftover.push_back(touch);
    }

    if (!leftover.empty()) {
        // Sorted only now, because callbacks of the first pass may have added, removed or moved
        // listeners.
        Vector<EventListener*> allAtOnce = sortedListeners(EventListener::Type::TouchAllAtOnce);
        Event event(Event::Type::Touch);
        for (EventListener* base : allAtOnce) {
            if (!isLive(base)) continue;
            auto* l = static_cast<EventListenerTouchAllAtOnce*>(base);
            event._currentTarget = l->getSceneGraphNode();
            auto& cb = phase == BEGAN ? l->onTouchesBegan
                     : phase == MOVED ? l->onTouchesMoved
                     : phase == ENDED ? l->onTouchesEnded : l->onTouchesCancelled;
            if (cb) cb(leftover, &event);
            if (event.isStopped()) break;
        }
    }
}

// Expects touches already taken out of _touches, and gives back the reference each has held since
// handleTouchesBegan.
void EventDispatcher::retireTouches(int phase, const std::vector<Touch*>& touches) {
    dispatchTouches(phase, touches);
    // Listeners that were paused or disabled meanwhile must not keep a claim on a dead touch.
    for (EventListener* l : _listeners) {
        if (l->_type != EventListener::Type::TouchOneByOne) continue;
        auto& claimed = static_cast<EventListenerTouchOneByOne*>(l)->_claimed;
        for (Touch* t : touches) claimed.erase(std::remove(claimed.begin(), claimed.end(), t), claimed.end());
    }
    // Must come last. A claim left behind would point to freed memory, and a later touch created
    // at the same address would seem to be claimed already.
    for (Touch* t : touches) t->release();
}

void EventDispatcher::handleTouchesBegan(const std::vector<int>& ids, const std::vector<Vec2>& locations) {
    if (!_enabled) return;
    std::vector<Touch*> touches;
    // Ids and locations are matched by index; an id without a location is dropped.
    for (std::size_t i = 0; i < ids.size() && i < locations.size(); ++i) {
        if (_touches.count(ids[i])) continue;  // a duplicate began keeps the first touch
        Touch* t = Touch::create(ids[i], locations[i]);
        // Keeps the touch alive between events until retireTouches releases it.
        t->retain();
        _touches[ids[i]] = t;
        touches.push_back(t);
    }
    dispatchTouches(BEGAN, touches);
}

void EventDispatcher::handleTouchesMoved(const std::vector<int>& ids, const std::vector<Vec2>& locations) {
    if (!_enabled) return;
    std::vector<Touch*> touches;
    for (std::size_t i = 0; i < ids.size() && i < locations.size(); ++i) {
        auto it = _touches.find(ids[i]);
        // Ids without a known beginning, for instance one that came while input was disabled, are
        // ignored.
        if (it == _touches.end()) continue;
        it->second->moveTo(locations[i]);
        touches.push_back(it->second);
    }
    dispatchTouches(MOVED, touches);
}

// Moves the touches from live to out, together with the duty to release them. They leave the map
// before any callback runs, so a callback that calls cancelAllTouches can't finish the same touch
// twice. An id listed twice is found only once.
static void finishTouches(std::map<int, Touch*>& live, const std::vector<int>& ids,
                          const std::vector<Vec2>* locations, std::vector<Touch*>& out) {
    for (std::size_t i = 0; i < ids.size(); ++i) {
        auto it = live.find(ids[i]);
        if (it == live.end()) continue;
        // Without locations, as in cancelAllTouches, a touch stays where it was last seen.
        if (locations && i < locations->size() && (*locations)[i] != it->second->getLocation())
            it->second->moveTo((*locations)[i]);
        out.push_back(it->second);
        live.erase(it);
    }
}

void EventDispatcher::handleTouchesEnded(const std::vector<int>& ids, const std::vector<Vec2>& locations) {
    if (!_enabled) return;
    std::vector<Touch*> touches;
    finishTouches(_touches, ids, &locations, touches);
    retireTouches(ENDED, touches);
}

// Works even while input is disabled, unlike the other touch handlers, so that cleaning up is
// always possible.
void EventDispatcher::handleTouchesCancelled(const std::vector<int>& ids, const std::vector<Vec2>& locations) {
    std::vector<Touch*> touches;
    finishTouches(_touches, ids, &locations, touches);
    retireTouches(CANCELLED, touches);
}

void EventDispatcher::cancelAllTouches() {
    // The ids are collected first, because finishTouches erases from _touches as it goes.
    std::vector<int> ids;
    for (auto& kv : _touches) ids.push_back(kv.first);
    std::vector<Touch*> touches;
    finishTouches(_touches, ids, nullptr, touches);
    retireTouches(CANCELLED, touches);
}

// The text target gets its editing keys here, and dispatchKey then holds them back from the
// listeners while a target is set. Other keys reach the listeners even during text input.
void EventDispatcher::handleKeyPressed(KeyCode key) {
    if (!_enabled) return;
    if (_textTarget) {
        if (key == KeyCode::BACKSPACE) _textTarget->deleteBackward();
        else if (key == KeyCode::ENTER) _textTarget->returnPressed();
    }
    dispatchKey(key, true);
}

void EventDispatcher::handleKeyReleased(KeyCode key) {
    if (_enabled) dispatchKey(key, false);
}

void EventDispatcher::handleScroll(const Vec2& location, const Vec2& delta) {
    if (!_enabled || (delta.x == 0 && delta.y == 0)) return;
    Vector<EventListener*> listeners = sortedListeners(EventListener::Type::Scroll);
    Event event(Event::Type::Scroll);
    for (EventListener* base : listeners) {
        if (!isLive(base)) continue;
        auto* l = static_cast<EventListenerScroll*>(base);
        event._currentTarget = l->getSceneGraphNode();
        // A listener consumes the scroll by returning true or by stopping the event; those behind
        // it get nothing.
        if ((l->onScroll && l->onScroll(location, delta, &event)) || event.isStopped()) break;
    }
}

void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
    // A focused text field owns these keys; "back" must not leave the screen under it.
    if (_textTarget && (key == KeyCode::BACK || key == KeyCode::BACKSPACE || key == KeyCode::ENTER)) return;
    dispatchToKeyboardListeners([&](EventListenerKeyboard* l, Event* event) {
        auto& cb = pressed ? l->onKeyPressed : l->onKeyReleased;
        if (cb) cb(key, event);
    });
}

// Shared by keys and typed text. Keyboard callbacks return nothing, so stopping the event is their
// way to keep it from later listeners.
void EventDispatcher::dispatchToKeyboardListeners(const std::function<void(EventListenerKeyboard*, Event*)>& call) {
    Vector<EventListener*> listeners = sortedListeners(EventListener::Type::Keyboard);
    Event event(Event::Type::Keyboard);
    for (EventListener* base : listeners) {
        if (!isLive(base)) continue;
        auto* l = static_cast<EventListenerKeyboard*>(base);
        event._currentTarget = l->getSceneGraphNode();
        call(l, &event);
        if (event.isStopped()) break;
    }
}

// The target is a plain pointer that isn't retained, so it has to be detached before it is
// destroyed. The new one is in place before didDetach runs, so a callback from there doesn't find
// the old target still set.
void EventDispatcher::setTextInputTarget(TextInputTarget* target) {
    if (target == _textTarget) return;
    TextInputTarget* old = _textTarget;
    _textTarget = target;
    if (old) old->didDetach();
}

// A focused target takes the text alone; listeners get it only when there is none.
void EventDispatcher::handleTextInput(const std::string& utf8) {
    if (!_enabled || utf8.empty()) return;
    if (_textTarget) {
        _textTarget->insertText(utf8);
        return;
    }
    dispatchToKeyboardListeners([&](EventListenerKeyboard* l, Event* event) {
        if (l->onText) l->onText(utf8, event);
    });
}

// True while a target is set or a live keyboard listener has an onText callback. Order doesn't
// matter here, so the listeners aren't sorted.
bool EventDispatcher::wantsTextInput() const {
    if (_textTarget) return true;
    for (EventListener* l : _listeners)
        if (l->_type == EventListener::Type::Keyboard && isLive(l) && static_cast<EventListenerKeyboard*>(l)->onText)
            return true;
    return false;
}

}  // namespace eng
