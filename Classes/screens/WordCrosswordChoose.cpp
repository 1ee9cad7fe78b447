// The single-word-or-crossword question of levels 2 and 4.
#include "screens/WordCrosswordChoose.h"

#include "engine/Create.h"
#include "engine/ui/Layout.h"
#include "platform/QoDevice.h"
#include "toolkit/QoButton.h"
#include "toolkit/QoHelpButtons.h"

namespace {
// Puts two picture buttons on a toast panel and turns a tap into a stored number. resetDraw
// creates the buttons anew at creation, on entering and on later redraws, and each button's
// listener carries its own case to selectCase, which stores it and closes the panel.
const eng::Color3B kHeader{34, 100, 141};
const eng::Color3B kBody{255, 255, 255};
const eng::Color3B kStored{204, 230, 234};
}

WordCrosswordChoose* WordCrosswordChoose::createWithTitle(float sizeFactor, const std::string& title,
                                                          const std::string&) {
    auto* chooser = new WordCrosswordChoose();
    return eng::finishCreate(chooser, chooser->initWithTitle(sizeFactor, title));
}

WordCrosswordChoose::~WordCrosswordChoose() = default;

bool WordCrosswordChoose::initWithTitle(float sizeFactor, const std::string& title) {
    if (!initQoToastNode(kRatio, sizeFactor, false, false, title, "qoui/qo-cuikit-rounded9top.png",
                         "qoui/qo-cuikit-rounded9bot.png", kHeader, kBody, kStored))
        return false;
    resetDraw();
    QoDevice* device = QoDevice::shared();
    // With the origin at (0, 0) and a window 768 high the panel starts at (0, -768).
    setPosition(device->getOrigin().x, device->getOrigin().y - device->sizeHeight());
    return true;
}

void WordCrosswordChoose::selectCase(int wordCase) {
    // Stored before the dismissal, so code that runs on closing already finds the answer.
    _wordCase = wordCase;
    onDismissNode();
}

void WordCrosswordChoose::onQoEnter() {
    QoToastNode::onQoEnter();
    resetDraw();
}

void WordCrosswordChoose::onDismissNode() { QoToastNode::onDismissNode(); }

void WordCrosswordChoose::resetDraw() {
    QoToastNode::resetDraw();
    // The base layout runs first because the buttons are measured against the panel; a panel that
    // is missing or on its way out gets none.
    if (isRemoving() || !getPanel()) return;
    const eng::Size size = getPanel()->getContentSize();
    const bool portrait = QoDevice::shared()->isPortraitLayout();
    const float w = size.width, h = size.height, r = kRatio;
    // The factor r keeps the buttons in the lower 80 percent of the panel. In portrait at 400 by
    // 500 the centres are (200, 300) and (200, 100); in landscape at 600 by 400 they are (150,
    // 160) and (450, 160).
    const eng::Vec2 wordAt = portrait ? eng::Vec2(0.5f * w, r * 0.75f * h) : eng::Vec2(0.25f * w, r * 0.5f * h);
    const eng::Vec2 crosswordAt = portrait ? eng::Vec2(0.5f * w, r * 0.25f * h) : eng::Vec2(0.75f * w, r * 0.5f * h);
    const eng::Size minSize = portrait ? eng::Size(0.7f * w, 0.3f * h) : eng::Size(0.3f * w, 0.55f * h);
    // The portrait height limit of 0.4 h equals the distance between the two centres, 0.6 h and
    // 0.2 h, so buttons within it do not overlap.
    const eng::Size maxSize = portrait ? eng::Size(0.8f * w, 0.4f * h) : eng::Size(0.4f * w, 0.6f * h);

    QoButton* word = addChoiceButton("choose-singleword.png", kSingleWordTag, kSingleWord);
    QoButton* crossword = addChoiceButton("choose-crossword.png", kCrosswordTag, kCrossword);
    if (!word || !crossword) return;
    // Worked out from the single-word picture and used for both, so pictures of equal size stay
    // equal on screen.
    const float scale = QoDevice::autoScaling(1.0f, word->getContentSize(), minSize, maxSize);
    word->setScaleRef(scale);
    crossword->setScaleRef(scale);
    word->setPosition(wordAt);
    crossword->setPosition(crosswordAt);
}

QoButton* WordCrosswordChoose::addChoiceButton(const std::string& picture, int tag, int wordCase) {
    QoButton* button = QoHelpButtons::removeCreateAddButton(getPanel(), picture, tag, 4);
    if (!button) return nullptr;
    // The case is captured by value because the parameter is gone by the time of the tap. Acting
    // on ENDED alone means that pressing or dragging chooses nothing.
    button->addTouchEventListener([this, wordCase](eng::Ref*, eng::ui::Widget::TouchEventType type) {
        if (type == eng::ui::Widget::TouchEventType::ENDED) selectCase(wordCase);
    });
    return button;
}
