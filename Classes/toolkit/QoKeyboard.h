// QoKeyboard: a one-line text field (the engine's edit box on a white backing)
// that reports every change to a QoKeyboardProtocol delegate, keeping the
// delegate's cleaned form. Invariant: without a delegate the text never changes.
#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/ui/EditBox.h"

class QoKeyboard;

class QoKeyboardProtocol {
public:
    virtual ~QoKeyboardProtocol() = default;
    /// The field's text is now text.
    virtual void keyBoardDidWrite(QoKeyboard* keyboard, const std::string& text) = 0;
    /// Whether text may be accepted (the field itself never asks).
    virtual bool validateChar(QoKeyboard* keyboard, const std::string& text) = 0;
    /// The text to keep in place of what was typed.
    virtual std::string cleanedChar(QoKeyboard* keyboard, const std::string& text) = 0;
};

class QoKeyboard : public eng::Node, public eng::ui::EditBoxDelegate {
public:
    static constexpr int kBackingZ = 2;
    static constexpr int kEditBoxZ = 20;
    /// Fields this long or longer may hold several lines.
    static constexpr int kSingleLineLimit = 260;

    /// A field of size (design units) showing text, or placeholder while empty; maxLength in
    /// letters. Autoreleased; null when its pictures are missing.
    static QoKeyboard* create(const eng::Size& size, const std::string& text, const std::string& placeholder,
                              int maxLength);
    bool initKeyboard(const eng::Size& size, const std::string& text, const std::string& placeholder,
                      int maxLength);
    /// Not owned; must outlive the field or be cleared.
    void setDelegate(QoKeyboardProtocol* delegate) { _delegate = delegate; }
    const std::string& getTexte() const { return _text; }
    const std::string& getPreviousText() const { return _previousText; }
    /// Runs newText through the delegate and keeps the cleaned form.
    void updateTexte(const std::string& newText);
    /// Hides the edit box (owners call it before leaving their screen).
    void safelyClose();
    eng::ui::EditBox* getEditBox() const { return _editBox; }

    // EditBoxDelegate
    void editBoxEditingDidBegin(eng::ui::EditBox*) override {}
    void editBoxTextChanged(eng::ui::EditBox* box, const std::string& text) override;
    void editBoxReturn(eng::ui::EditBox*) override {}

protected:
    QoKeyboard() = default;

private:
    QoKeyboardProtocol* _delegate = nullptr;
    int _maxLength = 0;
    std::string _text;
    std::string _previousText;
    std::string _placeholder;
    eng::ui::EditBox* _editBox = nullptr;  // child
    eng::Size _size;
};
