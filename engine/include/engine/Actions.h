// The concrete actions: interval (move, scale, rotate, fade, delay, flip),
// composition (sequence, spawn, repeat forever, ease) and instant (show, hide,
// call a function, remove the node).
//
//   MoveTo / MoveBy(d, point)           ScaleTo(d, s) / ScaleTo(d, sx, sy)
//   RotateTo(d, degrees) shortest way   RotateBy(d, degrees)
//   FadeTo(d, opacity) / FadeIn(d) / FadeOut(d)       DelayTime(d)
//   OrbitCamera(d, radius, dRadius, angleZ, dAngleZ, angleX, dAngleX)  card flip
//   Sequence(actions...) one after the other; Spawn(actions...) together, ends with the longest
//   RepeatForever(interval)   EaseIn(interval, rate) t^rate   EaseOut(interval, rate) t^(1/rate)
//   Show, Hide, CallFunc(fn), CallFuncN(fn(node)), RemoveSelf
//
// Every create returns an autoreleased action, or null (logged) on a null argument.
// Degrees are positive clockwise; opacity is 0..255; durations are seconds.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/Action.h"
#include "engine/Types.h"
#include "engine/Vector.h"

namespace eng {

// ---- interval actions on one node property ----------------------------------------

class MoveTo : public ActionInterval {
public:
    /// Moves the node to `position` (parent space) over d seconds.
    static MoveTo* create(float d, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveTo* clone() const override;

protected:
    MoveTo(float d, const Vec2& end) : ActionInterval(d), _end(end) {}
    Vec2 _start, _delta, _end;
};

class MoveBy : public MoveTo {
public:
    /// Moves the node by `delta` from wherever it is when the action starts.
    static MoveBy* create(float d, const Vec2& delta);
    void startWithTarget(Node* target) override;
    MoveBy* clone() const override;
    /// MoveBy by −delta.
    MoveBy* reverse() const override;

private:
    MoveBy(float d, const Vec2& delta) : MoveTo(d, delta) {}
};

class ScaleTo : public ActionInterval {
public:
    /// Scales the node to `scale` on both axes over d seconds.
    static ScaleTo* create(float d, float scale);
    static ScaleTo* create(float d, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;

private:
    ScaleTo(float d, float sx, float sy) : ActionInterval(d), _endX(sx), _endY(sy) {}
    float _startX = 1, _startY = 1, _endX, _endY;
};

class RotateTo : public ActionInterval {
public:
    /// Rotates to `degrees` by the shorter way round from the start angle (mod 360).
    static RotateTo* create(float d, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;

private:
    RotateTo(float d, float degrees) : ActionInterval(d), _end(degrees) {}
    float _end, _start = 0, _delta = 0;
};

class RotateBy : public ActionInterval {
public:
    /// Rotates by `degrees` (any amount, several turns allowed).
    static RotateBy* create(float d, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

private:
    RotateBy(float d, float degrees) : ActionInterval(d), _delta(degrees) {}
    float _delta, _start = 0;
};

class FadeTo : public ActionInterval {
public:
    /// Changes the node's opacity to `opacity` (0..255) over d seconds.
    static FadeTo* create(float d, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;

protected:
    FadeTo(float d, std::uint8_t opacity) : ActionInterval(d), _end(opacity) {}
    std::uint8_t _end;
    float _start = 255;
};

class FadeIn : public FadeTo {
public:
    /// Fades to opacity 255.
    static FadeIn* create(float d);
    FadeIn* clone() const override;
    FadeTo* reverse() const override;

private:
    explicit FadeIn(float d) : FadeTo(d, 255) {}
};

class FadeOut : public FadeTo {
public:
    /// Fades to opacity 0.
    static FadeOut* create(float d);
    FadeOut* clone() const override;
    FadeTo* reverse() const override;

private:
    explicit FadeOut(float d) : FadeTo(d, 0) {}
};

class DelayTime : public ActionInterval {
public:
    /// Does nothing for d seconds.
    static DelayTime* create(float d);
    void update(float) override {}
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
    bool isWait() const override { return true; }
    float getQuietTime() const override;

private:
    explicit DelayTime(float d) : ActionInterval(d) {}
};

/// A turn about a vertical axis seen head-on: scaleX follows the cosine of the
/// z angle and scaleY the cosine of the x angle, times the scales at start. The
/// radius only sets perspective in depth, which a flat drawing has none of.
class OrbitCamera : public ActionInterval {
public:
    /// Angles in degrees; the angle runs from `angleZ` to `angleZ + deltaAngleZ`.
    static OrbitCamera* create(float d, float radius, float deltaRadius, float angleZ,
                               float deltaAngleZ, float angleX, float deltaAngleX);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    OrbitCamera* clone() const override;

private:
    OrbitCamera(float d, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                float angleX, float deltaAngleX)
        : ActionInterval(d), _radius(radius), _deltaRadius(deltaRadius), _angleZ(angleZ),
          _deltaAngleZ(deltaAngleZ), _angleX(angleX), _deltaAngleX(deltaAngleX) {}
    float _radius, _deltaRadius, _angleZ, _deltaAngleZ, _angleX, _deltaAngleX;
    float _baseScaleX = 1, _baseScaleY = 1;
};

// ---- composition --------------------------------------------------------------------

class Sequence : public ActionInterval {
public:
    /// Runs the actions one after another (duration = sum); null if the list is empty
    /// or holds a null. Time left over by one action carries into the next.
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* createWithVector(const std::vector<FiniteTimeAction*>& actions);
    template <class... A>
    static Sequence* create(A*... actions) { return createWithVector({actions...}); }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    /// The rest of the waits that run now, one after another.
    float getQuietTime() const override;
    Sequence* clone() const override;
    /// The reversed actions in reverse order (null when one has no reverse).
    Sequence* reverse() const override;

private:
    Sequence(float d, const std::vector<FiniteTimeAction*>& actions);
    Vector<FiniteTimeAction*> _actions;
    std::size_t _current = 0;
    float _currentStart = 0;  // seconds into the sequence where _current began
    bool _currentStarted = false;
};

class Spawn : public ActionInterval {
public:
    /// Runs the actions together; it lasts as long as the longest. Null as for Sequence.
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* createWithVector(const std::vector<FiniteTimeAction*>& actions);
    template <class... A>
    static Spawn* create(A*... actions) { return createWithVector({actions...}); }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Spawn* clone() const override;
    Spawn* reverse() const override;

private:
    Spawn(float d, const std::vector<FiniteTimeAction*>& actions);
    Vector<FiniteTimeAction*> _actions;
    std::vector<bool> _finished;
};

class RepeatForever : public Action {
public:
    /// Restarts the action each time it ends, carrying over the extra time; never done.
    static RepeatForever* create(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    bool isDone() const override { return false; }
    float getQuietTime() const override;
    RepeatForever* clone() const override;
    ActionInterval* getInnerAction() const { return _inner; }

private:
    explicit RepeatForever(ActionInterval* action);
    ~RepeatForever() override;
    ActionInterval* _inner;
};

/// Shared body of the eases: runs an inner action with remapped progress.
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    ActionInterval* getInnerAction() const { return _inner; }

protected:
    ActionEase(ActionInterval* inner, float rate);
    ~ActionEase() override;
    /// The eased progress for a linear t in 0..1.
    virtual float ease(float t) const = 0;
    ActionInterval* _inner;
    float _rate;
};

class EaseIn : public ActionEase {
public:
    /// Progress t^rate: starts slowly.
    static EaseIn* create(ActionInterval* action, float rate);
    EaseIn* clone() const override;

private:
    using ActionEase::ActionEase;
    float ease(float t) const override;
};

class EaseOut : public ActionEase {
public:
    /// Progress t^(1/rate): ends slowly.
    static EaseOut* create(ActionInterval* action, float rate);
    EaseOut* clone() const override;

private:
    using ActionEase::ActionEase;
    float ease(float t) const override;
};

// ---- instant actions ---------------------------------------------------------------

class Show : public ActionInstant {
public:
    /// Makes the node visible.
    static Show* create();
    void update(float t) override;
    Show* clone() const override;
    ActionInstant* reverse() const override;

private:
    Show() = default;
};

class Hide : public ActionInstant {
public:
    /// Makes the node invisible.
    static Hide* create();
    void update(float t) override;
    Hide* clone() const override;
    ActionInstant* reverse() const override;

private:
    Hide() = default;
};

class CallFunc : public ActionInstant {
public:
    /// Calls fn once (null fn: null action, logged).
    static CallFunc* create(std::function<void()> fn);
    void update(float t) override;
    CallFunc* clone() const override;

private:
    explicit CallFunc(std::function<void()> fn) : _fn(std::move(fn)) {}
    std::function<void()> _fn;
};

class CallFuncN : public ActionInstant {
public:
    /// Calls fn(node) once with the node the action runs on.
    static CallFuncN* create(std::function<void(Node*)> fn);
    void update(float t) override;
    CallFuncN* clone() const override;

private:
    explicit CallFuncN(std::function<void(Node*)> fn) : _fn(std::move(fn)) {}
    std::function<void(Node*)> _fn;
};

class RemoveSelf : public ActionInstant {
public:
    /// Removes the node from its parent with clean-up (it lives to the end of the frame).
    static RemoveSelf* create();
    void update(float t) override;
    RemoveSelf* clone() const override;

private:
    RemoveSelf() = default;
};

}  // namespace eng
