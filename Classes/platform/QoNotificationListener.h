// The receiving side of the notification centre.
// A notification carries only its name; receivers read data from shared instances.
#pragma once

#include <string>

class QoNotificationListener {
public:
    virtual ~QoNotificationListener() = default;
    /// Called synchronously on the posting thread; compare names byte for byte.
    virtual void newNotification(const std::string& name) = 0;
};
