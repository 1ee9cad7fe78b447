// QoPopupNode: the anchored popup, its frame and its list mask.
#include "toolkit/QoPopupNode.h"

#include "engine/Create.h"
#include "engine/NineSliceSprite.h"
#include "platform/QoDevice.h"
#include "toolkit/QoLayerColor.h"
#include "toolkit/QoScrollController.h"

QoPopupNode* QoPopupNode::createPopup(const eng::Vec2& anchor, bool withHeader, QO_Popup_Type type,
                                      const std::string& title) {
    auto* popup = new QoPopupNode();
    return eng::finishCreate(popup, popup->initPopupNode(anchor, withHeader, type, title));
}

QoPopupNode* QoPopupNode::createPopupNode(const eng::Size&, const eng::Vec2& anchor, bool withHeader,
                                          QO_Popup_Type type, const std::string& title) {
    return createPopup(anchor, withHeader, type, title);
}

bool QoPopupNode::initPopupNode(const eng::Vec2& anchor, bool withHeader, QO_Popup_Type type,
                                const std::string& title) {
    _dismissOnTouchOutside = true;
    _popupType = type == QO_Popup_Right ? QO_Popup_Right : QO_Popup_Left;
    _viewType = _popupType == QO_Popup_Right ? kPopupRight : kPopupLeft;
    _size = QoDevice::shared()->getModePopupSize();
    _anchor = anchor;
    _withHeader = withHeader;
    if (!initWithTitle(title, false)) return false;
    QoScrollController* controller = QoScrollController::create();
    if (!controller) return false;
    controller->setScrollControllerDelegate(this);
    setScrollController(controller);
    _container = eng::Node::create();
    addChild(_container, 2);
    _mask = QoLayerColor::create({0, 246, 249, 0}, _size.width, _size.height);
    if (!_mask) return false;
    _container->addChild(_mask, 5);
    _mask->addChild(controller, 1);
    resetDraw();
    return true;
}

void QoPopupNode::resetDraw() {
    QoViewNode::resetDraw();
    QoDevice* device = QoDevice::shared();
    _size = device->getModePopupSize();
    prepareTableNodeLayout(_size, _withHeader);
    if (!_container) return;

    // The lists live in the container, so it must draw over the root's panel.
    reorderChild(_container, 2);
    if (eng::Node* old = _container->getChildByTag(kFrameTag)) _container->removeChild(old, true);
    // With a header the root's title bar and panel frame the popup; without one the border does.
    eng::NineSliceSprite* frame = _withHeader ? nullptr : eng::NineSliceSprite::create("qoui/qo-cuikit-border9.png");
    if (frame) {
        frame->setAnchorPoint({0, 0});
        frame->setContentSize(_size);
        _container->addChild(frame, 0, kFrameTag);
    }
    // A right-hand popup mirrors the anchor from the right edge of the window.
    const eng::Vec2 origin = device->getOrigin();
    const float x = _popupType == QO_Popup_Right ? device->sizeWidth() - _anchor.x - _size.width : _anchor.x;
    _container->setPosition(origin.x + x, origin.y + _anchor.y);
    _mask->resetLayer(_size.width, _size.height, 0);
    getScrollController()->resetDrawViews(_size, _size);
    // The popup's own frame is the panel an outside touch is measured against.
    _panelRect = eng::Rect(_container->getPosition(), _size);
}

void QoPopupNode::scrollAskForDismiss() {
    if (_askedForDismiss) return;
    _askedForDismiss = true;
    dismiss();
}

bool QoPopupNode::isPopup() {
    QoDevice* device = QoDevice::shared();
    return device->getModePopupSize().width != device->getModalTableSize().width;
}
