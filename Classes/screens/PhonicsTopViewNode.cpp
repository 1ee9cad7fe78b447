// PhonicsTopViewNode: the panel, its switch and the two lists it shows.
#include "screens/PhonicsTopViewNode.h"

#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/NineSliceSprite.h"
#include "model/VoModel.h"
#include "platform/QoDevice.h"
#include "platform/QoHelp.h"
#include "platform/QoLocalization.h"
#include "screens/ClusterList.h"
#include "screens/PhonicsTableViewNode.h"
#include "toolkit/QoScrollController.h"

namespace {
const eng::Color3B kTitleTint{23, 66, 94};
constexpr float kSwitchFontScale = 0.9f;

std::string localized(const char* text) { return QoLocalization::getString(text, text); }
}  // namespace

PhonicsTopViewNode* PhonicsTopViewNode::create() {
    auto* panel = new PhonicsTopViewNode();
    return eng::finishCreate(panel, panel->initPanel());
}

// The base init comes first because the title bar and the scroll controller used below belong to
// the modal node.
bool PhonicsTopViewNode::initPanel() {
    if (!initModalNode(localized("Word List"), true)) return false;
    placeSwitch();
    loadScrollNode(!VoModel::shared()->isMyPhonicsListsSelected());
    // Loading a list returns nothing and only logs a failure, so success is judged by whether the
    // controller now has a view.
    return getScrollController()->getCurrentView() != nullptr;
}

// The switch is placed again after the base redraw, so its position follows the title bar's
// present size.
void PhonicsTopViewNode::resetDraw() {
    QoModalNode::resetDraw();
    placeSwitch();
}

// Can be called repeatedly: the switch is made on the first call and found by its tag on later
// ones, while the tint and the position are applied each time.
void PhonicsTopViewNode::placeSwitch() {
    eng::NineSliceSprite* bar = getTitleSprite(false);
    if (!bar) return;
    bar->setColor(kTitleTint);
    // The cast gives null when the bar has no child with this tag or the child is of another type,
    // and both cases lead to a new switch.
    auto* toggle = dynamic_cast<QoMultiButton*>(bar->getChildByTag(kSwitchTag));
    if (!toggle) {
        toggle = QoMultiButton::createWithText({localized("Word List"), localized("My Lists")},
                                               QoDevice::shared()->getButtonSize(), true, kSwitchFontScale);
        if (!toggle) return;
        toggle->setDelegate(this);
        bar->addChild(toggle, kSwitchZ, kSwitchTag);
    }
    toggle->setPosition(QoHelp::cellDecoratorPositionAtLeft(bar->getContentSize(), toggle->getTotalSize()));
}

void PhonicsTopViewNode::loadScrollNode(bool builtIn) {
    if (builtIn) loadBuiltinTable();
    else loadUserTable();
}

void PhonicsTopViewNode::loadBuiltinTable() {
    // The choice and the title are set before the list is built, so they change even if the build
    // fails and the earlier list stays on show.
    VoModel::shared()->setIsMyPhonicsListsSelected(false);
    setTitleReference(localized("Word List"));
    PhonicsTableViewNode* list = PhonicsTableViewNode::createView(
        getScrollController()->getContentSize(), false, QO_Scroll_Sub, localized("Choose Word List"), false);
    // Picks come back through phonicGroupSelected, which passes them to doPhonicsForPlay and so to
    // the top delegate.
    if (list) list->setPhonicsSelectionDelegate(this);
    showList(list);
}

void PhonicsTopViewNode::loadUserTable() {
    VoModel::shared()->setIsMyPhonicsListsSelected(true);
    setTitleReference(localized("My Lists"));
    // Unlike the built-in list, this one is given no selection delegate here. A null result goes
    // straight to showList, which handles it.
    showList(ClusterList::createView(getScrollController()->getContentSize(), false, QO_Scroll_Sub,
                                     localized("My Lists"), false));
}

// On null the controller is left untouched, so whatever it showed before remains; initPanel
// detects the case where that was nothing.
void PhonicsTopViewNode::showList(QoScrollNode* list) {
    if (!list) {
        eng::log("QOERROR::PhonicsTopViewNode: the list could not be built");
        return;
    }
    getScrollController()->addMainViewAndSubHide(list, false);
}

void PhonicsTopViewNode::multiButtonAndDidIndex(QoMultiButton* sender, unsigned index) {
    // The tag check ignores other multi-buttons that might report to this delegate. An index above
    // 1 loads nothing.
    if (!sender || sender->getTag() != kSwitchTag) return;
    if (index == 0) loadBuiltinTable();
    if (index == 1) loadUserTable();
}

void PhonicsTopViewNode::doPhonicsForPlay(PhonicGroup* group) {
    if (group && _topDelegate) _topDelegate->phonicSelectedAndIsBuiltInPhonics(group);
}
