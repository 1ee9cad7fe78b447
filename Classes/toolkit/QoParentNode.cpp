// QoParentNode: the question, the typed answer and the keypad of the parents' check.
#include "toolkit/QoParentNode.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "engine/Actions.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Label.h"
#include "engine/NineSliceSprite.h"
#include "engine/Random.h"
#include "platform/QoDevice.h"
#include "platform/QoLocalization.h"
#include "toolkit/QoButton.h"

namespace {
constexpr eng::Color3B kWhite{255, 255, 255};

// For a random01 value below 1 the factor is 2, 3 or 4: 0.5 gives 3.5, which is cut to 3. Two such
// factors give a product from 4 to 16.
int drawFactor() { return static_cast<int>(std::floor(2 + 3 * eng::random01())); }

eng::Label* makeLabel(const std::string& text, float fontScale, const eng::Color3B& color) {
    eng::Label* label = eng::Label::createWithSystemFont(text, "", QoDevice::shared()->getFontSize() * fontScale,
                                                         eng::Size::ZERO, eng::TextHAlignment::CENTER,
                                                         eng::TextVAlignment::CENTER);
    label->setColor(color);
    return label;
}

// Walks the tree depth first and gives every descendant its own fade; the starting node itself
// gets none.
void fadeSubtree(eng::Node* node, float duration) {
    for (eng::Node* child : node->getChildren()) {
        child->runAction(eng::FadeTo::create(duration, 0));
        fadeSubtree(child, duration);
    }
}
}  // namespace

QoParentNode* QoParentNode::create(QoParentNodeDelegate* delegate, const eng::Size& size,
                                   const eng::Color3B& mainColor, const eng::Color3B& lightColor, bool flag) {
    auto* node = new QoParentNode();
    return eng::finishCreate(node, node->initParentNode(delegate, size, mainColor, lightColor, flag));
}

bool QoParentNode::initParentNode(QoParentNodeDelegate* delegate, const eng::Size& size,
                                  const eng::Color3B& mainColor, const eng::Color3B& lightColor, bool flag) {
    if (!eng::Node::init()) return false;
    _delegate = delegate;
    _mainColor = mainColor;
    _lightColor = lightColor;
    _flag = flag;
    // A square size counts as landscape.
    _portrait = size.height > size.width;
    // The size and both factors must be set before buildPanels, which reads them back to lay out
    // the panels and write the question.
    setContentSize(size);
    _first = drawFactor();
    _second = drawFactor();
    _answer = _first * _second;
    buildPanels();
    return true;
}

// Keeps the product in step with the two factors, so the check in resultUpdated matches the
// question on show. The label is still null until buildPanels has made it.
void QoParentNode::setFactors(int first, int second) {
    _first = first;
    _second = second;
    _answer = first * second;
    // Two 32-bit numbers take at most 11 characters each, so with " x " and the end mark 26 of the
    // 32 bytes are enough.
    char text[32];
    std::snprintf(text, sizeof text, "%i x %i", first, second);
    if (_questionLabel) _questionLabel->setString(text);
}

eng::Node* QoParentNode::makePanel(int tag, const eng::Size& size) {
    eng::Node* panel = eng::NineSliceSprite::create("qoui/qo-cuikit-rounded9.png");
    // Without the picture a plain node takes the panel's place, so the layout and the labels and
    // keys added later still have a parent.
    if (!panel) panel = eng::Node::create();
    panel->setColor(kWhite);
    // With the anchor at the lower left corner, the positions set in buildPanels are panel
    // corners, not centres.
    panel->setAnchorPoint({0, 0});
    panel->setContentSize(size);
    addChild(panel, 1, tag);
    return panel;
}

