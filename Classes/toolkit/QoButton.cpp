// QoButton: building, sizing, tinting and press feedback of the standard button.
#include "toolkit/QoButton.h"

#include <algorithm>

#include "engine/Create.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "platform/QoDevice.h"
#include "toolkit/QoColors.h"

namespace {
// Builds a tinted button with an optional label and picture, and keeps its colours and scale in
// step with the press state. The factories go through make to initButton, which stores kind,
// colours and requested size first because the sizing, tint and placing steps read them. Label and
// picture are found again by tag, not through stored pointers. Placement depends on the content
// size, so a change of size must be followed by the reposition methods. The press hooks take their
// scale from restingScale, which follows the rule stored by setScaleType or setScaleRef.
const char* const kRoundedPicture = "qoui/qo-cuikit-rounded9.png";
constexpr eng::Color3B kWhite{255, 255, 255};
constexpr eng::Color3B kSegmentBack{53, 155, 219};
constexpr eng::Color3B kSegmentPictureSelected{220, 220, 220};
// Out of 255, so a disabled background is drawn at about 43 percent.
constexpr std::uint8_t kDisabledOpacity = 110;

QO_BT_Type normalisedKind(QO_BT_Type kind) {
    return (kind < QO_BT_Default || kind > QO_BT_SegmentImageLeft) ? QO_BT_Default : kind;
}

void removeIfPresent(eng::Node* parent, int tag) {
    if (eng::Node* child = parent->getChildByTag(tag)) parent->removeChild(child, true);
}
}  // namespace

// All white doubles as the mark for "no custom colours": make passes it by default and initButton
// compares against it before setting _customColors.
ButtonColors QoButton::whiteColors() { return {kWhite, kWhite, kWhite, kWhite, kWhite}; }

QoButton* QoButton::make(const std::string& title, const std::string& picture, const eng::Size& size,
                         QO_BT_Type kind, const std::string& pressedPicture, const ButtonColors& colors) {
    auto* button = new QoButton();
    return eng::finishCreate(button, button->initButton(title, picture, size, kind, pressedPicture, colors));
}

QoButton* QoButton::buttonWithTitle(const std::string& title, QO_BT_Type kind) {
    return make(title, "", eng::Size::ZERO, kind);
}

QoButton* QoButton::buttonWithTitleAndSize(const std::string& title, const eng::Size& size, QO_BT_Type kind) {
    return make(title, "", size, kind);
}

QoButton* QoButton::buttonWithTitleSizeAndColors(const std::string& title, const eng::Size& size,
                                                 const eng::Color3B& normal, const eng::Color3B& pressed,
                                                 const eng::Color3B& selected, const eng::Color3B& label,
                                                 const eng::Color3B& labelPressed) {
    return make(title, "", size, QO_BT_Default, "", {normal, pressed, selected, label, labelPressed});
}

QoButton* QoButton::createWithImage(const std::string& picture, const eng::Size& size, QO_BT_Type kind) {
    return make("", picture, size, kind);
}

QoButton* QoButton::createWithImageAlone(const std::string& picture, const eng::Size& size) {
    return make("", picture, size, QO_BT_ImageAlone);
}

QoButton* QoButton::createWithImageAloneAndSelected(const std::string& picture, const std::string& pressedPicture,
                                                    const eng::Size& size) {
    return make("", picture, size, QO_BT_ImageAlone, pressedPicture);
}

QoButton* QoButton::createWithTitleAndImage(const std::string& title, const std::string& picture,
                                            const eng::Size& size, QO_BT_Type kind) {
    return make(title, picture, size, kind);
}

QoButton* QoButton::warningButtonWithTitle(const std::string& title, const eng::Size& size) {
    return make(title, "", size, QO_BT_Warning);
}

// Takes out the tagged children while this object is still a whole QoButton, before the base
// destructor runs.
QoButton::~QoButton() {
    for (int tag : {kReservedTag, kImageTag, kLabelTag}) removeIfPresent(this, tag);
}

