// Node: tree maintenance, transforms and the visit walk. Removal autoreleases
// the child instead of releasing it, which is what lets a callback remove its
// own node (or that node's parent) and keep running until the frame ends.
#include "engine/Node.h"

#include <cmath>

#include "engine/ActionManager.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"

namespace eng {

namespace {
// A tree of nodes is kept in draw order and walked by visit, which turns local transforms into
// world transforms and draws the children with negative z, then the node, then the rest. Geometry
// setters mark the transform dirty, and matrices and child order are rebuilt when next needed;
// opacity and colour are pushed down the subtree at once. onEnter and onExit switch the running
// state of a subtree and resume or pause its schedules, actions and listeners, which the
// Director's managers keep per node.
std::uint32_t g_arrivalCounter = 0;
// Shared by scheduleUpdate and unscheduleUpdate; another schedule on the same node should not use
// this key.
const char* const kUpdateKey = "__node_update";
constexpr float kDegToRad = 3.14159265358979323846f / 180.f;
}  // namespace

Node::Node() = default;

Node* Node::create() {
    Node* node = new Node();
    return finishCreate(node, node->init());
}

Node::~Node() {
    Director* director = Director::getInstance();
    // The managers know this node by its address, so their entries must go before the memory does,
    // or a later callback would reach a dead object.
    director->getActionManager()->removeAllActionsFromTarget(this);
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getEventDispatcher()->removeEventListenersForTarget(this);
    // A child that is retained elsewhere outlives this node and must not keep a pointer to it.
    for (Node* child : _children) child->_parent = nullptr;
}

bool Node::init() { return true; }

void Node::onEnter() {
    // Set first, because setNeedsRedraw does nothing while it is false, and because a child added
    // during entry is entered only if its parent is running.
    _running = true;
    setNeedsRedraw();
    Director* director = Director::getInstance();
    director->getScheduler()->resumeTarget(this);
    director->getActionManager()->resumeTarget(this);
    director->getEventDispatcher()->resumeEventListenersForTarget(this);
    Vector<Node*> children = _children;  // a child may change the tree while entering
    // The copy may hold children that were removed meanwhile or that addChild has already entered;
    // the test passes over both.
    for (Node* child : children)
        if (child->_parent == this && !child->_running) child->onEnter();
}

// Children leave before their parent, the reverse of onEnter.
void Node::onExit() {
    Vector<Node*> children = _children;
    for (Node* child : children)
        if (child->_parent == this && child->_running) child->onExit();
    Director* director = Director::getInstance();
    director->getScheduler()->pauseTarget(this);
    director->getActionManager()->pauseTarget(this);
    director->getEventDispatcher()->pauseEventListenersForTarget(this);
    setNeedsRedraw();
    // Cleared last, since the redraw request above is dropped for a node that is not running.
    _running = false;
}

// Where onExit only pauses, this drops actions, schedules and listeners for good. It covers the
// whole subtree, running or not.
void Node::cleanup() {
    Director* director = Director::getInstance();
    director->getActionManager()->removeAllActionsFromTarget(this);
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getEventDispatcher()->removeEventListenersForTarget(this);
    Vector<Node*> children = _children;
    for (Node* child : children) child->cleanup();
}

// ---- children -----------------------------------------------------------------

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child || child == this) {
        log("Node::addChild: null child or self");
        return;
    }
    // A node has at most one parent: it must be removed from the old one first, otherwise it stays
    // where it is.
    if (child->_parent) {
        log("Node::addChild: child already has a parent (tag %d)", child->_tag);
        return;
    }
    _children.pushBack(child);
    child->_parent = this;
    child->_localZOrder = localZOrder;
    // The rising number breaks ties between equal z values, so later arrivals are drawn on top.
    child->_arrival = ++g_arrivalCounter;
    // Without a tag argument the child keeps the tag it had.
    if (tag != INVALID_TAG) child->_tag = tag;
    // The cached world matrix belongs to the child's former place and must be rebuilt on the next
    // visit.
    child->_worldDirty = true;
    _childrenDirty = true;
    // Displayed values depend on the parent; 255 and white are the neutral factors when it does
    // not cascade.
    child->updateDisplayedOpacity(_cascadeOpacity ? _displayedOpacity : 255);
    child->updateDisplayedColor(_cascadeColor ? _displayedColor : Color3B::WHITE);
    // Comes last, so that onEnter finds the parent, the order and the colours in place.
    if (_running) child->onEnter();
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    addChild(child, localZOrder, INVALID_TAG);
    // The call above may have refused the child, so it is named only if this node is its parent.
    if (child && child->_parent == this) child->_name = name;
}

