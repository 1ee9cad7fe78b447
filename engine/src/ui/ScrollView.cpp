// ScrollView mechanics: drag with rubber-band resistance past the ends,
// inertia that decays exponentially, and an eased bounce back into range.
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Renderer.h"
#include "engine/Touch.h"

namespace eng {
namespace ui {

namespace {
// Moves one inner container up and down inside a clipped view; children added to the view land in
// that container. Its y runs from lowestY(), where the top of the content shows, up to 0, where
// the bottom shows. Touches, its own or passed on by child widgets, go through press(), drag() and
// release(). release() starts a bounce or a fling, which glide() advances each frame. update()
// stops itself when nothing moves, so press() has to schedule it again.
constexpr float kOverscrollResistance = 0.5f;  // share of the finger's travel applied past an end
constexpr float kDecelerationPerSecond = 4;    // inertia decays as e^(-4 t)
constexpr float kStopSpeed = 10;               // design units per second
constexpr float kBounceSeconds = 0.3f;
constexpr double kVelocityWindow = 0.1;        // seconds of drag used to measure the fling
/// The scrolled content: rows wholly above or below the view are not drawn, so a long list
/// costs what its visible rows cost.
class InnerContainer : public Layout {
public:
    static InnerContainer* create() {
        auto* inner = new InnerContainer();
        return finishCreate(inner, inner->init());
    }

protected:
    bool isChildOutOfView(const Node* child) const override {
        const Node* view = getParent();
        if (!view) return false;
        // Turns the view's window into the container's coordinates: with the container at -300 and
        // a view 200 high, 300 to 500 is visible. A child that just touches an edge still counts
        // as in view.
        const float bottom = -getPositionY();
        const float top = bottom + view->getContentSize().height;
        const Rect box = child->getBoundingBox();
        return box.getMaxY() < bottom || box.getMinY() > top;
    }
};
}  // namespace

ScrollView* ScrollView::create() {
    ScrollView* view = new ScrollView();
    return finishCreate(view, view->init());
}

ScrollView::~ScrollView() {
    if (!_wheel) return;
    // The listener's function captures `this`, so it must leave the dispatcher before the view is
    // gone. The release matches the retain in onEnter().
    Director::getInstance()->getEventDispatcher()->removeEventListener(_wheel);
    _wheel->release();
}

bool ScrollView::init() {
    if (!Layout::init()) return false;
    _inner = InnerContainer::create();
    // Calls Layout's version by name, as the view's own addChild() would put the container into
    // itself.
    Layout::addChild(_inner, 0, INVALID_TAG);
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

void ScrollView::onEnter() {
    if (!_wheel) {
        _wheel = EventListenerScroll::create();
        _wheel->retain();
        _wheel->onScroll = [this](const Vec2& location, const Vec2& delta, Event*) {
            // The checks run in order, and scrollBy() moves the content just when the view can
            // take touches and the pointer is inside.
            return canTakeTouches() && isInside(location) && scrollBy(delta.y);
        };
    }
    // Clean-up unregisters it; a view added again gets it back.
    if (!_wheel->isRegistered())
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(_wheel, this);
    Layout::onEnter();
    scheduleUpdate();
}

void ScrollView::onExit() {
    unscheduleUpdate();
    Layout::onExit();
}

// ---- geometry -------------------------------------------------------------------------

float ScrollView::lowestY() const { return getContentSize().height - _inner->getContentSize().height; }

void ScrollView::setContentSize(const Size& size) {
    Layout::setContentSize(size);
    // The container does not exist until init() has made it, and a size may be set before then.
    // Afterwards it is sized again so that it is never smaller than the view.
    if (_inner) setInnerContainerSize(_inner->getContentSize());
}

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size view = getContentSize();
    // Growing the container to at least the view keeps lowestY() at 0 or below. A view of 200 with
    // content of 500 gives -300.
    _inner->setContentSize(Size(std::max(size.width, view.width), std::max(size.height, view.height)));
    // Goes back to the top of the content, so a new size loses the scroll position.
    placeInner(lowestY());
}

const Size& ScrollView::getInnerContainerSize() const { return _inner->getContentSize(); }

void ScrollView::setInnerContainerPosition(const Vec2& position) {
    // Stops any fling or bounce, which would otherwise move the content away again on the next
    // frame.
    _velocity = 0;
    _bouncing = false;
    placeInner(std::min(0.0f, std::max(lowestY(), position.y)));
}

const Vec2& ScrollView::getInnerContainerPosition() const { return _inner->getPosition(); }

bool ScrollView::scrollBy(float dy) {
    // Refuses when the content fits, when scrolling is off, or while a finger is dragging.
    if (_direction == Direction::NONE || lowestY() >= 0 || _dragging) return false;
    setInnerContainerPosition(Vec2(0, _inner->getPositionY() + dy));
    return true;
}

void ScrollView::placeInner(float y) { _inner->setPosition(Vec2(0, y)); }

float ScrollView::getScrolledPercentVertical() const {
    const float range = -lowestY();
    if (range <= 0) return 0;
    // With a range of 300, y = -300 is 0 percent, -150 is 50 and 0 is 100. The clamp covers
    // positions past the ends during a bounce.
    return std::min(100.0f, std::max(0.0f, (_inner->getPositionY() - lowestY()) / range * 100));
}

void ScrollView::jumpToPercentVertical(float percent) {
    const float p = std::min(100.0f, std::max(0.0f, percent));
    // The reverse of the percentage above: 25 percent of a 300 range is -300 + 75 = -225.
    setInnerContainerPosition(Vec2(0, lowestY() + p / 100 * -lowestY()));
}

Rect ScrollView::getScrollBarRect() const {
    const Size view = getContentSize();
    const float content = _inner->getContentSize().height;
    if (content <= view.height || view.height <= 0) return Rect::ZERO;
    const float track = view.height - 2 * _barCorner.y;
    // The bar has the same share of the track as the view has of the content: 200 of 500 on a
    // track of 200 gives 80. It is never shorter than twice its width.
    const float length = std::max(2 * _barWidth, track * view.height / content);
    // y grows upwards, so 0 percent puts the bar at the upper end of the track.
    const float y = _barCorner.y + (1 - getScrolledPercentVertical() / 100) * (track - length);
    return Rect(view.width - _barCorner.x - _barWidth, y, _barWidth, length);
}

// ---- children live in the inner container ------------------------------------------

void ScrollView::addChild(Node* child, int localZOrder, int tag) { _inner->addChild(child, localZOrder, tag); }

void ScrollView::removeChild(Node* child, bool cleanup) {
    if (child == _inner) return;  // the container is part of the view
    _inner->removeChild(child, cleanup);
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) { _inner->removeAllChildrenWithCleanup(cleanup); }

Node* ScrollView::getChildByTag(int tag) const { return _inner->getChildByTag(tag); }

const Vector<Node*>& ScrollView::getChildren() const { return _inner->getChildren(); }

// ---- dragging ----------------------------------------------------------------------------

void ScrollView::press() {
    // Keeps update() scheduled while the finger rests, so that _clock goes on counting.
    _held = true;
    if (isRunning()) scheduleUpdate();
    _velocity = 0;
    _bouncing = false;
    _samples.clear();
    // The first sample marks where the drag starts; release() measures the fling from the oldest
    // one left.
    _samples.emplace_back(_clock, _inner->getPositionY());
}

void ScrollView::drag(Touch* touch) {
    if (_direction == Direction::NONE) return;
    _dragging = true;
    // Both points are converted before subtracting, so a scaled view still follows the finger.
    const float dy = convertToNodeSpace(touch->getLocation()).y - convertToNodeSpace(touch->getPreviousLocation()).y;
    float y = _inner->getPositionY();
    // Judged before the move, so the step that crosses an end is applied in full and the
    // resistance begins with the next one.
    const bool outside = y < lowestY() || y > 0;
    if (!_bounce) y = std::min(0.0f, std::max(lowestY(), y + dy));
    else y += outside ? dy * kOverscrollResistance : dy;
    placeInner(y);
    _samples.emplace_back(_clock, y);
    while (_samples.size() > 2 && _clock - _samples.front().first > kVelocityWindow) _samples.pop_front();
}

void ScrollView::release() {
    _held = false;
    const bool wasDragging = _dragging;
    _dragging = false;
    _childDrag = false;
    // A touch that never became a drag starts no bounce or fling.
    if (!wasDragging) return;
    const float y = _inner->getPositionY();
    // Past an end the bounce replaces the fling, whatever the speed.
    if (_bounce && (y < lowestY() || y > 0)) {
        _bouncing = true;
        _bounceFrom = y;
        _bounceTo = y > 0 ? 0 : lowestY();
        _bounceElapsed = 0;
        return;
    }
    // _clock moves on once per frame, so a drag within one frame has a span of 0 and is not
    // divided by. The span runs up to now: 60 units in 0.1 s is 600 a second, but after half a
    // second of rest it is 60 in 0.6 s, or 100.
    const double span = _samples.empty() ? 0 : _clock - _samples.front().first;
    if (_inertia && span > 0) _velocity = static_cast<float>((y - _samples.front().second) / span);
    if (std::fabs(_velocity) < kStopSpeed) _velocity = 0;
}

void ScrollView::update(float dt) {
    glide(dt);
    // Still and untouched: no per-frame work until the next press, so the run loop may rest.
    if (!_held && !isScrolling()) unscheduleUpdate();
}

void ScrollView::glide(float dt) {
    // Runs even when nothing glides, because the drag samples take their times from it.
    _clock += dt;
    if (_bouncing) {
        _bounceElapsed += dt;
        const float t = std::min(1.0f, _bounceElapsed / kBounceSeconds);
        // Starts fast and ends slowly: at half the time, three quarters of the way is done.
        const float eased = 1 - (1 - t) * (1 - t);
        placeInner(_bounceFrom + (_bounceTo - _bounceFrom) * eased);
        if (t >= 1) _bouncing = false;
        return;
    }
    if (_velocity == 0 || _dragging) return;
    float y = _inner->getPositionY() + _velocity * dt;
    // The exponential makes the decay independent of the frame rate. About 1.8 percent of the
    // speed is left after one second.
    _velocity *= std::exp(-kDecelerationPerSecond * dt);
    if (std::fabs(_velocity) < kStopSpeed) _velocity = 0;
    if (y < lowestY() || y > 0) {
        _velocity = 0;
        if (_bounce) {
            _bouncing = true;
            // Starts from the overshot position, which is placed below, so the content does not
            // jump. Without bouncing, y is brought back to the end instead.
            _bounceFrom = y;
            _bounceTo = y > 0 ? 0 : lowestY();
            _bounceElapsed = 0;
        } else {
            y = std::min(0.0f, std::max(lowestY(), y));
        }
    }
    placeInner(y);
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    if (!Layout::onTouchBegan(touch, event)) return false;
    // Starts tracking after Layout has accepted the touch; a refused one leaves a running glide
    // alone.
    press();
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    Layout::onTouchMoved(touch, event);
    drag(touch);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    Layout::onTouchEnded(touch, event);
    release();
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    Layout::onTouchCancelled(touch, event);
    release();
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    switch (type) {
        case TouchEventType::BEGAN:
            _childDrag = false;
            press();
            break;
        case TouchEventType::MOVED:
            // Small movements stay with the child, so a slightly unsteady tap still works. Beyond
            // kCancelDistance its touch is cancelled and the view takes over the drag.
            if (!_childDrag && _direction != Direction::NONE &&
                touch->getLocation().distance(touch->getStartLocation()) > kCancelDistance) {
                _childDrag = true;
                sender->cancelTouch();
            }
            if (_childDrag) drag(touch);
            break;
        case TouchEventType::ENDED:
        case TouchEventType::CANCELED:
            release();
            break;
    }
}

// ---- drawing -----------------------------------------------------------------------------

void ScrollView::visit(Renderer* renderer, const AffineTransform& parentToWorld, bool parentDirty) {
    // The bar comes after this call, so it lies on top of the content and outside the scissor,
    // which has been popped by then.
    Layout::visit(renderer, parentToWorld, parentDirty);
    if (!renderer || !isVisible() || !_barEnabled) return;
    const Rect bar = getScrollBarRect();
    // getScrollBarRect() gives an empty rect when the content fits, and then no bar is drawn.
    if (bar.size.height <= 0) return;
    const auto alpha = static_cast<std::uint8_t>(_barOpacity * getDisplayedOpacity() / 255);
    renderer->drawSolid(bar, getNodeToParentTransform().concat(parentToWorld), Color4B(_barColor, alpha));
}

}  // namespace ui
}  // namespace eng
