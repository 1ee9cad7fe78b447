// Node: the base of everything in the scene graph. It owns its children
// (retained in z, then arrival order), its transform state and its display
// state; actions, schedules and listeners live in the director's managers and
// are keyed by node.
//
//   life cycle   create, init, onEnter, onExit, cleanup, isRunning
//   children     addChild(child, z, tag), getChildByTag, getChildByName,
//                getChildren, getChildrenCount, getParent, reorderChild,
//                removeChild, removeChildByTag, removeFromParent(AndCleanup),
//                removeAllChildren(WithCleanup)
//   geometry     set/getPosition, set/getAnchorPoint, set/getContentSize,
//                set/getScale(X|Y), set/getRotation, getBoundingBox,
//                getNodeToParentTransform, getNodeToWorldTransform,
//                convertToNodeSpace, convertToWorldSpace (+AR variants),
//                convertTouchToNodeSpace
//   display      set/isVisible, set/getOpacity, set/getColor, cascade switches,
//                getDisplayedOpacity/Color, set/getTag, set/getName, set/getLocalZOrder
//   actions      runAction, stopAllActions, stopAction, stopActionByTag,
//                getActionByTag, getNumberOfRunningActions
//   schedules    scheduleOnce(cb, delay, key), schedule(cb, interval, key),
//                unschedule(key), isScheduled(key), scheduleUpdate, update,
//                unscheduleAllCallbacks
//   drawing      visit, draw (overridden by drawable nodes), setNeedsRedraw
//
// Must not depend on SDL. Invariants: a child has exactly one parent; a removed
// child stays alive until the end of the frame (removal autoreleases), so a
// node may remove itself or its parent inside its own callback; nodes off
// stage have their actions, schedules and listeners paused.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Ref.h"
#include "engine/Types.h"
#include "engine/Vector.h"

namespace eng {

class Action;
class Renderer;
class Touch;
class Scene;

class Node : public Ref {
public:
    /// A node with no tag.
    static constexpr int INVALID_TAG = -1;

    /// A plain node (anchor (0,0), size 0 × 0), autoreleased.
    static Node* create();
    ~Node() override;

    // ---- life cycle ---------------------------------------------------------
    /// Second phase of creation; overrides call the base and return false on failure.
    virtual bool init();
    /// Called when the node enters a running scene: resumes its actions, schedules
    /// and listeners, then enters the children. Overrides call the base.
    virtual void onEnter();
    /// Called when the node leaves a running scene: exits the children, then pauses
    /// its actions, schedules and listeners. Overrides call the base.
    virtual void onExit();
    /// Stops this subtree's actions and schedules and removes its listeners.
    virtual void cleanup();
    /// True while the node is inside the running scene.
    bool isRunning() const { return _running; }

    // ---- children -----------------------------------------------------------
    /// Adds and retains a child with a z-order and tag; a child that already has
    /// a parent is refused (logged). Enters it when this node is running.
    virtual void addChild(Node* child, int localZOrder = 0, int tag = INVALID_TAG);
    /// Adds with a z-order and name.
    void addChild(Node* child, int localZOrder, const std::string& name);
    /// First child with the tag in z/arrival order, or null (tags need not be unique).
    Node* getChildByTag(int tag) const;
    /// First child with the name, or null.
    Node* getChildByName(const std::string& name) const;
    /// The children in drawing order (z, then arrival); sorted on access.
    const Vector<Node*>& getChildren() const;
    std::size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }
    /// Changes a child's z-order; it moves after siblings of the same z.
    virtual void reorderChild(Node* child, int localZOrder);
    /// Detaches a child (exits it, cleans it when asked); it lives on until the
    /// end of the frame unless someone retains it.
    virtual void removeChild(Node* child, bool cleanup = true);
    /// Removes the first child with the tag; logs when there is none.
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    /// Detaches this node from its parent with clean-up (no-op without a parent).
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    /// The scene this node is in, or null.
    Scene* getScene() const;

    // ---- geometry (design units; degrees, positive clockwise) ---------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    /// Anchor in fractions of the content size ((0,0) bottom-left, (0.5,0.5) centre).
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    /// The anchor in node units (anchor × content size).
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    virtual const Size& getContentSize() const { return _contentSize; }
    /// Sets scaleX and scaleY together.
    virtual void setScale(float scale);
    /// scaleX (meaningful when both are equal).
    float getScale() const { return _scaleX; }
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    virtual void setRotation(float degrees);
    float getRotation() const { return _rotation; }
    /// The content rectangle transformed into the parent's space (axis-aligned bounds).
    Rect getBoundingBox() const;
    /// Node space to parent space (cached until a geometry setter runs).
    const AffineTransform& getNodeToParentTransform() const;
    /// Node space to world (scene) space.
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    /// As above, measured from the anchor point instead of the bottom-left corner.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    /// The touch location in this node's space.
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;

