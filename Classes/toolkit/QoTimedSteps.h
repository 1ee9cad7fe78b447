// QoTimedSteps: a screen's redraw after a resize, as steps run on its own
// node's timers, each after its delay from the one before. Starting again, or
// cancel(), drops the steps not yet run, so a burst of resizes draws once.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace eng {
class Node;
}

class QoTimedSteps {
public:
    struct Step {
        float delay;  // seconds after the step before (after start() for the first)
        std::function<void()> run;
    };

    /// owner runs the timers (under key) and outlives this object; it is usually its member.
    QoTimedSteps(eng::Node* owner, std::string key) : _owner(owner), _key(std::move(key)) {}
    /// Drops any steps still waiting, then runs these in order.
    void start(std::vector<Step> steps);
    /// Drops the steps still waiting.
    void cancel();

private:
    void scheduleFrom(std::size_t index);

    eng::Node* _owner;
    std::string _key;
    std::vector<Step> _steps;
    unsigned _generation = 0;  // a step that restarts the chain stops the old one going on
};
