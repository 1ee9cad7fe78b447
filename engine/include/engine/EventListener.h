// Event listeners: one-by-one touch, all-at-once touch and keyboard.
//
//   EventListenerTouchOneByOne   onTouchBegan (return true to claim the touch),
//                                onTouchMoved/Ended/Cancelled for claimed touches,
//                                setSwallowTouches (a claimed touch goes to no one else)
//   EventListenerTouchAllAtOnce  onTouchesBegan/Moved/Ended/Cancelled with the
//                                touches of one event that no one swallowed
//   EventListenerKeyboard        onKeyPressed / onKeyReleased / onText (typed text)
//   EventListenerScroll          onScroll (a wheel or two-finger swipe at a point;
//                                return true to take it: no later listener sees it)
//
// Listeners are Ref objects held by the dispatcher; setEnabled(false) skips one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace eng {

class Node;
class Touch;
class Event;

/// Keys the engine reports. Escape and the back button both arrive as BACK.
enum class KeyCode {
    NONE, BACK, ENTER, BACKSPACE, TAB, SPACE, LEFT, RIGHT, UP, DOWN, DELETE, HOME, END,
    F11, MENU, OTHER
};

class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, TouchAllAtOnce, Keyboard, Scroll };
    Type getType() const { return _type; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    /// The node whose drawing order sets the priority (null for fixed priority).
    Node* getSceneGraphNode() const { return _node; }
    int getFixedPriority() const { return _fixedPriority; }
    bool isRegistered() const { return _registered; }
    bool isPaused() const { return _paused; }

protected:
    explicit EventListener(Type type) : _type(type) {}

private:
    friend class EventDispatcher;
    Type _type;
    bool _enabled = true;
    bool _registered = false;
    bool _paused = false;
    Node* _node = nullptr;
    int _fixedPriority = 0;
    unsigned _addOrder = 0;
};

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;
    /// When on, a touch this listener claims is withheld from every later listener.
    void setSwallowTouches(bool swallow) { _swallow = swallow; }
    bool isSwallowTouches() const { return _swallow; }

private:
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}
    friend class EventDispatcher;
    bool _swallow = false;
    std::vector<Touch*> _claimed;  // not retained: the dispatcher owns live touches
};

class EventListenerTouchAllAtOnce : public EventListener {
public:
    static EventListenerTouchAllAtOnce* create();
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesBegan;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesMoved;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesEnded;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesCancelled;

private:
    EventListenerTouchAllAtOnce() : EventListener(Type::TouchAllAtOnce) {}
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();
    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;
    /// Text typed while no text field has focus (the letter keys of a desktop keyboard), UTF-8.
    std::function<void(const std::string&, Event*)> onText;

private:
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}
};

class EventListenerScroll : public EventListener {
public:
    static EventListenerScroll* create();
    /// location: the pointer (design units); delta: how far the content should move,
    /// as a finger dragging it would (design units, y up). True takes the event.
    std::function<bool(const Vec2& location, const Vec2& delta, Event*)> onScroll;

private:
    EventListenerScroll() : EventListener(Type::Scroll) {}
};

/// The event being dispatched; stopPropagation ends it after the current listener.
class Event {
public:
    enum class Type { Touch, Keyboard, Scroll };
    explicit Event(Type type) : _type(type) {}
    Type getType() const { return _type; }
    void stopPropagation() { _stopped = true; }
    bool isStopped() const { return _stopped; }
    /// Node of the listener now being called (null for fixed priority).
    Node* getCurrentTarget() const { return _currentTarget; }

private:
    friend class EventDispatcher;
    Type _type;
    bool _stopped = false;
    Node* _currentTarget = nullptr;
};

}  // namespace eng