    // ---- display --------------------------------------------------------------
    virtual void setVisible(bool visible);
    virtual bool isVisible() const { return _visible; }
    /// 0 (transparent) .. 255 (opaque).
    virtual void setOpacity(std::uint8_t opacity);
    virtual std::uint8_t getOpacity() const { return _opacity; }
    /// Opacity after the cascade from ancestors that enable it (as last drawn or updated).
    std::uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    /// When on, this node's displayed opacity multiplies into its children's (off by default).
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return _cascadeOpacity; }
    /// Colour tint (white leaves pictures unchanged).
    virtual void setColor(const Color3B& color);
    virtual const Color3B& getColor() const { return _color; }
    const Color3B& getDisplayedColor() const { return _displayedColor; }
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return _cascadeColor; }
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    void setName(const std::string& name) { _name = name; }
    const std::string& getName() const { return _name; }
    /// Sets the z-order; with a parent this is reorderChild.
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZOrder; }
    /// Arbitrary non-owned pointer for game data.
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }

    // ---- actions (delegate to the director's ActionManager) ------------------
    /// Starts an action on this node (paused while off stage); returns it.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    int getNumberOfRunningActions() const;

    // ---- schedules (delegate to the director's Scheduler) -------------------
    using SchedulerFunc = std::function<void(float)>;
    /// Calls cb once after `delay` seconds; a pending callback of the same key is replaced.
    void scheduleOnce(const SchedulerFunc& cb, float delay, const std::string& key);
    /// Calls cb every `interval` seconds (0 = every frame) until unscheduled.
    void schedule(const SchedulerFunc& cb, float interval, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    /// Calls update(dt) every frame until unscheduleUpdate.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    void unscheduleAllCallbacks();

    // ---- drawing --------------------------------------------------------------
    /// Draws this subtree: children with z < 0, itself, then the rest.
    virtual void visit(Renderer* renderer, const AffineTransform& parentToWorld, bool parentDirty);
    /// Draws this node alone with its node-to-world transform; nothing for a plain node.
    virtual void draw(Renderer* renderer, const AffineTransform& nodeToWorld);
    /// Order of this node in the last numbering (higher draws later, on top).
    std::uint32_t getDrawOrder() const { return _drawOrder; }
    /// Numbers this subtree in drawing order from `next` on (touch priority uses it).
    void computeDrawOrder(std::uint32_t& next);
    /// Asks for a new frame when this node is on stage. Drawable nodes call it when
    /// what they draw changes; the geometry, display and children operations do already.
    void setNeedsRedraw() const;

protected:
    Node();
    /// Recomputes the displayed opacity and colour of this subtree from the parent.
    virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);
    void markTransformDirty() {
        _transformDirty = true;
        _worldDirty = true;
        setNeedsRedraw();
    }
    void sortChildrenIfNeeded() const;
    /// True when child lies outside what this node shows, so a drawing visit skips it (its
    /// transform is refreshed when it comes back). Nothing is skipped here; clipping containers
    /// of many children (a scroll view's content) override it.
    virtual bool isChildOutOfView(const Node* child) const;

    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    float _scaleX = 1, _scaleY = 1;
    float _rotation = 0;
    bool _visible = true;
    std::uint8_t _opacity = 255;
    std::uint8_t _displayedOpacity = 255;
    Color3B _color;
    Color3B _displayedColor;
    bool _cascadeOpacity = false;
    bool _cascadeColor = false;

private:
    std::uint8_t parentCascadeOpacity() const;
    Color3B parentCascadeColor() const;

    Node* _parent = nullptr;
    mutable Vector<Node*> _children;
    mutable bool _childrenDirty = false;
    int _localZOrder = 0;
    std::uint32_t _arrival = 0;
    std::uint32_t _drawOrder = 0;
    int _tag = INVALID_TAG;
    std::string _name;
    void* _userData = nullptr;
    bool _running = false;
    mutable bool _transformDirty = true;
    bool _worldDirty = true;
    mutable AffineTransform _transform;
    AffineTransform _worldTransform;
};

}  // namespace eng
