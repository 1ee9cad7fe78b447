// QoNotification: delivers host and system events by name to one listener node.
// Owns a retaining reference to that node; knows nothing of the scene graph
// beyond reference counting. Invariant: at most one listener at any time.
#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "platform/QoNotificationListener.h"
#include "platform/QoSingleton.h"

class QoNotification : public QoSingleton<QoNotification> {
public:
    /// Replaces the listener by node (retained; null leaves none); label is kept for diagnosis.
    void setNotificationListener(eng::Ref* node, const std::string& label);
    /// Calls newNotification(name) on the listener if it implements QoNotificationListener; else nothing.
    void notify(const std::string& name);

    /// The node registered now, or null.
    eng::Ref* getListener() const;
    /// Who registered last ("" at load).
    const std::string& getListenerLabel() const { return _listenerLabel; }

    /// The host activity is in the foreground.
    void setAppHasFocus(bool focus) { _appHasFocus = focus; }
    bool getAppHasFocus() const { return _appHasFocus; }
    /// The application finished start-up and is not in the background.
    void setAppReady(bool ready) { _appReady = ready; }
    bool getAppReady() const { return _appReady; }

private:
    std::vector<eng::RefPtr<eng::Ref>> _listeners;
    std::string _listenerLabel;
    bool _appHasFocus = false;
    bool _appReady = false;
};
