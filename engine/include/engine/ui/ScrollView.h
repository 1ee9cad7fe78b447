// ScrollView: a clipped vertical window on a taller inner container that a
// finger drags, with inertia after release and a bounce back at either end,
// and a thin scroll bar.
//
//   create, setDirection(NONE | VERTICAL), getInnerContainer
//   set/getInnerContainerSize (never smaller than the view), set/getInnerContainerPosition
//   getScrolledPercentVertical (0 = top, 100 = bottom), jumpToPercentVertical, jumpToTop, jumpToBottom
//   setBounceEnabled, setInertiaScrollEnabled, isScrolling
//   setScrollBarEnabled, setScrollBarWidth, setScrollBarPositionFromCorner, setScrollBarColor
//   addChild / removeChild / removeAllChildren / getChildByTag / getChildren act on the inner container
//
// A drag that starts on a widget inside (a button) cancels that widget's touch
// once the finger has moved kCancelDistance, and scrolls from then on. A mouse
// wheel or two-finger swipe over the view (EventListenerScroll) scrolls it at
// once, without bounce; it passes through when the content fits.
//
// A child of the inner container whose own box lies wholly outside the view is
// not drawn, nor anything under it: a node holding others is sized to cover them.
#pragma once

#include <deque>

#include "engine/ui/Layout.h"

namespace eng {
namespace ui {

class ScrollView : public Layout {
public:
    enum class Direction { NONE, VERTICAL };
    /// Finger travel (design units) after which a drag takes the touch from a child widget.
    static constexpr float kCancelDistance = 8;

    /// An empty scroll view (size 0 × 0, clipping and touch on), autoreleased.
    static ScrollView* create();
    ~ScrollView() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }
    /// The node that scrolls; children of the scroll view live in it.
    Layout* getInnerContainer() const { return _inner; }
    /// Sets the scrolled area (at least the view's size) and shows its top.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    /// Moves the inner container (clamped to the scroll range).
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;

    /// How far down the content is scrolled: 0 at the top, 100 at the bottom (0 when it fits).
    float getScrolledPercentVertical() const;
    /// Scrolls at once to a percentage (clamped to 0..100); stops any inertia.
    void jumpToPercentVertical(float percent);
    void jumpToTop() { jumpToPercentVertical(0); }
    void jumpToBottom() { jumpToPercentVertical(100); }
    void setBounceEnabled(bool enabled) { _bounce = enabled; }
    void setInertiaScrollEnabled(bool enabled) { _inertia = enabled; }
    /// True while a drag, inertia or bounce is moving the content.
    bool isScrolling() const { return _dragging || _velocity != 0 || _bouncing; }
    /// Moves the content by dy as a finger drag would (clamped, no bounce); false when it cannot move.
    bool scrollBy(float dy);

    void setScrollBarEnabled(bool enabled) { _barEnabled = enabled; setNeedsRedraw(); }
    void setScrollBarWidth(float width) { _barWidth = width; setNeedsRedraw(); }
    /// Gap between the bar and the view's right and top/bottom edges.
    void setScrollBarPositionFromCorner(const Vec2& gap) { _barCorner = gap; setNeedsRedraw(); }
    void setScrollBarColor(const Color3B& color) { _barColor = color; setNeedsRedraw(); }
    void setScrollBarOpacity(std::uint8_t opacity) { _barOpacity = opacity; setNeedsRedraw(); }
    /// The bar's rectangle in the view's space (zero size when the content fits).
    Rect getScrollBarRect() const;

    void addChild(Node* child, int localZOrder = 0, int tag = INVALID_TAG) override;
    using Layout::addChild;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    /// The inner container's first child with the tag, or null.
    Node* getChildByTag(int tag) const;
    const Vector<Node*>& getChildren() const;

    void setContentSize(const Size& size) override;
    void update(float dt) override;
    void visit(Renderer* renderer, const AffineTransform& parentToWorld, bool parentDirty) override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

protected:
    ScrollView() = default;

private:
    float lowestY() const;  // inner y that shows the top
    void press();
    void drag(Touch* touch);
    void release();
    /// One frame of inertia or bounce.
    void glide(float dt);
    void placeInner(float y);

    Layout* _inner = nullptr;
    EventListenerScroll* _wheel = nullptr;  // retained; registered while on stage
    Direction _direction = Direction::VERTICAL;
    bool _bounce = true, _inertia = true;
    bool _dragging = false, _childDrag = false, _bouncing = false;
    bool _held = false;  // pressed and not yet released
    float _velocity = 0;  // design units per second, inertia
    float _bounceFrom = 0, _bounceTo = 0, _bounceElapsed = 0;
    double _clock = 0;
    std::deque<std::pair<double, float>> _samples;  // (clock, inner y) during a drag
    bool _barEnabled = true;
    float _barWidth = 4;
    Vec2 _barCorner{2, 2};
    Color3B _barColor = Color3B::WHITE;
    std::uint8_t _barOpacity = 200;
};

}  // namespace ui
}  // namespace eng
