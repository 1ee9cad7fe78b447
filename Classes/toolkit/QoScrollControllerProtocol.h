// QoScrollControllerProtocol: what a list controller asks of the view that
// owns it (a modal table or a popup). Interface only.
#pragma once

class QoScrollControllerProtocol {
public:
    virtual ~QoScrollControllerProtocol() = default;
    /// A list asked its owner to close.
    virtual void scrollAskForDismiss() = 0;
    /// True when the owner shows as a popup rather than a modal table.
    virtual bool isPopup() { return false; }
};
