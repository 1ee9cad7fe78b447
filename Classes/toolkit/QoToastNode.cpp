// QoToastNode: layout, title cross-fade, show and removal of a toast.
#include "toolkit/QoToastNode.h"

#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/NineSliceSprite.h"
#include "engine/ui/Layout.h"
#include "platform/QoDevice.h"
#include "platform/QoHelpNodes.h"
#include "toolkit/QoTouchSwallower.h"
#include "platform/QoSystemContext.h"
#include "toolkit/QoNodeMaker.h"
#include "toolkit/QoViewNode.h"

// Keeps a modal panel over a dimmed window. initQoToastNode stores the settings and registers the
// touch listener; resetDraw builds the nodes from them and can run again after a window change,
// reusing the containers and replacing the body, header and close button. Nodes are found again by
// tag, not through stored pointers. The title passes through resetTitle and afterHideOldTitle,
// which share _currentTitle. A close click goes through onDismissNode to the delegate and then to
// selfRemove, and _removing stops later layouts.
const int opacityShow = 200;

namespace {
constexpr float kPhoneMinSizeFactor = 0.86f;
constexpr float kTitleFade = 0.3f;

// Returns the existing child when there is one, so nodes that others have added to it survive a
// new layout.
eng::Node* ensureChild(eng::Node* parent, int tag, int z) {
    eng::Node* child = parent->getChildByTag(tag);
    if (!child) {
        child = eng::Node::create();
        parent->addChild(child, z, tag);
    }
    return child;
}

// The old child goes even when child is null, so a picture that could not be made leaves a gap,
// not a stale node of the former size.
void replaceChild(eng::Node* parent, eng::Node* child, int z, int tag) {
    if (eng::Node* old = parent->getChildByTag(tag)) parent->removeChild(old, true);
    if (child) parent->addChild(child, z, tag);
}
}  // namespace

QoToastNode::~QoToastNode() = default;

bool QoToastNode::initQoToastNode(float ratio, float sizeFactor, bool parentCheck, bool needsInternet,
                                  const std::string& title, const std::string& topPicture,
                                  const std::string& bottomPicture, const eng::Color3B& colour1,
                                  const eng::Color3B& colour2, const eng::Color3B& colour3) {
    if (!eng::Node::init()) return false;
    _ratio = _baseRatio = ratio;
    _sizeFactor = _baseSizeFactor = sizeFactor;
    _removing = false;
    const eng::Size win = QoDevice::shared()->getWinSize();
    _panelSize = {sizeFactor * win.width, sizeFactor * win.height};
    _needsInternet = needsInternet;
    _parentCheck = parentCheck;
    _title = title;
    _topPicture = topPicture;
    _bottomPicture = bottomPicture;
    _colour1 = colour1;
    _colour2 = colour2;
    _colour3 = colour3;
    // The guard keeps a second init call from adding another listener. The lambda calls the
    // virtual onTouchBegan, so a subclass can decide which touches are claimed.
    if (!_touchListener)
        _touchListener = swallowTouches(this, [this](eng::Touch* touch, eng::Event* event) {
            return onTouchBegan(touch, event);
        });
    return true;
}

void QoToastNode::resetDraw() {
    if (_removing) return;
    QoDevice* device = QoDevice::shared();
    const eng::Size win = device->getWinSize();
    const float w = win.width, h = win.height;

    _ratio = _baseRatio;
    _sizeFactor = _baseSizeFactor;
    if (!device->isTablet() && _baseSizeFactor < kPhoneMinSizeFactor) _sizeFactor = kPhoneMinSizeFactor;
    // The smaller margin is taken off both lengths, so the gap is equal all round: a 1000 x 600
    // window with factor 0.9 gives min(100, 60) = 60, a 940 x 540 panel and 30 on each side.
    const float margin = std::min(w * (1 - _sizeFactor), h * (1 - _sizeFactor));
    _panelSize = {w - margin, h - margin};
    const float pw = _panelSize.width, ph = _panelSize.height;

    setContentSize(win);
    setPosition(device->getOrigin());

    eng::Node* dimmer = getChildByTag(kDimmerTag);
    if (!dimmer) {
        dimmer = QoNodeMaker::contentWithImageAndSize("qoui/qo-cuikit-square9.png", win);
        if (dimmer) addChild(dimmer, 0, kDimmerTag);
    }
    if (dimmer) {
        dimmer->setContentSize(win);
        dimmer->setPosition(w / 2, 0);
        dimmer->setColor({0, 0, 0});
        dimmer->setOpacity(opacityShow);
    }

    eng::ui::Layout* panel = getPanel();
    if (!panel) {
        panel = eng::ui::Layout::create();
        addChild(panel, 0, kPanelTag);
    }
    panel->setBackGroundColorType(eng::ui::Layout::BackGroundColorType::NONE);
    panel->setAnchorPoint({0, 0});
    panel->setContentSize(_panelSize);
    panel->setPosition((w - pw) / 2, (h - ph) / 2);
    panel->setClippingEnabled(true);

    eng::Node* overlay = ensureChild(this, kOverlayTag, 2);
    eng::Node* extra = ensureChild(this, kExtraTag, 1);
    for (eng::Node* node : {overlay, extra}) {
        node->setContentSize(_panelSize);
        node->setPosition(w / 2, (h - ph) / 2);
    }
    extra->setVisible(false);

    // Body and header split the height at _ratio: 500 high with ratio 0.8 gives a body of 400 and
    // a header of 100 that starts at y = 400.
    eng::NineSliceSprite* body = QoNodeMaker::contentWithImageAndSize(_bottomPicture, {pw, ph * _ratio});
    if (body) {
        body->setColor(_colour2);
        body->setPosition(pw / 2, 0);
    }
    replaceChild(panel, body, 2, kBodyTag);
    eng::NineSliceSprite* header = QoNodeMaker::contentWithImageAndSize(_topPicture, {pw, ph * (1 - _ratio)});
    if (header) {
        header->setColor(_colour1);
        header->setPosition(pw / 2, ph * _ratio);
    }
    replaceChild(panel, header, 3, kHeaderTag);

    QoComplexButton* close = QoComplexButton::createButton(_panelSize, "qoui/qo-table-close-circle.png",
                                                           "qoui/qo-table-close.png", _colour2, _colour1, false);
    if (close) {
        const eng::Size size = close->getContentSize();
        close->setScale(QoDevice::autoScaling(device->isTablet() ? 1.f : 0.65f, size, size * 0.8f, size * 1.2f));
        close->setDelegate(this);
        // The overlay stands at x = w / 2, so adding pw / 2 reaches the panel's right edge, and ph
        // its top. The button hangs in the overlay because the clipping panel would cut off the
        // part beyond that corner.
        close->setPosition(pw / 2, ph);
    }
    replaceChild(overlay, close, 5, kCloseTag);

    // Comes after the panel size and ratio are set, since the title's bounds and position are
    // computed from them.
    resetTitle(_title);
    showMoreGraphics();
}

