// EditBox: focus through the dispatcher's text-input target, UTF-8 editing at
// the end of the text, and a label that shows the text or the placeholder.
#include "engine/ui/EditBox.h"

#include <algorithm>
#include <cmath>

#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/NineSliceSprite.h"
#include "engine/Renderer.h"
#include "engine/Touch.h"

namespace eng {
namespace ui {

namespace {
// Edits a UTF-8 string at its end and mirrors it in a label inside a clipped area. openKeyboard()
// makes the box the dispatcher's text-input target; typed text then arrives through insertText(),
// deleteBackward() and returnPressed(). Each edit goes through textChanged(), which redraws the
// label and tells the delegate. Editing is over once didDetach() has run, so closeKeyboard() just
// gives up the target and leaves the flag alone.
constexpr float kTextInset = 8;      // design units between the frame and the text
constexpr float kCaretRoom = 3;      // the caret and its gap after the text
constexpr float kCaretPeriod = 1.0f; // seconds of one on/off blink
// UTF-8 bytes after the first of a character have the form 10xxxxxx: 0xA9 & 0xC0 is 0x80.
bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }
EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }
}  // namespace

// Counts code points by their first bytes: "é" is C3 A9 and counts as 1. A combining accent counts
// separately.
std::size_t utf8Length(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text) n += !isContinuation(c);
    return n;
}

std::string utf8DropLast(const std::string& text) {
    std::size_t end = text.size();
    while (end > 0 && isContinuation(static_cast<unsigned char>(text[end - 1]))) --end;
    // `end` now stands just after the first byte of the last character, so one more is dropped.
    // For "aé" (61 C3 A9) it goes from 3 to 2 and "a" remains. An empty text stays empty.
    return text.substr(0, end > 0 ? end - 1 : 0);
}

std::string utf8Prefix(const std::string& text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Stops at the first byte of the character after the wanted ones, so none is split. For
        // "aéb" and 2, the first bytes are at 0, 1 and 3, and the cut falls at 3. A shorter text
        // comes back whole.
        if (!isContinuation(static_cast<unsigned char>(text[i])) && seen++ == count) return text.substr(0, i);
    }
    return text;
}

EditBox* EditBox::create(const Size& size, const std::string& backgroundFile) {
    EditBox* box = new EditBox();
    return finishCreate(box, box->init(size, backgroundFile));
}

EditBox::~EditBox() {
    if (dispatcher()->getTextInputTarget() == this) {
        // With the flag and delegate cleared first, didDetach() returns at once and nobody is
        // handed a box that is being destroyed.
        _editing = false;
        _delegate = nullptr;
        dispatcher()->setTextInputTarget(nullptr);
    }
}

bool EditBox::init(const Size& size, const std::string& backgroundFile) {
    if (!Widget::init()) return false;
    _background = NineSliceSprite::create(backgroundFile);
    if (!_background) {
        log("EditBox: missing background %s", backgroundFile.c_str());
        return false;
    }
    _label = Label::createWithSystemFont("", "", _fontSize);
    if (!_label) return false;
    setContentSize(size);
    _background->setContentSize(size);
    _background->setPosition(size.width / 2, size.height / 2);
    addChild(_background, 0);
    // Text longer than the box is cut at its inner edges.
    _textArea = Layout::create();
    _textArea->setClippingEnabled(true);
    // A box 200 wide leaves 184 for the text; one narrower than both insets gets 0 instead of a
    // negative width.
    _textArea->setContentSize(Size(std::max(0.0f, size.width - 2 * kTextInset), size.height));
    _textArea->setPosition(kTextInset, 0);
    addChild(_textArea, 1);
    _label->setAnchorPoint(Vec2(0, 0.5f));
    _label->setPosition(0, size.height / 2);
    _textArea->addChild(_label);
    setTouchEnabled(true);
    // Has to come after both the label and the text area exist, since it uses both.
    refreshLabel();
    return true;
}

void EditBox::refreshLabel() {
    const bool empty = _text.empty();
    _label->setString(empty ? _placeholder : _text);
    _label->setSystemFontSize(empty ? _placeholderFontSize : _fontSize);
    _label->setTextColor(Color4B(empty ? _placeholderColor : _fontColor, 255));
    const float room = _textArea->getContentSize().width;
    // Set after the text and font size, and before the width is read below, as all of these affect
    // the measured size.
    _label->setDimensions(_mode == InputMode::SINGLE_LINE ? 0 : room, 0);
    // A single line wider than the box slides left so that its end (the caret) shows.
    const float overflow = _label->getContentSize().width + kCaretRoom - room;
    // With 184 of room, a label 190 wide overflows by 190 + 3 - 184 = 9 and moves to -9. A long
    // placeholder stays at 0 and shows its start.
    _label->setPositionX(!empty && _mode == InputMode::SINGLE_LINE && overflow > 0 ? -overflow : 0);
}

void EditBox::setInputMode(InputMode mode) {
    _mode = mode;
    refreshLabel();
}

void EditBox::setText(const std::string& text) {
    // The limit counts characters, not bytes, and 0 means no limit. The delegate is not told about
    // text set from code.
    _text = _maxLength > 0 ? utf8Prefix(text, static_cast<std::size_t>(_maxLength)) : text;
    refreshLabel();
}

