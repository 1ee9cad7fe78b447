// QoTimedSteps: one timer waits at a time, under the owner's key.
#include "toolkit/QoTimedSteps.h"

#include "engine/Node.h"

void QoTimedSteps::start(std::vector<Step> steps) {
    cancel();
    _steps = std::move(steps);
    scheduleFrom(0);
}

void QoTimedSteps::cancel() {
    _owner->unschedule(_key);
    // Unscheduling alone cannot stop a chain whose step is running right now; the changed number
    // makes scheduleFrom end it.
    ++_generation;
}

void QoTimedSteps::scheduleFrom(std::size_t index) {
    if (index >= _steps.size()) return;
    const unsigned generation = _generation;
    _owner->scheduleOnce([this, index, generation](float) {
        // Copied, because a step that calls start() replaces _steps and would destroy the function
        // while it runs.
        const std::function<void()> run = _steps[index].run;
        if (run) run();
        if (generation == _generation) scheduleFrom(index + 1);
    }, _steps[index].delay, _key);
}