bool QoButton::initButton(const std::string& title, const std::string& picture, const eng::Size& size,
                          QO_BT_Type kind, const std::string& pressedPicture, const ButtonColors& colors) {
    // The label colours are not tested, so a red label given with three white backgrounds still
    // leaves the kind's table in force.
    if (colors.normal != kWhite || colors.pressed != kWhite || colors.selected != kWhite) {
        _customColors = true;
        _colors = colors;
    }
    // Kind and colours must be settled before the base init below, so that a tint hook run during
    // it reads the final values.
    _kind = normalisedKind(kind);
    const bool alone = _kind == QO_BT_ImageAlone;
    const std::string background = alone ? picture : kRoundedPicture;
    _title = title;
    _picture = picture;
    _requested = size;
    // Without a pressed picture the background serves for both states, and the difference comes
    // from the colorClick tint and the scale.
    _pressedPicture = pressedPicture.empty() ? background : pressedPicture;

    if (!eng::ui::Button::init(background, _pressedPicture, background)) return false;
    // The size of the loaded background, read before anything here resizes the button; it is the
    // fallback when neither a width nor a title is given.
    const eng::Size natural = getContentSize();
    if (!alone) setScale9Enabled(true);
    if (alone) setZoomScale(0.1f);

    // getLabel creates the label when it is missing, so a button without a title also carries an
    // empty one that setButtonString can fill later.
    eng::Label* label = getLabel();
    // Starting from the requested size keeps an absent title from looking too large in the size
    // comparison further down.
    eng::Size labelSize = _requested;
    if (!_title.empty()) {
        label->setString(_title);
        label->setSystemFontSize(QoDevice::shared()->getFontSize());
        label->setAnchorPoint({0.5f, 0.5f});
        label->setColor(colorLabel(false));
        labelSize = label->getContentSize();
    }
    label->setPosition(_requested.width * 0.5f, _requested.height * 0.5f);

    eng::Size wh = _requested;
    if (!_picture.empty() && !alone) {
        doImage(_picture);
        // With no requested width, both dimensions come from the picture: a request of 0 by 40
        // with a 30 by 30 picture continues as 30 by 30.
        if (eng::Sprite* image = getImage(); image && wh.width == 0) wh = image->getContentSize();
    }

    const float m = QoDevice::shared()->getPadding() * 0.8f;
    eng::Size s = _requested;
    if (hasImageOnLeft()) {
        eng::Sprite* image = getImage();
        // Three margins: before the picture, between picture and title, and after the title. With
        // padding 10, m is 8, so a 30 wide picture and a 100 wide title need 30 + 24 + 100 = 154.
        if (_title.empty()) s = {wh.width + 2 * m, _requested.height + 12};
        else if (image) s = {image->getContentSize().width + 3 * m + labelSize.width, wh.height + 12};
        // The requested width acts as a minimum here: if 154 was computed but 200 by 40 requested,
        // the request wins, height included.
        if (s.width < wh.width) s = wh;
    } else if (labelSize.width > wh.width || labelSize.height > wh.height) {
        // Overflow in either direction makes both dimensions follow the label. With padding 10, a
        // 100 by 20 label in a 50 by 60 request gives 116 by 32.
        s = {labelSize.width + 2 * m, labelSize.height + 12};
    } else if (_requested.width == 0) {
        // Nothing overflowed and no width was given, so the background's own width plus margins is
        // used; a requested height is still kept.
        s = {natural.width + 2 * m, _requested.height != 0 ? _requested.height : natural.height + 4};
    }
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(s);
    // Replaces the provisional label position set above, which was based on the requested size and
    // not on the final one.
    labelReposition();
    // doImage has already placed the picture, but against the size before setContentSize, so it
    // has to be placed again.
    if (!_picture.empty()) imageReposition();
    return true;
}

// ---- tints ------------------------------------------------------------------------

eng::Color3B QoButton::colorNormal() const {
    // Custom colours override the table for each kind, including the kinds that are otherwise left
    // white to show their picture untinted.
    if (_customColors) return _colors.normal;
    switch (_kind) {
        case QO_BT_Inverse:
        case QO_BT_Clear:
        case QO_BT_ImageAlone: return kWhite;
        case QO_BT_Warning: return QOBT_WARNING_DEF_BACK_COLOR;
        case QO_BT_Segment:
        case QO_BT_SegmentImageLeft: return kSegmentBack;
        default: return QOBT_DEF_BACK_COLOR;
    }
}

eng::Color3B QoButton::colorClick() const {
    if (_customColors) return _colors.pressed;
    switch (_kind) {
        case QO_BT_Inverse: return QO_SECOND_UI_COLOR;
        case QO_BT_Warning: return QOBT_WARNING_HIT_BACK_COLOR;
        case QO_BT_Clear:
        case QO_BT_ImageAlone:
        case QO_BT_Segment:
        case QO_BT_SegmentImageLeft: return kWhite;
        default: return QOBT_HIT_BACK_COLOR;
    }
}