// Sorting waits until the order is read, so a run of addChild calls costs one sort.
void Node::sortChildrenIfNeeded() const {
    if (!_childrenDirty) return;
    _children.stableSort([](const Node* a, const Node* b) {
        if (a->_localZOrder != b->_localZOrder) return a->_localZOrder < b->_localZOrder;
        return a->_arrival < b->_arrival;
    });
    _childrenDirty = false;
}

const Vector<Node*>& Node::getChildren() const {
    sortChildrenIfNeeded();
    return _children;
}

// Looks at direct children only. Sorting first makes the answer definite for duplicate tags: the
// child drawn earliest wins.
Node* Node::getChildByTag(int tag) const {
    sortChildrenIfNeeded();
    for (Node* child : _children)
        if (child->_tag == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    sortChildrenIfNeeded();
    for (Node* child : _children)
        if (child->_name == name) return child;
    return nullptr;
}

// The new arrival number lifts the child above siblings of equal z, even if its z stays the same.
void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->_parent != this) return;
    child->_localZOrder = localZOrder;
    child->_arrival = ++g_arrivalCounter;
    _childrenDirty = true;
    setNeedsRedraw();
}

// Goes through the parent because its child order has to be marked dirty. Without a parent the
// value is only stored, and a later addChild replaces it with its own argument.
void Node::setLocalZOrder(int z) {
    if (_parent) _parent->reorderChild(this, z);
    else _localZOrder = z;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->_parent != this) return;
    // Keep the child alive past the erase so that exit and clean-up callbacks
    // (and the code that called us from inside the child) can still use it.
    child->retain();
    // Exit and clean-up run while _parent is still set, so their callbacks can reach the parent
    // and the scene.
    if (child->_running) child->onExit();
    if (cleanup) child->cleanup();
    long index = _children.getIndex(child);  // exit callbacks may have changed the list
    if (index >= 0) _children.erase(static_cast<std::size_t>(index));
    child->_parent = nullptr;
    child->autorelease();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    Node* child = getChildByTag(tag);
    if (!child) {
        log("Node::removeChildByTag: no child with tag %d", tag);
        return;
    }
    removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    Node* child = getChildByName(name);
    if (!child) {
        log("Node::removeChildByName: no child named \"%s\"", name.c_str());
        return;
    }
    removeChild(child, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent) _parent->removeChild(this, cleanup);
}

// Walks a copy because removeChild erases from _children; the parent test passes over children
// that a callback has already taken away.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
    Vector<Node*> children = _children;
    for (Node* child : children)
        if (child->_parent == this) removeChild(child, cleanup);
}

// Gives null when the topmost node is not a Scene, as in a subtree that is not attached to one.
Scene* Node::getScene() const {
    const Node* n = this;
    while (n->_parent) n = n->_parent;
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

// ---- geometry ---------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
    if (position == _position) return;
    _position = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    _anchorPoint = anchor;
    markTransformDirty();
}

// The anchor is a fraction of the size: (0.5, 0.5) on a 100 by 40 node gives (50, 20).
Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height);
}

void Node::setContentSize(const Size& size) {
    _contentSize = size;
    markTransformDirty();
}

void Node::setScale(float scale) {
    if (scale == _scaleX && scale == _scaleY) return;
    _scaleX = _scaleY = scale;
    markTransformDirty();
}

void Node::setScaleX(float scaleX) {
    if (scaleX == _scaleX) return;
    _scaleX = scaleX;
    markTransformDirty();
}

void Node::setScaleY(float scaleY) {
    if (scaleY == _scaleY) return;
    _scaleY = scaleY;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    if (degrees == _rotation) return;
    _rotation = degrees;
    markTransformDirty();
}

