// Action: something a node does over time, run by the ActionManager.
//
//   Action            startWithTarget, step(dt), stop, isDone, clone, tag, target
//   FiniteTimeAction  duration, update(progress 0..1), reverse
//   ActionInterval    elapsed time drives update(elapsed / duration)
//   ActionInstant     happens whole on its first step (duration 0)
//
// Must not depend on SDL. Invariant: start values are read in startWithTarget,
// never at creation, so one action object can be re-run (sequences, repeats).
// Actions do not retain their target; the ActionManager does while they run.
#pragma once

#include "engine/Ref.h"

namespace eng {

class Node;

class Action : public Ref {
public:
    /// An action with no tag.
    static constexpr int INVALID_TAG = -1;

    /// Binds to a node and captures start values; called by the manager or a parent action.
    virtual void startWithTarget(Node* target);
    /// Advances by dt seconds (called once per frame while running).
    virtual void step(float dt) = 0;
    /// Ends the action and detaches it from its target (no further effect).
    virtual void stop();
    /// True when the action has finished and may be removed.
    virtual bool isDone() const = 0;
    /// A fresh, unstarted copy (caller owns the autoreleased result).
    virtual Action* clone() const = 0;
    /// Seconds from now during which stepping only waits (changes nothing), so the run
    /// loop may sleep through them; 0 when the next step may change something.
    virtual float getQuietTime() const { return 0; }

    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    /// The node the action runs on (null when not started or stopped).
    Node* getTarget() const { return _target; }
    /// The node the action was started on, kept after stop.
    Node* getOriginalTarget() const { return _originalTarget; }

protected:
    Action() = default;

    Node* _target = nullptr;
    Node* _originalTarget = nullptr;
    int _tag = INVALID_TAG;
};

class FiniteTimeAction : public Action {
public:
    /// Seconds the action lasts (0 for instant actions).
    float getDuration() const { return _duration; }
    /// Applies the state at progress t (0 = start, 1 = end); may be eased.
    virtual void update(float t) = 0;
    /// The opposite action (autoreleased), or null when it has none (logged).
    virtual FiniteTimeAction* reverse() const;
    /// True for an action that only waits out its duration.
    virtual bool isWait() const { return false; }
    FiniteTimeAction* clone() const override = 0;

protected:
    explicit FiniteTimeAction(float duration) : _duration(duration < 0 ? 0 : duration) {}

    float _duration;
};

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    /// Adds dt to the elapsed time and applies update(min(1, elapsed / duration)).
    void step(float dt) override;
    bool isDone() const override { return _elapsed >= _duration && _started; }
    /// Seconds run since start.
    float getElapsed() const { return _elapsed; }
    ActionInterval* clone() const override = 0;

protected:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}

    float _elapsed = 0;
    bool _started = false;
};

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    /// Applies update(1) once.
    void step(float dt) override;
    bool isDone() const override { return _done; }
    ActionInstant* clone() const override = 0;

protected:
    ActionInstant() : FiniteTimeAction(0) {}

    bool _done = false;
};

}  // namespace eng
