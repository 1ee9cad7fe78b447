// Widget touch handling: claim, press state, hand-over to ancestors, clean-up.
#include "engine/ui/Widget.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/ScissorNode.h"
#include "engine/Touch.h"

namespace eng {
namespace ui {

// Turns the touches the dispatcher delivers into press looks and callbacks. A claimed touch runs
// from onTouchBegan() through onTouchMoved() to finishTouch(), and at each stage the ancestors
// hear of it before the widget's own callback, unless propagation is off. An ancestor can take the
// touch over with cancelTouch(); from then on the widget's callback gets nothing more of it, and
// its end just clears the flag. The listener's lambdas hold a plain pointer to the widget, so the
// destructor unregisters it before releasing it.
Widget::~Widget() {
    if (_listener) {
        Director::getInstance()->getEventDispatcher()->removeEventListener(_listener);
        _listener->release();
    }
}

bool Widget::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    return true;
}

// May be called repeatedly: the listener is created once and added only while it is not
// registered.
void Widget::registerListener() {
    if (!_listener) {
        _listener = EventListenerTouchOneByOne::create();
        // Keeps the listener alive while it is unregistered; the destructor's release balances
        // this.
        _listener->retain();
        _listener->setSwallowTouches(_swallow);
        _listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        _listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        _listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        _listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    }
    // Clean-up unregisters listeners; a widget added again gets its listener back.
    if (!_listener->isRegistered())
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(_listener, this);
}

void Widget::onEnter() {
    if (_touchEnabled) registerListener();
    Node::onEnter();
}

void Widget::onExit() {
    // A touch in progress may never end for us once off stage.
    _touch = nullptr;
    // Only the look is reset; the callback gets no CANCELED when the widget leaves the stage.
    if (_highlighted) setHighlighted(false);
    Node::onExit();
}

void Widget::setEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Set directly rather than through setHighlighted(), so the look is updated exactly once, also
    // when the widget was not pressed.
    _highlighted = false;
    updatePressState();
}

void Widget::setTouchEnabled(bool enabled) {
    if (_touchEnabled == enabled) return;
    _touchEnabled = enabled;
    if (enabled) {
        registerListener();
    } else if (_listener && _listener->isRegistered()) {
        Director::getInstance()->getEventDispatcher()->removeEventListener(_listener);
        // The removed listener will not report the end of this touch, and a pointer left here
        // would make onTouchBegan() refuse all later ones.
        _touch = nullptr;
        setHighlighted(false);
    }
}

void Widget::setSwallowTouches(bool swallow) {
    // Kept in the widget as well, because the listener may not exist yet; registerListener()
    // applies it then.
    _swallow = swallow;
    if (_listener) _listener->setSwallowTouches(swallow);
}

void Widget::setHighlighted(bool highlighted) {
    // Moves call this constantly; the early return makes the look change only when the state does.
    if (_highlighted == highlighted) return;
    _highlighted = highlighted;
    updatePressState();
}

void Widget::updatePressState() {
    // Disabled wins over highlighted.
    if (!_enabled) onPressStateChangedToDisabled();
    else if (_highlighted) onPressStateChangedToPressed();
    else onPressStateChangedToNormal();
}

// Tests in the widget's own space, so rotation and scale are accounted for.
bool Widget::hitTest(const Vec2& worldPoint) const {
    const Vec2 p = convertToNodeSpace(worldPoint);
    return Rect(Vec2::ZERO, getContentSize()).containsPoint(p);
}

Rect Widget::getClippingRect() const {
    return getNodeToWorldTransform().apply(Rect(Vec2::ZERO, getContentSize()));
}

// One clipping ancestor that excludes the point is enough for false. The widget's own clipping is
// not asked, and ancestors of other types are passed over.
bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const {
    for (const Node* n = getParent(); n; n = n->getParent()) {
        if (auto* w = dynamic_cast<const Widget*>(n)) {
            if (w->isClippingEnabled() && !w->getClippingRect().containsPoint(worldPoint)) return false;
        } else if (auto* s = dynamic_cast<const ScissorNode*>(n)) {
            if (s->isClippingEnabled() && !s->getClippingRect().containsPoint(worldPoint)) return false;
        }
    }
    return true;
}

