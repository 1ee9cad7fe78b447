// QoScrollController: the container and the owner link of the list stack.
#include "toolkit/QoScrollController.h"

#include "engine/Create.h"
#include "toolkit/QoNode.h"
#include "toolkit/QoScrollControllerProtocol.h"

QoScrollController* QoScrollController::create() {
    auto* controller = new QoScrollController();
    return eng::finishCreate(controller, controller->init());
}

bool QoScrollController::init() {
    if (!eng::Node::init()) return false;
    _container = eng::Node::create();
    addChild(_container, 0);
    return true;
}

void QoScrollController::addView(QoNode* list, int z) {
    if (!list) return;
    _views.pushBack(list);
    setContentSize(list->getSize());
    if (!list->getParent()) _container->addChild(list, z);
}

void QoScrollController::dismissViewsFromContainer() {
    // A list's dismiss may drop lists from the stack; walk a copy.
    const eng::Vector<QoNode*> views = _views;
    for (QoNode* view : views) view->dismiss();
}

void QoScrollController::tableNodeDismiss() {
    if (_delegate) _delegate->scrollAskForDismiss();
}

bool QoScrollController::isPopup() const { return _delegate && _delegate->isPopup(); }