eng::Color3B QoButton::colorSelect() const {
    if (_customColors) return _colors.selected;
    switch (_kind) {
        case QO_BT_Inverse: return QOBT_SELECTED_BACK_COLOR;
        case QO_BT_Clear:
        case QO_BT_ImageAlone: return kWhite;
        case QO_BT_Segment:
        // With a picture the selected segment is only dimmed to a light grey, so the picture is
        // not covered by a strong tint.
        case QO_BT_SegmentImageLeft: return _picture.empty() ? QOBT_SELECTED_BACK_COLOR : kSegmentPictureSelected;
        default: return QOBT_SELECTED_BORDER_COLOR;
    }
}

// The inverse kind ignores pressed and keeps one label colour; its press shows in the background
// instead.
eng::Color3B QoButton::colorLabel(bool pressed) const {
    if (_customColors) return pressed ? _colors.labelPressed : _colors.label;
    switch (_kind) {
        case QO_BT_Inverse: return QO_MAIN_UI_COLOR;
        case QO_BT_Warning: return pressed ? QOBT_WARNING_HIT_STRING_COLOR : QOBT_WARNING_DEF_STRING_COLOR;
        default: return pressed ? QOBT_HIT_STRING_COLOR : QOBT_DEF_STRING_COLOR;
    }
}

// Gives the scale without any press growth. The device rules are asked again on each call, so
// nothing cached here needs refreshing when the metrics change.
float QoButton::restingScale() const {
    QoDevice* device = QoDevice::shared();
    switch (_scaleType) {
        case QO_BT_ScaleBasic: return device->basicButtonScaledHeight(false);
        case QO_BT_ScaleBasicAlt: return device->basicButtonScaledHeight(true);
        case QO_BT_ScaleSmaller: return device->smallerBasicButtonScale();
        case QO_BT_ScaleRef: return _scaleRef;
        default: return 1.f;
    }
}

bool QoButton::hasImageOnLeft() const { return _kind == QO_BT_ImageLeft || _kind == QO_BT_SegmentImageLeft; }

// ---- state ---------------------------------------------------------------------------

void QoButton::setSelected(bool selected) {
    // The selection is not remembered: it lives only in this sprite's colour, and a later
    // initRenderer puts the normal tint back.
    if (eng::Sprite* normal = getRendererNormal()) normal->setColor(selected ? colorSelect() : colorNormal());
}

void QoButton::setFontSize(float size) {
    eng::Label* label = getLabel();
    label->setSystemFontSize(size);
    const eng::Size labelSize = label->getContentSize();
    const float m = QoDevice::shared()->getPadding() * 0.8f;
    // The new size comes from the label alone, so the requested size no longer counts. With
    // padding 10, a 100 by 20 label gives 116 by 44, taller than the 12 units of slack used at
    // creation.
    setContentSize({labelSize.width + 2 * m, labelSize.height + 24});
    setAnchorPoint({0.5f, 0.5f});
    labelReposition();
}

// Only the label changes; _title keeps the creation text. Call setFontSize afterwards if the
// button must fit a longer string.
void QoButton::setButtonString(const std::string& text) { getLabel()->setString(text); }

void QoButton::setScaleType(QO_BT_ScaleType type) {
    // The rule must be stored before restingScale is called, since that reads it. QO_BT_ScaleRef
    // picks up the last reference scale, or 1 if none was set.
    _scaleType = (type < QO_BT_ScaleNone || type > QO_BT_ScaleRef) ? QO_BT_ScaleNone : type;
    getLabel()->setColor(colorLabel(false));
    setScale(restingScale());
}

void QoButton::setScaleRef(float scale) {
    _scaleRef = scale;
    _scaleType = QO_BT_ScaleRef;
    setScale(scale);
}

void QoButton::colorImage(const eng::Color3B& color) {
    if (eng::Sprite* image = getImage()) image->setColor(color);
}

// A child of another type under the label tag counts as missing, and doLabel then replaces it.
// doLabel must not call getLabel itself, or the two would recurse.
eng::Label* QoButton::getLabel() {
    if (auto* label = dynamic_cast<eng::Label*>(getChildByTag(kLabelTag))) return label;
    doLabel();
    return static_cast<eng::Label*>(getChildByTag(kLabelTag));
}

