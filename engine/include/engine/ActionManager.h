// ActionManager: every running action, grouped by target node; the director
// owns one and calls update(dt) once per frame.
//
//   addAction(action, target, paused)       retains both while the action runs
//   removeAction, removeAllActionsFromTarget, removeActionByTag, removeAllActions
//   getActionByTag, getNumberOfRunningActionsInTarget
//   pauseTarget / resumeTarget / isTargetPaused   (nodes pause off stage)
//   hasRunningActions                       anything to step
//   getQuietTime                            how long every action only waits (the run loop may rest)
//   update(dt, freshDt)                     steps every unpaused action, drops finished ones
//
// Main thread only. Actions may add or remove actions, and remove or clean up
// their own node, while they are stepped: removals take effect at once (a
// removed action is never stepped again) and memory is reclaimed after the step.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace eng {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    /// Starts an action on a target and retains both; `paused` applies when the target
    /// has no running actions yet. An action already running is refused (logged).
    void addAction(Action* action, Node* target, bool paused);
    /// Stops and drops one action; no-op when it is not running.
    void removeAction(Action* action);
    /// Stops and drops every action of a target.
    void removeAllActionsFromTarget(Node* target);
    /// Stops and drops the first action of the target with the tag; none is a no-op
    /// (stopping an action that already ended is normal), INVALID_TAG is refused (logged).
    void removeActionByTag(int tag, Node* target);
    /// Stops and drops every action of every target.
    void removeAllActions();
    /// The first running action of the target with the tag, or null.
    Action* getActionByTag(int tag, const Node* target) const;
    /// Actions of the target that are still running.
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    /// A paused target's actions keep their state and are not stepped.
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;
    /// True when some unpaused target has an action to step.
    bool hasRunningActions() const;
    /// Seconds during which no unpaused action changes anything (0 when one may at the next
    /// step; a negative value when none runs).
    float getQuietTime() const;

    /// Steps every action of every unpaused target by dt seconds; actions added since the
    /// last update advance by `freshDt` instead (negative: dt).
    void update(float dt, float freshDt = -1);

private:
    struct Element {
        Node* target = nullptr;  // retained while it has actions
        std::vector<Action*> actions;  // retained; null once removed
        bool paused = false;
        bool locked = false;  // being stepped: compaction waits
    };
    Element* find(const Node* target) const;
    void detach(Element& element, std::size_t index);
    void compact(Element& element);
    void dropIfEmpty(const Node* target);

    std::unordered_map<const Node*, Element*> _elements;
    std::vector<const Node*> _order;  // targets in arrival order, for a stable step order
    std::vector<const Action*> _fresh;  // added since the last update (compared, never followed)
};

}  // namespace eng
