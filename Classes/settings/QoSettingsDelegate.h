// QoSettingsDelegate: what a settings list hands to the screen that shows it.
// Interface only.
#pragma once

class QoSettingsScrollNode;
class QoSpecifier;

class QoSettingsDelegate {
public:
    virtual ~QoSettingsDelegate() = default;
    /// A row of type "QoButtonSpecifier" was tapped in list.
    virtual void settingsCellTouched(QoSettingsScrollNode* list, QoSpecifier* specifier) = 0;
};
