// QoModalNode: the centred modal table and its list mask.
#include "toolkit/QoModalNode.h"

#include "engine/Create.h"
#include "engine/NineSliceSprite.h"
#include "platform/QoDevice.h"
#include "toolkit/QoLayerColor.h"
#include "toolkit/QoScrollController.h"

// Builds a table dialog from the base frame, a white mask over the content area and a scroll
// controller inside that mask. The modal is the controller's delegate, so a dismiss request from
// the list comes back here and closes it. Each redraw takes the table size from the device again
// and gives mask and list the same area.
QoModalNode* QoModalNode::create(const std::string& title, bool withTitle) {
    auto* modal = new QoModalNode();
    return eng::finishCreate(modal, modal->initModalNode(title, withTitle));
}

// The size argument is ignored; the device's modal table size is used.
QoModalNode* QoModalNode::createModalNode(const eng::Size&, const std::string& title, bool withTitle) {
    return create(title, withTitle);
}

QoModalNode::~QoModalNode() {
    // The controller may be held elsewhere and outlive the modal, so its pointer back is cleared.
    if (getScrollController()) getScrollController()->setScrollControllerDelegate(nullptr);
}

bool QoModalNode::initModalNode(const std::string& title, bool withTitle) {
    _dismissOnTouchOutside = false;
    _viewType = kModalTable;
    _withTitle = withTitle;
    _size = QoDevice::shared()->getModalTableSize();
    if (!initWithTitle(title, false)) return false;
    QoScrollController* controller = QoScrollController::create();
    if (!controller) return false;
    controller->setScrollControllerDelegate(this);
    setScrollController(controller);

    eng::Node* root = getRootNode(true);
    eng::NineSliceSprite* content = getContentSprite(true, false);
    if (!content) return false;
    root->reorderChild(content, 1);
    // With a title the list is confined to the content sprite; without one it gets the whole
    // table.
    const eng::Size area = withTitle ? content->getContentSize() : _size;
    _mask = QoLayerColor::create({255, 255, 255, 255}, area.width, area.height);
    if (!_mask) return false;
    root->addChild(_mask, kMaskZ);
    _mask->addChild(controller, 1);
    // Needs the mask and controller in place, as it lays out both.
    resetDraw();
    return true;
}

void QoModalNode::resetDraw() {
    QoViewNode::resetDraw();
    _size = QoDevice::shared()->getModalTableSize();
    prepareTableNodeLayout(_size, _withTitle);
    eng::NineSliceSprite* content = getContentSprite(false, false);
    // A redraw that comes before the mask exists stops here, short of using the controller.
    if (!_mask || !content) return;
    const eng::Size area = _withTitle ? content->getContentSize() : _size;
    _mask->setPosition(0, 0);
    _mask->resetLayer(area.width, area.height, 255);
    getScrollController()->resetDrawViews(area, area);
}

void QoModalNode::scrollAskForDismiss() { dismiss(); }
