// QoHelpNodeArrow: layout of a help bubble and its arrow, and its entrance.
#include "toolkit/QoHelpNodeArrow.h"

#include <cmath>

#include "engine/Actions.h"
#include "engine/Create.h"
#include "engine/Label.h"
#include "engine/NineSliceSprite.h"
#include "platform/QoDevice.h"
#include "platform/QoMathHelper.h"
#include "toolkit/QoColors.h"
#include "toolkit/QoNodeMaker.h"

namespace {
// Builds a help bubble, hidden, around a label whose measured size drives the rest: first the side
// and centre, then the panel and its shadow, then the line and head. The centre settled by
// initNode stays in _labelPoint, which the later shifts and the entrance read. A shift moves
// panel, shadow and label but leaves the line and head in place, while the entrance moves the
// whole node, so the pieces keep their places relative to each other.
const char* const kRoundedPicture = "qoui/qo-cuikit-rounded9.png";
const eng::Vec2 kShadowOffset{3, -4};
// Also the limit below which two x values count as equal when the side is chosen.
constexpr float kMinArrowLength = 0.001f;
constexpr std::uint8_t kShadowOpacity = 150;

// Answers null with nothing added when the picture fails; otherwise the piece is attached but
// still needs its size and position from the caller.
eng::NineSliceSprite* makePiece(eng::Node* parent, const char* picture, const eng::Color3B& color, int z, int tag) {
    eng::NineSliceSprite* piece = eng::NineSliceSprite::create(picture);
    if (!piece) return nullptr;
    piece->setColor(color);
    parent->addChild(piece, z, tag);
    return piece;
}
}  // namespace

QoHelpNodeArrow* QoHelpNodeArrow::create(const std::string& text, const eng::Vec2& point) {
    // Equal points give a length of 0, below kMinArrowLength, which selects the mode without an
    // arrow.
    return createWithArrow(text, point, point);
}

QoHelpNodeArrow* QoHelpNodeArrow::createWithArrow(const std::string& text, const eng::Vec2& point,
                                                  const eng::Vec2& arrowPoint) {
    auto* bubble = new QoHelpNodeArrow();
    return eng::finishCreate(bubble, bubble->initNode(text, point, arrowPoint));
}

bool QoHelpNodeArrow::initNode(const std::string& text, const eng::Vec2& point, const eng::Vec2& arrowPoint) {
    if (!eng::Node::init()) return false;
    setVisible(false);
    QoDevice* device = QoDevice::shared();
    const float p = device->getPadding();
    const float length = point.distance(arrowPoint);
    const bool arrow = length >= kMinArrowLength;

    eng::Label* label = QoNodeMaker::titleWithString(text);
    float f = arrow ? 0.9f : 0.8f;
    // Portrait shrinks either factor again: 0.72 of the device's font size with an arrow, 0.64
    // without.
    if (device->isPortraitLayout()) f *= 0.8f;
    label->setSystemFontSize(device->getFontSize() * f);
    label->setColor(QO_DARK_COLOR);
    addChild(label, 3, kLabelTag);

    _labelPoint = point;
    _side = kNone;
    if (!arrow) {
        const float maxWidth = 0.8f * device->sizeWidth();
        if (label->getBoundingBox().size.width > maxWidth) label->setWidth(maxWidth);
    } else {
        const eng::Size s = label->getContentSize();
        // A horizontal difference wins, so a target both left and above counts as kLeft. The
        // centre moves away from the target by half the text, leaving the text's edge on point:
        // with point.x 300, arrowPoint.x 100 and a text 80 wide, the centre is 340 and the text
        // spans 300 to 380.
        if (std::fabs(arrowPoint.x - point.x) >= kMinArrowLength) {
            _side = arrowPoint.x < point.x ? kLeft : kRight;
            _labelPoint.x += _side == kLeft ? 0.5f * s.width : -0.5f * s.width;
        } else {
            _side = arrowPoint.y > point.y ? kAbove : kBelow;
            _labelPoint.y += _side == kAbove ? 0.5f * s.height : -0.5f * s.height;
        }
    }
    label->setPosition(_labelPoint);

    const float k = arrow ? 1.0f : 1.4f;
    const eng::Size labelSize = label->getContentSize();
    eng::Size panelSize{labelSize.width + p * k, labelSize.height + p * k};
    const float boxHeight = label->getBoundingBox().size.height;
    // Tall text gets a fixed margin instead of the padding. With p at 20 the padding adds 28: a
    // label 100 high keeps its panel of 128, as 100 is under 102.4, but one 200 high exceeds 182.4
    // and gets 240.
    if (!arrow && boxHeight > 0.8f * panelSize.height) panelSize.height = boxHeight + 40;

    eng::NineSliceSprite* panel = makePiece(this, kRoundedPicture, QO_VERY_LIGHT_COLOR, 1, kPanelTag);
    eng::NineSliceSprite* shadow = makePiece(this, kRoundedPicture, QO_DARK_COLOR, 0, kShadowTag);
    if (!panel || !shadow) return false;
    panel->setContentSize(panelSize);
    panel->setPosition(_labelPoint);
    shadow->setContentSize(panelSize);
    shadow->setPosition(_labelPoint + kShadowOffset);

    if (arrow) {
        const float a = QoMathHelper::angleFromVector(point, arrowPoint);
        // The head and the line are optional: a missing picture drops just that piece, while a
        // missing panel or shadow fails the whole bubble.
        if (eng::Sprite* head = eng::Sprite::create("qoui/playIcon.png")) {
            head->setScaleX(0.7f);
            head->setScaleY(0.5f);
            head->setColor(QO_DARK_COLOR);
            head->setPosition(arrowPoint);
            head->setRotation(-a);
            addChild(head, 0, kArrowTag);
        }
        if (eng::NineSliceSprite* line = makePiece(this, "qoui/qo-cuikit-square9.png", QO_DARK_COLOR, 0, kLineTag)) {
            // The anchor in the middle of the left edge makes the line start at point and turn
            // about it; the head uses the same negated angle, so the two stay aligned.
            line->setAnchorPoint({0, 0.5f});
            line->setContentSize({length, 2.0f});
            line->setPosition(point);
            line->setRotation(-a);
        }
    }
    for (eng::Node* child : getChildren()) child->setVisible(false);
    _arrowPoint = arrowPoint;
    return true;
}

