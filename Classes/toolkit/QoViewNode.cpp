// QoViewNode: modal behaviour of a panel: layout, dimming, touch swallowing,
// show and hide sequences.
#include "toolkit/QoViewNode.h"

#include "engine/Actions.h"
#include "engine/Create.h"
#include "engine/NineSliceSprite.h"
#include "engine/Touch.h"
#include "platform/QoDevice.h"
#include "toolkit/QoTouchSwallower.h"
#include "toolkit/QoColors.h"
#include "toolkit/QoLayerColor.h"
#include "toolkit/QoNodeMaker.h"
#include "toolkit/QoScrollController.h"

// Takes a window-sized modal panel through layout, showing and dismissal. A layout call moves the
// view to its hidden position, puts a dimming layer behind the root node, fills the panel and
// starts show() unless _viewLoaded is set. afterShow() sets that flag and raises the dimming once
// the panel has arrived; afterHide() clears it and tells the delegate. showWithoutMovement()
// clears _moves, which makes a later hide() fade instead of slide. An init method must run before
// any layout, because the hidden position is worked out from the content size it sets.
QoViewNode::QoViewNode() : _padding(QoDevice::shared()->getPadding()) {}

QoViewNode* QoViewNode::create() {
    auto* view = new QoViewNode();
    return eng::finishCreate(view, view->init());
}

QoViewNode::~QoViewNode() {
    if (_scrollController) _scrollController->release();
}

bool QoViewNode::init() { return initWithTitleAndDismissString("", "", false); }

bool QoViewNode::initWithTitle(const std::string& title, bool parentCheck) {
    return initWithTitleAndDismissString(title, "", parentCheck);
}

bool QoViewNode::initWithTitleAndDismissString(const std::string& title, const std::string& dismissString,
                                               bool parentCheck) {
    if (!initQoNode(false)) return false;
    _title = title;
    _dismissString = dismissString;
    _parentCheckNeeded = parentCheck;
    // With no check requested the check counts as passed from the start, so the first onQoEnter()
    // builds the content at once.
    _parentCheckPassed = !parentCheck;
    // The fade of showWithoutMovement must reach the panel.
    setCascadeOpacityEnabled(true);
    // A repeated init keeps the first listener, so one touch is not handled twice by this view.
    if (!_touchListener) {
        _touchListener = swallowTouches(this, [this](eng::Touch* touch, eng::Event* event) {
            return onTouchBegan(touch, event);
        });
        swallowScrolls(this);  // lists under the panel stay put
    }
    setContentSize(QoDevice::shared()->getWinSize());
    return true;
}

void QoViewNode::setScrollController(QoScrollController* controller) {
    // Retaining first matters when the same controller is set again: releasing it first could
    // destroy it while it is still needed.
    if (controller) controller->retain();
    if (_scrollController) _scrollController->release();
    _scrollController = controller;
}

// ---- layout ----------------------------------------------------------------------------

void QoViewNode::prepareLayoutWithSize(const eng::Size& size) { prepareTableNodeLayout(size, true); }

void QoViewNode::prepareTableNodeLayout(const eng::Size& size, bool withView) {
    _size = size;
    prepareBaseLayout();
    if (withView) prepareViewLayout();
    // _viewLoaded turns true only in afterShow(), so a layout during a running show puts the view
    // back at its hidden position and starts the slide again. A loaded view is just laid out in
    // place.
    if (!_viewLoaded) show();
}

void QoViewNode::prepareBaseLayout() {
    const eng::Size view = getContentSize();
    // For a view 1000 wide and 700 high, a left popup waits at x = -1000, a right popup at x =
    // 2000 and any other type at y = -700.
    if (_viewType == kPopupLeft) _hiddenPosition = {-view.width, 0};
    else if (_viewType == kPopupRight) _hiddenPosition = {2 * view.width, 0};
    else _hiddenPosition = {0, -view.height};
    setPosition(_viewLoaded ? _shownPosition : _hiddenPosition);

    // This only stores the target strength. The layer itself is not faded up to it until
    // afterShow().
    _backgroundOpacity = (_viewType == kPopupLeft || _viewType == kPopupRight) ? kPopupDimOpacity : kViewDimOpacity;
    showBackgroundLayer();

    eng::Node* root = getRootNode(true);
    _panelRect = root->getBoundingBox();
    reorderChild(root, 2);
    if (_viewType == kPopupLeft) {
        root->setAnchorPoint({0, 0});
        root->setPosition(0, 0);
    }
}

void QoViewNode::prepareViewLayout() {
    getRootNode(false);
    // The title is blanked first and restored only on the branch without a pending check, so it
    // stays hidden while the check is on display.
    setTitle("");
    eng::NineSliceSprite* content = getContentSprite(true, false);
    doDismissCrossButton(true);
    if (!isInParentCheckin()) {
        resetTitle();
        onQoEnter();
    } else {
        doParentalControl();
    }
    if (!content) return;
    // The old border is found by its tag and removed, so repeated layouts do not stack borders and
    // the new one fits the current content size.
    if (eng::Node* old = content->getChildByTag(kTinyBorderTag)) content->removeChild(old, true);
    if (QoLayerColor* border = QoNodeMaker::tinyBorderWithSize(content->getContentSize(), false))
        content->addChild(border, 300, kTinyBorderTag);
}

