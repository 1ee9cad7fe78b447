// QoCellLayout: dressing a row by kind, and its touch button.
#include "toolkit/QoCellLayout.h"

#include "engine/Create.h"
#include "engine/Vector.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "platform/QoDevice.h"
#include "platform/QoHelp.h"
#include "platform/QoHelpNodes.h"
#include "toolkit/QoColors.h"
#include "toolkit/QoLayerColor.h"

namespace {
// Dresses a list row for its kind and reports taps on it to the delegate. The label is made once
// and kept for the cell's life, while background, touch button and marks come and go with
// updateCell. That method stores index, kind and title before calling the helpers, because they
// read these members. It can be run again on the same cell, so each step also has to undo what an
// earlier kind left behind.
constexpr float kBackgroundX = 4.2666669f;
// The total taken off the width, not the margin on each side: a 320 wide cell gets a 310 wide
// background from about 4.27 to 314.27.
constexpr float kSideMargin = 10;
const eng::Color3B kBlack{0, 0, 0};

bool touchable(QO_CellLayout_Type kind) {
    return kind == QO_Cell_Action || kind == QO_Cell_Unselected || kind == QO_Cell_SubList ||
           kind == QO_Cell_SubListLong;
}
}  // namespace

QoCellLayout* QoCellLayout::create(const eng::Size& size) {
    auto* cell = new QoCellLayout();
    return eng::finishCreate(cell, cell->initCellLayout(size));
}

QoCellLayout::~QoCellLayout() {
    // Balances the retain in initCellLayout; a label that is also a child has a separate reference
    // from its parent.
    if (_label) _label->release();
}

bool QoCellLayout::initCellLayout(const eng::Size& size) {
    if (!eng::ui::Layout::init()) return false;
    setContentSize(size);
    _label = eng::Label::createWithSystemFont("", "", QoDevice::shared()->getFontSize());
    if (!_label) return false;
    // The label has no parent until dressLabel adds it, and updateCell detaches it for empty
    // titles. Without this reference it would be freed while _label still points to it.
    _label->retain();
    return true;
}

bool QoCellLayout::isButton() const { return _delegate && touchable(_kind); }

void QoCellLayout::updateCell(unsigned index, const std::string& title, QO_CellLayout_Type kind) {
    const eng::Size size = getContentSize();
    const float padding = QoDevice::shared()->getCellPadding();
    _index = index;
    _kind = kind;
    _title = kind == QO_Cell_Untitled ? "" : title;

    const bool header = kind == QO_Cell_Header, footer = kind == QO_Cell_Footer;
    const eng::Color3B titleColor = header ? QO_BLUE_COLOR : kBlack;
    const float scale = header ? 0.9f : footer ? 0.8f : 1.0f;
    // Ordinary rows stop 2 units short, a 44 high cell getting a 42 high background, which leaves
    // a line between neighbours. This must come before addTouchButton, which measures the
    // background.
    replaceBackground(header || footer ? QO_CONTENT_BACK_COLOR : QO_CELLVIEW_BACK_COLOR,
                      header || footer ? size.height : size.height - 2);
    // An existing button is kept on reuse. It still fits, because the touchable kinds share one
    // background height, as long as the cell itself is not resized.
    if (isButton() && !getChildByTag(kTouchTag)) addTouchButton();
    if (!isButton()) QoHelpNodes::removeByTag(this, kTouchTag);

    // At most one of these four marks is on for a given kind; the calls with a false condition
    // clear the mark of the previous kind.
    showMark(kUncheckedTag, "qoui/qo-child-select-uncheck.png", kind == QO_Cell_Unselected, false);
    showMark(kCheckedTag, "qoui/qo-child-select-check.png", kind == QO_Cell_Selected, true);
    showMark(kArrowTag, "qoui/qo-selector-pane.png", kind == QO_Cell_SubList || kind == QO_Cell_SubListLong,
             false);
    showMark(kInfoTag, "qoui/qo-info-cell.png", kind == QO_Cell_Info, true);

    // Header and footer rows move the anchor to a corner, so a reused cell must have it centred
    // again before dressLabel runs.
    _label->setAnchorPoint({0.5f, 0.5f});
    _label->setPosition(padding + size.width / 2, kind == QO_Cell_SubListLong ? 0.8f * size.height : size.height / 2);
    if (!_title.empty()) dressLabel(titleColor, scale);
    else if (_label->getParent()) _label->removeFromParent();

    // Controls the list added before dressing must lie over the touch button.
    const eng::Vector<eng::Node*> children = getChildren();
    // This also lifts the label and the marks from their orders 20 and 10 to kTopZ. The loop walks
    // a copy of the child list, so reordering cannot disturb it.
    for (eng::Node* child : children)
        if (child->getTag() != kBackgroundTag && child->getTag() != kTouchTag) child->setLocalZOrder(kTopZ);
}

void QoCellLayout::replaceBackground(const eng::Color3B& color, float height) {
    QoHelpNodes::removeByTag(this, kBackgroundTag);
    const eng::Size size = getContentSize();
    QoLayerColor* background = QoLayerColor::create({color, 255}, size.width - kSideMargin, height);
    if (!background) return;
    background->setPosition(kBackgroundX, 0);
    addChild(background, 0, kBackgroundTag);
}

