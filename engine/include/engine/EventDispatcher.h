// EventDispatcher: routes touches and keys to listeners, and typed text to the
// one text-input target (the focused edit box).
//
//   addEventListenerWithSceneGraphPriority(listener, node)  priority = node's
//       drawing order, topmost first; paused while the node is off stage
//   addEventListenerWithFixedPriority(listener, priority)   < 0 before scene-graph
//       listeners, > 0 after them (lower first); 0 is refused
//   removeEventListener, removeEventListenersForTarget(node, recursive),
//   removeAllEventListeners, pauseEventListenersForTarget / resume...
//   handleTouchesBegan/Moved/Ended/Cancelled(ids, locations)  from the backend
//   handleKeyPressed / handleKeyReleased(key)
//   handleScroll(location, delta)  mouse wheel or touchpad swipe, topmost first
//   setTextInputTarget / getTextInputTarget, handleTextInput (the target, else onText of
//       keyboard listeners), wantsTextInput, handleTextEditKey
//   setEnabled(false) drops input (the director does so during transitions)
//
// Order: one-by-one listeners first, topmost first; a swallowed touch is withheld
// from all-at-once listeners. Listeners added or removed during a dispatch take
// effect safely (removed ones are not called again; added ones from the next event).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/EventListener.h"
#include "engine/Types.h"
#include "engine/Vector.h"

namespace eng {

class Node;
class Touch;

/// What a focused text field receives from the keyboard.
class TextInputTarget {
public:
    virtual ~TextInputTarget() = default;
    /// UTF-8 text typed (one or more code points).
    virtual void insertText(const std::string& utf8) = 0;
    /// Backspace: delete the code point before the caret.
    virtual void deleteBackward() = 0;
    /// Return or Enter pressed.
    virtual void returnPressed() = 0;
    /// Focus moved elsewhere (another target, or none).
    virtual void didDetach() {}
};

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    /// Registers and retains a listener tied to a node (not retained); a listener
    /// may be registered once only (logged otherwise).
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    /// Registers and retains a listener with a fixed priority (non-zero).
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    /// Unregisters and releases; safe during a dispatch, no-op when unknown.
    void removeEventListener(EventListener* listener);
    /// Removes the listeners of a node (and of its subtree when recursive).
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();
    /// Paused listeners receive nothing; the node's onExit/onEnter call these.
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);
    /// Number of registered listeners (for tests).
    std::size_t getListenerCount() const;

    /// When off, every input event is dropped (touches in progress are cancelled).
    void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }

    // ---- input from the backend (locations in design units) ---------------
    void handleTouchesBegan(const std::vector<int>& ids, const std::vector<Vec2>& locations);
    void handleTouchesMoved(const std::vector<int>& ids, const std::vector<Vec2>& locations);
    void handleTouchesEnded(const std::vector<int>& ids, const std::vector<Vec2>& locations);
    void handleTouchesCancelled(const std::vector<int>& ids, const std::vector<Vec2>& locations);
    /// Cancels every touch in progress (focus lost, scene replaced).
    void cancelAllTouches();
    /// A key went down / up. With a text-input target, BACK is not delivered and
    /// ENTER/BACKSPACE go to the target instead.
    void handleKeyPressed(KeyCode key);
    void handleKeyReleased(KeyCode key);
    /// A wheel turn or two-finger swipe over location (design units); delta is how far
    /// the content under it should move, as a finger drag would. Scroll listeners are
    /// called topmost first until one takes it.
    void handleScroll(const Vec2& location, const Vec2& delta);

    // ---- text input ---------------------------------------------------------
    /// Gives keyboard focus to a target (null: none); the previous one is told.
    void setTextInputTarget(TextInputTarget* target);
    TextInputTarget* getTextInputTarget() const { return _textTarget; }
    /// Typed text: to the target when one has focus, else to the keyboard listeners' onText.
    void handleTextInput(const std::string& utf8);
    /// A target has focus or a live keyboard listener takes typed text (the backend then
    /// keeps the platform's text input on).
    bool wantsTextInput() const;

private:
    void registerListener(EventListener* listener, Node* node, int priority);
    void dispatchTouches(int phase, const std::vector<Touch*>& touches);
    /// Dispatches the last phase of touches, drops every claim on them and releases them.
    void retireTouches(int phase, const std::vector<Touch*>& touches);
    void dispatchKey(KeyCode key, bool pressed);
    /// Calls call for each live keyboard listener in order until one stops the event.
    void dispatchToKeyboardListeners(const std::function<void(EventListenerKeyboard*, Event*)>& call);
    /// Live listeners of a kind in calling order, retained for the dispatch.
    Vector<EventListener*> sortedListeners(EventListener::Type type);
    void setPausedForTarget(Node* node, bool recursive, bool paused);
    bool isLive(EventListener* listener) const;

    Vector<EventListener*> _listeners;
    unsigned _addCounter = 0;
    bool _enabled = true;
    std::map<int, Touch*> _touches;  // retained, by id
    TextInputTarget* _textTarget = nullptr;
};

}  // namespace eng
