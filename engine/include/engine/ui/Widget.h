// Widget: the base of the touchable controls. It owns one swallowing
// one-by-one touch listener, the press (highlight) state and its hooks, and
// the hand-over of a touch to enclosing widgets (a scroll view may take it).
//
//   setEnabled / isEnabled, setTouchEnabled / isTouchEnabled, setSwallowTouches
//   addTouchEventListener(cb(sender, BEGAN|MOVED|ENDED|CANCELED)), addClickEventListener
//   hitTest(world point), isClippingParentContainsPoint, isHighlighted
//   cancelTouch (an ancestor took the touch: CANCELED, then no more events for it)
//   hooks: onPressStateChangedToNormal / Pressed / Disabled, interceptTouchEvent
//
// Anchor (0.5, 0.5), opacity and colour cascade on. Must not depend on SDL.
// Invariant: a touch begins only on a visible, enabled widget whose ancestors are
// visible and enabled, inside every clipping ancestor; ENDED only when released inside.
#pragma once

#include <functional>

#include "engine/EventListener.h"
#include "engine/Node.h"

namespace eng {
namespace ui {

class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Ref* sender)>;

    ~Widget() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    /// A disabled widget ignores touches and shows its disabled look.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    /// Registers (or drops) the widget's touch listener.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    /// When on (default), a touch the widget takes goes to nobody else.
    void setSwallowTouches(bool swallow);
    /// When on (default), enclosing widgets see this widget's touches (interceptTouchEvent).
    void setPropagateTouchEvents(bool propagate) { _propagate = propagate; }
    bool isHighlighted() const { return _highlighted; }
    /// Sets the press state and runs the matching hook.
    void setHighlighted(bool highlighted);

    /// Called for every phase of a touch the widget took (replaces any earlier callback).
    void addTouchEventListener(TouchCallback cb) { _touchCallback = std::move(cb); }
    /// Called when a touch ends inside the widget.
    void addClickEventListener(ClickCallback cb) { _clickCallback = std::move(cb); }

    /// True when the world point lies in the widget's content rectangle.
    virtual bool hitTest(const Vec2& worldPoint) const;
    /// True when every clipping ancestor's clip holds the world point.
    bool isClippingParentContainsPoint(const Vec2& worldPoint) const;
    /// An ancestor took over the current touch: the widget gets CANCELED now and
    /// no further events for that touch (it still reaches the ancestors).
    void cancelTouch();

    /// Clipping widgets (layouts) answer their world clip rectangle here.
    virtual bool isClippingEnabled() const { return false; }
    virtual Rect getClippingRect() const;

    // Touch phases, public so composite widgets can forward to them.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    /// An enclosing widget hears of a touch taken by `sender` inside it (does nothing here).
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);

protected:
    Widget() = default;
    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}
    /// A touch was released inside: sends ENDED and the click. Subclasses act first, then call it.
    virtual void releaseUpEvent();
    /// Sends a phase to the callbacks (and the click callback on ENDED).
    void emitTouchEvent(TouchEventType type);
    /// Tells every enclosing widget about a phase of this widget's touch.
    void propagateTouchEvent(TouchEventType type, Touch* touch);
    bool canTakeTouches() const;
    bool isInside(const Vec2& worldPoint) const { return hitTest(worldPoint) && isClippingParentContainsPoint(worldPoint); }
    void updatePressState();

private:
    void registerListener();
    void finishTouch(Touch* touch, bool released);

    EventListenerTouchOneByOne* _listener = nullptr;
    Touch* _touch = nullptr;  // the touch being followed (owned by the dispatcher)
    TouchCallback _touchCallback;
    ClickCallback _clickCallback;
    bool _enabled = true;
    bool _touchEnabled = false;
    bool _swallow = true;
    bool _propagate = true;
    bool _highlighted = false;
    bool _cancelledByParent = false;
};

}  // namespace ui
}  // namespace eng
