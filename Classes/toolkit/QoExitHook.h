// QoExitHook: an empty node that calls back when it leaves the running scene.
// Added as a child of a node that is up for a while, it undoes a change made
// for that while however the node goes (faded out, removed, its scene left).
#pragma once

#include <functional>

#include "engine/Node.h"

class QoExitHook : public eng::Node {
public:
    /// An autoreleased hook calling onExit each time it leaves the running scene.
    static QoExitHook* create(std::function<void()> onExit);
    void onExit() override;

private:
    QoExitHook() = default;
    std::function<void()> _onExit;
};