// A hidden or disabled ancestor blocks everything below it, so disabling a panel also disables its
// buttons.
bool Widget::canTakeTouches() const {
    if (!_enabled || !isVisible() || !isRunning()) return false;
    for (const Node* n = getParent(); n; n = n->getParent()) {
        if (!n->isVisible()) return false;
        auto* w = dynamic_cast<const Widget*>(n);
        if (w && !w->isEnabled()) return false;
    }
    return true;
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
    const Vec2 location = touch->getLocation();
    // One finger at a time: a second one on the same widget is left to others.
    if (_touch || !canTakeTouches() || !isInside(location)) return false;
    _touch = touch;
    // Clears a mark left by a cancelTouch() made while no touch was running.
    _cancelledByParent = false;
    RefPtr<Widget> keep(this);  // a callback may remove this widget
    setHighlighted(true);
    propagateTouchEvent(TouchEventType::BEGAN, touch);
    // An ancestor may have cancelled during the line above; BEGAN would then arrive after
    // CANCELED.
    if (!_cancelledByParent) emitTouchEvent(TouchEventType::BEGAN);
    // Claimed even if just cancelled, so that the end still arrives and finishTouch() can free the
    // widget for the next touch.
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    RefPtr<Widget> keep(this);
    if (!_cancelledByParent) {
        setHighlighted(isInside(touch->getLocation()));
    }
    // Ancestors go on hearing moves after a cancel, so one that took over can follow the rest of
    // the drag.
    propagateTouchEvent(TouchEventType::MOVED, touch);
    if (!_cancelledByParent) emitTouchEvent(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch, Event*) { finishTouch(touch, true); }

void Widget::onTouchCancelled(Touch* touch, Event*) { finishTouch(touch, false); }

// Ancestors get ENDED whenever the finger lifts, but the widget's own callback gets it only for a
// release inside; otherwise it gets CANCELED.
void Widget::finishTouch(Touch* touch, bool released) {
    RefPtr<Widget> keep(this);
    _touch = nullptr;
    propagateTouchEvent(released ? TouchEventType::ENDED : TouchEventType::CANCELED, touch);
    // The callback already had its CANCELED from cancelTouch(), so nothing more is sent.
    if (_cancelledByParent) {
        _cancelledByParent = false;
        return;
    }
    // The release point decides, even when no move came after the finger left.
    const bool inside = released && _highlighted && isInside(touch->getLocation());
    // Has to follow the test above, which reads the highlight.
    setHighlighted(false);
    if (inside) releaseUpEvent();
    else emitTouchEvent(TouchEventType::CANCELED);
}

void Widget::releaseUpEvent() { emitTouchEvent(TouchEventType::ENDED); }

void Widget::cancelTouch() {
    if (_cancelledByParent) return;
    // Set before the callback runs, so a cancel made from inside it returns at once and CANCELED
    // is sent a single time.
    _cancelledByParent = true;
    RefPtr<Widget> keep(this);
    setHighlighted(false);
    emitTouchEvent(TouchEventType::CANCELED);
}

void Widget::interceptTouchEvent(TouchEventType, Widget*, Touch*) {}

// Walks from the nearest ancestor to the root without stopping at one that reacts, so nested
// containers all hear of the touch.
void Widget::propagateTouchEvent(TouchEventType type, Touch* touch) {
    if (!_propagate) return;
    for (Node* n = getParent(); n; n = n->getParent())
        if (auto* w = dynamic_cast<Widget*>(n)) w->interceptTouchEvent(type, this, touch);
}

void Widget::emitTouchEvent(TouchEventType type) {
    // Copies: the callback may replace itself or remove the widget.
    TouchCallback touchCallback = _touchCallback;
    ClickCallback clickCallback = _clickCallback;
    if (touchCallback) touchCallback(this, type);
    // A click is an ENDED, reported after the touch callback.
    if (type == TouchEventType::ENDED && clickCallback) clickCallback(this);
}

}  // namespace ui
}  // namespace eng