eng::Sprite* QoButton::getImage() const { return dynamic_cast<eng::Sprite*>(getChildByTag(kImageTag)); }

// ---- building and placing ----------------------------------------------------------------

void QoButton::doLabel() {
    removeIfPresent(this, kLabelTag);
    eng::Label* label = eng::Label::createWithSystemFont("", "", QoDevice::shared()->getFontSize(),
                                                         eng::Size::ZERO, eng::TextHAlignment::CENTER,
                                                         eng::TextVAlignment::CENTER);
    label->setColor(colorLabel(false));
    // Order 20 keeps the title above the picture, which doImage adds at 3.
    addChild(label, 20, kLabelTag);
}

// The old picture goes first, so a path that fails to load leaves the button without one. _kind
// and _requested must already be set, as the fitting below reads them.
void QoButton::doImage(const std::string& path) {
    removeIfPresent(this, kImageTag);
    eng::Sprite* image = eng::Sprite::create(path);
    if (!image) return;
    addChild(image, 3, kImageTag);
    const eng::Size size = image->getContentSize();
    if (_kind == QO_BT_Segment && size.width > 0 && size.height > 0 &&
        (size.width > _requested.width || size.height > _requested.height)) {
        // The smaller ratio keeps the proportions and fits both sides: a 120 by 100 picture in a
        // 60 by 40 segment gets min(0.5, 0.4) = 0.4 and shows as 48 by 40.
        image->setScale(std::min(_requested.width / size.width, _requested.height / size.height));
    }
    imageReposition();
}

void QoButton::imageReposition() {
    eng::Sprite* image = getImage();
    if (!image) return;
    if (hasImageOnLeft()) return imgLeftReposition();
    const eng::Size size = getContentSize();
    image->setPosition(size.width * 0.5f, size.height * 0.5f);
}

// Puts the picture's left edge half a padding inside the button: with padding 10 and a 30 wide
// picture the centre is at 15 + 5 = 20, the edge at 5.
void QoButton::imgLeftReposition() {
    eng::Sprite* image = getImage();
    if (!image) return;
    image->setPosition(image->getContentSize().width * 0.5f + QoDevice::shared()->getPadding() * 0.5f,
                       getContentSize().height * 0.5f);
}

void QoButton::labelReposition() {
    eng::Label* label = getLabel();
    const eng::Size size = getContentSize();
    eng::Sprite* image = getImage();
    if (hasImageOnLeft() && image) {
        // The title moves right by 0.3 of the picture's width to make room. In a 154 wide button
        // with a 30 wide picture its centre is at 77 + 9 = 86, so a 100 wide title starts at 36,
        // just past the picture.
        label->setPosition(size.width * 0.5f + image->getContentSize().width * 0.3f, size.height * 0.5f);
    } else {
        label->setPosition(size.width * 0.5f, size.height * 0.5f + 1.5f);
    }
}

// ---- press feedback ----------------------------------------------------------------------

void QoButton::initRenderer() {
    if (eng::Sprite* normal = getRendererNormal()) normal->setColor(colorNormal());
    if (eng::Sprite* pressed = getRendererClicked()) pressed->setColor(colorClick());
    // An untinted disabled picture would show a blank white button; a faded normal look reads as "off".
    if (eng::Sprite* disabled = getRendererDisabled()) {
        disabled->setColor(colorNormal());
        disabled->setOpacity(kDisabledOpacity);
    }
}

// The base runs first, so the label colour and scale set here are the last to apply. Growth is
// added to the resting scale, for example 1.2 to 1.3; without a scale rule the node's scale is
// left alone.
void QoButton::onPressStateChangedToPressed() {
    eng::ui::Button::onPressStateChangedToPressed();
    getLabel()->setColor(colorLabel(true));
    if (_scaleType != QO_BT_ScaleNone) setScale(restingScale() + 0.1f);
}

// The scale is set outright, not reduced by 0.1, so repeated presses cannot drift. A scale given
// straight to setScale is therefore lost on release; setScaleRef is the way to keep one.
void QoButton::onPressStateChangedToNormal() {
    eng::ui::Button::onPressStateChangedToNormal();
    getLabel()->setColor(colorLabel(false));
    setScale(restingScale());
}

// Drops the growth of a button that is disabled in the middle of a press.
void QoButton::onPressStateChangedToDisabled() {
    eng::ui::Button::onPressStateChangedToDisabled();
    setScale(restingScale());
}