void QoParentNode::buildPanels() {
    // Old panels go first, taking their labels with them; both label pointers are set anew below.
    removeAllChildren();
    const eng::Size size = getContentSize();
    const float gap = QoDevice::shared()->getParentControlButtonSpace();
    const float innerW = size.width - 2 * gap;
    // The title is a strip along the top; below it the question and the keypad are
    // stacked in portrait and side by side in landscape.
    const float titleH = (size.height - 2 * gap) * (_portrait ? 0.16f : 0.2f);
    // The three gaps lie under the lower panels, under the title and above it. At 400 x 600 with a
    // gap of 10 the title is 92.8 high and 477.2 remains.
    const float restH = size.height - 3 * gap - titleH;
    eng::Node* panels[3] = {makePanel(kTitlePanelTag, {innerW, titleH}), nullptr, nullptr};
    panels[0]->setPosition(gap, size.height - gap - titleH);
    if (_portrait) {
        const float questionH = (restH - gap) * 0.35f;
        panels[1] = makePanel(kQuestionPanelTag, {innerW, questionH});
        // Bottom margin, keypad height and one gap: in the 400 x 600 example 10 + 303.68 + 10 =
        // 323.68, which leaves one gap between the question's top and the title.
        panels[1]->setPosition(gap, gap + (restH - gap - questionH) + gap);
        panels[2] = makePanel(kKeypadPanelTag, {innerW, restH - gap - questionH});
        panels[2]->setPosition(gap, gap);
    } else {
        // At 600 x 400 with a gap of 10 the question is 570 * 0.42 = 239.4 wide and the keypad
        // gets the other 330.6.
        const float questionW = (innerW - gap) * 0.42f;
        panels[1] = makePanel(kQuestionPanelTag, {questionW, restH});
        panels[1]->setPosition(gap, gap);
        panels[2] = makePanel(kKeypadPanelTag, {innerW - gap - questionW, restH});
        panels[2]->setPosition(2 * gap + questionW, gap);
    }

    const eng::Size titleSize = panels[0]->getContentSize();
    eng::Label* title = makeLabel(QoLocalization::getString("Child lock is enabled, please answer:", ""), 1.1f,
                                  _mainColor);
    title->setWidth(titleSize.width - 2 * gap);
    title->setPosition(titleSize.width / 2, titleSize.height / 2);
    panels[0]->addChild(title, 1);

    const eng::Size q = panels[1]->getContentSize();
    _questionLabel = makeLabel("", 3.1f, _mainColor);
    eng::Label* equals = makeLabel("=", 3.2f, _mainColor);
    _answerLabel = makeLabel("?", 3.2f, _mainColor);
    // A panel more than one and a half times as wide as high puts question, equals sign and answer
    // side by side, otherwise they are stacked. 380 x 163.52 gives a row, 239.4 x 294 a stack.
    const bool row = q.width > q.height * 1.5f;
    const eng::Vec2 spots[3] = {row ? eng::Vec2(q.width * 0.3f, q.height / 2) : eng::Vec2(q.width / 2, q.height * 0.78f),
                                row ? eng::Vec2(q.width * 0.6f, q.height / 2) : eng::Vec2(q.width / 2, q.height * 0.5f),
                                row ? eng::Vec2(q.width * 0.8f, q.height / 2) : eng::Vec2(q.width / 2, q.height * 0.22f)};
    eng::Label* labels[3] = {_questionLabel, equals, _answerLabel};
    for (int i = 0; i < 3; ++i) {
        labels[i]->setPosition(spots[i]);
        panels[1]->addChild(labels[i], 1);
    }
    // The question label was made empty; this writes its text, so it must come after the label
    // exists.
    setFactors(_first, _second);
    buildKeypad(panels[2]);
}