void EditBox::setFontSize(float size) {
    _fontSize = size;
    refreshLabel();
}

void EditBox::setFontColor(const Color3B& color) {
    _fontColor = color;
    refreshLabel();
}

void EditBox::setPlaceHolder(const std::string& text) {
    _placeholder = text;
    refreshLabel();
}

void EditBox::setPlaceholderFontSize(float size) {
    _placeholderFontSize = size;
    refreshLabel();
}

void EditBox::setPlaceholderFontColor(const Color3B& color) {
    _placeholderColor = color;
    refreshLabel();
}

void EditBox::setMaxLength(int length) {
    _maxLength = length < 0 ? 0 : length;
    // Setting the same text again cuts it to the new limit.
    setText(_text);
}

void EditBox::openKeyboard() {
    if (_editing) return;
    // Set before the dispatcher and delegate are called, so a nested openKeyboard() returns at
    // once.
    _editing = true;
    _blink = 0;
    setNeedsRedraw();
    dispatcher()->setTextInputTarget(this);
    scheduleUpdate();
    if (_delegate) _delegate->editBoxEditingDidBegin(this);
}

void EditBox::closeKeyboard() {
    // If another box has already become the target, its focus is left alone.
    if (_editing && dispatcher()->getTextInputTarget() == this) dispatcher()->setTextInputTarget(nullptr);
}

void EditBox::didDetach() {
    // Makes a repeated detach harmless: the delegate hears of the end once per editing session.
    if (!_editing) return;
    _editing = false;
    setNeedsRedraw();
    unscheduleUpdate();
    if (_delegate) _delegate->editBoxEditingDidEnd(this);
}

void EditBox::onExit() {
    closeKeyboard();
    Widget::onExit();
}

void EditBox::setVisible(bool visible) {
    if (!visible) closeKeyboard();
    Widget::setVisible(visible);
}

void EditBox::textChanged() {
    refreshLabel();
    _blink = 0;
    if (_delegate) _delegate->editBoxTextChanged(this, _text);
}

void EditBox::insertText(const std::string& utf8) {
    std::string typed = utf8;
    // Line breaks go before the room is counted, so they don't use up the limit.
    if (_mode == InputMode::SINGLE_LINE) typed.erase(std::remove(typed.begin(), typed.end(), '\n'), typed.end());
    if (_maxLength > 0) {
        const std::size_t used = utf8Length(_text);
        // With a limit of 5 and 3 characters used, 2 more fit. The test keeps the unsigned
        // subtraction from wrapping round.
        const std::size_t room = used < static_cast<std::size_t>(_maxLength) ? _maxLength - used : 0;
        typed = utf8Prefix(typed, room);
    }
    // Nothing left to add, so the delegate is not called.
    if (typed.empty()) return;
    _text += typed;
    textChanged();
}

void EditBox::deleteBackward() {
    if (_text.empty()) return;
    _text = utf8DropLast(_text);
    textChanged();
}

void EditBox::returnPressed() {
    // In this mode return is ordinary typing and obeys the length limit. In the others it ends
    // editing.
    if (_mode == InputMode::ANY) {
        insertText("\n");
        return;
    }
    RefPtr<EditBox> keep(this);  // the delegate may remove the box
    if (_delegate) _delegate->editBoxReturn(this);
    closeKeyboard();
}

bool EditBox::onTouchBegan(Touch* touch, Event* event) {
    // A touch elsewhere ends editing but is left to whoever is under it.
    if (_editing && !hitTest(touch->getLocation())) closeKeyboard();
    return Widget::onTouchBegan(touch, event);
}

void EditBox::releaseUpEvent() {
    openKeyboard();
    Widget::releaseUpEvent();
}

void EditBox::update(float dt) {
    // Asks for a redraw just when the caret flips: going from 0.45 to 0.55 crosses the half second
    // and turns it off.
    const bool shown = std::fmod(_blink, kCaretPeriod) < kCaretPeriod / 2;
    _blink += dt;
    if (shown != (std::fmod(_blink, kCaretPeriod) < kCaretPeriod / 2)) setNeedsRedraw();
}

void EditBox::visit(Renderer* renderer, const AffineTransform& parentToWorld, bool parentDirty) {
    Widget::visit(renderer, parentToWorld, parentDirty);
    if (!renderer || !_editing || !isVisible() || std::fmod(_blink, kCaretPeriod) >= kCaretPeriod / 2) return;
    // While the placeholder shows, the text counts as 0 wide, so the caret stands at the start.
    const Size text = _text.empty() ? Size(0, _label->getContentSize().height) : _label->getContentSize();
    const float height = std::max(text.height, _fontSize);
    const Size box = getContentSize();
    // Keeps the caret within the text area. With a box 200 wide and a label of 190 moved to -9, x
    // is 8 - 9 + 190 + 1 = 190, which is also the limit 8 + 184 - 2.
    const float x = std::min(kTextInset + _label->getPositionX() + text.width + 1,
                             kTextInset + _textArea->getContentSize().width - 2);
    const Rect caret(x, box.height / 2 - height / 2, 2, height);
    const Color4B colour(_fontColor, getDisplayedOpacity());
    renderer->drawSolid(caret, getNodeToParentTransform().concat(parentToWorld), colour);
}

}  // namespace ui
}  // namespace eng