void QoCellLayout::addTouchButton() {
    eng::ui::Button* button = eng::ui::Button::create("qoui/qo-cuikit-square9.png", "qoui/qo-cuikit-square9-over.png");
    if (!button) return;
    button->setScale9Enabled(true);
    const eng::Node* background = getChildByTag(kBackgroundTag);
    // If no background could be made, the button covers the whole cell instead.
    const eng::Size size = background ? background->getContentSize() : getContentSize();
    button->setContentSize(size);
    const eng::Vec2 origin = background ? background->getPosition() : eng::Vec2::ZERO;
    button->setPosition(origin.x + size.width / 2, origin.y + size.height / 2);
    // Rows are tapped, not pressed: the pressed picture shows, the normal one stays out of sight.
    button->getRendererNormal()->setOpacity(0);
    // Index and delegate are read at the time of the tap, so a reused cell reports its current
    // row. The delegate is tested again because it may have been cleared since the button was
    // added.
    button->addClickEventListener([this](eng::Ref*) {
        if (_delegate) _delegate->tagDidClick(this, _index);
    });
    addChild(button, kTopZ, kTouchTag);
}

void QoCellLayout::showMark(int tag, const char* picture, bool on, bool tinted) {
    eng::Node* mark = getChildByTag(tag);
    if (!on) {
        if (mark) removeChild(mark, true);
        return;
    }
    // A mark that stays on is neither reloaded nor moved, so it keeps the position computed for
    // the cell size at that time.
    if (mark) return;
    eng::Sprite* sprite = eng::Sprite::create(picture);
    if (!sprite) return;
    if (tinted) sprite->setColor(QO_MAIN_UI_COLOR);
    sprite->setPosition(QoHelp::cellDecoratorPositionAtRight(getContentSize(), sprite->getContentSize()));
    addChild(sprite, 10, tag);
}

// Chooses font size and wrap width from the kind and letter count, then measures the text and
// tightens both if it is still too wide. A final width of 0 means no wrapping.
void QoCellLayout::dressLabel(const eng::Color3B& color, float scale) {
    const eng::Size size = getContentSize();
    const float padding = QoDevice::shared()->getCellPadding();
    const bool edge = _kind == QO_Cell_Header || _kind == QO_Cell_Footer;
    if (!_label->getParent()) addChild(_label, 20, kLabelTag);
    _label->setString(_title);
    _label->setTextColor({color, 255});
    const float font = QoDevice::shared()->getFontSize();
    float width = 0;  // the wrap width by kind: action and long-value rows 0.8, sub-list rows 0.7
    if (_kind == QO_Cell_Action || _kind == QO_Cell_SubListLong) width = 0.8f * size.width;
    else if (_kind == QO_Cell_SubList) width = 0.7f * size.width;
    const float limit = edge ? size.width : 0.8f * size.width;
    const int letters = QoHelp::numberOfLetter(_title);
    float fontSize = font;
    // With font 20 and a 320 wide cell, 81 letters give font 16 and a wrap width of 256, or 320 in
    // headers and footers. From 41 letters, or 31 in a sub-list row, only the font shrinks.
    if (letters >= 81) {
        width = limit;
        fontSize = 0.8f * font;
    } else if (letters >= 41 || (letters >= 31 && _kind == QO_Cell_SubList)) {
        fontSize = 0.8f * font;
    }
    // Measured unwrapped: a wrap width would make every label as wide as its box.
    _label->setWidth(0);
    _label->setSystemFontSize(fontSize);
    // This overrides the choices above for any kind: in the same cell, text measuring over 256 is
    // set at font 12.8 and wrapped at 224.
    if (_label->getContentSize().width > 0.8f * size.width) {
        width = 0.7f * size.width;
        fontSize = 0.64f * font;
        _label->setSystemFontSize(fontSize);
    }
    _label->setWidth(width);
    _label->setScale(scale);
    const eng::Size text = _label->getContentSize();
    if (_kind == QO_Cell_Header) {
        _label->setAnchorPoint({0, 0});
        // The header hangs on its bottom left corner and the footer on its top left: with height
        // 44 and padding 10, the header's bottom is at 5 and the footer's top at 39.
        _label->setPosition(padding, padding / 2);
    } else if (_kind == QO_Cell_Footer) {
        _label->setAnchorPoint({0, 1});
        _label->setPosition(padding, size.height - padding / 2);
    } else {
        // A long-value row keeps its title above the value shown under the middle.
        const float y = _kind == QO_Cell_SubListLong ? 0.7f * size.height : size.height / 2;
        // The anchor is the middle, so half the shown width is added to start the text at the
        // padding: 10 + 100 / 2 = 60.
        _label->setPosition(padding + text.width * scale / 2, y);
    }
}

// Call it after updateCell, which would move the title back; a cell without a shown title is left
// alone. The sum assumes a centred anchor, so not a header or footer. With padding 10, point.x 40
// and a 100 wide title, the centre is 110 and the text starts at 60.
void QoCellLayout::changeLabelPosition(const eng::Vec2& point) {
    if (!_label || !_label->getParent()) return;
    const float padding = QoDevice::shared()->getCellPadding();
    const float width = _label->getContentSize().width * _label->getScaleX();
    _label->setPosition(point.x + 2 * padding + width / 2, point.y + getContentSize().height / 2);
}