const AffineTransform& Node::getNodeToParentTransform() const {
    if (_transformDirty) {
        float rad = _rotation * kDegToRad;
        // An unrotated node skips the trigonometry and gets exactly 1 and 0.
        float cs = _rotation == 0 ? 1.f : std::cos(rad);
        float sn = _rotation == 0 ? 0.f : std::sin(rad);
        AffineTransform& t = _transform;
        // Clockwise rotation in a y-up space.
        t.a = cs * _scaleX;
        // At 90 degrees and scale 1 the node's x axis (a, b) becomes (0, -1), which points down.
        t.b = -sn * _scaleX;
        t.c = sn * _scaleY;
        t.d = cs * _scaleY;
        Vec2 ap = getAnchorPointInPoints();
        // Chosen so that the anchor lands on _position. At position (100, 50), scale 2, no
        // rotation and an anchor of (10, 10) points, the offset is (80, 30), and 2 * 10 + 80 gives
        // 100 again.
        t.tx = _position.x - (t.a * ap.x + t.c * ap.y);
        t.ty = _position.y - (t.b * ap.x + t.d * ap.y);
        _transformDirty = false;
    }
    return _transform;
}

// Follows the parent chain afresh instead of reading _worldTransform, which is only as recent as
// the last visit. The order of concat matters: the child's transform applies before its parent's.
AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = _parent; p; p = p->_parent) t = t.concat(p->getNodeToParentTransform());
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().invert(); }

// The box is in the parent's coordinates, not in world ones.
Rect Node::getBoundingBox() const {
    const Size& size = getContentSize();
    return getNodeToParentTransform().apply(Rect(0, 0, size.width, size.height));
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

// Measures from the anchor point instead of the lower left corner: with the anchor at (50, 20),
// node point (60, 20) becomes (10, 0).
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2();
}

// ---- display ------------------------------------------------------------------

void Node::setVisible(bool visible) {
    if (visible == _visible) return;
    _visible = visible;
    setNeedsRedraw();
}

// 255 leaves the child's own opacity unchanged; it applies without a parent or when the parent
// does not cascade.
std::uint8_t Node::parentCascadeOpacity() const {
    return _parent && _parent->_cascadeOpacity ? _parent->_displayedOpacity : 255;
}

Color3B Node::parentCascadeColor() const {
    return _parent && _parent->_cascadeColor ? _parent->_displayedColor : Color3B::WHITE;
}

void Node::setOpacity(std::uint8_t opacity) {
    if (opacity == _opacity) return;
    _opacity = opacity;
    setNeedsRedraw();
    updateDisplayedOpacity(parentCascadeOpacity());
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    // Opacities multiply as fractions of 255: 128 under a parent at 128 gives 16384 / 255, cut to
    // 64. The product is formed as int, so it does not overflow.
    _displayedOpacity = static_cast<std::uint8_t>(_opacity * parentOpacity / 255);
    std::uint8_t forChildren = _cascadeOpacity ? _displayedOpacity : 255;
    for (Node* child : _children) child->updateDisplayedOpacity(forChildren);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    _cascadeOpacity = enabled;
    setNeedsRedraw();
    // The factor handed to the children switches between this node's displayed opacity and 255, so
    // the subtree is recomputed.
    updateDisplayedOpacity(parentCascadeOpacity());
}

void Node::setColor(const Color3B& color) {
    if (color == _color) return;
    _color = color;
    setNeedsRedraw();
    updateDisplayedColor(parentCascadeColor());
}

// Works per channel as for opacity: a white parent leaves the colour as it is, a black one turns
// it black.
void Node::updateDisplayedColor(const Color3B& parent) {
    _displayedColor = Color3B(static_cast<std::uint8_t>(_color.r * parent.r / 255),
                              static_cast<std::uint8_t>(_color.g * parent.g / 255),
                              static_cast<std::uint8_t>(_color.b * parent.b / 255));
    Color3B forChildren = _cascadeColor ? _displayedColor : Color3B::WHITE;
    for (Node* child : _children) child->updateDisplayedColor(forChildren);
}

void Node::setCascadeColorEnabled(bool enabled) {
    _cascadeColor = enabled;
    setNeedsRedraw();
    updateDisplayedColor(parentCascadeColor());
}

