// QoScrollController: the container, the slides between lists and the owner link.
#include "toolkit/QoScrollController.h"

#include "engine/Actions.h"
#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/ui/ScrollView.h"
#include "toolkit/QoNode.h"
#include "toolkit/QoScrollControllerProtocol.h"
#include "toolkit/QoScrollNode.h"

QoScrollController* QoScrollController::create() {
    auto* controller = new QoScrollController();
    return eng::finishCreate(controller, controller->init());
}

bool QoScrollController::init() {
    if (!eng::ScissorNode::init()) return false;
    setAnchorPoint({0, 0});
    // Slides move this inner node, while the controller itself, which does the clipping, stays in
    // place.
    _container = eng::Node::create();
    addChild(_container, 0);
    return true;
}

void QoScrollController::addView(QoScrollNode* list, int z) {
    if (!list) return;
    // The list goes to the end, so during a slide getCurrentView() still returns the outgoing list
    // at index 0.
    _views.pushBack(list);
    list->setScrollNodeController(this);
    if (!list->getParent()) _container->addChild(list, z);
}

void QoScrollController::addMainViewAndSubHide(QoScrollNode* list, bool animated) {
    if (!list) return;
    if (_sliding) {
        eng::log("QoScrollController::addMainViewAndSubHide ignored: a slide is running");
        return;
    }
    if (!animated) {
        // Whatever was on show is replaced, so no stale list stays behind it.
        const eng::Vector<QoScrollNode*> old = _views;
        // The loop walks a copy because it erases from _views.
        for (QoScrollNode* view : old) {
            if (view == list) continue;
            _views.eraseObject(view);
            view->removeFromParentAndCleanup(true);
        }
        if (!_views.contains(list)) addView(list, 2);
        list->setPosition(0, 0);
        // getScrollView creates a missing scroll view, so a list still waiting for the parents'
        // check isn't asked for one.
        if (!list->isInParentCheckin()) {
            if (eng::ui::ScrollView* scroll = list->getScrollView(false)) scroll->jumpToTop();
        }
        return;
    }
    // addView comes first because it gives the controller this list's size, and the width read
    // next depends on it.
    addView(list, 2);
    list->setPosition(-getContentSize().width, 0);
    if (eng::ui::ScrollView* scroll = list->getScrollView(false)) scroll->setInnerContainerPosition(list->getOffsetTable());
    subHide();
}

void QoScrollController::addSubView(QoScrollNode* list) {
    if (!list) return;
    QoScrollNode* father = list->getScrollFather();
    if (!father) {
        eng::log("- error: addSubView getScrollFather is nullptr !!!");
        return;
    }
    if (_sliding) {
        eng::log("QoScrollController::addSubView ignored: a slide is running");
        return;
    }
    // The father's position is saved now because doClean takes the father out of the container;
    // addMainViewAndSubHide restores it on the way back.
    if (eng::ui::ScrollView* scroll = father->getScrollView(false))
        father->setOffsetTable(scroll->getInnerContainerPosition());
    list->setPosition(getContentSize().width, 0);
    addView(list, 1);
    subShow();
}

void QoScrollController::subShow() { slide(-getContentSize().width); }

void QoScrollController::subHide() { slide(getContentSize().width); }

// With a width of 320, a pushed list waits at x = 320 and the container moves to -320, which
// brings the list to 0 in the clipped area. Going back mirrors this, with the list at -320 and the
// container moving to 320.
void QoScrollController::slide(float dx) {
    _sliding = true;
    const float d = QoNode::getAnimateDuration();
    _container->stopAllActions();
    _container->runAction(eng::Sequence::create(eng::EaseIn::create(eng::MoveTo::create(d, {dx, 0}), d),
                                                eng::CallFunc::create([this] { doClean(true); })));
}

void QoScrollController::doClean(bool) {
    _sliding = false;
    if (!_views.empty()) {
        QoScrollNode* outgoing = _views.at(0);
        // The stack and the container both let go of the list below, so this extra reference keeps
        // it alive until the last step.
        outgoing->retain();
        _views.erase(0);
        outgoing->setTag(kOutgoingTag);
        outgoing->removeFromParentAndCleanup(true);
        outgoing->release();
    }
    // Both resets belong together: container -320 plus list 320 shows at 0, and so does 0 plus 0,
    // so the picture doesn't jump.
    _container->setPosition(0, 0);
    if (QoScrollNode* current = getCurrentView()) current->setPosition(0, 0);
}

// QoScrollNode::dismiss leads back through tableNodeDismiss, so with several lists held the owner
// may be asked several times; QoPopupNode acts on the first request alone.
void QoScrollController::dismissViewsFromContainer() {
    // A list's dismiss may drop lists from the stack; walk a copy.
    const eng::Vector<QoScrollNode*> views = _views;
    for (QoScrollNode* view : views) view->dismiss();
}

void QoScrollController::tableNodeDismiss() {
    if (_delegate) _delegate->scrollAskForDismiss();
}

bool QoScrollController::isPopup() const { return _delegate && _delegate->isPopup(); }

void QoScrollController::resetDrawViews(const eng::Size& size, const eng::Size& subSize) {
    setContentSize(size);
    const eng::Vector<QoScrollNode*> views = _views;
    for (QoScrollNode* view : views) view->resetDraw(size, subSize);
}
