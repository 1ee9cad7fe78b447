// QoNode: the frame pieces of a panel and the parents' check that guards it.
#include "toolkit/QoNode.h"

#include "engine/Label.h"
#include "engine/NineSliceSprite.h"
#include "platform/QoDevice.h"
#include "platform/QoHelp.h"
#include "platform/QoLocalization.h"
#include "toolkit/QoButton.h"
#include "toolkit/QoColors.h"
#include "toolkit/QoNodeMaker.h"

namespace {
// Assembles a framed panel as a small tree whose pieces are found again by tag instead of being
// kept in fields. The root holds the content panel and the title bar, and the bar holds the label,
// the cross and the back button. The getters create a piece when its tag is missing, so they can
// be called in any order, but the panel size must be set before them because the layout is derived
// from it. doParentalControl either places the check in the content panel or goes straight to
// onQoEnter, and didParentControlSuccess leads from the first case to the second.
const char* const kSquarePicture = "qoui/qo-cuikit-square9.png";
constexpr eng::Color3B kWhite{255, 255, 255};
constexpr int kLongTitleLetters = 31;

// The old button goes first, so the tag stays unique in the parent and a repeated call does not
// stack buttons. If the new one cannot be made, the parent is left without a button and the result
// is null.
QoButton* replaceImageButton(eng::Node* parent, int tag, const std::string& picture, const std::string& pressed) {
    if (eng::Node* old = parent->getChildByTag(tag)) parent->removeChild(old, true);
    QoButton* button = QoButton::createWithImageAloneAndSelected(picture, pressed, eng::Size::ZERO);
    if (button) {
        button->setColor(kWhite);
        parent->addChild(button, 2, tag);
    }
    return button;
}
}  // namespace

QoNode::QoNode() : _origin(QoDevice::shared()->getOrigin()) {}

bool QoNode::initQoNode(bool keepRootPosition) {
    if (!eng::Node::init()) return false;
    _keepRootPosition = keepRootPosition;
    return true;
}

// The flag is set before onQoEnter, so isInParentCheckin already answers false while the content
// is built. The title needs restoring because the check showed its own heading.
void QoNode::didParentControlSuccess() {
    _parentCheckPassed = true;
    if (QoParentNode* check = getParentCheck()) check->removeFromParent();
    resetTitle();
    onQoEnter();
}

// Only the stored origin changes here; pieces already on show move when their getters are next
// called with reposition.
void QoNode::resetDraw() { _origin = QoDevice::shared()->getOrigin(); }
void QoNode::onQoEnter() {}
void QoNode::dismiss() {}
void QoNode::back(bool) {}

// ---- frame pieces -------------------------------------------------------------------

eng::Node* QoNode::getRootNode(bool reposition) {
    eng::Node* root = getChildByTag(kRootTag);
    const bool fresh = root == nullptr;
    if (fresh) {
        root = eng::Node::create();
        addChild(root, 2, kRootTag);
    }
    root->setContentSize(_size);
    // A panel 600 wide in a view 1000 wide gets x = origin + 200. With _keepRootPosition even a
    // new root is left unplaced, so the subclass has to place it.
    if ((fresh || reposition) && !_keepRootPosition) {
        const eng::Size view = getContentSize();
        root->setPosition(_origin.x + (view.width - _size.width) / 2, _origin.y + (view.height - _size.height) / 2);
    }
    return root;
}

eng::NineSliceSprite* QoNode::getContentSprite(bool reposition, bool fullHeight) {
    eng::Node* root = getRootNode(false);
    auto* content = dynamic_cast<eng::NineSliceSprite*>(root->getChildByTag(kContentTag));
    const bool fresh = content == nullptr;
    if (fresh) {
        content = QoNodeMaker::contentWithImageAndSize(kSquarePicture, _size);
        if (!content) return nullptr;
        root->addChild(content, 1, kContentTag);
    }
    const float title = QoDevice::shared()->getTitleHeight();
    // The height is set on every call, so the latest fullHeight wins. The panel is anchored at its
    // bottom, so leaving out the title height frees the strip at the top for the bar.
    content->setContentSize({_size.width, fullHeight ? _size.height : _size.height - title});
    if (fresh || reposition) content->setPosition(contentPosition());
    return content;
}

// The x is the panel's centre, since the content is anchored bottom-centre. For kPopupLeft with
// origin 0, padding 10 and width 300 it is 160, which puts the left edge at 10.
eng::Vec2 QoNode::contentPosition() const {
    const float padding = QoDevice::shared()->getPadding();
    if (_viewType == kPopupLeft) return {_origin.x + padding + _size.width / 2, _origin.y + padding};
    if (_viewType == kPopupRight) return {QoDevice::shared()->sizeWidth() / 2 - padding, 0};
    return {_size.width / 2, 0};
}

eng::NineSliceSprite* QoNode::getTitleSprite(bool reposition) {
    eng::Node* root = getRootNode(false);
    auto* bar = dynamic_cast<eng::NineSliceSprite*>(root->getChildByTag(kTitleBarTag));
    const float height = QoDevice::shared()->getTitleHeight();
    const bool fresh = bar == nullptr;
    if (fresh) {
        bar = QoNodeMaker::titleWithImageAndSize(kSquarePicture, {_size.width, height});
        if (!bar) return nullptr;
        root->addChild(bar, 2, kTitleBarTag);
    }
    // An existing bar keeps its old width until a call with reposition, so pass true after the
    // panel size changes.
    if (fresh || reposition) {
        bar->setContentSize({_size.width, height});
        // Along the top edge of the panel, wherever the view kind puts the content.
        const eng::Vec2 base = contentPosition();
        // With a base y of 0, a panel 400 high and a title of 40, the bar's centre is at 380 and
        // it covers 360 to 400, just above the shortened content.
        bar->setPosition(base.x, base.y + _size.height - height / 2);
    }
    return bar;
}

