// Delivery works on a copy of the list so a listener may re-register (and so
// release itself) while it is being notified.
#include "platform/QoNotification.h"

void QoNotification::setNotificationListener(eng::Ref* node, const std::string& label) {
    _listenerLabel = label;
    _listeners.clear();
    if (node) _listeners.emplace_back(node);
}

void QoNotification::notify(const std::string& name) {
    const auto listeners = _listeners;
    for (const auto& node : listeners) {
        if (auto* listener = dynamic_cast<QoNotificationListener*>(node.get())) listener->newNotification(name);
    }
}

eng::Ref* QoNotification::getListener() const { return _listeners.empty() ? nullptr : _listeners.front().get(); }
