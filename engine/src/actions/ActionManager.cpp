// The action manager: per-target lists of retained actions, stepped each frame.
// Removal during a step nulls the slot and compaction waits until the target's
// step is over, so the loop never touches a freed action or element.
#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace eng {

// Steps actions on their nodes, with one Element per target and _order fixing the sequence.
// addAction retains the action, and the node once per Element; removal goes through detach, which
// empties the slot, and then dropIfEmpty, which compacts the list and frees an Element with
// nothing left. While update works on an Element it is locked, so slots are emptied but neither
// the list nor the Element goes away. That is why the other methods skip null slots.
ActionManager::ActionManager() = default;

// Gives back the references still held on actions and nodes.
ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = _elements.find(target);
    return it == _elements.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        log("ActionManager: addAction needs an action and a target");
        return;
    }
    // The target doubles as the running mark: startWithTarget sets it and stop clears it. An
    // action therefore runs on one node at a time and can be added again once removed.
    if (action->getTarget()) {
        log("ActionManager: the action is already running");
        return;
    }
    Element* element = find(target);
    if (!element) {
        element = new Element;
        element->target = target;
        // The paused argument counts only for a target's first action; later ones follow the state
        // the Element already has.
        element->paused = paused;
        // One reference for the whole Element, however many actions it gets; dropIfEmpty gives it
        // back.
        target->retain();
        _elements[target] = element;
        _order.push_back(target);
    }
    action->retain();
    element->actions.push_back(action);
    // Marks the action for the next update, which steps it by freshDt. No reference is held; the
    // pointer is used for comparison only.
    _fresh.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::detach(Element& element, std::size_t index) {
    Action* action = element.actions[index];
    // Emptied before stop and release, so that code called from either no longer finds the action
    // in the list.
    element.actions[index] = nullptr;
    action->stop();
    action->release();
}

void ActionManager::compact(Element& element) {
    auto& list = element.actions;
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}

void ActionManager::dropIfEmpty(const Node* target) {
    Element* element = find(target);
    // While the Element is locked, update is still walking its list; update calls this again
    // itself once it has unlocked.
    if (!element || element->locked) return;
    compact(*element);
    if (!element->actions.empty()) return;
    _elements.erase(target);
    _order.erase(std::find(_order.begin(), _order.end(), target));
    // Release last: the node may be freed now and its destructor may call back in.
    Node* node = element->target;
    delete element;
    node->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    // An action that isn't running has no target, and as addAction refuses null targets, the
    // lookup finds nothing and the call ends here.
    Element* element = find(action->getTarget());
    if (!element) return;
    auto& list = element->actions;
    auto it = std::find(list.begin(), list.end(), action);
    if (it == list.end()) return;
    detach(*element, static_cast<std::size_t>(it - list.begin()));
    dropIfEmpty(element->target);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* element = find(target);
    if (!element) return;
    for (std::size_t i = 0; i < element->actions.size(); ++i)
        if (element->actions[i]) detach(*element, i);
    dropIfEmpty(target);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (tag == Action::INVALID_TAG) {
        log("ActionManager: removeActionByTag needs a tag");
        return;
    }
    Element* element = find(target);
    if (!element) return;
    for (std::size_t i = 0; i < element->actions.size(); ++i) {
        Action* action = element->actions[i];
        if (action && action->getTag() == tag) {
            // Stops at the first match; further actions with the same tag keep running.
            detach(*element, i);
            dropIfEmpty(target);
            return;
        }
    }
}

void ActionManager::removeAllActions() {
    // Works on a copy because each removal can take its target out of _order.
    std::vector<const Node*> targets = _order;
    for (const Node* target : targets) removeAllActionsFromTarget(const_cast<Node*>(target));
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Element* element = find(target);
    if (!element) return nullptr;
    for (Action* action : element->actions)
        if (action && action->getTag() == tag) return action;
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Element* element = find(target);
    if (!element) return 0;
    // Emptied slots that await compaction are not counted.
    return static_cast<std::size_t>(
        std::count_if(element->actions.begin(), element->actions.end(), [](Action* a) { return a; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* element = find(target)) element->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* element = find(target)) element->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    Element* element = find(target);
    return element && element->paused;
}

bool ActionManager::hasRunningActions() const {
    for (const auto& entry : _elements) {
        const Element* element = entry.second;
        if (!element->paused && std::any_of(element->actions.begin(), element->actions.end(), [](Action* a) { return a; }))
            return true;
    }
    return false;
}

float ActionManager::getQuietTime() const {
    // The result is -1 when no unpaused action exists, 0 as soon as one reports no quiet time, and
    // otherwise the shortest of them: 2.5 and 0.8 give 0.8.
    float quiet = -1;
    for (const auto& entry : _elements) {
        const Element* element = entry.second;
        if (element->paused) continue;
        for (const Action* a : element->actions) {
            if (!a) continue;
            const float q = a->getQuietTime();
            if (q <= 0) return 0;
            quiet = quiet < 0 ? q : std::min(quiet, q);
        }
    }
    return quiet;
}

void ActionManager::update(float dt, float freshDt) {
    // A negative freshDt means that new actions get the same step as the others.
    if (freshDt < 0) freshDt = dt;
    std::vector<const Action*> fresh;
    // Taken over before any stepping, so an action added during this update lands in the emptied
    // _fresh and counts as new next time.
    fresh.swap(_fresh);
    const std::vector<const Node*> targets = _order;
    for (const Node* target : targets) {
        // Looked up anew for each target, since an earlier target's step may have removed this one
        // from the copied list.
        Element* element = find(target);
        // A locked Element is already being stepped further up the call stack, so a nested update
        // passes it by.
        if (!element || element->paused || element->locked) continue;
        element->locked = true;
        // Actions added while stepping start on the next frame.
        const std::size_t count = element->actions.size();
        // An index stays valid when a step appends actions and the vector moves its storage. The
        // pause test makes a pause set by one action hold back those after it in the same frame.
        for (std::size_t i = 0; i < count && !element->paused; ++i) {
            Action* action = element->actions[i];
            if (!action) continue;
            // The step may remove its own action; this extra reference keeps it alive for the
            // isDone test.
            action->retain();
            action->step(std::find(fresh.begin(), fresh.end(), action) == fresh.end() ? dt : freshDt);
            // If the step already removed the action, the slot is null and a second detach must
            // not happen.
            if (element->actions[i] == action && action->isDone()) detach(*element, i);
            action->release();
        }
        // Unlocked first, or dropIfEmpty would return without compacting. The Element still exists
        // here because the lock kept it from being deleted.
        element->locked = false;
        dropIfEmpty(target);
    }
}

}  // namespace eng