void QoHelpNodeArrow::setLabelWidth(float width) {
    if (auto* label = dynamic_cast<eng::Label*>(getChildByTag(kLabelTag))) label->setWidth(width);
}

// Measures from _labelPoint, not from the current position, so repeated shifts replace one another
// instead of adding up.
void QoHelpNodeArrow::shiftPanel(float d) {
    eng::Node* panel = getChildByTag(kPanelTag);
    if (!panel) return;
    panel->setPosition(_labelPoint.x + d, _labelPoint.y);
    if (eng::Node* shadow = getChildByTag(kShadowTag)) shadow->setPosition(panel->getPosition() + kShadowOffset);
    if (eng::Node* label = getChildByTag(kLabelTag)) label->setPosition(panel->getPosition());
}

void QoHelpNodeArrow::setLeft() {
    // A panel 200 wide moves by 80, which puts its left edge 20 left of _labelPoint.
    if (eng::Node* panel = getChildByTag(kPanelTag))
        shiftPanel(0.5f * panel->getContentSize().width * panel->getScaleX() - 20);
}

void QoHelpNodeArrow::setRight() {
    if (eng::Node* panel = getChildByTag(kPanelTag))
        shiftPanel(-0.5f * panel->getContentSize().width * panel->getScaleX() + 20);
}

void QoHelpNodeArrow::showWithDelay(float delay) {
    QoDevice* device = QoDevice::shared();
    // Read before the node is moved away, because the slide must end here.
    const eng::Vec2 place = getPosition();
    const bool fromBelow = _labelPoint.y < device->getOrigin().y + device->sizeHeight() / 2;
    setPosition(place + eng::Vec2(0, fromBelow ? -device->sizeHeight() : device->sizeHeight()));
    setVisible(true);
    for (eng::Node* child : getChildren()) {
        child->setVisible(true);
        if (child->getTag() == kShadowTag) {
            // The shadow skips the fade, which ends at 255 and would make it fully opaque.
            child->setOpacity(kShadowOpacity);
            continue;
        }
        child->setOpacity(0);
        child->runAction(eng::FadeTo::create(0.1f, 255));
    }
    runAction(eng::Sequence::create(eng::DelayTime::create(delay),
                                    eng::EaseOut::create(eng::MoveTo::create(0.5f, place), 0.5f)));
}
