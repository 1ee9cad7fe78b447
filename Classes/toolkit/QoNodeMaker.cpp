// QoNodeMaker: the standard panel pieces.
#include "toolkit/QoNodeMaker.h"

#include "engine/Label.h"
#include "engine/NineSliceSprite.h"
#include "engine/ui/CheckBox.h"
#include "platform/QoDevice.h"
#include "platform/QoHelpNodes.h"
#include "toolkit/QoColors.h"
#include "toolkit/QoLayerColor.h"

// Makes tinted, ready-sized pieces and hands them over without a parent; adding and, for most,
// placing them is left to the caller. The makers that load a picture return null when the engine
// gives no object, so callers must test the result before adding it. Fonts come from QoDevice and
// most tints from the shared colour constants.
eng::NineSliceSprite* QoNodeMaker::titleWithImageAndSize(const std::string& picture, const eng::Size& size) {
    eng::NineSliceSprite* sprite = eng::NineSliceSprite::create(picture);
    if (!sprite) return nullptr;
    sprite->setContentSize(size);
    sprite->setColor(QO_TITLE_BACK_COLOR);
    return sprite;
}

// The centre anchor lets a caller centre the title by giving it the middle of the bar, whatever
// the text's length.
eng::Label* QoNodeMaker::titleWithString(const std::string& text) {
    eng::Label* label = eng::Label::createWithSystemFont(text, "", QoDevice::shared()->getFontSize(),
                                                         eng::Size::ZERO, eng::TextHAlignment::CENTER,
                                                         eng::TextVAlignment::CENTER);
    label->setColor(QO_TITLE_UI_COLOR);
    label->setAnchorPoint({0.5f, 0.5f});
    return label;
}

eng::Label* QoNodeMaker::labelWithSize(const eng::Size& /*size*/, const std::string& text, float fontSize,
                                       const eng::Color3B& color) {
    eng::Label* label = eng::Label::createWithSystemFont(text, "", fontSize);
    label->setColor(color);
    return label;
}

eng::NineSliceSprite* QoNodeMaker::contentWithImageAndSize(const std::string& picture, const eng::Size& size) {
    eng::NineSliceSprite* sprite = eng::NineSliceSprite::create(picture);
    if (!sprite) return nullptr;
    sprite->setContentSize(size);
    sprite->setColor(QO_CONTENT_BACK_COLOR);
    // With the anchor on the bottom edge, a later change of height moves only the top, which
    // QoNode relies on when it makes room for the title bar.
    sprite->setAnchorPoint({0.5f, 0.f});
    return sprite;
}

QoLayerColor* QoNodeMaker::tinyBorderWithSize(const eng::Size& size, bool atBottom) {
    QoLayerColor* line = QoLayerColor::create(QO_VIEW_TINY_BORDER_COLOR, size.width, 1.f);
    // The upper line sits just past the edge: a height of 40 gives y = 40.5.
    if (line) line->setPosition(0, atBottom ? 0.f : size.height + 0.5f);
    return line;
}

eng::ui::CheckBox* QoNodeMaker::createCheckBox() {
    // Two pictures fill the five slots, so the box has no artwork of its own for the remaining
    // states.
    eng::ui::CheckBox* box = eng::ui::CheckBox::create("qoui/qo-switch-off.png", "qoui/qo-switch-off.png",
                                                       "qoui/qo-switch-on.png", "qoui/qo-switch-off.png",
                                                       "qoui/qo-switch-on.png");
    if (box) box->setColor(QO_MAIN_UI_COLOR);
    return box;
}

eng::Sprite* QoNodeMaker::doBackground(const std::string& picture) {
    eng::Sprite* sprite = eng::Sprite::create(picture);
    // The fitting helper's result is what callers get, and it is not called when the picture
    // failed to load.
    return sprite ? QoHelpNodes::resizeToFitScreen(sprite) : nullptr;
}