// ---- actions ------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) {
        log("Node::runAction: null action");
        return nullptr;
    }
    // On a node that is not running the action is added paused; onEnter resumes it.
    Director::getInstance()->getActionManager()->addAction(action, this, !_running);
    return action;
}

void Node::stopAllActions() { Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) {
    if (action) Director::getInstance()->getActionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) { Director::getInstance()->getActionManager()->removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const {
    return Director::getInstance()->getActionManager()->getActionByTag(tag, this);
}

int Node::getNumberOfRunningActions() const {
    return static_cast<int>(Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(this));
}

// ---- schedules ----------------------------------------------------------------

void Node::scheduleOnce(const SchedulerFunc& cb, float delay, const std::string& key) {
    Scheduler* s = Director::getInstance()->getScheduler();
    // A node outside the running tree has its target paused first, so the callback waits for
    // onEnter.
    if (!_running) s->pauseTarget(this);
    s->scheduleOnce(cb, this, delay, key);
}

void Node::schedule(const SchedulerFunc& cb, float interval, const std::string& key) {
    Scheduler* s = Director::getInstance()->getScheduler();
    if (!_running) s->pauseTarget(this);
    s->schedule(cb, this, interval, Scheduler::REPEAT_FOREVER, 0, false, key);
}

void Node::unschedule(const std::string& key) { Director::getInstance()->getScheduler()->unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const {
    return Director::getInstance()->getScheduler()->isScheduled(key, this);
}

void Node::scheduleUpdate() {
    // The lambda holds a bare this, which works because the destructor unschedules everything
    // filed under this node.
    schedule([this](float dt) { update(dt); }, 0, kUpdateKey);
}

void Node::unscheduleUpdate() { unschedule(kUpdateKey); }

void Node::update(float) {}

void Node::unscheduleAllCallbacks() { Director::getInstance()->getScheduler()->unscheduleAllForTarget(this); }

// ---- drawing --------------------------------------------------------------------

void Node::computeDrawOrder(std::uint32_t& next) {
    // Numbers the subtree in the order in which visit draws it, so the two walks must change
    // together. Starting at 0, a node with children at z -1 and z 0 gets 1, and the children get 0
    // and 2.
    sortChildrenIfNeeded();
    std::size_t i = 0, n = _children.size();
    const auto& kids = _children.data();
    for (; i < n && kids[i]->_localZOrder < 0; ++i) kids[i]->computeDrawOrder(next);
    _drawOrder = next++;
    for (; i < n; ++i) kids[i]->computeDrawOrder(next);
}

void Node::visit(Renderer* renderer, const AffineTransform& parentToWorld, bool parentDirty) {
    if (!_visible) return;
    // Covers a change in this node or one passed down by its parent, and is handed on so that the
    // subtree follows. Clean branches reuse their cached matrix.
    bool dirty = parentDirty || _worldDirty;
    if (dirty) {
        _worldTransform = getNodeToParentTransform().concat(parentToWorld);
        _worldDirty = false;
    }
    sortChildrenIfNeeded();
    // Refers to the live list, so drawing must not add or remove children of this node during the
    // walk.
    const auto& kids = _children.data();
    auto visitChild = [&](Node* kid) {
        // Only a drawing visit may skip a child; a walk without a renderer goes on to update
        // transforms.
        if (renderer && isChildOutOfView(kid)) {
            if (dirty) kid->_worldDirty = true;  // its cached transform missed this change
            return;
        }
        kid->visit(renderer, _worldTransform, dirty);
    };
    std::size_t i = 0, n = kids.size();
    // The list is sorted by z, so the loop ends at the first child with z of 0 or more; those
    // before it lie behind the node's own drawing.
    for (; i < n && kids[i]->_localZOrder < 0; ++i) visitChild(kids[i]);
    if (renderer) draw(renderer, _worldTransform);
    for (; i < n; ++i) visitChild(kids[i]);
}

void Node::draw(Renderer*, const AffineTransform&) {}

// A node that is not running is not on display, so changes to it request no new frame.
void Node::setNeedsRedraw() const {
    if (_running) Director::getInstance()->setNeedsRedraw();
}

// Answers no for each child, so the base class culls nothing.
bool Node::isChildOutOfView(const Node*) const { return false; }

}  // namespace eng
