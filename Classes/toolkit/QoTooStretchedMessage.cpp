// QoTooStretchedMessage: the icon and the message laid out for a too narrow window.
#include "toolkit/QoTooStretchedMessage.h"

#include "engine/Create.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/NineSliceSprite.h"
#include "engine/Sprite.h"
#include "platform/QoDevice.h"
#include "platform/QoLocalization.h"

// Builds a full-window notice in one pass: create calls build, which takes root and panel from the
// base view, drops the title bar, then adds the icon and, where the layout allows it, the message.
// addIcon reports the icon's right edge, and in landscape the label is fitted into the width that
// remains.
QoTooStretchedMessage* QoTooStretchedMessage::create() {
    auto* view = new QoTooStretchedMessage();
    return eng::finishCreate(view, view->build());
}

QoTooStretchedMessage::~QoTooStretchedMessage() = default;

bool QoTooStretchedMessage::build() {
    if (!initWithTitleAndDismissString("", "", false)) return false;
    QoDevice* device = QoDevice::shared();
    removeAllChildren();
    _size = device->getWinSize();
    prepareBaseLayout();
    eng::Node* root = getRootNode(false);
    if (eng::Node* bar = root->getChildByTag(kTitleBarTag)) root->removeChild(bar, true);
    eng::NineSliceSprite* panel = getContentSprite(true, true);
    show();
    _message = QoLocalization::getString(
        "The app needs a larger window size to run properly, please resize the window and/or use landscape mode.",
        "");
    if (!panel) return true;

    const float e = addIcon(panel);
    const bool portrait = device->isPortraitLayout();
    // Here the icon stands alone and the view still counts as built; _message is already set, so
    // getMessage works without a label.
    if (portrait && device->isTooStretched(true)) return true;
    eng::Label* label = eng::Label::createWithSystemFont(_message, "", device->getFontSize() * 0.8f, eng::Size::ZERO,
                                                         eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER);
    label->setColor({0, 0, 0});
    const float panelWidth = panel->getContentSize().width;
    if (portrait) {
        label->setWidth(panelWidth - 2 * _padding);
        label->setPosition(0.5f * _size.width, 0.6f * _size.height);
    } else {
        label->setWidth(panelWidth - _padding - e);
        // Centres the text in the space right of the icon: with _size.width 800 and e = 200, x =
        // 500 is midway between 200 and 800.
        label->setPosition(0.5f * _size.width + 0.5f * e, 0.6f * _size.height);
    }
    panel->addChild(label, 2);
    return true;
}

float QoTooStretchedMessage::addIcon(eng::Node* panel) {
    if (!eng::FileUtils::getInstance().isFileExist(kIconPicture)) return 0;
    eng::Sprite* icon = eng::Sprite::create(kIconPicture);
    if (!icon) return 0;
    QoDevice* device = QoDevice::shared();
    const float inch = device->oneInchPixelValue();
    const float w = icon->getContentSize().width, h = icon->getContentSize().height;
    const float sw = device->sizeWidth(), sh = device->sizeHeight();
    const bool portrait = device->isPortraitLayout();
    float s = 1, m = 0;
    // Caps the height at two inches. In landscape with inch 160, sw 800, sh 400 and a 512 x 512
    // icon, s = 0.625, m = 40, and the returned edge is 40 + 320 = 360.
    if (h > 2 * inch) {
        s = 2 * inch / h;
        m = portrait ? (sw - s * w) / 2 : (sh - s * h) / 2;
    }
    if (s * w > sw - 10) {
        m = 5;
        // The divisor is the width at the old scale, so the new width is sw - 10, with 5 left on
        // each side.
        s *= (sw - 10) / (s * w);
    } else if (s * h > sh - 10) {
        m = 5;
        s *= (sh - 10) / (s * h);
    } else if (!portrait && s * h < sh - 2 * m) {
        m = (sh - s * h) / 2;
    }
    icon->setScale(s);
    icon->setPosition(m + s * w / 2, portrait ? sh - m - s * h / 2 : m + s * h / 2);
    panel->addChild(icon, 1);
    return m + s * w;
}