void QoParentNode::buildKeypad(eng::Node* panel) {
    // Three columns: 9 8 7 / 6 5 4 / 3 2 1 / 0 and erase (two columns wide).
    const eng::Size area = panel->getContentSize();
    const float gap = QoDevice::shared()->getParentControlButtonSpace();
    // Three columns need four gaps and four rows need five, counting the outer edges.
    const float keyW = (area.width - 4 * gap) / 3;
    const float keyH = (area.height - 5 * gap) / 4;
    // Captures the locals by reference, so it may only be called inside this method; the action is
    // copied into the key's listener and outlives it.
    auto addKey = [&](const std::string& title, int tag, int column, int rowFromTop, int span,
                      std::function<void()> action) {
        // A wide key also covers the gaps it spans: with keys 100 wide and a gap of 10, span 2
        // gives 210.
        const eng::Size keySize{keyW * span + gap * (span - 1), keyH};
        QoButton* key = QoButton::buttonWithTitleSizeAndColors(title, keySize, _lightColor, _mainColor, _lightColor,
                                                               _mainColor, kWhite);
        if (!key) return;
        // The position is the key's centre; rows count from the top while y grows upwards, hence
        // the subtraction from the height.
        key->setPosition(gap + column * (keyW + gap) + keySize.width / 2,
                         area.height - gap - rowFromTop * (keyH + gap) - keyH / 2);
        key->addClickEventListener([action](eng::Ref*) { action(); });
        panel->addChild(key, 1, tag);
    };
    for (int digit = 9; digit >= 0; --digit) {
        // Digit 4 has index 5, so column 2 of row 1; digit 0 has index 9, so column 0 of row 3,
        // which leaves columns 1 and 2 there for erase.
        const int index = 9 - digit;
        addKey(std::to_string(digit), digit, index % 3, index / 3, 1, [this, digit] { didAddFigure(digit); });
    }
    addKey(QoLocalization::getString("erase", ""), kEraseKeyTag, 1, 3, 2, [this] { didErase(); });
}

void QoParentNode::onEnter() {
    eng::Node::onEnter();
    // A second listener would enter each typed digit twice.
    if (_listening) return;  // paused off screen, resumed by the engine
    _listening = true;
    // A parent at a keyboard types the answer: digits and Backspace, kept from whatever lies below.
    eng::EventListenerKeyboard* keys = eng::EventListenerKeyboard::create();
    keys->onText = [this](const std::string& text, eng::Event* event) {
        event->stopPropagation();
        // The loop reads _solved again after the delegate was called, so the node must outlive
        // that call.
        eng::RefPtr<QoParentNode> keep(this);  // a right answer takes the check off the screen
        // One event may carry several characters. Once solved the rest is dropped: with the answer
        // 6, "61" stops after the 6.
        for (const char c : text)
            if (c >= '0' && c <= '9' && !_solved) didAddFigure(c - '0');
    };
    keys->onKeyPressed = [this](eng::KeyCode key, eng::Event* event) {
        // Other keys return before stopPropagation, so they stay available to other listeners.
        if (key != eng::KeyCode::BACKSPACE && key != eng::KeyCode::DELETE) return;
        event->stopPropagation();
        didErase();
    };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void QoParentNode::didAddFigure(int digit) {
    // Eight digits reach 99999999 at most, which fits even a 32-bit long when resultUpdated
    // converts them.
    if (_typed.size() >= kMaxTyped || digit < 0 || digit > 9) return;
    _typed += static_cast<char>('0' + digit);
    resultUpdated();
}

void QoParentNode::didErase() {
    if (_typed.empty()) return;
    _typed.pop_back();
    // Erasing can also complete the answer: with 12 expected, 124 becomes right once the 4 is
    // gone.
    resultUpdated();
}

void QoParentNode::resultUpdated() {
    if (_answerLabel) _answerLabel->setString(_typed.empty() ? "?" : _typed);
    // The comparison is by number, so "012" matches 12. Empty input counts as 0, which no product
    // of drawn factors equals.
    const long typed = _typed.empty() ? 0 : std::strtol(_typed.c_str(), nullptr, 10);
    if (typed == _answer) {
        // Set before the delegate is called, so the keyboard loop finds it set when the call
        // returns. Nothing here touches the node after the call, since the delegate may remove it.
        _solved = true;
        if (_delegate) _delegate->didParentControlSuccess();
    }
}

void QoParentNode::hideAll(float duration) { fadeSubtree(this, duration); }
