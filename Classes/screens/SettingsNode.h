// SettingsNode: the home screen's settings panel, a modal table whose only
// content is the settings list on "QoSettingsCurrent.plist" (the list holds
// the store). Invariant: the list writes its values before the panel closes.
#pragma once

#include "settings/QoSettingsDelegate.h"
#include "toolkit/QoModalNode.h"

class QoSettingsScrollNode;

class SettingsNode : public QoModalNode, public QoSettingsDelegate, public QoViewNodeDelegate {
public:
    /// The panel (autoreleased) with its list, sliding in; null on failure. The size comes from the device.
    static SettingsNode* create(const eng::Size& size);
    /// Prepares the settings file and shows the list "Main Settings" behind the parents' lock when it is set.
    bool loadSelf();
    /// Reloads the list.
    void onQoEnter() override;
    void settingsCellTouched(QoSettingsScrollNode*, QoSpecifier*) override {}
    void dismissByViewNode(eng::Node*) override {}
    /// The list on show at the top of the stack (the main list or a child page), or null.
    QoSettingsScrollNode* getSettingsList() const;

protected:
    SettingsNode() = default;
};