// ---- show and hide ---------------------------------------------------------------------

void QoViewNode::show() {
    // Also cancels a hide in progress, whose last step would remove the view from its parent.
    stopAllActions();
    const float d = getAnimateDuration();
    runAction(eng::Sequence::create(eng::EaseOut::create(eng::MoveTo::create(d, _shownPosition), d),
                                    eng::CallFunc::create([this] { afterShow(); })));
}

void QoViewNode::showWithoutMovement() {
    _moves = false;
    // Stops the slide that a preceding layout may have started; it would otherwise keep moving the
    // view during the fade.
    stopAllActions();
    setPosition(_shownPosition);
    setOpacity(0);
    runAction(eng::Sequence::create(eng::FadeTo::create(getAnimateDuration(), 255),
                                    eng::CallFunc::create([this] { afterShow(); })));
}

void QoViewNode::hide() {
    if (!_moves) return hideWithoutMovement();
    // A show still under way would otherwise finish after the hide and reload the view.
    stopAllActions();
    // The dimming starts to fade before the panel moves. afterHide() runs while the view is still
    // attached, and removal comes last, after a short delay.
    runAction(eng::Sequence::create(eng::CallFunc::create([this] { fadeBackgroundLayer(0, false); }),
                                    eng::EaseOut::create(eng::MoveTo::create(0.1f, _hiddenPosition),
                                                         getAnimateDuration()),
                                    eng::CallFunc::create([this] { afterHide(); }), eng::DelayTime::create(0.1f),
                                    eng::RemoveSelf::create()));
}

void QoViewNode::hideWithoutMovement() {
    stopAllActions();
    runAction(eng::Sequence::create(eng::FadeTo::create(0.1f, 0), eng::CallFunc::create([this] { afterHide(); }),
                                    eng::DelayTime::create(0.1f), eng::RemoveSelf::create()));
}

void QoViewNode::afterShow() {
    fadeBackgroundLayer(_backgroundOpacity, false);
    _viewLoaded = true;
}

void QoViewNode::afterHide() {
    _viewLoaded = false;
    fadeBackgroundLayer(0, false);
    // The delegate is held as a plain pointer, so its owner must clear it here before destroying
    // it.
    if (_delegate) _delegate->dismissByViewNode(this);
}

void QoViewNode::fadeBackgroundLayer(float opacity, bool immediate) {
    auto* layer = dynamic_cast<QoLayerColor*>(getChildByTag(kBackgroundTag));
    if (!layer) return;
    // The opacity is on the 0 to 255 scale. With an animation time of 0.5 s this fade takes 0.05
    // s.
    if (!immediate) return layer->fadeToOpacityWithDuration(opacity, getAnimateDuration() / 10);
    if (eng::Node* sprite = layer->getColorSprite()) sprite->setOpacity(static_cast<std::uint8_t>(opacity));
}

void QoViewNode::showBackgroundLayer() {
    QoDevice* device = QoDevice::shared();
    const eng::Size win = device->getWinSize();
    auto* layer = dynamic_cast<QoLayerColor*>(getChildByTag(kBackgroundTag));
    if (!layer) {
        layer = QoLayerColor::create({QO_DARK_COLOR, 0}, win.width, win.height);
        if (!layer) return;
        addChild(layer, 1, kBackgroundTag);
    }
    layer->setPosition(device->getOrigin());
    eng::Node* sprite = layer->getColorSprite();
    // Passing the sprite's present opacity back in keeps a loaded view dimmed through a new
    // layout, while a newly created layer starts transparent.
    layer->resetLayer(win.width, win.height, sprite ? sprite->getOpacity() : 0);
}

// ---- life ------------------------------------------------------------------------------

void QoViewNode::dismiss() {
    // Further calls during the hide would restart its sequence and could notify the delegate
    // again.
    if (_dismissing) return;
    _dismissing = true;
    QoNode::dismiss();
    hide();
}

void QoViewNode::forceDismiss() { dismiss(); }
void QoViewNode::rebuildView() {}

// Every layout with withView set and no check pending comes through here, so an override of
// rebuildView() must cope with being called repeatedly.
void QoViewNode::onQoEnter() {
    if (_parentCheckPassed) rebuildView();
}

void QoViewNode::resetDraw() {
    QoNode::resetDraw();
    // The next base layout derives the hidden position from this size, so it has to follow the
    // window.
    setContentSize(QoDevice::shared()->getWinSize());
}

bool QoViewNode::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (!_dismissOnTouchOutside || !touch) return true;
    const eng::Vec2 point = convertTouchToNodeSpace(touch);
    const eng::Rect window(_origin, getContentSize());
    // A touch counts as outside when it lies within the window but not in the panel rectangle
    // measured by the last base layout. Whatever the outcome, the method returns true and claims
    // the touch.
    if (window.containsPoint(point) && !_panelRect.containsPoint(point)) {
        // A controller without lists would never ask back, so the view closes itself.
        if (_scrollController && _scrollController->getViewCount() > 0) _scrollController->dismissViewsFromContainer();
        else dismiss();
    }
    return true;
}
