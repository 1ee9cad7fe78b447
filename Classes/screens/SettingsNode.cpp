// SettingsNode: the settings panel of the home screen.
#include "screens/SettingsNode.h"

#include "engine/Create.h"
#include "model/VoModel.h"
#include "platform/QoDevice.h"
#include "platform/QoLocalization.h"
#include "screens/SettingsStoreOpener.h"
#include "settings/QoSettingsScrollNode.h"
#include "toolkit/QoScrollController.h"

// Builds a modal panel around one settings list and reloads that list each time the panel is
// entered. The base init has to succeed before loadSelf runs, since loadSelf hands the list to the
// scroll controller.
SettingsNode* SettingsNode::create(const eng::Size&) {
    auto* node = new SettingsNode();
    return eng::finishCreate(node, node->initModalNode("", false) && node->loadSelf());
}

bool SettingsNode::loadSelf() {
    const bool parentLock = VoModel::shared()->getParentLockSettings();
    QoSettingsScrollNode* list = QoSettingsScrollNode::createView(
        QoDevice::shared()->getModalTableSize(), false, QO_Scroll_Main,
        QoLocalization::getString("Main Settings", "Main Settings"), "QoSettings", SettingsStoreOpener::openCurrent(),
        parentLock);
    // False here makes create fail as a whole, so a panel without its list is not handed out.
    if (!list) return false;
    // The letter shapes are easier to tell apart by their pictures.
    list->setPictureKeys({"FontStyle"});
    list->setSettingsDelegate(this);
    getScrollController()->addMainViewAndSubHide(list, false);
    return true;
}

void SettingsNode::onQoEnter() {
    QoModalNode::onQoEnter();
    if (QoSettingsScrollNode* list = getSettingsList()) list->reload();
}

QoSettingsScrollNode* SettingsNode::getSettingsList() const {
    // The cast gives null for an empty stack or a view of another class, so callers must check the
    // result.
    return dynamic_cast<QoSettingsScrollNode*>(getScrollController()->getCurrentView());
}
