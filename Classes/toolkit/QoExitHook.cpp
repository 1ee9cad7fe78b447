// QoExitHook: a node whose leaving the scene runs a callback.
#include "toolkit/QoExitHook.h"

#include "engine/Create.h"

QoExitHook* QoExitHook::create(std::function<void()> onExit) {
    auto* hook = new QoExitHook();
    hook->_onExit = std::move(onExit);
    return eng::finishCreate(hook, hook->init());
}

void QoExitHook::onExit() {
    eng::Node::onExit();
    if (_onExit) _onExit();
}
