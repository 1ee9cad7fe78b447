// EditBox: a one-field text input on a nine-slice background. A tap gives it
// keyboard focus (typed UTF-8 arrives through the event dispatcher); it shows
// its text or a placeholder, and a blinking caret while focused.
//
//   create(size, backgroundFile)   null when the background picture is missing
//   setText / getText, setFontSize, setFontColor, setPlaceHolder, setPlaceholderFontSize,
//   setPlaceholderFontColor, setMaxLength (code points; 0 = no limit), setInputMode,
//   setDelegate, openKeyboard / closeKeyboard / isEditing
//
// While it has focus the dispatcher keeps Escape/back, Return and Backspace for it,
// so "back" does not leave the screen. Invariant: the text is valid UTF-8 no longer
// than the maximum length, and single-line text has no line break.
#pragma once

#include <string>

#include "engine/EventDispatcher.h"
#include "engine/ui/Layout.h"

namespace eng {

class Label;
class NineSliceSprite;

namespace ui {

class EditBox;

/// What an edit box tells its owner; every operation but editBoxReturn is optional.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    /// The text changed by typing or deletion (not by setText).
    virtual void editBoxTextChanged(EditBox*, const std::string& /*text*/) {}
    /// Return was pressed.
    virtual void editBoxReturn(EditBox* editBox) = 0;
};

class EditBox : public Widget, public TextInputTarget {
public:
    enum class InputMode { ANY, SINGLE_LINE };

    /// An edit box of a size (design units) on a nine-slice picture file, autoreleased.
    static EditBox* create(const Size& size, const std::string& backgroundFile);
    ~EditBox() override;
    using Widget::init;  // the plain init stays visible beside this one
    virtual bool init(const Size& size, const std::string& backgroundFile);
    void onExit() override;
    void setVisible(bool visible) override;
    void update(float dt) override;
    void visit(Renderer* renderer, const AffineTransform& parentToWorld, bool parentDirty) override;

    /// Replaces the text (cut to the maximum length; no delegate call).
    void setText(const std::string& text);
    const std::string& getText() const { return _text; }
    void setFontSize(float size);
    void setFontColor(const Color3B& color);
    void setPlaceHolder(const std::string& text);
    void setPlaceholderFontSize(float size);
    void setPlaceholderFontColor(const Color3B& color);
    /// Longest text in code points (0 = no limit); a longer current text is cut.
    void setMaxLength(int length);
    int getMaxLength() const { return _maxLength; }
    void setInputMode(InputMode mode);
    void setDelegate(EditBoxDelegate* delegate) { _delegate = delegate; }
    /// The label that shows the text or the placeholder (owned by the box).
    Label* getTextLabel() const { return _label; }

    /// Takes keyboard focus and tells the delegate editing began.
    void openKeyboard();
    /// Gives focus back (editing ends).
    void closeKeyboard();
    bool isEditing() const { return _editing; }

    // TextInputTarget
    void insertText(const std::string& utf8) override;
    void deleteBackward() override;
    void returnPressed() override;
    void didDetach() override;

    bool onTouchBegan(Touch* touch, Event* event) override;

protected:
    EditBox() = default;
    void releaseUpEvent() override;

private:
    void refreshLabel();
    void textChanged();

    NineSliceSprite* _background = nullptr;
    Layout* _textArea = nullptr;  // clips the label
    Label* _label = nullptr;
    std::string _text, _placeholder;
    float _fontSize = 20, _placeholderFontSize = 20;
    Color3B _fontColor = Color3B::BLACK, _placeholderColor = Color3B::GRAY;
    int _maxLength = 0;
    InputMode _mode = InputMode::ANY;
    EditBoxDelegate* _delegate = nullptr;
    bool _editing = false;
    float _blink = 0;
};

/// Number of UTF-8 code points in a string (continuation bytes not counted).
std::size_t utf8Length(const std::string& text);
/// The string without its last code point.
std::string utf8DropLast(const std::string& text);
/// The first `count` code points of a string.
std::string utf8Prefix(const std::string& text, std::size_t count);

}  // namespace ui
}  // namespace eng