eng::ui::Layout* QoToastNode::getPanel() const { return dynamic_cast<eng::ui::Layout*>(getChildByTag(kPanelTag)); }

void QoToastNode::resetTitle(const std::string& text) {
    eng::ui::Layout* panel = getPanel();
    if (!panel) return;
    eng::Node* label = panel->getChildByTag(kTitleTag);
    // The same text needs no fade-out, yet the label is rebuilt so that it fits the current panel
    // size.
    if (text == _currentTitle && label) return afterHideOldTitle();
    if (!text.empty()) _currentTitle = text;
    if (!label) return afterHideOldTitle();
    // The new label reads _currentTitle when the fade ends, so a text set during these 0.3 s is
    // the one that appears.
    label->runAction(eng::Sequence::create(eng::FadeTo::create(kTitleFade, 0),
                                           eng::CallFunc::create([this] { afterHideOldTitle(); })));
}

void QoToastNode::afterHideOldTitle() {
    eng::ui::Layout* panel = getPanel();
    if (!panel) return;
    if (eng::Node* old = panel->getChildByTag(kTitleTag)) panel->removeChild(old, true);
    eng::Label* label = QoHelpNodes::createBMLabel(_currentTitle);
    if (!label) return;
    const float p = QoDevice::shared()->getPadding();
    label->setScale(1.f);
    label->setHorizontalAlignment(eng::TextHAlignment::LEFT);
    label->setOpacity(0);
    label->setAnchorPoint({0, 0});
    QoHelpNodes::nodeAutoResize(label, {0.8f * _panelSize.width, _panelSize.height * (1 - _ratio)});
    label->setPosition(p, _ratio * _panelSize.height + 0.4f * p);
    panel->addChild(label, 20, kTitleTag);
    label->runAction(eng::FadeTo::create(kTitleFade, 255));
}

void QoToastNode::selfShow() {
    // Moves from wherever the toast stands; resetDraw puts it at the origin, so a caller wanting a
    // visible slide has to place it elsewhere in between.
    runAction(eng::Sequence::create(eng::MoveTo::create(0.2f, QoDevice::shared()->getOrigin()),
                                    eng::CallFunc::create([this] { afterShow(); })));
}

void QoToastNode::afterShow() {
    if (eng::Node* dimmer = getChildByTag(kDimmerTag)) dimmer->runAction(eng::FadeTo::create(0.2f, opacityShow));
}

void QoToastNode::onDismissNode() {
    if (!_delegate) return;
    _delegate->dismissByViewNode(this);
    selfRemove();
}

void QoToastNode::selfRemove() {
    _removing = true;
    beforeRemove();
    stopAllActions();
    // Last step, because losing the parent's reference can destroy this node.
    removeFromParent();
}

void QoToastNode::beforeRemove() {
    if (eng::Node* dimmer = getChildByTag(kDimmerTag)) dimmer->runAction(eng::FadeTo::create(0.1f, 0));
}

void QoToastNode::clicByQoCpButton(eng::Node* node) {
    if (!node || node->getTag() != kCloseTag) return;
    _removing = true;
    onDismissNode();
}

bool QoToastNode::onTouchBegan(eng::Touch*, eng::Event*) { return true; }
void QoToastNode::onQoEnter() {}

void QoToastNode::showMoreGraphics() {
    if (eng::Node* extra = getChildByTag(kExtraTag)) extra->setVisible(true);
}

bool QoToastNode::isInternetCheckin() const { return !_needsInternet || QoSystemContext::shared()->isOnline(); }
