// QoMessageToast: the toast's frame with one wrapped line of text in its body.
#include "toolkit/QoMessageToast.h"

#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/ui/Layout.h"
#include "platform/QoDevice.h"
#include "platform/QoHelp.h"
#include "platform/QoHelpNodes.h"
#include "toolkit/QoColors.h"
#include "toolkit/QoViewNode.h"

namespace {
// Puts a titled message over the running scene and takes it down on a tap or a dismissal.
// showInRunningScene reuses a live toast where it can; otherwise it creates one, adds it to the
// scene and only then calls selfShow. The base class builds the frame, and resetDraw places the
// text in it.
constexpr float kBodyRatio = 0.6f;
constexpr float kWindowShare = 0.5f;
constexpr int kOverEverythingZ = 7100;
}  // namespace

QoMessageToast* QoMessageToast::create(const std::string& title, const std::string& message) {
    auto* toast = new QoMessageToast();
    return eng::finishCreate(toast, toast->initMessage(title, message));
}

QoMessageToast* QoMessageToast::showInRunningScene(const std::string& title, const std::string& message) {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    // One failure seen twice (a list and its father both writing) is told once.
    for (eng::Node* child : scene->getChildren()) {
        auto* shown = dynamic_cast<QoMessageToast*>(child);
        // A toast already leaving does not count, so its message can be shown anew. Titles are not
        // compared: the same message under another title answers the toast that is up.
        if (shown && !shown->isRemoving() && shown->getMessage() == message) return shown;
    }
    QoMessageToast* toast = create(title, message);
    if (!toast) return nullptr;
    scene->addChild(toast, kOverEverythingZ);
    toast->selfShow();
    return toast;
}

bool QoMessageToast::initMessage(const std::string& title, const std::string& message) {
    _message = message;
    if (!initQoToastNode(kBodyRatio, kWindowShare, false, false, title, "qoui/qo-cuikit-rounded9top.png",
                         "qoui/qo-cuikit-rounded9bot.png", QO_MAIN_UI_COLOR, QO_CELLVIEW_BACK_COLOR,
                         QOBT_HIT_BACK_COLOR))
        return false;
    resetDraw();
    QoDevice* device = QoDevice::shared();
    // Starts one screen height below the origin, out of view: with an origin of 0 and a height of
    // 640, at y -640.
    setPosition(device->getOrigin().x, device->getOrigin().y - device->sizeHeight());
    return true;
}

void QoMessageToast::resetDraw() {
    // The base redraw goes first, as the panel and separator height are read after it.
    QoToastNode::resetDraw();
    eng::ui::Layout* panel = getPanel();
    if (isRemoving() || !panel) return;
    // Without this each redraw would stack another label on the last.
    QoHelpNodes::removeByTag(panel, kMessageTag);
    const eng::Size size = panel->getContentSize();
    const float body = getHeightSepar();
    eng::Label* label = eng::Label::createWithSystemFont(_message, "", QoDevice::shared()->getFontSize(),
                                                         {0.85f * size.width, 0}, eng::TextHAlignment::CENTER);
    label->setTextColor({QO_DARK_COLOR, 255});
    label->setPosition(size.width / 2, body / 2);
    panel->addChild(label, 5, kMessageTag);
}

void QoMessageToast::onDismissNode() {
    if (isRemoving() && !getParent()) return;
    // The delegate hears of it before selfRemove starts the removal.
    if (_delegate) _delegate->dismissByViewNode(this);
    selfRemove();
}

bool QoMessageToast::onTouchBegan(eng::Touch*, eng::Event*) {
    // A tap during the removal is still claimed, but does not dismiss twice.
    if (!isRemoving()) onDismissNode();
    return true;
}