// The text is used only when the label is created; an existing label keeps its own, which is why
// setTitle sets the string itself.
eng::Label* QoNode::getTitleLabel(const std::string& text, bool reposition) {
    eng::Node* bar = getTitleSprite(reposition);
    if (!bar) return nullptr;
    auto* label = dynamic_cast<eng::Label*>(bar->getChildByTag(kTitleLabelTag));
    const bool fresh = label == nullptr;
    if (fresh) {
        label = QoNodeMaker::titleWithString(text);
        bar->addChild(label, 1, kTitleLabelTag);
    }
    if (fresh || reposition) {
        const eng::Size size = bar->getContentSize();
        label->setPosition(size.width / 2, size.height / 2);
    }
    return label;
}

void QoNode::setTitle(const std::string& text) {
    eng::Label* label = getTitleLabel(text, false);
    if (!label) return;
    const float font = QoDevice::shared()->getFontSize();
    label->setString(text);
    label->setSystemFontSize(QoHelp::numberOfLetter(text) >= kLongTitleLetters ? font * 0.8f : font);
    // The width is measured after the new text and font are in place. A device font of 20 gives
    // 20, or 16 from 31 letters on, and either drops to 14 when the label is wider than half the
    // panel.
    if (label->getContentSize().width > getWidth() / 2) label->setSystemFontSize(font * 0.7f);
}

void QoNode::resetTitle() { setTitle(_title); }

void QoNode::setTitleReference(const std::string& text) {
    _title = text;
    resetTitle();
}

void QoNode::doDismissCrossButton(bool reposition) {
    eng::Node* bar = getTitleSprite(false);
    if (!bar) return;
    QoButton* cross = getDismissCrossButton();
    const bool fresh = cross == nullptr;
    if (fresh) {
        cross = replaceImageButton(bar, kCloseTag, "qoui/qo-table-close.png", "");
        if (!cross) return;
        // The listener is added only to a new cross, so repeated calls do not make one release
        // dismiss twice.
        cross->addClickEventListener([this](eng::Ref*) { dismiss(); });
    }
    if (fresh || reposition) {
        const eng::Size size = bar->getContentSize();
        // The centre lies half a bar height from the right edge: in a bar of 600 by 40 it is at
        // (580, 20).
        cross->setPosition(size.width - size.height / 2, size.height / 2);
    }
}

// Walks the tags directly, because the getters would create a root and a bar merely to answer the
// question.
QoButton* QoNode::getDismissCrossButton() {
    eng::Node* root = getChildByTag(kRootTag);
    eng::Node* bar = root ? root->getChildByTag(kTitleBarTag) : nullptr;
    return bar ? dynamic_cast<QoButton*>(bar->getChildByTag(kCloseTag)) : nullptr;
}

// Rebuilds the button with the current _dismissString and leaves placing it to the caller.
QoButton* QoNode::doDismissStringButton(eng::Node* parent) {
    if (!parent) return nullptr;
    if (eng::Node* old = parent->getChildByTag(kDismissStringTag)) parent->removeChild(old, true);
    QoButton* button =
        QoButton::buttonWithTitleAndSize(_dismissString, QoDevice::shared()->getAlertButtonSize(), QO_BT_Default);
    if (!button) return nullptr;
    button->addClickEventListener([this](eng::Ref*) { dismiss(); });
    parent->addChild(button, 2, kDismissStringTag);
    return button;
}

QoButton* QoNode::doBackButton() {
    eng::Node* bar = getTitleSprite(false);
    if (!bar) return nullptr;
    QoButton* back =
        replaceImageButton(bar, kBackTag, "qoui/qo-table-header-back.png", "qoui/qo-table-header-back-over.png");
    if (!back) return nullptr;
    // The local variable hides the method of the same name, so the call has to go through this.
    back->addClickEventListener([this](eng::Ref*) { this->back(false); });
    const eng::Size size = bar->getContentSize();
    back->setPosition(back->getContentSize().width / 2 + QoDevice::shared()->getPadding() / 2, size.height / 2);
    return back;
}

// ---- the parents' check -----------------------------------------------------------------

void QoNode::doParentalControl() {
    // Once the check has been passed, later calls build the content at once.
    if (_parentCheckPassed) {
        onQoEnter();
        return;
    }
    // setTitle leaves _title untouched, so resetTitle can bring the panel's own title back
    // afterwards.
    setTitle(QoLocalization::getString("Parental Control", ""));
    eng::NineSliceSprite* content = getContentSprite(false, false);
    if (!content) return;
    // An unanswered check from an earlier call is replaced, so at most one carries the tag that
    // getParentCheck looks up.
    if (eng::Node* old = content->getChildByTag(kParentCheckTag)) content->removeChild(old, true);
    QoParentNode* check =
        QoParentNode::create(this, content->getContentSize(), QO_MAIN_UI_COLOR, QOBT_HIT_BACK_COLOR, false);
    if (check) content->addChild(check, kParentCheckZ, kParentCheckTag);
}

QoParentNode* QoNode::getParentCheck() {
    eng::Node* root = getChildByTag(kRootTag);
    eng::Node* content = root ? root->getChildByTag(kContentTag) : nullptr;
    return content ? dynamic_cast<QoParentNode*>(content->getChildByTag(kParentCheckTag)) : nullptr;
}
